#pragma once
// A part's value as people write it: typed ("4k7", "4,99k", "100n", "2u2", "33µH"), or in a
// cell of a bill of materials or a catalogue ("4K7", "4.7k", "4,7 kΩ", "4k7 1%", "R47",
// "1M5", "100nF/50V X7R", "10uF 25V", "2.2uH"). Either decimal mark reads, so a file reads
// the same whoever wrote it; what follows the value (a voltage, a tolerance, a dielectric)
// is passed over.
//
// Values are kept in each kind's base unit, as the value finder's tables are: ohms,
// picofarads, nanohenries.

#include "combination.hpp"
#include "series.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kwarvex {

struct part_reading {
    standard_value value;             // in the kind's base unit, three significant digits
    std::optional<element_kind> kind; // where a unit was written (F, H, Ω or an R code)
};

enum class part_misread : std::uint8_t {
    not_a_value,     // no number where the value should be
    too_many_digits, // more than three significant digits: no part is made so
    out_of_range,    // zero, below 0,1 or above 10^11 base units
};

struct part_result {
    std::optional<part_reading> reading;
    part_misread why = part_misread::not_a_value;
};

// The value that `text` starts with, of kind `k` where no unit says otherwise (a unit
// written decides the kind, which the caller checks). A bare number is in the unit of the
// kind's boxes: ohms, microfarads, millihenries.
part_result read_part(std::string_view text, element_kind k);

// How the file of sets writes a value: its code, free of any decimal mark ("4k7", "R47",
// "100n", "2u2", "10m"), which read_part reads back to the same value.
std::string part_code(standard_value v, element_kind k);

} // namespace kwarvex
