#include "designer.hpp"

#include "legs.hpp"
#include "pairs.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

namespace kwarvex {
namespace {

constexpr std::uint64_t max_term = 0xFFFFFFFFu;
constexpr double infinity = std::numeric_limits<double>::infinity();

// A leg's value exactly, n / d centiohms.
struct fraction {
    std::uint64_t n;
    std::uint64_t d;
};

fraction value_of(const leg_table& t, const leg_entry& e) {
    if (e.kind == leg_kind::single) {
        return {t.units[e.a], 1};
    }
    const whole_fraction v = joined_fraction(
        t.units[e.a], t.units[e.b], e.kind == leg_kind::series ? joined::series : joined::parallel);
    return {v.num, v.den};
}

leg leg_of(const leg_table& t, const leg_entry& e) {
    if (e.kind == leg_kind::single) {
        return {t.values[e.a], std::nullopt, joined::series};
    }
    return {t.values[e.b], t.values[e.a],
            e.kind == leg_kind::series ? joined::series : joined::parallel};
}

int parts_of(const leg_entry& e) {
    return e.kind == leg_kind::single ? 1 : 2;
}

// The leg's keys after its value, for ties: one part before a pair, series before
// parallel, the larger part, then the smaller.
std::array<int, 6> leg_key(const leg& l) {
    return {l.second ? 1 : 0,
            l.second && l.how == joined::parallel ? 1 : 0,
            l.part.exponent,
            l.part.mantissa,
            l.second ? l.second->exponent : 0,
            l.second ? l.second->mantissa : 0};
}

struct candidate {
    leg_entry r1, r2;
    fraction v1, v2;
    double error = 0;
    double off = 0; // |x − v|, roughly
    int parts = 0;
    wide distance, denominator;        // |t′ − t| = distance / (denominator · q)
    wide off_scale, scale_denominator; // |x − v| = off_scale / (scale_denominator · vd)
};

class search {
public:
    search(const designer_request& r, const leg_table& t) : r_(r), table_(t) {
        const auto un = static_cast<std::uint64_t>(r.uin.num),
                   ud = static_cast<std::uint64_t>(r.uin.den);
        const auto on = static_cast<std::uint64_t>(r.uout.num),
                   od = static_cast<std::uint64_t>(r.uout.den);
        // t = Uout / Uin = on·ud / (un·od)
        p_ = wide(on * ud);
        q_ = wide(un * od);
        t_ = static_cast<double>(on * ud) / static_cast<double>(un * od);
        if (r.load) {
            e_ = wide(static_cast<std::uint64_t>(r.load->num) * 100);
            f_ = wide(static_cast<std::uint64_t>(r.load->den));
            load_x_ = 100.0 * static_cast<double>(approximate(*r.load));
        }
        uin_x_ = static_cast<double>(approximate(r.uin));
        const double v = static_cast<double>(approximate(r.scale_value));
        scale_x_ = r.scale == scale_kind::current ? v : 100.0 * v;
        vn_ = wide(static_cast<std::uint64_t>(r.scale_value.num))
                  .times(r.scale == scale_kind::current ? 1 : 100);
        vd_ = wide(static_cast<std::uint64_t>(r.scale_value.den));
    }

    std::vector<candidate> run() {
        const std::vector<leg_entry>& singles = table_.singles;
        // R1 is cut by the scale first: it is the scale, lies below the total and below
        // the input resistance the current allows, and above the output impedance.
        const double v = scale_x_, lo = 1 - slack, hi = 1 + slack;
        // The legs are tried from the R1 an exact design at the scale's value has outward,
        // so that the list soon holds good designs and most legs are passed over at once.
        double low = 0, high = infinity, middle = v;
        switch (r_.scale) {
        case scale_kind::r1:
            low = v / 2 * lo;
            high = 2 * v * hi;
            break;
        case scale_kind::total:
            high = 2 * v * hi;
            middle = v * (1 - t_);
            break;
        case scale_kind::current:
            high = 100 * uin_x_ * 2 / v * hi;
            middle = 100 * uin_x_ / v * (1 - t_);
            break;
        case scale_kind::output_impedance:
            // The output impedance is R1 · Uout′ / Uin.
            low = v / 2 * lo;
            middle = v / t_;
            break;
        }
        if (r_.max_parts == 3) {
            // A pair on one side only: each single weighed against every leg, from either
            // side, so that the million pairs are looked up, not walked through. R2's
            // singles from the R2 that middle R1 asks for.
            const std::vector<leg_entry>& legs = table_.all;
            from_middle(singles, middle, low, high,
                        [&](const leg_entry& one) { weigh(one, legs); });
            from_middle(singles, inverse_load(middle * t_ / (1 - t_)), 0, infinity,
                        [&](const leg_entry& two) { weigh_pairs_over(two, legs); });
            return best_;
        }
        // Two parts, one a side; or four, both legs from every leg.
        const std::vector<leg_entry>& legs = r_.max_parts == 4 ? table_.all : singles;
        from_middle(legs, middle, low, high, [&](const leg_entry& one) { weigh(one, legs); });
        return best_;
    }

    // Each leg of `legs` from `low` to `high` handed to `weigh`, from the one nearest
    // `middle` outward, until the search is asked to stop.
    template <class Weigh>
    void from_middle(const std::vector<leg_entry>& legs, double middle, double low, double high,
                     Weigh&& weigh) {
        const auto at = std::lower_bound(legs.begin(), legs.end(), middle,
                                         [](const leg_entry& l, double x) { return l.x < x; });
        walk_outward(
            legs, at, low, high,
            [&](const leg_entry& e) { return e.x > middle ? e.x / middle : middle / e.x; },
            [&](const leg_entry& leg, double) {
                weigh(leg);
                return !r_.stop.stop_requested();
            });
    }

private:
    static constexpr double slack = 1e-9; // a double's doubt about a window's edge
    static constexpr double certain = 1e-12;

    const designer_request& r_;
    const leg_table& table_;
    wide p_, q_, e_, f_, vn_, vd_;
    double t_ = 0, load_x_ = 0, uin_x_ = 0, scale_x_ = 0;
    std::vector<candidate> best_;

    double parallel_load(double x) const { return r_.load ? x * load_x_ / (x + load_x_) : x; }
    // The R2 whose R2 ∥ RL is p, with RL taken `moved` times as large (a slack's worth, to
    // widen an edge); infinite where no R2 reaches it.
    double inverse_load(double p, double moved = 1) const {
        if (!r_.load) {
            return p;
        }
        const double load = load_x_ * moved;
        return p < load ? p * load / (load - p) : infinity;
    }
    double error_of(double x1, double x2) const {
        const double p = parallel_load(x2);
        return std::fabs(p / (x1 + p) - t_);
    }

    // Where R2 may lie for this R1, in doubles: the exact test decides at the edges. Each
    // edge is computed from inputs moved by `slack` the way that widens it, far past any
    // rounding of the terms, so that it stays wide where two terms nearly cancel.
    std::pair<double, double> window(double x1) const {
        const double v = scale_x_, lo = 1 - slack, hi = 1 + slack;
        switch (r_.scale) {
        case scale_kind::r1:
            return {0, infinity};
        case scale_kind::total:
            return {v / 2 * lo - x1 * hi, 2 * v * hi - x1 * lo};
        case scale_kind::current: {
            // Uin / I in centiohms, the input resistance the current allows.
            const double low = 100 * uin_x_ / (2 * v), high = 100 * uin_x_ * 2 / v;
            return {inverse_load(std::max(0.0, low * lo - x1 * hi), hi),
                    inverse_load(high * hi - x1 * lo, lo)};
        }
        case scale_kind::output_impedance:
            return {r2_for_impedance(v / 2, x1, true), r2_for_impedance(2 * v, x1, false)};
        }
        return {0, infinity};
    }

    // The R2 that with R1 (and RL) in parallel makes z, widened downward for a low edge and
    // upward for a high one; infinite where none does.
    double r2_for_impedance(double z, double x1, bool low_edge) const {
        const double down = 1 - slack, up = 1 + slack;
        const double g = low_edge ? up / z - down / x1 - (r_.load ? down / load_x_ : 0)
                                  : down / z - up / x1 - (r_.load ? up / load_x_ : 0);
        return g > 0 ? 1 / g : infinity;
    }
    // R1 one, R2 from `legs`.
    void weigh(const leg_entry& one, const std::vector<leg_entry>& legs) {
        if (outranked(parts_of(one) + 1, infinity)) {
            return; // even one part for R2 has too many
        }
        const double x1 = one.x;
        const fraction v1 = value_of(table_, one);
        // Only near the window's edges does a double's doubt matter: there it is decided
        // exactly.
        const bool surely_inside =
            x1 > scale_x_ / 2 * (1 + slack) && x1 < 2 * scale_x_ * (1 - slack);
        if (r_.scale == scale_kind::r1 && !surely_inside && !in_window(wide(v1.n), wide(v1.d))) {
            return; // no R2 could bring it into the window
        }
        const auto [low, high] = window(x1);
        // The R2 that gives the ratio, clamped into the window.
        const double ideal = inverse_load(x1 * t_ / (1 - t_));
        walk(
            legs, ideal, low, high, false,
            [&](const leg_entry& two) { return error_of(x1, two.x); },
            [&](const leg_entry& two, double err) { return consider(one, two, err); });
    }

    // R2 two, R1 a pair from `legs` (one part each is weighed from R1's side).
    void weigh_pairs_over(const leg_entry& two, const std::vector<leg_entry>& legs) {
        const double x2 = two.x, p = parallel_load(x2);
        const double v = scale_x_, lo = 1 - slack, hi = 1 + slack;
        double low = 0, high = infinity;
        switch (r_.scale) {
        case scale_kind::r1:
            low = v / 2;
            high = 2 * v;
            break;
        case scale_kind::total:
            low = v / 2 * lo - x2 * hi;
            high = 2 * v * hi - x2 * lo;
            break;
        case scale_kind::current:
            low = 100 * uin_x_ / (2 * v) * lo - p * hi;
            high = 100 * uin_x_ * 2 / v * hi - p * lo;
            break;
        case scale_kind::output_impedance: {
            // The R1 that in parallel with R2 ∥ RL makes z, each edge widened.
            const double g_low = hi / (v / 2) - lo / p, g_high = lo / (2 * v) - hi / p;
            low = g_low > 0 ? 1 / g_low : infinity;
            high = g_high > 0 ? 1 / g_high : infinity;
            break;
        }
        }
        walk(
            legs, p * (1 - t_) / t_, low, high, true,
            [&](const leg_entry& one) { return error_of(one.x, x2); },
            [&](const leg_entry& one, double err) { return consider(one, two, err); });
    }

    // The legs of `legs` from the one nearest `ideal` (clamped into [low, high]) outward,
    // the nearer side first: the error only grows away from it on either side.
    // `pairs_only`: one part on this side is weighed from the other.
    // `error(leg)`: the design's error in doubles; `take(leg, error)`: weighs it exactly,
    // true when it entered the list.
    template <class Error, class Take>
    void walk(const std::vector<leg_entry>& legs, double ideal, double low, double high,
              bool pairs_only, Error&& error, Take&& take) {
        if (high < 0 || low > high) {
            return;
        }
        low *= 1 - slack;
        high *= 1 + slack;
        const double from = std::clamp(ideal, low, high);
        // The error is least at `from` and grows away from it: where even there it cannot
        // enter the list, no leg of this window can, and none is looked up.
        if (best_.size() >= r_.count &&
            error(leg_entry{0, 0, leg_kind::single, from}) > best_.back().error + certain) {
            return;
        }
        const auto at = legs.begin() + static_cast<std::ptrdiff_t>(seek(table_, legs, from));
        // As many as the list holds from this side, and every one tied with the last of them:
        // a tie is decided by the rule, not by the order of equal values in the table.
        std::size_t taken = 0;
        double last_taken = 0;
        walk_outward(legs, at, low, high, error, [&](const leg_entry& moved, double err) {
            if ((best_.size() >= r_.count && err > best_.back().error + certain) ||
                (taken >= r_.count && err > last_taken + certain)) {
                return false; // every further one on either side is further still
            }
            if (!(pairs_only && moved.kind == leg_kind::single) && take(moved, err)) {
                ++taken;
                last_taken = err;
            }
            return true;
        });
    }

    // The divider's ratio exactly: N / D with N = R2 ∥ RL's share.
    std::pair<wide, wide> ratio(fraction r1, fraction r2) const {
        const wide a(r1.n), b(r1.d), c(r2.n), d(r2.d);
        if (!r_.load) {
            const wide n = c.times(b);
            return {n, a.times(d).plus(n)};
        }
        const wide n = c.times(e_).times(b);
        return {n, a.times(c.times(f_).plus(e_.times(d))).plus(n)};
    }

    // lo ≤ x ≤ hi for x = xn / xd and the window [v/2, 2v], v = vn / vd.
    bool in_window(const wide& xn, const wide& xd) const {
        return xn.times(vd_).times(2) >= vn_.times(xd) && xn.times(vd_) <= vn_.times(xd).times(2);
    }

    // The quantity the scale keeps, as xn / xd (centiohms, or amperes for the current).
    std::pair<wide, wide> scaled(fraction r1, fraction r2) const {
        const wide a(r1.n), b(r1.d), c(r2.n), d(r2.d);
        switch (r_.scale) {
        case scale_kind::r1:
            return {a, b};
        case scale_kind::total:
            return {a.times(d).plus(c.times(b)), b.times(d)};
        case scale_kind::current: {
            // R1 + R2 ∥ RL = xn / xd centiohms; I = 100·Uin·xd / xn.
            wide xn, xd;
            if (r_.load) {
                const wide g = c.times(f_).plus(e_.times(d)); // R2 ∥ RL = c·e / g
                xn = a.times(g).plus(c.times(e_).times(b));
                xd = b.times(g);
            } else {
                xn = a.times(d).plus(c.times(b));
                xd = b.times(d);
            }
            const wide un(static_cast<std::uint64_t>(r_.uin.num)),
                ud(static_cast<std::uint64_t>(r_.uin.den));
            return {un.times(xd).times(100), ud.times(xn)};
        }
        case scale_kind::output_impedance:
            if (r_.load) {
                // 1 / Z = b/a + d/c + f/e
                const wide n = a.times(c).times(e_);
                return {n,
                        b.times(c).times(e_).plus(d.times(a).times(e_)).plus(f_.times(a).times(c))};
            }
            return {a.times(c), a.times(d).plus(c.times(b))};
        }
        return {};
    }

    // Whether x comes before y in the ranking.
    bool before(const candidate& x, const candidate& y) const {
        const wide left = x.distance.times(y.denominator), right = y.distance.times(x.denominator);
        if (left != right) {
            return left < right;
        }
        if (x.parts != y.parts) {
            return x.parts < y.parts;
        }
        const wide nearer_x = x.off_scale.times(y.scale_denominator),
                   nearer_y = y.off_scale.times(x.scale_denominator);
        if (nearer_x != nearer_y) {
            return nearer_x < nearer_y;
        }
        const wide r1x = wide(x.v1.n).times(y.v1.d), r1y = wide(y.v1.n).times(x.v1.d);
        if (r1x != r1y) {
            return r1x < r1y;
        }
        const leg x1 = leg_of(table_, x.r1), y1 = leg_of(table_, y.r1);
        if (leg_key(x1) != leg_key(y1)) {
            return leg_key(x1) < leg_key(y1);
        }
        return leg_key(leg_of(table_, x.r2)) < leg_key(leg_of(table_, y.r2));
    }

    // The quantity the scale keeps, in doubles (centiohms, or amperes).
    double scaled_x(double x1, double x2) const {
        switch (r_.scale) {
        case scale_kind::r1:
            return x1;
        case scale_kind::total:
            return x1 + x2;
        case scale_kind::current:
            return 100 * uin_x_ / (x1 + parallel_load(x2));
        case scale_kind::output_impedance:
            return 1 / (1 / x1 + 1 / x2 + (r_.load ? 1 / load_x_ : 0));
        }
        return x1;
    }

    // Where the list's last meets the ratio exactly, a design can enter only with fewer
    // parts, or as many and the scale surely nearer: the rest are not weighed exactly.
    // Where exact designs are many, as in the total's and the current's scales, most are
    // passed over here.
    bool outranked(int parts, double off) const {
        if (best_.size() < r_.count || best_.back().distance != wide(0)) {
            return false;
        }
        const candidate& last = best_.back();
        return parts > last.parts ||
               (parts == last.parts && off - last.off > 1e-12 * (scale_x_ + off + last.off));
    }

    bool consider(const leg_entry& one, const leg_entry& two, double err) {
        const int parts = parts_of(one) + parts_of(two);
        const double off = std::fabs(scaled_x(one.x, two.x) - scale_x_);
        if (outranked(parts, off)) {
            return false;
        }
        const fraction v1 = value_of(table_, one), v2 = value_of(table_, two);
        const auto [xn, xd] = scaled(v1, v2);
        if (!in_window(xn, xd)) {
            return false;
        }
        candidate c{one, two, v1, v2, err, off, parts, {}, {}, {}, {}};
        // |x − v| = |xn·vd − vn·xd| / (xd·vd)
        c.off_scale = xn.times(vd_).distance(vn_.times(xd));
        c.scale_denominator = xd;
        const auto [n, d] = ratio(v1, v2);
        c.distance = n.times(q_).distance(p_.times(d));
        c.denominator = d;
        if (best_.size() >= r_.count && !before(c, best_.back())) {
            return false;
        }
        const auto at =
            std::upper_bound(best_.begin(), best_.end(), c,
                             [&](const candidate& x, const candidate& y) { return before(x, y); });
        best_.insert(at, c);
        if (best_.size() > r_.count) {
            best_.pop_back();
        }
        return true;
    }
};

bool positive(rational r) {
    return r.num > 0 && r.den > 0;
}
bool fits(rational r) {
    return static_cast<std::uint64_t>(r.num) <= max_term &&
           static_cast<std::uint64_t>(r.den) <= max_term;
}

} // namespace

designer_result design_dividers(const designer_request& r) {
    const bool loaded = r.load.has_value();
    if (!positive(r.uin) || !positive(r.uout) || !positive(r.scale_value) ||
        (loaded && !positive(*r.load)) || r.count == 0 || r.first_decade < 0 ||
        r.first_decade > r.last_decade || r.last_decade > 6) {
        return {};
    }
    if (r.own && !searchable(*r.own, 6)) {
        return {{}, no_design::out_of_range}; // none of the user's parts from 1 Ω to 10 MΩ
    }
    if (!fits(r.uin) || !fits(r.uout) || (loaded && !fits(*r.load))) {
        return {{}, no_design::too_many_digits};
    }
    if (static_cast<std::uint64_t>(r.uin.num) * static_cast<std::uint64_t>(r.uout.den) <=
        static_cast<std::uint64_t>(r.uout.num) * static_cast<std::uint64_t>(r.uin.den)) {
        return {};
    }
    try {
        const bool pairs = r.max_parts >= 3;
        const auto t =
            r.own ? leg_table_of(*r.own, pairs, r.every_part)
                  : leg_table_of(r.series, r.first_decade, r.last_decade, pairs, r.every_part);
        if (!t) {
            return {{}, no_design::out_of_memory};
        }
        designer_result out;
        for (const candidate& c : search(r, *t).run()) {
            out.designs.push_back({leg_of(*t, c.r1), leg_of(*t, c.r2), c.parts});
        }
        if (out.designs.empty()) {
            out.why_none = no_design::out_of_range;
        }
        return out;
    } catch (const std::bad_alloc&) {
        return {{}, no_design::out_of_memory};
    }
}

divider_designs design_divider(e_series s, rational uin, rational uout, rational r1) {
    if (r1.num <= 0 || r1.den <= 0) {
        return {};
    }
    // The total R1 gives, S = R1·Uin / (Uin − Uout), kept between S/2 and 2S.
    const auto scale = exact::over(exact::times(r1, uin), exact::minus(uin, uout));
    designer_request r;
    r.uin = uin;
    r.uout = uout;
    r.scale = scale_kind::total;
    r.scale_value = scale.value_or(rational{1, 1});
    r.series = s;
    r.max_parts = 2;
    r.count = 1;
    r.every_part = true;
    const designer_result two = design_dividers(r);
    if (two.designs.empty() && !two.why_none) {
        return {}; // not a divider
    }
    if (!scale || two.why_none == no_design::too_many_digits) {
        return {std::nullopt, std::nullopt, no_design::too_many_digits};
    }
    divider_designs out;
    out.why_none = two.why_none;
    if (!two.designs.empty()) {
        out.two = design{two.designs[0].r1, two.designs[0].r2};
    }
    // Three parts where a pair in one leg comes nearer: the best of up to three, when it
    // has three, beats every design of two.
    r.max_parts = 3;
    if (const designer_result three = design_dividers(r);
        !three.designs.empty() && three.designs[0].parts == 3) {
        out.three = design{three.designs[0].r1, three.designs[0].r2};
    }
    return out;
}

} // namespace kwarvex
