#include "designer.hpp"

#include "legs.hpp"
#include "pairs.hpp"
#include "ranking.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <tuple>

namespace kwarvex {
namespace {

constexpr std::uint64_t max_term = 0xFFFFFFFFu;
constexpr double infinity = std::numeric_limits<double>::infinity();

// A leg's value exactly, num / den centiohms.
using exact_units = fraction<std::uint64_t>;

exact_units value_of(const leg_table& t, const leg_entry& e) {
    if (e.kind == leg_kind::single) {
        return whole(t.units[e.a]);
    }
    return joined_value(whole(t.units[e.a]), whole(t.units[e.b]), joined_of(e.kind));
}

network leg_of(const leg_table& t, const leg_entry& e) {
    if (e.kind == leg_kind::single) {
        return single(t.values[e.a]);
    }
    return pair(t.values[e.b], t.values[e.a], joined_of(e.kind));
}

int parts_of(const leg_entry& e) {
    return e.kind == leg_kind::single ? 1 : 2;
}

// The leg's keys after its value, for ties: one part before a pair, series before
// parallel, the larger part, then the smaller. Parts a ≤ b by their place in the table.
std::array<int, 6> leg_key(const leg_table& t, const leg_entry& e) {
    if (e.kind == leg_kind::single) {
        return {0, 0, t.values[e.a].exponent, t.values[e.a].mantissa, 0, 0};
    }
    const standard_value larger = t.values[e.b], smaller = t.values[e.a];
    return {1,
            e.kind == leg_kind::parallel ? 1 : 0,
            larger.exponent,
            larger.mantissa,
            smaller.exponent,
            smaller.mantissa};
}

struct candidate {
    leg_entry r1, r2;
    exact_units v1, v2;
    double error = 0;
    double off = 0; // |x − v|, roughly
    int parts = 0;
    exact_distance<wide> distance;  // |t′ − t|, over a constant of the goal
    exact_distance<wide> off_scale; // |x − v|, over vd
};

constexpr double slack = 1e-9; // a double's doubt about a window's edge
constexpr double low_edge = 1 - slack, high_edge = 1 + slack;

wide wide_of(std::int64_t v) {
    return wide(static_cast<std::uint64_t>(v));
}

// The quantity the scale keeps, asked for as v: exactly vn / vd, roughly x; the designs
// keep it from v/2 to 2v, or from v to 4v where v is a floor (a regulator's least load),
// a window as wide.
struct scale_target {
    wide vn, vd;
    double x = 0;
    bool floor = false;

    double low() const { return floor ? x : x / 2; }
    double high() const { return floor ? 4 * x : 2 * x; }
    bool in_window(const wide& xn, const wide& xd) const {
        const wide at = xn.times(vd), asked = vn.times(xd);
        return floor ? at >= asked && at <= asked.times(4)
                     : at.times(2) >= asked && at <= asked.times(2);
    }
    // |x − v| = the result / (xd · vd)
    wide off(const wide& xn, const wide& xd) const { return xn.times(vd).distance(vn.times(xd)); }
};

scale_target target_of(const designer_request& r) {
    const bool amperes = r.scale == scale_kind::current;
    const double v = static_cast<double>(approximate(r.scale_value));
    return {wide_of(r.scale_value.num).times(amperes ? 1 : 100), wide_of(r.scale_value.den),
            amperes ? v : 100.0 * v, amperes && r.regulator.has_value()};
}

// Where R1 is looked for: from `middle` outward, within [low, high].
struct outer_range {
    double low = 0, high = infinity, middle = 0;
};
using edges = std::pair<double, double>;
constexpr edges anywhere{0, infinity};

// A divider fed from Uin: the ratio Uout / Uin, with the load on R2. Centiohms throughout.
class ratio_goal {
public:
    explicit ratio_goal(const designer_request& r) : r_(r), scale_(target_of(r)) {
        const auto un = static_cast<std::uint64_t>(r.uin.num),
                   ud = static_cast<std::uint64_t>(r.uin.den);
        const auto on = static_cast<std::uint64_t>(r.uout.num),
                   od = static_cast<std::uint64_t>(r.uout.den);
        // t = Uout / Uin = on·ud / (un·od)
        p_ = wide(on * ud);
        q_ = wide(un * od);
        t_ = static_cast<double>(on * ud) / static_cast<double>(un * od);
        if (r.load) {
            e_ = wide_of(r.load->num).times(100);
            f_ = wide_of(r.load->den);
            load_x_ = 100.0 * static_cast<double>(approximate(*r.load));
        }
        uin_x_ = static_cast<double>(approximate(r.uin));
    }

    const scale_target& scale() const { return scale_; }

    // R1 is cut by the scale first: it is the scale, lies below the total and below the
    // input resistance the current allows, and above the output impedance. It is tried
    // from the R1 an exact design at the scale's value has outward.
    outer_range r1_range() const {
        const double v = scale_.x;
        switch (r_.scale) {
        case scale_kind::r1:
            return {v / 2 * low_edge, 2 * v * high_edge, v};
        case scale_kind::total:
            return {0, 2 * v * high_edge, v * (1 - t_)};
        case scale_kind::current:
            return {0, 100 * uin_x_ * 2 / v * high_edge, 100 * uin_x_ / v * (1 - t_)};
        case scale_kind::output_impedance:
            // The output impedance is R1 · Uout′ / Uin.
            return {v / 2 * low_edge, infinity, v / t_};
        case scale_kind::r2:
            break;
        }
        return {};
    }
    edges r2_range() const { return anywhere; }
    // Where R1 lies in a design within `e` of the ratio whose scale is in its window, by
    // R1 = (1 − t′)·(R1 + R2 ∥ RL) and R1 ∥ R2 ∥ RL = t′·R1: the legs outside are passed
    // over once the list is full, most of the total's and the current's wide ranges.
    edges r1_band(double e) const {
        const double v = scale_.x, below = 1 - t_ - e, above = 1 - t_ + e;
        switch (r_.scale) {
        case scale_kind::total:
            // R2 ∥ RL may be far below R2: then nothing bounds R1 from below.
            return {r_.load ? 0 : v / 2 * below * low_edge, 2 * v * above * high_edge};
        case scale_kind::current:
            return {100 * uin_x_ / (2 * v) * below * low_edge,
                    100 * uin_x_ * 2 / v * above * high_edge};
        case scale_kind::output_impedance:
            return {v / 2 / (t_ + e) * low_edge, t_ > e ? 2 * v / (t_ - e) * high_edge : infinity};
        default:
            return anywhere;
        }
    }

    double r2_for(double x1) const { return inverse_load(x1 * t_ / (1 - t_)); }
    double r1_for(double x2) const { return parallel_load(x2) * (1 - t_) / t_; }

    // Where R2 may lie for this R1, in doubles: the exact test decides at the edges. Each
    // edge is computed from inputs moved by `slack` the way that widens it, far past any
    // rounding of the terms, so that it stays wide where two terms nearly cancel.
    edges r2_window(double x1) const {
        const double v = scale_.x;
        switch (r_.scale) {
        case scale_kind::total:
            return {v / 2 * low_edge - x1 * high_edge, 2 * v * high_edge - x1 * low_edge};
        case scale_kind::current: {
            // Uin / I in centiohms, the input resistance the current allows.
            const double low = 100 * uin_x_ / (2 * v), high = 100 * uin_x_ * 2 / v;
            return {inverse_load(std::max(0.0, low * low_edge - x1 * high_edge), high_edge),
                    inverse_load(high * high_edge - x1 * low_edge, low_edge)};
        }
        case scale_kind::output_impedance:
            return {r2_for_impedance(v / 2, x1, true), r2_for_impedance(2 * v, x1, false)};
        default:
            return anywhere;
        }
    }
    edges r1_window(double x2) const {
        const double v = scale_.x, p = parallel_load(x2);
        switch (r_.scale) {
        case scale_kind::r1:
            return {v / 2, 2 * v};
        case scale_kind::total:
            return {v / 2 * low_edge - x2 * high_edge, 2 * v * high_edge - x2 * low_edge};
        case scale_kind::current:
            return {100 * uin_x_ / (2 * v) * low_edge - p * high_edge,
                    100 * uin_x_ * 2 / v * high_edge - p * low_edge};
        case scale_kind::output_impedance: {
            // The R1 that in parallel with R2 ∥ RL makes z, each edge widened.
            const double g_low = high_edge / (v / 2) - low_edge / p,
                         g_high = low_edge / (2 * v) - high_edge / p;
            return {g_low > 0 ? 1 / g_low : infinity, g_high > 0 ? 1 / g_high : infinity};
        }
        case scale_kind::r2:
            break;
        }
        return anywhere;
    }
    // Whether R1 alone is outside the window its scale keeps, so that no R2 helps.
    bool r1_outside(double x1, exact_units v1) const {
        const bool surely_inside = x1 > scale_.low() * high_edge && x1 < scale_.high() * low_edge;
        return r_.scale == scale_kind::r1 && !surely_inside &&
               !scale_.in_window(wide(v1.num), wide(v1.den));
    }

    double error(double x1, double x2) const {
        const double p = parallel_load(x2);
        return std::fabs(p / (x1 + p) - t_);
    }

    // |t′ − t| = distance / (denominator · q), t′ = N / D with N R2 ∥ RL's share.
    exact_distance<wide> distance(exact_units r1, exact_units r2) const {
        const wide a(r1.num), b(r1.den), c(r2.num), d(r2.den);
        wide n, whole;
        if (!r_.load) {
            n = c.times(b);
            whole = a.times(d).plus(n);
        } else {
            n = c.times(e_).times(b);
            whole = a.times(c.times(f_).plus(e_.times(d))).plus(n);
        }
        return {n.times(q_).distance(p_.times(whole)), whole};
    }

    // The quantity the scale keeps, as xn / xd (centiohms, or amperes for the current).
    std::optional<std::pair<wide, wide>> scaled(exact_units r1, exact_units r2) const {
        const wide a(r1.num), b(r1.den), c(r2.num), d(r2.den);
        switch (r_.scale) {
        case scale_kind::r1:
            return std::pair{a, b};
        case scale_kind::total:
            return std::pair{a.times(d).plus(c.times(b)), b.times(d)};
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
            return std::pair{wide_of(r_.uin.num).times(xd).times(100),
                             wide_of(r_.uin.den).times(xn)};
        }
        case scale_kind::output_impedance:
            if (r_.load) {
                // 1 / Z = b/a + d/c + f/e
                const wide n = a.times(c).times(e_);
                return std::pair{
                    n, b.times(c).times(e_).plus(d.times(a).times(e_)).plus(f_.times(a).times(c))};
            }
            return std::pair{a.times(c), a.times(d).plus(c.times(b))};
        case scale_kind::r2:
            break;
        }
        return std::nullopt;
    }

    double scaled_x(double x1, double x2) const {
        switch (r_.scale) {
        case scale_kind::total:
            return x1 + x2;
        case scale_kind::current:
            return 100 * uin_x_ / (x1 + parallel_load(x2));
        case scale_kind::output_impedance:
            return parallel_load(joined_value(x1, x2, joined::parallel));
        default:
            return x1;
        }
    }

private:
    const designer_request& r_;
    scale_target scale_;
    wide p_, q_, e_, f_;
    double t_ = 0, load_x_ = 0, uin_x_ = 0;

    double parallel_load(double x) const {
        return r_.load ? joined_value(x, load_x_, joined::parallel) : x;
    }
    // The R2 whose R2 ∥ RL is p, with RL taken `moved` times as large (a slack's worth, to
    // widen an edge); infinite where no R2 reaches it.
    double inverse_load(double p, double moved = 1) const {
        if (!r_.load) {
            return p;
        }
        return joined_partner(p, load_x_ * moved, joined::parallel);
    }
    // The R2 that with R1 (and RL) in parallel makes z, widened downward for a low edge and
    // upward for a high one; infinite where none does.
    double r2_for_impedance(double z, double x1, bool low) const {
        const double g = low ? high_edge / z - low_edge / x1 - (r_.load ? low_edge / load_x_ : 0)
                             : low_edge / z - high_edge / x1 - (r_.load ? high_edge / load_x_ : 0);
        return g > 0 ? 1 / g : infinity;
    }
};

// A regulator's feedback divider: Vout′ = Vref · (X + Y) / X + I · Y, X the resistor the
// reference sits across, Y the other. Centiohms throughout; I·Y/100 is in volts.
class feedback_goal {
public:
    explicit feedback_goal(const designer_request& r)
        : r_(r), fb_(*r.regulator), scale_(target_of(r)),
          lower_(fb_.across == reference_across::lower) {
        vref_ = static_cast<double>(approximate(fb_.vref));
        vout_ = static_cast<double>(approximate(r.uout));
        pin_ = static_cast<double>(approximate(fb_.pin_current));
    }

    const scale_target& scale() const { return scale_; }

    outer_range r1_range() const {
        if (current_over_r1()) {
            const auto [low, high] = x_for_current();
            return {low, high, 100 * vref_ / scale_.x};
        }
        return {0, infinity, r1_for(r2_middle())};
    }
    // R2 is cut by the scale where the scale is R2, or the current that R2 sets alone.
    edges r2_range() const {
        if (r_.scale == scale_kind::r2) {
            return {scale_.low() * low_edge, scale_.high() * high_edge};
        }
        return current_over_r1() ? anywhere : x_for_current();
    }

    // Where R1 lies in a design within `e` of Vout whose R2 is in its range; anywhere where
    // R2 is not bounded (R1 is, by the current) or Vout − Vref is within `e`.
    //   across R2: Vout′ = Vref + R1·(Vref / R2 + I), R1 rising with R2 and Vout′;
    //   across R1: R1 = Vref / ((Vout′ − Vref) / R2 − I), rising with R2, falling with Vout′.
    edges r1_band(double e) const {
        const auto [low2, high2] = r2_range();
        const double rise = vout_ - vref_;
        if (high2 == infinity || rise <= e) {
            return anywhere;
        }
        const double pin = pin_ / 100;
        if (lower_) {
            const double per_low = vref_ / low2 + pin, per_high = vref_ / high2 + pin;
            if (per_low <= 0) {
                return anywhere;
            }
            return {(rise - e) / per_low * low_edge,
                    per_high > 0 ? (rise + e) / per_high * high_edge : infinity};
        }
        const double most = (rise + e) / low2 - pin, least = (rise - e) / high2 - pin;
        if (most <= 0) {
            return anywhere;
        }
        return {vref_ / most * low_edge, least > 0 ? vref_ / least * high_edge : infinity};
    }

    double r2_for(double x1) const { return lower_ ? across_for(x1) : other_for(x1); }
    double r1_for(double x2) const { return lower_ ? other_for(x2) : across_for(x2); }
    edges r2_window(double) const { return r2_range(); }
    edges r1_window(double) const { return current_over_r1() ? x_for_current() : anywhere; }
    bool r1_outside(double x1, exact_units v1) const {
        const double current = 100 * vref_ / x1;
        if (!current_over_r1() ||
            (current > scale_.low() * high_edge && current < scale_.high() * low_edge)) {
            return false; // surely inside: only near the edges is it decided exactly
        }
        const auto c = current_of({wide(v1.num), wide(v1.den)});
        return !c || !scale_.in_window(c->first, c->second);
    }

    double error(double x1, double x2) const {
        const double x = lower_ ? x2 : x1, y = lower_ ? x1 : x2;
        return std::fabs(vref_ * (x + y) / x + pin_ * y / 100 - vout_);
    }

    // Vout′ = N / (vd · X.num · Y.den · 100 · id) with
    // N = vn · (X.num · Y.den + Y.num · X.den) · 100 · id ± |in| · Y.num · vd · X.num; its distance
    // from Vout = on / od over that denominator times od. Of at most 217 and 194 bits.
    exact_distance<wide> distance(exact_units r1, exact_units r2) const {
        const exact_units x = lower_ ? r2 : r1, y = lower_ ? r1 : r2;
        const wide vn = wide_of(fb_.vref.num), vd = wide_of(fb_.vref.den);
        const wide in = wide_of(magnitude(fb_.pin_current.num)), id = wide_of(fb_.pin_current.den);
        const wide on = wide_of(r_.uout.num), od = wide_of(r_.uout.den);
        const wide cross = wide(x.num).times(y.den).plus(wide(y.num).times(x.den));
        const wide reference = vn.times(cross).times(100).times(id).times(od);
        const wide pin = in.times(y.num).times(vd).times(x.num).times(od);
        const wide denominator = vd.times(x.num).times(y.den).times(100).times(id);
        const wide wanted = on.times(denominator);
        const wide distance = fb_.pin_current.num >= 0 ? reference.plus(pin).distance(wanted)
                                                       : reference.distance(pin.plus(wanted));
        return {distance, denominator};
    }

    std::optional<std::pair<wide, wide>> scaled(exact_units r1, exact_units r2) const {
        if (r_.scale == scale_kind::r2) {
            return std::pair{wide(r2.num), wide(r2.den)};
        }
        const exact_units x = lower_ ? r2 : r1;
        return current_of({wide(x.num), wide(x.den)});
    }
    double scaled_x(double x1, double x2) const {
        if (r_.scale == scale_kind::r2) {
            return x2;
        }
        return 100 * vref_ / (lower_ ? x2 : x1) + (lower_ ? pin_ : 0);
    }

private:
    const designer_request& r_;
    feedback fb_;
    scale_target scale_;
    bool lower_;
    double vref_ = 0, vout_ = 0, pin_ = 0;

    static std::uint64_t magnitude(std::int64_t v) {
        return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    }
    // The current through R1: Vref / R2 + I across the lower, Vref / R1 across the upper.
    // The scale's current depends on R1 alone where the reference is across R1.
    bool current_over_r1() const { return r_.scale == scale_kind::current && !lower_; }
    // The resistor X across which the reference sits, as xn / xd: the current it sets
    // exactly, none where it flows backward.
    std::optional<std::pair<wide, wide>> current_of(const std::pair<wide, wide>& x) const {
        const wide vn = wide_of(fb_.vref.num), vd = wide_of(fb_.vref.den);
        const wide reference = vn.times(x.second).times(100);
        if (!lower_ || fb_.pin_current.num == 0) {
            return std::pair{reference, vd.times(x.first)};
        }
        // 100·Vref·xd / xn + I = (100·vn·xd·id ± |in|·vd·xn) / (vd·xn·id)
        const wide id = wide_of(fb_.pin_current.den);
        const wide pin = wide_of(magnitude(fb_.pin_current.num)).times(vd).times(x.first);
        const wide whole = reference.times(id);
        if (fb_.pin_current.num < 0 && pin > whole) {
            return std::nullopt;
        }
        return std::pair{fb_.pin_current.num < 0 ? whole.distance(pin) : whole.plus(pin),
                         vd.times(x.first).times(id)};
    }
    // The R2 of a design at the scale's value.
    double r2_middle() const {
        if (r_.scale == scale_kind::r2) {
            return scale_.x;
        }
        const double rest = scale_.x - pin_;
        return rest > 0 ? 100 * vref_ / rest : x_for_current().first;
    }
    // Where X keeps the current within the scale's window: 100·Vref / (I − pin) for I at
    // each edge, each widened as the designer's windows are.
    edges x_for_current() const {
        const double pin = lower_ ? pin_ : 0;
        const double pin_low = pin * (pin > 0 ? low_edge : high_edge),
                     pin_high = pin * (pin > 0 ? high_edge : low_edge);
        const double most = scale_.high() * high_edge - pin_low,
                     least = scale_.low() * low_edge - pin_high;
        return {most > 0 ? 100 * vref_ * low_edge / most : infinity,
                least > 0 ? 100 * vref_ * high_edge / least : infinity};
    }
    // The resistor across the reference for the other, Y: Vref·Y / (Vout − Vref − I·Y).
    double across_for(double y) const {
        const double rest = vout_ - vref_ - pin_ * y / 100;
        return rest > 0 ? vref_ * y / rest : infinity;
    }
    // The other resistor for the one across the reference, X: (Vout − Vref) / (Vref/X + I).
    double other_for(double x) const {
        const double per = vref_ / x + pin_ / 100;
        return per > 0 ? (vout_ - vref_) / per : infinity;
    }
};

// The search, for a divider fed from Uin or a regulator's feedback (the goal).
template <class Goal>
class divider_search {
public:
    divider_search(const designer_request& r, const leg_table& t) : r_(r), table_(t), goal_(r) {}

    std::vector<candidate> run() {
        const leg_list& singles = table_.singles;
        // The legs are tried from the R1 an exact design at the scale's value has outward,
        // so that the list soon holds good designs and most legs are passed over at once.
        const outer_range r1 = goal_.r1_range();
        if (r_.max_parts == 3) {
            // A pair on one side only: each single weighed against every leg, from either
            // side, so that the million pairs are looked up, not walked through. R2's
            // singles from the R2 that middle R1 asks for.
            const leg_list& legs = table_.all;
            const auto [low2, high2] = goal_.r2_range();
            from_middle(singles, r1.middle, r1.low, r1.high, true,
                        [&](const leg_entry& one) { weigh(one, legs); });
            from_middle(singles, goal_.r2_for(r1.middle), low2, high2, false,
                        [&](const leg_entry& two) { weigh_pairs_over(two, legs); });
            return best_.take();
        }
        // Two parts, one a side; or four, both legs from every leg.
        const leg_list& legs = r_.max_parts == 4 ? table_.all : singles;
        from_middle(legs, r1.middle, r1.low, r1.high, true,
                    [&](const leg_entry& one) { weigh(one, legs); });
        return best_.take();
    }

private:
    static constexpr double certain = 1e-12;

    const designer_request& r_;
    const leg_table& table_;
    Goal goal_;
    // The search's rule, for the list.
    struct rule {
        const divider_search* search;
        bool operator()(const candidate& x, const candidate& y) const {
            return search->before(x, y);
        }
    };
    ranked_list<candidate, rule> best_{r_.count, rule{this}};
    // Whether the list is full and its last meets the ratio exactly: asked at every leg, and
    // a comparison of 512 bits each time cost a third of a search.
    bool last_exact_ = false;

    // Whether the list holds as many as asked for: from then on a design must beat its last.
    bool full() const { return best_.full(); }

    // Each leg of `legs` from `low` to `high` handed to `weigh`, from the one nearest
    // `middle` outward, until the search is asked to stop. R1's legs (`r1`) narrow to the
    // goal's band once the list is full.
    template <class Weigh>
    void from_middle(const leg_list& legs, double middle, double low, double high, bool r1,
                     Weigh&& weigh) {
        const auto at = std::lower_bound(legs.begin(), legs.end(), middle,
                                         [](const leg_entry& l, double x) { return l.x < x; });
        walk_outward(
            legs, at, low, high,
            [&](const leg_entry& e) { return e.x > middle ? e.x / middle : middle / e.x; },
            [&](const leg_entry& leg, double) {
                weigh(leg);
                if (r1 && full()) {
                    const auto [band_low, band_high] = goal_.r1_band(best_.last().error + certain);
                    low = std::max(low, band_low);
                    high = std::min(high, band_high);
                }
                return !r_.stop.stop_requested();
            });
    }

    // R1 one, R2 from `legs`.
    void weigh(const leg_entry& one, const leg_list& legs) {
        if (outranked(parts_of(one) + 1, infinity)) {
            return; // even one part for R2 has too many
        }
        const double x1 = one.x;
        // Only near the window's edges does a double's doubt matter: there it is decided
        // exactly.
        if (goal_.r1_outside(x1, value_of(table_, one))) {
            return; // no R2 could bring it into the window
        }
        const auto [low, high] = goal_.r2_window(x1);
        walk(
            legs, goal_.r2_for(x1), low, high, false,
            [&](const leg_entry& two) { return goal_.error(x1, two.x); },
            [&](const leg_entry& two, double err) { return consider(one, two, err); });
    }

    // R2 two, R1 a pair from `legs` (one part each is weighed from R1's side).
    void weigh_pairs_over(const leg_entry& two, const leg_list& legs) {
        const double x2 = two.x;
        const auto [low, high] = goal_.r1_window(x2);
        walk(
            legs, goal_.r1_for(x2), low, high, true,
            [&](const leg_entry& one) { return goal_.error(one.x, x2); },
            [&](const leg_entry& one, double err) { return consider(one, two, err); });
    }

    // The legs of `legs` from the one nearest `ideal` (clamped into [low, high]) outward,
    // the nearer side first: the error only grows away from it on either side.
    // `pairs_only`: one part on this side is weighed from the other.
    // `error(leg)`: the design's error in doubles; `take(leg, error)`: weighs it exactly,
    // true when it entered the list.
    template <class Error, class Take>
    void walk(const leg_list& legs, double ideal, double low, double high, bool pairs_only,
              Error&& error, Take&& take) {
        if (high < 0 || low > high) {
            return;
        }
        low *= 1 - slack;
        high *= 1 + slack;
        const double from = std::clamp(ideal, low, high);
        // The error is least at `from` and grows away from it: where even there it cannot
        // enter the list, no leg of this window can, and none is looked up.
        if (full() &&
            error(leg_entry{0, 0, leg_kind::single, from}) > best_.last().error + certain) {
            return;
        }
        const auto at = legs.begin() + static_cast<std::ptrdiff_t>(seek(table_, legs, from));
        // As many as the list holds from this side, and every one tied with the last of them:
        // a tie is decided by the rule, not by the order of equal values in the table.
        std::size_t taken = 0;
        double last_taken = 0;
        walk_outward(legs, at, low, high, error, [&](const leg_entry& moved, double err) {
            if ((full() && err > best_.last().error + certain) ||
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

    // Whether x comes before y in the ranking.
    bool before(const candidate& x, const candidate& y) const {
        if (const auto o = x.distance <=> y.distance; o != 0) {
            return o < 0;
        }
        if (x.parts != y.parts) {
            return x.parts < y.parts;
        }
        if (const auto o = x.off_scale <=> y.off_scale; o != 0) {
            return o < 0;
        }
        const wide r1x = wide(x.v1.num).times(y.v1.den), r1y = wide(y.v1.num).times(x.v1.den);
        if (r1x != r1y) {
            return r1x < r1y;
        }
        const auto x1 = leg_key(table_, x.r1), y1 = leg_key(table_, y.r1);
        if (x1 != y1) {
            return x1 < y1;
        }
        return leg_key(table_, x.r2) < leg_key(table_, y.r2);
    }

    // Where the list's last meets the ratio exactly, a design can enter only with fewer
    // parts, or as many and the scale surely nearer: the rest are not weighed exactly.
    // Where exact designs are many, as in the total's and the current's scales, most are
    // passed over here.
    bool outranked(int parts, double off) const {
        if (!last_exact_) {
            return false;
        }
        const candidate& last = best_.last();
        return parts > last.parts ||
               (parts == last.parts && off - last.off > 1e-12 * (goal_.scale().x + off + last.off));
    }

    bool consider(const leg_entry& one, const leg_entry& two, double err) {
        const int parts = parts_of(one) + parts_of(two);
        const double off = std::fabs(goal_.scaled_x(one.x, two.x) - goal_.scale().x);
        if (outranked(parts, off)) {
            return false;
        }
        const exact_units v1 = value_of(table_, one), v2 = value_of(table_, two);
        const auto x = goal_.scaled(v1, v2);
        const scale_target& scale = goal_.scale();
        if (!x || !scale.in_window(x->first, x->second)) {
            return false;
        }
        const candidate c{one,
                          two,
                          v1,
                          v2,
                          err,
                          off,
                          parts,
                          goal_.distance(v1, v2),
                          {scale.off(x->first, x->second), x->second}};
        if (!best_.offer(c)) {
            return false;
        }
        last_exact_ = full() && best_.last().distance.zero();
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

namespace {

// Whether the request reads as a divider: its values positive, Uout below Uin (above Vref
// for a feedback divider), its decades and its scale one the divider can keep.
bool well_formed(const designer_request& r) {
    const auto above = [](rational a, rational b) {
        return static_cast<std::uint64_t>(a.num) * static_cast<std::uint64_t>(b.den) >
               static_cast<std::uint64_t>(b.num) * static_cast<std::uint64_t>(a.den);
    };
    if (!positive(r.uout) || !positive(r.scale_value) || r.count == 0 || r.first_decade < 0 ||
        r.first_decade > r.last_decade || r.last_decade > 6) {
        return false;
    }
    if (r.regulator) {
        const feedback& f = *r.regulator;
        return positive(f.vref) && f.pin_current.den > 0 && !r.load &&
               (r.scale == scale_kind::current || r.scale == scale_kind::r2) &&
               (!fits(f.vref) || !fits(r.uout) || above(r.uout, f.vref));
    }
    return positive(r.uin) && (!r.load || positive(*r.load)) && r.scale != scale_kind::r2 &&
           (!fits(r.uin) || !fits(r.uout) || above(r.uin, r.uout));
}

bool terms_fit(const designer_request& r) {
    if (r.regulator) {
        const rational i = r.regulator->pin_current;
        return fits(r.uout) && fits(r.regulator->vref) && i.num >= -std::int64_t{max_term} &&
               fits({i.num < 0 ? -i.num : i.num, i.den});
    }
    return fits(r.uin) && fits(r.uout) && (!r.load || fits(*r.load));
}

std::vector<candidate> searched(const designer_request& r, const leg_table& t) {
    return r.regulator ? divider_search<feedback_goal>(r, t).run()
                       : divider_search<ratio_goal>(r, t).run();
}

int parts_of_row(const candidate& c) {
    return c.parts;
}

// The best of each count the rows lack that the window shows (ranking.hpp).
std::vector<candidate> missing_best_rows(const designer_request& r, const leg_table& t,
                                         const std::vector<candidate>& rows) {
    return missing_bests(rows, 2, r.max_parts, parts_of_row, [&](int k) {
        designer_request one = r;
        one.count = 1;
        one.max_parts = k;
        one.each_count = false;
        return searched(one, t);
    });
}

} // namespace

std::shared_ptr<const leg_table> table_for(const designer_request& r) {
    return leg_table_for({.own = r.own.get(),
                          .own_last = 6,
                          .series = r.series,
                          .first = r.first_decade,
                          .last = r.last_decade,
                          .pairs = r.max_parts >= 3,
                          .every_pair = r.every_part});
}

designer_result design_dividers(const designer_request& r) {
    if (!well_formed(r)) {
        return {};
    }
    if (r.own && !searchable(*r.own, 6)) {
        return {{}, no_design::out_of_range}; // none of the user's parts from 1 Ω to 10 MΩ
    }
    if (!terms_fit(r)) {
        return {{}, no_design::too_many_digits};
    }
    try {
        const auto t = table_for(r);
        if (!t) {
            return {{}, no_design::out_of_memory};
        }
        designer_result out;
        std::vector<candidate> found = searched(r, *t);
        if (r.each_count) {
            // Looked for before the rows are handed on: an argument's order is the compiler's.
            std::vector<candidate> bests = missing_best_rows(r, *t, found);
            found = with_each_count(
                std::move(found), std::move(bests), r.count, parts_of_row,
                [](const candidate& x, const candidate& y) { return x.distance <=> y.distance; });
        }
        const std::vector<bool> firsts = best_of_each_count(found, parts_of_row);
        for (std::size_t i = 0; i < found.size(); ++i) {
            const candidate& c = found[i];
            out.designs.push_back({{leg_of(*t, c.r1), leg_of(*t, c.r2)}, c.parts, firsts[i]});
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

namespace {

template <class Circuit>
designer_report reported(const designer_request& r, const Circuit& c) {
    designer_result found = design_dividers(r);
    designer_report out{{}, found.why_none};
    for (divider_design& d : found.designs) {
        divider_in_circuit f = in_circuit(c, values_of(d.r1), values_of(d.r2));
        out.rows.push_back({std::move(d), std::move(f)});
    }
    return out;
}

} // namespace

designer_report report_dividers(const designer_request& r, const circuit& c) {
    return reported(r, c);
}

designer_report report_dividers(const designer_request& r, const regulator& g) {
    return reported(r, g);
}

} // namespace kwarvex
