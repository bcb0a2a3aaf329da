#pragma once
// Two standard parts that together come nearer a value than any single one: in series
// (a + b) or in parallel (a·b / (a + b)), as resistors and inductors add up. Capacitors
// add up the other way round; the caller swaps the joins for them.
//
// Every pair of the series' values from three decades below the value's decade to three
// above is weighed, with exact arithmetic. The nearest wins; on an exact tie the lower
// value, then the pair whose larger part is smaller.

#include "numbers.hpp"
#include "series.hpp"

#include <cstdint>

namespace kwarvex {

enum class joined : std::uint8_t { series, parallel };

struct part_pair {
    standard_value smaller;
    standard_value larger;
    joined how;
    bool operator==(const part_pair&) const = default;
};

// The pair of values of `s` joined `how` that comes nearest x; x positive.
part_pair best_pair(e_series s, rational x, joined how);

// The pair's value, for what is shown to a few digits.
long double approximate(const part_pair& p);

} // namespace kwarvex
