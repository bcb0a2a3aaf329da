#pragma once
// What a result says beyond its box: the standard values and pairs of them next to it with
// what each would give, the exact value behind a result rounded to whole units, the
// values a result was really computed with, and the texts a result is copied as. Worded
// here, once, for every front-end.

#include "core/combination.hpp"
#include "core/divider.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex::ui {

// One row of the full table: a standard value on one side of the result, or a pair.
struct standard_row {
    std::string series; // "E24"
    // "niżej", "wyżej", "dokładnie" when the result is in the series; "szeregowo" or
    // "równolegle" for a pair
    std::string side;
    std::string value;     // "680 Ω", "3,3 kΩ + 56 Ω": what a click copies
    std::string detail;    // "Uout 4,857 V (-2,9 %)" for the divider, "+3,3 %" for a combination
    std::string tolerance; // the divider's Uout with R1 and R2 at their tolerance
    std::string load;      // the divider's current and powers; "!" after one over the rating
    bool operator==(const standard_row&) const = default;
};

// One design of the divider's section: R1′ and R2′ from a series, at the voltages as typed.
struct design_row {
    std::string series; // "E24, 2 części"
    std::string value;  // "R1 10 kΩ, R2 3,3 kΩ + 470 Ω"
    std::string output; // Uout′ with its deviation, then its range at the series' tolerance
    std::string load;   // the current, then the power in each leg
    std::string copy;   // what a click copies: "R1 = 10 kΩ, R2 = 3,9 kΩ: Uout 3,371 V (+2,2 %)"
    bool operator==(const design_row&) const = default;
};

// How a row's parts are marked: for its value's tooltip, "3,3 kΩ: SMD 332; paski:
// pomarańczowy, pomarańczowy, czerwony, złoty", a part a line; and each resistor's bands,
// drawn beside it and named for screen readers, parts apart by "; ".
struct row_marking {
    std::string text;
    std::vector<std::vector<std::uint32_t>> bands; // 0xRRGGBB, from ui::band_rgb
    std::string band_names;
};

struct result_notes {
    std::string subject;  // what the result is: "R2", "Cx"
    rational value{0, 1}; // what the table's parts are chosen for, in its box's unit
    element_kind kind = element_kind::resistors;
    std::string heading; // the table's: "R2 = 2,644 kΩ, dla Uin 5 V, Uout 1,8 V"
    std::string line;    // shown with the result at once; may hold two lines
    std::string whole;   // the note in full: the line's tooltip, where it is cut
    std::string used;    // "dla C1 5 μF": the whole values reading rounded to
    std::string typed;   // "4,7 μF i 2,2 μF w szeregu: 1,499 μF": the values as typed, which
                         // the table's parts are chosen for
    std::vector<standard_row> table; // one click away
    std::string with_unit;           // "Kopiuj z jednostką": "714,285714285714 Ω"
    bool divider = false;            // the table has the tolerance and load columns
    std::string design_heading;      // the divider's designs and for which voltages, or why none
    std::vector<design_row> design;
    std::vector<row_marking> markings;        // by table row
    std::vector<row_marking> design_markings; // by design
};

// The marks the divider's table explains under its rows.
inline constexpr std::string_view divider_footnote =
    "Zakres Uout: R1 i R2 na granicach tolerancji szeregu.   ! – moc ponad 0,25 W.";

// For a divider result: the nearest E24 value, or the E24 pair when it comes nearer, and
// the voltage it gives; any rounding of the inputs, and R2 at the values as typed; the
// table, for the values as typed where reading rounded: E24 and E96 on either side and
// their best pairs, each with the output, its range at the series' tolerance, the current
// and the powers, then the designs. Empty unless the outcome is a result.
std::optional<result_notes> divider_notes(const divider_outcome& o, std::string_view separator);

// For a combination result: the exact value when whole units changed it, else the nearest
// standard value or pair (E24 for resistors, E12 for capacitors and inductors); any
// rounding of the inputs; E24 and E96, or E6 and E12, on either side and their best pairs.
// Empty unless the outcome is a result of that choice.
std::optional<result_notes> combination_notes(const combination_outcome& o,
                                              std::optional<combination> chosen,
                                              std::string_view separator);

// The warning's line where whole units read a value typed positive as 0:
// "100 nF i 220 nF to mniej niż pół μF; dokładnie: 68,75 nF"; none otherwise.
std::optional<std::string> below_whole_units(const combination_outcome& o,
                                             std::optional<combination> chosen,
                                             std::string_view separator);

} // namespace kwarvex::ui
