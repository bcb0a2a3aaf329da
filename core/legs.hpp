#pragma once
// Every leg of a series: each part, and each two joined in series and in parallel, in one
// table sorted by value, built when a series and a range of decades is first asked for.
// The divider designer and the value finder search it. The tables are shared and kept
// while they fit a budget: the least recently used that no search holds is dropped first.

#include "joined.hpp"
#include "series.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace kwarvex {

// A row of a table: one part, or two joined (joined.hpp), in one byte.
enum class leg_kind : std::uint8_t { single, series, parallel };

// How a pair's parts join.
constexpr joined joined_of(leg_kind k) {
    return k == leg_kind::series ? joined::series : joined::parallel;
}

// A leg of the table: parts a ≤ b by their place in the table's parts; its value in
// hundredths of the unit (centiohms for resistors) as a double, to pick candidates with.
// Packed: E192 over eleven decades has four and a half million legs.
struct [[gnu::packed]] leg_entry {
    std::uint16_t a;
    std::uint16_t b;
    leg_kind kind;
    double x;
};

// Leaves what it makes unset, so that the table's millions of legs are written once, in
// their places, not cleared first.
template <class T>
struct unset_allocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = unset_allocator<U>;
    };
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using leg_list = std::vector<leg_entry, unset_allocator<leg_entry>>;

// A user's own parts in place of a series: values in the base unit, ascending, each once;
// and their tolerance, which decides the parts that do real work.
struct own_parts {
    std::vector<standard_value> values;
    int tolerance_tenths = 50;
    bool operator==(const own_parts&) const = default;
};

// A part a search over decades 0 to `last` can take: three digits (1,00 to 9,99) in one of
// them, or the top of the last, 10^(last + 1), which every series' table holds too.
bool within_decades(standard_value v, int last);
// Some, ascending, each once, within decades 0 to `last`, and a tolerance from 0,1 to
// 50 %: what a search can take.
bool searchable(const own_parts& own, int last);

struct leg_table {
    int tolerance_tenths = 50; // the series' or the set's
    std::vector<standard_value> values;
    std::vector<std::uint64_t> units; // hundredths of the unit: 1 Ω is 100
    leg_list singles;
    leg_list all; // singles and pairs, where asked for
    // Where in `all` each run of values sharing a double's top bits starts, from
    // `first_key`'s: a look-up is one step there and a few within the run.
    std::uint64_t first_key = 0;
    std::vector<std::uint32_t, unset_allocator<std::uint32_t>> starts;
};

// What every table kept together may hold; one table alone, E192 over eleven decades,
// takes 58 MB.
constexpr std::size_t leg_budget = std::size_t{64} << 20;

// Whether each part of a pair does real work: leaving either out (the smaller of two in
// series shorted, the larger of two in parallel removed) changes the pair's value by at
// least a tenth of the series' tolerance. Units as the table's.
bool both_work(std::uint64_t smaller, std::uint64_t larger, leg_kind how, int tolerance_tenths);

// The table of the series' parts from 10^first to 10^(last + 1) units, with its pairs when
// `pairs`: every pair with `every_pair`, else those whose parts both work. Held by the
// caller for as long as it searches it. Decades from 0; the last below 11. None where
// memory runs out. Safe to call from any thread.
std::shared_ptr<const leg_table> leg_table_of(e_series s, int first, int last, bool pairs,
                                              bool every_pair = false);
// The same of the user's own parts, searchable.
std::shared_ptr<const leg_table> leg_table_of(const own_parts& own, bool pairs,
                                              bool every_pair = false);

// What a search asks for: the user's own parts where it has them, searchable within decades
// 0 to `own_last`, else the series over its decades. None where the parts cannot be
// searched or memory runs out.
struct table_request {
    const own_parts* own = nullptr;
    int own_last = 6;
    e_series series = e_series::e24;
    int first = 0, last = 6;
    bool pairs = false, every_pair = false;
};
std::shared_ptr<const leg_table> leg_table_for(const table_request& r);

// The first leg of `legs`, the table's `singles` or `all`, at or above `ideal`.
std::size_t seek(const leg_table& t, const leg_list& legs, double ideal);
// The same, from where an earlier look-up ended: a search whose legs rise in order looks
// up values that move a few legs at a time, and those steps stay in the cache.
std::size_t seek(const leg_table& t, const leg_list& legs, double ideal, std::size_t near);

// The legs from `at` outward, on either side the nearer by `error` first (a search's error
// only grows away from `at`), each handed to `visit` with its error, until `visit` returns
// false or no leg is left from `low` to `high`, which `visit` may narrow.
template <class Error, class Visit>
void walk_outward(const leg_list& legs, leg_list::const_iterator at, const double& low,
                  const double& high, Error&& error, Visit&& visit) {
    constexpr double none = std::numeric_limits<double>::infinity();
    auto right = at;
    auto left = at; // the next to the left is left - 1
    while (true) {
        const bool can_left = left != legs.begin() && (left - 1)->x >= low;
        const bool can_right = right != legs.end() && right->x <= high;
        if (!can_left && !can_right) {
            return;
        }
        const double el = can_left ? error(*(left - 1)) : none;
        const double er = can_right ? error(*right) : none;
        const bool go_left = el <= er;
        const leg_entry& moved = go_left ? *--left : *right++;
        if (!visit(moved, go_left ? el : er)) {
            return;
        }
    }
}

namespace detail {
// A series' table of every leg, built afresh and dropped, for measuring: its bytes.
std::size_t build_leg_table(e_series s, int first_decade = 0, int last_decade = 6);
// A series' table made by `workers` threads, for comparing with one thread's.
leg_table leg_table_made_by(e_series s, int first_decade, int last_decade, std::size_t workers);
// The bytes of the tables kept now.
std::size_t kept_leg_bytes();
// Every table no search holds dropped, for measuring a first search.
void drop_leg_tables();
} // namespace detail

} // namespace kwarvex
