#pragma once
// The user's sets of parts and the plain-text file they are kept in, read and written with
// no toolkit. The file is meant to be read and edited by hand (docs/part-sets.md):
//
//   # Kwarvex: moje części
//   [Szuflada]
//   rodzaj: rezystory
//   tolerancja: 1 %
//   4k7
//   10k; 22k 47k
//
// A line that does not read is named, kept where it was and written back as it stood,
// so that no save loses what a user wrote.

#include "combination.hpp"
#include "series.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex {

struct part_set {
    std::string name;
    element_kind kind = element_kind::resistors;
    int tolerance_tenths = 50;          // ±5 %
    std::vector<standard_value> values; // in the kind's base unit, ascending, each once
    std::vector<std::string> unread;    // its lines that did not read, as they stood
};

// A regulator the user keeps for the designer's feedback form, under a name they give:
// its figures as the form's boxes hold them (a decimal comma), in a section of its own
// ("rodzaj: stabilizator").
struct own_regulator {
    std::string name;
    std::string vref;                // V, typical
    std::string spread;              // "1,2–1,3" V, or "1" %
    std::string pin;                 // μA, typical
    std::string pin_most;            // μA
    std::string least_load;          // the divider's least current, "5m" A
    bool across_r1 = false;          // Vref across R1 (an ADJ pin), else across R2 (FB)
    std::vector<std::string> unread; // its lines that did not read, as they stood
    bool operator==(const own_regulator&) const = default;
};

struct part_sets {
    std::vector<part_set> sets;
    std::vector<std::string> unread; // lines before the first set that did not read
    std::vector<own_regulator> regulators;
};

enum class line_fault : std::uint8_t {
    no_set,        // a value or a setting before any "[name]"
    bad_name,      // "[]"
    bad_kind,      // "rodzaj:" naming no kind
    bad_tolerance, // "tolerancja:" not a percentage from 0,1 to 50
    bad_value,     // not a part's value
    out_of_range,  // a value below 0,1 or above 10^11 of the kind's base unit
    other_kind,    // a value whose unit is another kind's
    bad_setting,   // in a regulator's section, a line that is none of its figures
};

struct line_problem {
    int line; // from 1
    std::string text;
    line_fault fault;
    element_kind kind = element_kind::resistors; // the set's, for a value
};

struct sets_reading {
    part_sets sets;
    std::vector<line_problem> problems;
};

// Every line that reads is taken; UTF-8, with or without a byte-order mark.
sets_reading read_sets(std::string_view text);
std::string write_sets(const part_sets& s);

// The values as a list in the window's box reads them: one or more a line, separated by
// ";" or blanks. Values repeated are taken once.
struct values_reading {
    std::vector<standard_value> values;
    std::vector<line_problem> problems;
};
values_reading read_values(std::string_view text, element_kind k);
// One a line, as the file writes them.
std::string write_values(const std::vector<standard_value>& values, element_kind k);

// A line break, a tab, NUL and the other characters that no name or value holds.
constexpr bool control_character(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// A set's name as the file can keep it: each control character (a line break, a tab,
// NUL…) a space, and no blank at either end. A name with no bracket that is not empty
// then reads back as it was written.
std::string readable_name(std::string_view typed);

// The most a name box holds, in UTF-16 units: Qt's line edit and Windows' edit control alike.
inline constexpr std::size_t name_box_limit = 32767;

// A name as a window can show it: valid UTF-8 as it is, each byte of anything else a
// replacement mark (U+FFFD), and no more than a box holds. The window shows this; the name
// itself is kept as it was.
std::string shown_name(std::string_view name);
// Longer than a box holds: a window shows its beginning.
bool too_long_to_show(std::string_view name);

std::string_view kind_word(element_kind k); // "rezystory", "kondensatory", "cewki"
inline constexpr std::string_view regulator_word = "stabilizator";

// A tolerance as the file and the window write it ("1 %", "0,5%", "5", "0.5"): tenths of
// a per cent, from 0,1 to 50 %; none otherwise.
std::optional<int> tolerance_of(std::string_view text);

// Ascending, each once.
void sort_values(std::vector<standard_value>& values);

} // namespace kwarvex
