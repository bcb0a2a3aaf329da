#include "standard.hpp"

#include <cmath>

namespace kwarvex {
namespace {

long double value_of(rational x) {
    return static_cast<long double>(x.num) / static_cast<long double>(x.den);
}

double off(long double v, rational target) {
    return static_cast<double>((v - value_of(target)) / value_of(target));
}

choice single(choice_side side, standard_value v, rational x) {
    return {side, v, std::nullopt, connection_kind::series, approximate(v), deviation(v, x)};
}

} // namespace

series_choices choices_near(e_series s, rational x, element_kind e) {
    const neighbours n = nearest(s, x);
    series_choices out{s, {}, single(choice_side::exact, n.below, x)};
    if (n.below == n.above) {
        out.rows.push_back(out.nearest);
        return out;
    }
    out.rows.push_back(single(choice_side::below, n.below, x));
    out.rows.push_back(single(choice_side::above, n.above, x));
    out.nearest = single(closest(n, x) == n.below ? choice_side::below : choice_side::above,
                         closest(n, x), x);
    const long double one = std::fabs(out.nearest.value - value_of(x));
    for (const connection_kind c : {connection_kind::series, connection_kind::parallel}) {
        const part_pair p = best_pair(s, x, adds_up({c, e}) ? joined::series : joined::parallel);
        const choice two{choice_side::pair, {}, p, c, approximate(p), off(approximate(p), x)};
        const long double distance = std::fabs(two.value - value_of(x));
        // Otherwise it is one part and another too large or too small to matter.
        if (distance < one) {
            out.rows.push_back(two);
        }
        if (distance < std::fabs(out.nearest.value - value_of(x))) {
            out.nearest = two;
        }
    }
    return out;
}

divider_figures figures_of(const divider_values& used, e_series s, const choice& c) {
    divider_figures f;
    f.tolerance_tenths = tolerance_tenths(s);
    f.load = load_of(used.uin, used.r1, c.value, f.tolerance_tenths / 1000.0L);
    f.uout = f.load.uout;
    f.off = (f.load.uout - used.uout) / used.uout;
    if (!c.pair) {
        f.exact_out = divider_output(used.uin, used.r1, c.part);
        f.uout = static_cast<double>(value_of(*f.exact_out));
        f.off = deviation(*f.exact_out, {used.uout, 1});
    }
    return f;
}

} // namespace kwarvex
