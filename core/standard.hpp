#pragma once
// The standard parts near a result, as plain numbers: in one series, the values on either
// side of it (or the value itself) and the best pairs, in series and in parallel, where
// they come nearer than one part; and what a divider does with each. Searched once per
// result; ui/standard.cpp words them.

#include "combination.hpp"
#include "divider.hpp"
#include "pairs.hpp"
#include "series.hpp"

#include <optional>
#include <vector>

namespace kwarvex {

enum class choice_side : std::uint8_t { exact, below, above, pair };

// One part, or two joined by `connection` (as the parts are wired, whatever the element).
struct choice {
    choice_side side;
    standard_value part{};         // a single part
    std::optional<part_pair> pair; // two parts
    connection_kind connection = connection_kind::series;
    long double value = 0; // approximately
    double off = 0;        // (value - target) / target
    bool operator==(const choice&) const = default;
};

struct series_choices {
    e_series series;
    std::vector<choice> rows; // the part or the parts on either side, then nearer pairs
    choice nearest;           // the closest single part, or a pair nearer still
};

// For elements of this kind: capacitors in parallel add up as resistors in series do.
// x positive.
series_choices choices_near(e_series s, rational x, element_kind e);

// What a divider gives with R2 = that choice, from the whole values it was computed with.
struct divider_figures {
    std::optional<rational> exact_out; // a single part's output, exactly
    double uout = 0;                   // V
    double off = 0;                    // (uout - Uout) / Uout
    divider_load load;                 // with both resistors at the series' tolerance
    int tolerance_tenths = 0;
};
divider_figures figures_of(const divider_values& used, e_series s, const choice& c);

} // namespace kwarvex
