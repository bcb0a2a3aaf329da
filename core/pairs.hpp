#pragma once
// Two standard parts joined, and the sweep that finds the pairs of a series near a value.
//
// The pair search: two parts that together come nearer a value than any single one, in
// series (a + b) or in parallel (a·b / (a + b)), as resistors and inductors add up.
// Capacitors add up the other way round; the caller swaps the joins for them. Every pair
// of the series' values from three decades below the value's decade to three above is
// weighed, with exact arithmetic. The nearest wins; on an exact tie the lower value, then
// the pair whose larger part is smaller.

#include "joined.hpp"
#include "network.hpp"
#include "rational.hpp"
#include "series.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace kwarvex {

// The pair of values of `s` joined `how` that comes nearest x; x positive.
network best_pair(e_series s, rational x, joined how);

// A series value as a whole number of a search's unit, and as a double to pick candidates.
struct part {
    standard_value value;
    std::uint64_t units;
    double x;
};

// For each part a of `parts` (sorted, ascending), its partners b ≥ a on either side of the
// one that makes y: y − a in series, a·y / (a − y) in parallel; in parallel with a part
// at or below y, the largest. That partner falls as a rises, so one sweep finds them all;
// one more each way covers a double's doubt. `each(a, b)` weighs a pair exactly.
template <class F>
void pairs_near(std::span<const part> parts, double y, joined how, F&& each) {
    const std::size_t n = parts.size();
    std::size_t j = n; // the first part at or above the partner wanted
    for (std::size_t i = 0; i < n; ++i) {
        const part& a = parts[i];
        if (how == joined::parallel && a.x <= y) {
            each(a, parts[n - 1]);
            continue;
        }
        const double partner = joined_partner(y, a.x, how);
        while (j > 0 && parts[j - 1].x >= partner) {
            --j;
        }
        for (std::size_t k = j >= 2 ? j - 2 : 0; k <= j + 1 && k < n; ++k) {
            if (k >= i) {
                each(a, parts[k]);
            }
        }
        if (j <= i) {
            break; // every later pair goes further past y
        }
    }
}

} // namespace kwarvex
