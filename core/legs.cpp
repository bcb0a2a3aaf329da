#include "legs.hpp"

#include "big.hpp"
#include "pairs.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <tuple>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kwarvex {
namespace {

// Each part a leg of its own.
void index_singles(leg_table& t) {
    for (std::size_t i = 0; i < t.units.size(); ++i) {
        const auto at = static_cast<std::uint16_t>(i);
        t.singles.push_back({at, at, leg_kind::single, static_cast<double>(t.units[i])});
    }
}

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

constexpr int kept_bits = 26;
std::uint64_t key_of(double x) {
    return std::bit_cast<std::uint64_t>(x) >> (64 - kept_bits);
}

// A large table's pages, touched first by its making: in 2 MiB pages, where the system
// gives them only when asked (Linux's transparent huge pages, "madvise"), the making does
// not stop for a fault at every 4 KiB (E192 over seven decades: a third of its time); and
// all mapped at once, where the system can (Linux 5.14), not one fault at a time.
void ask_for_large_pages([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__)
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    const auto first = (reinterpret_cast<std::uintptr_t>(at) + huge - 1) & ~(huge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(at) + bytes) & ~(huge - 1);
    if (end > first) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#if defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t page = 4096;
    const auto from = reinterpret_cast<std::uintptr_t>(at) & ~(page - 1);
    madvise(reinterpret_cast<void*>(from), reinterpret_cast<std::uintptr_t>(at) + bytes - from,
            MADV_POPULATE_WRITE);
#endif
#endif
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

// Each pair once, handed to `visit(i, j, kind, x)`, i ≤ j, in bands that rise with part m:
// the series pairs whose larger part is m (from a_m to 2·a_m) and the parallel pairs whose
// smaller part is m (a_m / 2 to a_m). Each part's partners in series end no earlier than
// the last part's, so those of m are the parts from the first that still reaches m.
template <class Visit>
void each_pair(const leg_table& t, bool every_pair, Visit&& visit) {
    const std::size_t n = t.units.size();
    const std::vector<std::size_t> series = partner_ends(t, leg_kind::series, every_pair);
    const std::vector<std::size_t> parallel = partner_ends(t, leg_kind::parallel, every_pair);
    const auto x_of = [&](std::size_t i, std::size_t j, leg_kind k) {
        return leg_x(static_cast<double>(t.units[i]), static_cast<double>(t.units[j]), k);
    };
    std::size_t first = 0;
    for (std::size_t m = 0; m < n; ++m) {
        while (first < m && series[first] <= m) {
            ++first;
        }
        for (std::size_t i = first; i <= m && m < series[i]; ++i) {
            visit(i, m, leg_kind::series, x_of(i, m, leg_kind::series));
        }
        for (std::size_t j = m; j < parallel[m]; ++j) {
            visit(m, j, leg_kind::parallel, x_of(m, j, leg_kind::parallel));
        }
    }
}

// An array of n, its pages asked for at once and large (ask_for_large_pages), each set to
// `fill` where given, else left unset: a fresh page costs this much more than its writing.
template <class T>
std::vector<T, unset_allocator<T>> large_array(std::size_t n, std::optional<T> fill) {
    std::vector<T, unset_allocator<T>> out;
    out.reserve(n);
    ask_for_large_pages(out.data(), n * sizeof(T));
    if (fill) {
        out.resize(n, *fill);
    } else {
        out.resize(n);
    }
    return out;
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

// Every leg, singles and pairs, sorted by value, into `t.all`. A comparison sort of E192's
// two million took 140 ms; the legs are counted into runs by the top bits of their value
// (a positive double's bits order as the double does), made a second time straight into
// their runs, and each small run sorted: no second copy of the table. Made band by band
// (each_pair), the writes stay within a part of the table that fits the cache, not
// scattered over all of it. One array counts each run's legs, one place on, and summed,
// marks where each run starts; each leg placed moves its run's mark on, and so the array
// is left at the runs' starts, which stay as the table's index. Placed in the order made,
// the legs of one band come into a run in order, which leaves the sort less to move.
void sort_legs(leg_table& t, bool every_pair) {
    if (t.units.empty()) {
        return;
    }
    // The smallest leg is half the smallest part; the largest, twice the largest; a run more
    // each way for the rounding of a pair's value.
    const std::uint64_t low = key_of(static_cast<double>(t.units.front()) / 2) - 1;
    const std::uint64_t high = key_of(static_cast<double>(t.units.back()) * 2) + 1;
    const auto run_of = [&](double x) { return static_cast<std::size_t>(key_of(x) - low); };
    // Two more than the runs: the table's end, and the place counted one on.
    auto start = large_array<std::uint32_t>(static_cast<std::size_t>(high - low) + 3, 0);
    for (const leg_entry& e : t.singles) {
        ++start[run_of(e.x) + 2];
    }
    each_pair(t, every_pair,
              [&](std::size_t, std::size_t, leg_kind, double x) { ++start[run_of(x) + 2]; });
    for (std::size_t b = 1; b < start.size(); ++b) {
        start[b] += start[b - 1];
    }
    leg_list out = large_array<leg_entry>(start.back(), std::nullopt);
    for (const leg_entry& e : t.singles) {
        out[start[run_of(e.x) + 1]++] = e;
    }
    each_pair(t, every_pair, [&](std::size_t i, std::size_t j, leg_kind k, double x) {
        out[start[run_of(x) + 1]++] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j),
                                       k, x};
    });
    for (std::size_t b = 0; b + 1 < start.size(); ++b) {
        sort_run(out.data() + start[b], out.data() + start[b + 1]);
    }
    t.all = std::move(out);
    t.first_key = low;
    t.starts = std::move(start);
}

} // namespace

bool both_work(std::uint64_t smaller, std::uint64_t larger, leg_kind how, int tolerance_tenths) {
    // Left out, the smaller of a series pair changes it by a / (a + b), the larger of a
    // parallel pair by a / b; the other part by more. A tenth of the tolerance is
    // tenths / 10 000. Units below 2^44 keep every product inside 64 bits.
    const auto tenths = static_cast<std::uint64_t>(tolerance_tenths);
    const std::uint64_t whole = how == leg_kind::series ? smaller + larger : larger;
    return how == leg_kind::single || smaller * 10000 >= tenths * whole;
}

namespace {

std::size_t bytes_of(const leg_table& t) {
    return (t.singles.size() + t.all.size()) * sizeof(leg_entry) +
           t.units.size() * (sizeof(std::uint64_t) + sizeof(standard_value)) +
           t.starts.size() * sizeof(std::uint32_t);
}

// The legs a table will hold: n parts, and with pairs every two of them both ways.
std::size_t legs_for(std::size_t n, bool pairs) {
    return n + (pairs ? n * (n + 1) : 0);
}

// A series over its decades, or a user's own parts; and whether every pair is kept.
struct table_key {
    e_series series = e_series::e3;
    int first = 0, last = 0;
    own_parts own;
    bool every_pair = false;
    bool operator==(const table_key&) const = default;
};

struct kept {
    table_key key;
    std::shared_ptr<const leg_table> table;
};

std::mutex cache_lock;
std::list<kept> cache; // the most recently used first

std::size_t kept_bytes() {
    std::size_t total = 0;
    for (const kept& k : cache) {
        total += bytes_of(*k.table);
    }
    return total;
}

} // namespace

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

namespace {

template <class Fill>
std::shared_ptr<const leg_table> kept_table(const table_key& key, bool pairs, Fill&& fill) {
    const std::scoped_lock hold(cache_lock);
    const auto found = std::find_if(cache.begin(), cache.end(), [&](const kept& k) {
        return k.key == key && (!pairs || !k.table->all.empty());
    });
    if (found != cache.end()) {
        cache.splice(cache.begin(), cache, found);
        return cache.front().table;
    }
    try {
        auto t = std::make_shared<leg_table>();
        fill(*t);
        // Room first: of the tables no search holds, this one's without pairs goes, and the
        // least recently used go until the new one fits.
        const std::size_t wanted = legs_for(t->units.size(), pairs) * sizeof(leg_entry);
        for (auto it = cache.end(); it != cache.begin();) {
            --it;
            if (it->table.use_count() == 1 &&
                (it->key == key || kept_bytes() + wanted > leg_budget)) {
                it = cache.erase(it);
            }
        }
        if (pairs) {
            sort_legs(*t, key.every_pair);
        }
        cache.push_front({key, std::move(t)});
        return cache.front().table;
    } catch (const std::bad_alloc&) {
        cache.clear(); // what the searches hold stays theirs
        return nullptr;
    }
}

} // namespace

std::shared_ptr<const leg_table> leg_table_of(e_series s, int first, int last, bool pairs,
                                              bool every_pair) {
    return kept_table({s, first, last, {}, every_pair}, pairs,
                      [&](leg_table& t) { fill_singles(t, s, first, last); });
}

std::shared_ptr<const leg_table> leg_table_of(const own_parts& own, bool pairs, bool every_pair) {
    return kept_table({e_series::e3, -1, -1, own, every_pair}, pairs,
                      [&](leg_table& t) { fill_singles(t, own); });
}

bool searchable(const own_parts& own, int last) {
    const auto& v = own.values;
    const auto part = [&](standard_value x) {
        return x.exponent >= 0 && x.exponent <= last && x.mantissa >= 100 && x.mantissa <= 999;
    };
    const auto ascending = [](standard_value a, standard_value b) {
        return a.exponent != b.exponent ? a.exponent < b.exponent : a.mantissa < b.mantissa;
    };
    return !v.empty() && v.size() <= std::numeric_limits<std::uint16_t>::max() &&
           std::all_of(v.begin(), v.end(), part) &&
           std::adjacent_find(
               v.begin(), v.end(),
               [&](standard_value a, standard_value b) { return !ascending(a, b); }) == v.end() &&
           own.tolerance_tenths >= 1 && own.tolerance_tenths <= 500;
}

namespace detail {

std::size_t build_leg_table(e_series s, int first_decade, int last_decade) {
    leg_table t;
    fill_singles(t, s, first_decade, last_decade);
    sort_legs(t, false);
    return bytes_of(t);
}

std::size_t kept_leg_bytes() {
    const std::scoped_lock hold(cache_lock);
    return kept_bytes();
}

void drop_leg_tables() {
    const std::scoped_lock hold(cache_lock);
    cache.clear();
}

} // namespace detail
} // namespace kwarvex
