#include "legs.hpp"

#include "big.hpp"
#include "leg_making.hpp"
#include "leg_workers.hpp"
#include "pairs.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <tuple>

namespace kwarvex {
namespace {

using detail::large_array;
using detail::on_workers;

// Each part a leg of its own.
void index_singles(leg_table& t) {
    for (std::size_t i = 0; i < t.units.size(); ++i) {
        const auto at = static_cast<std::uint16_t>(i);
        t.singles.push_back({at, at, leg_kind::single, static_cast<double>(t.units[i])});
    }
}

} // namespace

namespace detail {

void fill_singles(leg_table& t, e_series s, int first, int last) {
    t.tolerance_tenths = tolerance_tenths(s);
    for (int e = first; e <= last; ++e) {
        for (const std::int16_t m : series_values(s)) {
            t.values.push_back({m, e});
            t.units.push_back(static_cast<std::uint64_t>(m) * pow10(e));
        }
    }
    t.values.push_back({100, last + 1});
    t.units.push_back(100 * pow10(last + 1));
    index_singles(t);
}

void fill_singles(leg_table& t, const own_parts& own) {
    t.tolerance_tenths = own.tolerance_tenths;
    for (const standard_value v : own.values) {
        t.values.push_back(v);
        t.units.push_back(static_cast<std::uint64_t>(v.mantissa) * pow10(v.exponent));
    }
    index_singles(t);
}

} // namespace detail

namespace {

constexpr int kept_bits = 26;
std::uint64_t key_of(double x) {
    return std::bit_cast<std::uint64_t>(x) >> (64 - kept_bits);
}

// A pair's value, as the table keeps it.
double leg_x(double a, double b, leg_kind how) {
    return joined_value(a, b, joined_of(how));
}

// For each part, the end of its partners (itself and the larger parts) joined `how`: every
// one, or those up to where the smaller stops working. That end only rises with the part.
std::vector<std::size_t> partner_ends(const leg_table& t, leg_kind how, bool every_pair) {
    const std::size_t n = t.units.size();
    std::vector<std::size_t> ends(n, n);
    for (std::size_t i = 0, e = 0; i < n && !every_pair; ++i) {
        e = std::max(e, i);
        while (e < n && both_work(t.units[i], t.units[e], how, t.tolerance_tenths)) {
            ++e;
        }
        ends[i] = e;
    }
    return ends;
}

// Each part's partners, in series and in parallel (partner_ends).
struct partners {
    std::vector<std::size_t> series, parallel;
};

partners partners_of(const leg_table& t, bool every_pair) {
    return {partner_ends(t, leg_kind::series, every_pair),
            partner_ends(t, leg_kind::parallel, every_pair)};
}

// The first part whose partners in series reach part m: the ends rise with the part.
std::size_t first_reaching(const partners& p, std::size_t m) {
    return static_cast<std::size_t>(
        std::upper_bound(p.series.begin(), p.series.begin() + static_cast<std::ptrdiff_t>(m), m) -
        p.series.begin());
}

// Each pair of the bands from `from` to `to` once, handed to `visit(i, j, kind, x)`, i ≤ j.
// Band m holds the series pairs whose larger part is m (from a_m to 2·a_m) and the parallel
// pairs whose smaller part is m (a_m / 2 to a_m), so the bands rise with m.
template <class Visit>
void each_pair(const leg_table& t, const partners& p, std::size_t from, std::size_t to,
               Visit&& visit) {
    const auto x_of = [&](std::size_t i, std::size_t j, leg_kind k) {
        return leg_x(static_cast<double>(t.units[i]), static_cast<double>(t.units[j]), k);
    };
    std::size_t first = first_reaching(p, from);
    for (std::size_t m = from; m < to; ++m) {
        while (first < m && p.series[first] <= m) {
            ++first;
        }
        for (std::size_t i = first; i <= m && m < p.series[i]; ++i) {
            visit(i, m, leg_kind::series, x_of(i, m, leg_kind::series));
        }
        for (std::size_t j = m; j < p.parallel[m]; ++j) {
            visit(m, j, leg_kind::parallel, x_of(m, j, leg_kind::parallel));
        }
    }
}

// Where the bands are cut for `workers`, each to make about as many pairs: workers + 1 cuts.
std::vector<std::size_t> band_cuts(const partners& p, std::size_t workers) {
    const std::size_t n = p.series.size();
    std::vector<std::size_t> pairs_before(n + 1, 0);
    for (std::size_t m = 0; m < n; ++m) {
        pairs_before[m + 1] =
            pairs_before[m] + (m + 1 - first_reaching(p, m)) + (p.parallel[m] - m);
    }
    std::vector<std::size_t> cuts{0};
    for (std::size_t w = 1; w < workers; ++w) {
        const std::size_t share = pairs_before[n] / workers * w;
        cuts.push_back(static_cast<std::size_t>(
            std::lower_bound(pairs_before.begin(), pairs_before.end(), share) -
            pairs_before.begin()));
    }
    cuts.push_back(n);
    return cuts;
}

// A run's few legs in order of value: an insertion sort, which short runs favour.
void sort_run(leg_entry* first, leg_entry* last) {
    for (leg_entry* i = first + (first != last); i < last; ++i) {
        const leg_entry moved = *i;
        leg_entry* j = i;
        for (; j != first && (j - 1)->x > moved.x; --j) {
            *j = *(j - 1);
        }
        *j = moved;
    }
}

// A table's runs: one for each value of a leg's top bits, from `low`'s.
struct runs_of_legs {
    std::uint64_t low = 0;
    std::size_t count = 0;
    std::size_t of(double x) const { return static_cast<std::size_t>(key_of(x) - low); }
};

// A mark for each run, one place on (run b's at b + 1).
using run_marks = std::vector<std::uint32_t, unset_allocator<std::uint32_t>>;

// What each worker counts, places and sorts: the table's legs, the bands cut between them.
struct leg_work {
    const leg_table& t;
    partners p;
    std::vector<std::size_t> cuts;
    runs_of_legs runs;

    // Each worker's legs of each band, the first worker's after the singles, handed on the
    // worker's thread to `visit(i, j, kind, x)`, made for worker w by `visitor_for(w)`:
    // what it holds is the worker's own, in registers.
    template <class VisitorFor>
    void each_leg(VisitorFor&& visitor_for) const {
        on_workers(cuts.size() - 1, [&](std::size_t w) {
            auto visit = visitor_for(w);
            if (w == 0) {
                for (const leg_entry& e : t.singles) {
                    visit(e.a, e.b, e.kind, e.x);
                }
            }
            each_pair(t, p, cuts[w], cuts[w + 1], visit);
        });
    }
};

// Each worker's count of its legs in each run turned into where it places the first of
// them: after the runs before and the workers before it in that run. The legs in all.
std::uint32_t mark_places(std::vector<run_marks>& at) {
    std::uint32_t placed = 0;
    for (std::size_t b = 1; b < at.front().size(); ++b) {
        for (run_marks& a : at) {
            placed += std::exchange(a[b], placed);
        }
    }
    return placed;
}

// The runs of `legs`, each in order of value, shared out between the workers by their legs.
void sort_runs(leg_list& legs, const run_marks& start, std::size_t workers) {
    const auto share = [&](std::size_t w) {
        return w == workers
                   ? start.end() - 1
                   : std::lower_bound(start.begin(), start.end() - 1, legs.size() / workers * w);
    };
    on_workers(workers, [&](std::size_t w) {
        for (auto b = share(w); b != share(w + 1); ++b) {
            sort_run(legs.data() + *b, legs.data() + *(b + 1));
        }
    });
}

// Every leg, singles and pairs, sorted by value, into `t.all`. A comparison sort of E192's
// two million took 140 ms; the legs are counted into runs by the top bits of their value
// (a positive double's bits order as the double does), made a second time straight into
// their runs, and each small run sorted: no second copy of the table. Made band by band
// (each_pair), the writes stay within a part of the table that fits the cache, not
// scattered over all of it. Each worker makes its own bands, and places them after those of
// the workers before it in each run: the table is the same however many make it. Placed in
// the order made, the legs of one band come into a run in order, which leaves the sort less
// to move.
} // namespace

namespace detail {

void sort_legs(leg_table& t, bool every_pair, std::size_t workers) {
    if (t.units.empty()) {
        return;
    }
    // The smallest leg is half the smallest part; the largest, twice the largest; a run more
    // each way for the rounding of a pair's value.
    const std::uint64_t low = key_of(static_cast<double>(t.units.front()) / 2) - 1;
    const std::uint64_t high = key_of(static_cast<double>(t.units.back()) * 2) + 1;
    partners p = partners_of(t, every_pair);
    std::vector<std::size_t> cuts = band_cuts(p, workers);
    const leg_work work{
        t, std::move(p), std::move(cuts), {low, static_cast<std::size_t>(high - low) + 1}};
    // Each worker's legs in each run, counted, then where it places the next of them: the
    // last worker's, once placed, is where each run ends, and from 0 at its first, the
    // table's index. Made here: a worker's thread must not run out of memory.
    std::vector<run_marks> at;
    at.reserve(workers);
    for (std::size_t w = 0; w < workers; ++w) {
        at.push_back(large_array<std::uint32_t>(work.runs.count + 1, 0));
    }
    // Raw pointers, copied into each visitor: a leg's byte written could alias a vector's
    // own, and the vectors would be read again at every leg.
    const runs_of_legs runs = work.runs;
    work.each_leg([&](std::size_t w) {
        return [count = at[w].data(), runs](std::size_t, std::size_t, leg_kind, double x) {
            ++count[runs.of(x) + 1];
        };
    });
    leg_list out = large_array<leg_entry>(mark_places(at), std::nullopt);
    work.each_leg([&](std::size_t w) {
        return [next = at[w].data(), to = out.data(), runs](std::size_t i, std::size_t j,
                                                            leg_kind k, double x) {
            to[next[runs.of(x) + 1]++] = {static_cast<std::uint16_t>(i),
                                          static_cast<std::uint16_t>(j), k, x};
        };
    });
    run_marks start = std::move(at.back());
    at.clear();
    sort_runs(out, start, workers);
    t.all = std::move(out);
    t.first_key = low;
    t.starts = std::move(start);
}

} // namespace detail

bool both_work(std::uint64_t smaller, std::uint64_t larger, leg_kind how, int tolerance_tenths) {
    // Left out, the smaller of a series pair changes it by a / (a + b), the larger of a
    // parallel pair by a / b; the other part by more. A tenth of the tolerance is
    // tenths / 10 000. Units below 2^44 keep every product inside 64 bits.
    const auto tenths = static_cast<std::uint64_t>(tolerance_tenths);
    const std::uint64_t whole = how == leg_kind::series ? smaller + larger : larger;
    return how == leg_kind::single || smaller * 10000 >= tenths * whole;
}

namespace detail {

std::size_t bytes_of(const leg_table& t) {
    return (t.singles.size() + t.all.size()) * sizeof(leg_entry) +
           t.units.size() * (sizeof(std::uint64_t) + sizeof(standard_value)) +
           t.starts.size() * sizeof(std::uint32_t);
}

// The legs a table will hold: n parts, and with pairs every two of them both ways.
std::size_t legs_for(std::size_t n, bool pairs) {
    return n + (pairs ? n * (n + 1) : 0);
}

} // namespace detail

std::size_t seek(const leg_table& t, const leg_list& legs, double ideal) {
    // Also where `ideal` is not a number, or below every leg, or the legs are none.
    if (legs.empty() || !(ideal > legs.front().x)) {
        return 0;
    }
    if (ideal > legs.back().x) {
        return legs.size();
    }
    if (&legs == &t.all && !t.starts.empty()) {
        // Every leg of an earlier run is below `ideal`, and every one of a later run above.
        // Most runs hold a few legs: stepping through them costs one branch mispredicted,
        // a binary search one at each halving.
        const auto run = static_cast<std::size_t>(key_of(ideal) - t.first_key);
        std::size_t at = t.starts[run];
        const std::size_t last = t.starts[run + 1];
        while (at != last && legs[at].x < ideal) {
            ++at;
        }
        return at;
    }
    return static_cast<std::size_t>(
        std::lower_bound(legs.begin(), legs.end(), ideal,
                         [](const leg_entry& l, double v) { return l.x < v; }) -
        legs.begin());
}

std::size_t seek(const leg_table& t, const leg_list& legs, double ideal, std::size_t near) {
    std::size_t at = std::min(near, legs.size());
    // Where `ideal` is runs away from the last look-up, its run is looked up straight.
    if (&legs == &t.all && at < legs.size()) {
        const std::uint64_t k = key_of(ideal), here = key_of(legs[at].x);
        if (k > here + 1 || here > k + 1) {
            return seek(t, legs, ideal);
        }
    }
    for (int step = 0; step < 16 && !std::isnan(ideal); ++step) {
        if (at > 0 && legs[at - 1].x >= ideal) {
            --at;
        } else if (at < legs.size() && legs[at].x < ideal) {
            ++at;
        } else {
            return at;
        }
    }
    return seek(t, legs, ideal);
}

bool within_decades(standard_value v, int last) {
    return (v.exponent >= 0 && v.exponent <= last && v.mantissa >= 100 && v.mantissa <= 999) ||
           v == standard_value{100, last + 1};
}

bool searchable(const own_parts& own, int last) {
    const auto& v = own.values;
    const auto part = [&](standard_value x) { return within_decades(x, last); };
    return !v.empty() && v.size() <= std::numeric_limits<std::uint16_t>::max() &&
           std::all_of(v.begin(), v.end(), part) &&
           std::adjacent_find(v.begin(), v.end(), std::greater_equal<>()) == v.end() &&
           own.tolerance_tenths >= 1 && own.tolerance_tenths <= 500;
}

namespace detail {

std::size_t build_leg_table(e_series s, int first_decade, int last_decade) {
    leg_table t;
    fill_singles(t, s, first_decade, last_decade);
    sort_legs(t, false, workers_for(legs_for(t.units.size(), true)));
    return bytes_of(t);
}

leg_table leg_table_made_by(e_series s, int first_decade, int last_decade, std::size_t workers) {
    leg_table t;
    fill_singles(t, s, first_decade, last_decade);
    sort_legs(t, false, workers);
    return t;
}

} // namespace detail
} // namespace kwarvex
