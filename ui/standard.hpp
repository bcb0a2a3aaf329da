#pragma once
// What a result says beyond its box: the standard values next to it with what each would
// give, the exact value behind a result rounded to whole units, the voltages a divider
// really computed with, and the texts a result is copied as. Worded here, once, for
// every front-end.

#include "core/combination.hpp"
#include "core/divider.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex::ui {

// One row of the full table: a standard value on one side of the result.
struct standard_row {
    std::string series; // "E24"
    std::string side;   // "niżej", "wyżej", or "dokładnie" when the result is in the series
    std::string value;  // "680 Ω": what a click copies
    std::string detail; // "Uout 4,857 V (-2,9 %)" for the divider, "+3,3 %" for a combination
    bool operator==(const standard_row&) const = default;
};

struct result_notes {
    std::string subject;             // what the result is: "R2", "Cx"
    std::string line;                // shown with the result at once; may hold two lines
    std::vector<standard_row> table; // one click away
    std::string with_unit;           // "Kopiuj z jednostką": "714,285714285714 Ω"
};

// For a divider result: the nearest E24 value and the voltage it gives, any rounding of
// the voltages, and E24 and E96 on either side. Empty unless the outcome is a result.
std::optional<result_notes> divider_notes(const divider_outcome& o, std::string_view separator);

// For a combination result: the exact value when whole units changed it, else the nearest
// standard value (E24 for resistors, E12 for capacitors and inductors); E24 and E96, or
// E6 and E12, on either side. Empty unless the outcome is a result of that choice.
std::optional<result_notes> combination_notes(const combination_outcome& o,
                                              std::optional<combination> chosen,
                                              std::string_view separator);

} // namespace kwarvex::ui
