#pragma once
// Every leg of a series: each part, and each two joined in series and in parallel, in one
// table sorted by value, built when a series and a range of decades is first asked for and
// kept for the program's life. The divider designer and the value finder search it.

#include "series.hpp"

#include <cstddef>
#include <cstdint>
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

namespace detail {
// A series' table of every leg, built afresh and dropped, for measuring: its bytes.
std::size_t build_leg_table(e_series s, int first_decade = 0, int last_decade = 6);
} // namespace detail

} // namespace kwarvex
