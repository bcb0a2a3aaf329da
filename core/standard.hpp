#pragma once
// The standard parts near a result, as plain numbers, for the table a result opens: in one
// series, the values on either side of it (or the value itself) and the best pairs, in
// series and in parallel, where they come nearer than one part; for a divider what each
// does, and the dividers designed from a series. Searched once per result; ui/ words them.
//
// One target per table: where reading rounded an input, the parts are chosen for the
// values as typed, as the user asked, and every figure is measured against them.

#include "circuit.hpp"
#include "combination.hpp"
#include "designer.hpp"
#include "divider.hpp"
#include "pairs.hpp"
#include "series.hpp"

#include <array>
#include <optional>
#include <vector>

namespace kwarvex {

enum class choice_side : std::uint8_t { exact, below, above, pair };

// One part, or two joined by `connection` (as the parts are wired, whatever the element).
struct choice {
    choice_side side;
    network parts; // a part, or a pair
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

struct designed {
    e_series series;
    design d;
    int parts; // 2 or 3
    divider_in_circuit figures;
};

// The divider's table: R2 for the values it is for, E24 and E96 near it with what each
// gives, and the best designs of E12, E24 and E96 at those voltages, scaled to R1.
struct divider_report {
    rational uin, uout, r1; // what the table is for
    rational r2;            // R2 for them, exactly
    bool as_typed = false;  // reading rounded an input: these are the values as typed
    bool voltages_rounded = false, r1_rounded = false;
    std::array<series_choices, 2> standard;
    std::array<std::vector<divider_in_circuit>, 2> figures; // by row of `standard`
    std::vector<designed> designs;
    std::optional<no_design> why_no_design; // when there is none
    // The line under the main window's box: the E24 part or pair nearest the result the
    // box shows, at the whole values it was computed with.
    choice offer;
    divider_in_circuit offer_figures;
};
// None unless `used` is the result's, with positive values.
std::optional<divider_report> divider_report_of(const divider_values& used);

// The combination's table: E24 and E96 for resistors, E6 and E12 for the rest.
struct combination_report {
    rational target;       // the value the parts are chosen for
    bool as_typed = false; // reading rounded a value: the combination as typed
    std::array<series_choices, 2> standard;
    const series_choices& offered() const; // E24 for resistors, E12 for the rest
    bool resistors = false;
};
// None without an exact value.
std::optional<combination_report> combination_report_of(const combination_outcome& o,
                                                        combination c);

} // namespace kwarvex
