#include "finder.hpp"

#include "big.hpp"
#include "legs.hpp"
#include "pairs.hpp"
#include "ranking.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <functional>
#include <limits>
#include <new>
#include <utility>

namespace kwarvex {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// A value exactly, in units. Four parts of at most 2^44 units keep every term under 2^180,
// and the cross products of two errors under 2^490.
using exact_units = fraction<wide>;

std::uint64_t units_of(standard_value v) {
    return static_cast<std::uint64_t>(v.mantissa) * pow10(v.exponent);
}

exact_units exact_of(const network& n) {
    return value_with(n, [](standard_value v) { return whole(wide(units_of(v))); });
}

int distinct_values(const network& n) {
    std::vector<standard_value> all = parts_in_order(n);
    std::sort(all.begin(), all.end(), std::greater<>());
    return static_cast<int>(std::unique(all.begin(), all.end()) - all.begin());
}

// The network's value with its part number `k` (in written order) left out of its join;
// none where the network is that part. `k` counts down through the parts.
std::optional<exact_units> value_without(const network& n, int& k) {
    if (n.part) {
        if (k-- == 0) {
            return std::nullopt;
        }
        return whole(wide(units_of(*n.part)));
    }
    std::optional<exact_units> v;
    for (const network& m : n.members) {
        if (const std::optional<exact_units> mv = value_without(m, k)) {
            v = v ? joined_value(*v, *mv, n.how) : *mv;
        }
    }
    return v;
}

// Each part does real work: left out, it changes the value by at least a tenth of the
// series' tolerance (tenths / 10 000 of it), weighed exactly.
bool every_part_works(const network& n, const exact_units& value, int tolerance_tenths) {
    const auto tenths = static_cast<std::uint64_t>(tolerance_tenths);
    const int parts = parts_of(n);
    for (int i = 0; parts > 1 && i < parts; ++i) {
        int k = i;
        const std::optional<exact_units> without = value_without(n, k);
        // |a/b − c/d| ≥ f · a/b  ⟺  |a·d − c·b| · 10 000 ≥ tenths · a · d
        const wide change = (value.num * without->den).distance(without->num * value.den);
        if (change.times(10000) < (value.num * without->den).times(tenths)) {
            return false;
        }
    }
    return true;
}

network joined_network(network a, network b, joined how) {
    network n{std::nullopt, how, {}};
    n.members.push_back(std::move(a));
    n.members.push_back(std::move(b));
    return n;
}

struct candidate {
    network net;
    exact_units value;
    exact_distance<wide> distance; // |value − target|
    double error = 0;
    int parts = 0;
    int distinct = 0;
    std::vector<int> key;
};

class network_search {
public:
    network_search(const finder_request& r, const leg_table& t) : r_(r), table_(t) {
        // The table's units are hundredths of the parts' unit.
        const auto vn = static_cast<std::uint64_t>(r.value.num),
                   vd = static_cast<std::uint64_t>(r.value.den);
        target_ = {wide(vn).times(100), wide(vd)};
        t_ = 100.0 * static_cast<double>(approximate(r.value));
        const auto within = [](std::uint64_t units, const std::optional<rational>& bound,
                               bool is_low) {
            if (!bound) {
                return true;
            }
            // units / 100 against num / den
            const wide left = wide(units).times(static_cast<std::uint64_t>(bound->den));
            const wide right = wide(static_cast<std::uint64_t>(bound->num)).times(100);
            return is_low ? left >= right : left <= right;
        };
        usable_.resize(t.values.size());
        for (std::size_t i = 0; i < t.values.size(); ++i) {
            usable_[i] =
                within(t.units[i], r.low, true) && within(t.units[i], r.high, false) &&
                std::find(r.excluded.begin(), r.excluded.end(), t.values[i]) == r.excluded.end();
        }
    }

    std::vector<candidate> run() {
        const leg_list& singles = table_.singles;
        std::size_t cursor = singles.size();
        walk(
            singles, t_, cursor, false, 0, [](const leg_entry& e) { return e.x; },
            [&](const leg_entry& e) { return leg_network(e); });
        if (r_.max_parts >= 2) {
            const leg_list& legs = table_.all;
            cursor = legs.size();
            walk(
                legs, t_, cursor, true, 0, [](const leg_entry& e) { return e.x; },
                [&](const leg_entry& e) { return leg_network(e); });
            if (r_.max_parts >= 3 && !closed_to(3)) {
                three_parts(legs);
            }
            if (r_.max_parts >= 4 && !closed_to(4)) {
                pair_with_pair(legs);
                part_with_three(legs);
            }
        }
        return best_.take();
    }

private:
    // Three: each part joined either way with the pair the rest needs.
    void three_parts(const leg_list& legs) {
        const double smallest = legs.front().x, largest = legs.back().x;
        for (const joined how : {joined::series, joined::parallel}) {
            const auto [first, last] = within_reach(
                table_.singles, [&](double x) { return joined_value(x, smallest, how); },
                [&](double x) { return joined_value(x, largest, how); });
            std::size_t cursor = legs.size();
            for (auto x = first; x != last; ++x) {
                if (r_.stop.stop_requested()) {
                    return;
                }
                if (usable(*x) && !idle(x->x, how)) {
                    around(legs, *x, how, cursor);
                }
            }
        }
    }

    // Four, two and two: each pair with the pair the rest needs, the pair looked up at least
    // as large; a pair whose every such network stays further than the list's last is
    // passed over.
    void pair_with_pair(const leg_list& legs) {
        const double smallest = legs.front().x, largest = legs.back().x;
        for (const joined how : {joined::series, joined::parallel}) {
            const auto [first, last] = within_reach(
                legs, [&](double x) { return joined_value(x, std::max(x, smallest), how); },
                [&](double x) { return joined_value(x, largest, how); });
            std::size_t cursor = legs.size();
            for (auto x = first; x != last; ++x) {
                if (r_.stop.stop_requested()) {
                    return;
                }
                const double value = x->x; // a copy: the packed table's doubles are unaligned
                if (x->kind != leg_kind::single && usable(*x) &&
                    !too_far(joined_value(value, std::max(value, smallest), how),
                             joined_value(value, largest, how))) {
                    around(legs, *x, how, cursor);
                }
            }
        }
    }

    // Four, one and three: a part d joined one way with a network of three joined the
    // other, each part c of which is looked up from with the pair under it.
    void part_with_three(const leg_list& legs) {
        const double smallest = legs.front().x, largest = legs.back().x;
        for (const leg_entry& d : table_.singles) {
            if (r_.stop.stop_requested()) {
                return;
            }
            for (const joined how : {joined::series, joined::parallel}) {
                if (usable(d) && !idle(d.x, how)) {
                    three_with(legs, d, how, smallest, largest);
                }
            }
        }
    }

    void three_with(const leg_list& legs, const leg_entry& d, joined how, double smallest,
                    double largest) {
        const double y = joined_partner(t_, d.x, how);
        const joined inner = other(how);
        const auto value = [&](double c, double p) {
            return joined_value(d.x, joined_value(c, p, inner), how);
        };
        auto [first, last] = within_reach(
            table_.singles, [&](double c) { return value(c, smallest); },
            [&](double c) { return value(c, largest); });
        const std::pair<double, double> works = working_inner(d.x, how);
        first = std::partition_point(first, last,
                                     [&](const leg_entry& c) { return c.x < works.first; });
        last = std::partition_point(first, last,
                                    [&](const leg_entry& c) { return c.x <= works.second; });
        std::size_t cursor = legs.size();
        for (auto at = first; at != last; ++at) {
            const leg_entry& c = *at;
            if (!usable(c)) {
                continue;
            }
            walk(
                legs, joined_partner(y, c.x, inner), cursor, true, 2,
                [&](const leg_entry& e) { return value(c.x, e.x); },
                [&](const leg_entry& e) {
                    return joined_network(
                        single(table_.values[d.a]),
                        joined_network(single(table_.values[c.a]), leg_network(e), inner), how);
                });
        }
    }

    // Where the list is full and each part must work, the network's value V lies within
    // the last's error of the target, and a part d joined `how` to the rest X works only
    // where leaving it out changes V by a share f: in series d ≥ f·V; in parallel, where
    // V/d = share, X/d ≥ f, so d ≤ V·(1 + f)/f. Bounds widened well past any rounding.
    bool idle(double d, joined how) const {
        if (r_.every_part || !best_.full()) {
            return false;
        }
        const double f = share(), e = reach();
        return how == joined::series ? d < f * (t_ - e) * (1 - 1e-9)
                                     : d > (t_ + e) * (1 + f) / f * (1 + 1e-9);
    }

    // The parts c of d how (c inner p) that can work, under the same conditions.
    // In parallel inside a sum (X = c ∥ p, V = d + X): left out, c leaves d + p, and
    // p − X = X²/(c − X) ≥ f·V gives c ≤ X + X²/(f·V).
    // In series inside a parallel join (X = c + p, V = d ∥ X): shorted, c changes V by
    // d·c / (X·(d + p)) ≥ f, and with p = X − c, c ≥ f·X·(d + X)/(d + f·X).
    std::pair<double, double> working_inner(double d, joined how) const {
        const double e = best_.full() ? reach() : infinity;
        // While the list's last is further than the value itself, V has no lower bound.
        if (r_.every_part || e >= t_) {
            return {0, infinity};
        }
        const double f = share();
        if (how == joined::series) {
            const double x = t_ + e - d; // the most X can be
            return {0, (x + x * x / (f * (t_ - e))) * (1 + 1e-9)};
        }
        const double x = joined_partner(t_ - e, d, how); // the least X can be
        return {f * x * (d + x) / (d + f * x) * (1 - 1e-9), infinity};
    }

    // The least share of the value a part's leaving out must change.
    double share() const { return table_.tolerance_tenths / 10000.0; }
    // How far from the target a value can lie and still enter the full list, and more.
    double reach() const { return best_.last().error * (1 + 1e-9) + 1e-9 * t_; }

    // The list holds only exact networks of fewer than `parts`: none of `parts` can enter.
    bool closed_to(int parts) const {
        return best_.full() && best_.last().distance.zero() && best_.last().parts < parts;
    }

    const finder_request& r_;
    const leg_table& table_;
    fraction<wide> target_; // in the table's units
    double t_ = 0;
    std::vector<bool> usable_;
    // The search's rule, for the list.
    struct rule {
        const network_search* search;
        bool operator()(const candidate& x, const candidate& y) const {
            return search->before(x, y);
        }
    };
    ranked_list<candidate, rule> best_{r_.count, rule{this}};

    bool usable(const leg_entry& e) const { return usable_[e.a] && usable_[e.b]; }

    // Whether an error computed in doubles is surely above `than`, another so computed.
    // Each value is within 16 roundings (2^-53 each) of its exact one, relatively, so an
    // error near e is within 2e-15·(2t + e) of the exact; the margin is several times that.
    bool clearly_further(double err, double than) const {
        return err - than > 1e-14 * (2 * t_ + err + than);
    }

    // A network of `parts`, more than the list's last has, cannot enter where that last is
    // exact, or where its own error is surely further: it is not built. Where many networks
    // meet the value exactly, most are passed over here; a near tie is weighed exactly.
    bool outranked(double err, int parts) const {
        if (!best_.full() || parts <= best_.last().parts) {
            return false;
        }
        return best_.last().distance.zero() || clearly_further(err, best_.last().error);
    }

    // Every value from `low` to `high` further from the target than the list's last.
    bool too_far(double low, double high) const {
        if (!best_.full()) {
            return false;
        }
        const double nearest = t_ < low ? low - t_ : (t_ > high ? t_ - high : 0);
        return clearly_further(nearest, best_.last().error);
    }

    // The run of sorted `legs` whose networks can still enter the list. `low(x)` and
    // `high(x)`, the least and the most a leg's networks can come to, both rise with the
    // leg: those wholly below the target and too far come first, those wholly above last.
    template <class Low, class High>
    std::pair<leg_list::const_iterator, leg_list::const_iterator>
    within_reach(const leg_list& legs, Low&& low, High&& high) const {
        const auto below = [&](const leg_entry& e) {
            const double x = e.x, h = high(x);
            return h < t_ && too_far(low(x), h);
        };
        const auto not_above = [&](const leg_entry& e) {
            const double x = e.x, l = low(x);
            return !(l > t_ && too_far(l, high(x)));
        };
        const auto first = std::partition_point(legs.begin(), legs.end(), below);
        return {first, std::partition_point(first, legs.end(), not_above)};
    }

    network leg_network(const leg_entry& e) const {
        if (e.kind == leg_kind::single) {
            return single(table_.values[e.a]);
        }
        return joined_network(single(table_.values[e.b]), single(table_.values[e.a]),
                              joined_of(e.kind));
    }

    // `x` joined `how` with the pairs around the one the value needs.
    void around(const leg_list& legs, const leg_entry& x, joined how, std::size_t& cursor) {
        walk(
            legs, joined_partner(t_, x.x, how), cursor, true, x.kind == leg_kind::single ? 1 : 2,
            [&](const leg_entry& e) { return joined_value(x.x, e.x, how); },
            [&](const leg_entry& e) {
                return joined_network(leg_network(x), leg_network(e), how);
            });
    }

    // The legs of `legs` from the one nearest `ideal` outward, the nearer side first: the
    // network's value `value(leg)` rises with the leg's, so its error only grows away from
    // there. `cursor`: where the walk before ended its look-up, and now this one.
    // `pairs_only`: singles are weighed elsewhere.
    // `parts`: how many the network has besides the leg.
    template <class Value, class Make>
    void walk(const leg_list& legs, double ideal, std::size_t& cursor, bool pairs_only, int parts,
              Value&& value, Make&& make) {
        cursor = seek(table_, legs, ideal, cursor);
        const auto at = legs.begin() + static_cast<std::ptrdiff_t>(cursor);
        const auto error = [&](const leg_entry& e) { return std::fabs(value(e) - t_); };
        // Mostly both neighbours are further than the list's last, and the walk ends there.
        if (best_.full()) {
            const double left = at != legs.begin() ? error(*(at - 1)) : infinity;
            const double right = at != legs.end() ? error(*at) : infinity;
            if (clearly_further(std::min(left, right), best_.last().error)) {
                return;
            }
        }
        walk_outward(legs, at, -infinity, infinity, error, [&](const leg_entry& moved, double err) {
            if (best_.full() && clearly_further(err, best_.last().error)) {
                return false; // every further one on either side is further still
            }
            if (!(pairs_only && moved.kind == leg_kind::single) && usable(moved) &&
                !outranked(err, parts + (moved.kind == leg_kind::single ? 1 : 2))) {
                consider(make(moved), err);
            }
            return true;
        });
    }

    // The list's order but for the keys: by error, then parts, then distinct values, then
    // value. Where many networks meet one value, thousands tie with the list's last on
    // error: each is weighed so before it is written in order and keyed.
    std::strong_ordering rank(const candidate& x, const candidate& y) const {
        if (const auto o = x.distance <=> y.distance; o != 0) {
            return o;
        }
        if (const auto o = x.parts <=> y.parts; o != 0) {
            return o;
        }
        if (const auto o = x.distinct <=> y.distinct; o != 0) {
            return o;
        }
        return x.value.num * y.value.den <=> y.value.num * x.value.den;
    }

    bool before(const candidate& x, const candidate& y) const {
        const std::strong_ordering o = rank(x, y);
        return o < 0 || (o == 0 && x.key < y.key);
    }

    void consider(network n, double err) {
        candidate c;
        c.value = exact_of(n);
        c.distance = exact_distance<wide>::between(c.value, target_);
        c.error = err;
        c.parts = parts_of(n);
        c.distinct = distinct_values(n);
        if (best_.full() && rank(c, best_.last()) > 0) {
            return;
        }
        canonical(n);
        c.key = order_key(n);
        c.net = std::move(n);
        if (!best_.enters(c)) {
            return;
        }
        if (!r_.every_part && !every_part_works(c.net, c.value, table_.tolerance_tenths)) {
            return;
        }
        for (const candidate& b : best_.best()) {
            if (b.net == c.net) {
                return; // found before, by another of its parts
            }
        }
        best_.enter(std::move(c));
    }
};

int parts_of_row(const candidate& c) {
    return c.parts;
}

// The best of each count the rows lack that the window shows (ranking.hpp).
std::vector<candidate> missing_best_rows(const finder_request& r, const leg_table& t,
                                         const std::vector<candidate>& rows) {
    return missing_bests(rows, 1, r.max_parts, parts_of_row, [&](int k) {
        finder_request one = r;
        one.count = 1;
        one.max_parts = k;
        one.each_count = false;
        return network_search(one, t).run();
    });
}

} // namespace

std::shared_ptr<const leg_table> table_for(const finder_request& r) {
    return leg_table_for({.own = r.own.get(),
                          .own_last = 10,
                          .series = r.series,
                          .first = r.first_decade,
                          .last = r.last_decade,
                          .pairs = r.max_parts >= 2,
                          .every_pair = r.every_part});
}

finder_result find_networks(const finder_request& r) {
    if (r.value.num <= 0 || r.value.den <= 0 || r.count == 0 || r.max_parts < 1 ||
        r.first_decade < 0 || r.last_decade > 10 || r.first_decade > r.last_decade ||
        (r.own && !searchable(*r.own, 10))) {
        return {};
    }
    try {
        const auto t = table_for(r);
        if (!t) {
            return {{}, true};
        }
        finder_result out;
        const long double asked = approximate(r.value);
        const long double tolerance = t->tolerance_tenths / 1000.0L;
        std::vector<candidate> rows = network_search(r, *t).run();
        if (r.each_count) {
            // Looked for before the rows are handed on: an argument's order is the compiler's.
            std::vector<candidate> bests = missing_best_rows(r, *t, rows);
            rows = with_each_count(
                std::move(rows), std::move(bests), r.count, parts_of_row,
                [](const candidate& x, const candidate& y) { return x.distance <=> y.distance; });
        }
        const std::vector<bool> firsts = best_of_each_count(rows, parts_of_row);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            candidate& c = rows[i];
            const long double v = approximate(c.net);
            const bool exact = c.distance.zero();
            out.networks.push_back({std::move(c.net), exact, v,
                                    exact ? 0.0 : static_cast<double>((v - asked) / asked),
                                    v * (1 - tolerance), v * (1 + tolerance), firsts[i]});
        }
        return out;
    } catch (const std::bad_alloc&) {
        return {{}, true};
    }
}

} // namespace kwarvex
