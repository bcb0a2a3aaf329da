#pragma once
// Every leg of a series: each part, and each two joined in series and in parallel, in one
// table sorted by value, built when a series and a range of decades is first asked for and
// kept for the program's life. The divider designer and the value finder search it.

#include "series.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace kwarvex {

enum class leg_kind : std::uint8_t { single, series, parallel };

// A leg of the table: parts a ≤ b by their place in the table's parts; its value in
// hundredths of the unit (centiohms for resistors) as a double, to pick candidates with.
struct leg_entry {
    std::uint16_t a;
    std::uint16_t b;
    leg_kind kind;
    double x;
};

struct leg_table {
    std::vector<standard_value> values;
    std::vector<std::uint64_t> units; // hundredths of the unit: 1 Ω is 100
    std::vector<leg_entry> singles;
    std::vector<leg_entry> all; // singles and pairs; made when first asked for
};

// The table of the series' parts from 10^first to 10^(last + 1) units, singles only until
// all_legs asks for the pairs. Decades from 0; the last below 11.
leg_table& leg_table_of(e_series s, int first, int last);
// Singles and pairs, sorted by value.
const std::vector<leg_entry>& all_legs(leg_table& t);

// The legs from `at` outward, on either side the nearer by `error` first (a search's error
// only grows away from `at`), each handed to `visit` with its error, until `visit` returns
// false or no leg is left from `low` to `high`.
template <class Error, class Visit>
void walk_outward(const std::vector<leg_entry>& legs, std::vector<leg_entry>::const_iterator at,
                  double low, double high, Error&& error, Visit&& visit) {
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
} // namespace detail

} // namespace kwarvex
