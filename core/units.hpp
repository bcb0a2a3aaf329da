#pragma once
// The unit of each box and how values in it may be written: the way parts and catalogues
// write them ("4,7k", "4,7 kΩ", "4k7", "2200n"), relative to the box's own unit. One table
// serves the reader, the examples in its messages and the values written back to the user.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex {

// What a box holds; `none` while the combination panel names no element.
// Watts are only written, for what a divider's parts carry; amperes are also read, for the
// current a divider may draw. Henries are written from nH to H, for the value finder's
// inductors, which go far below the mH box's hundredths.
enum class unit : std::uint8_t { none, volt, ohm, microfarad, millihenry, ampere, watt, henry };

// A prefix as typed: its text and its power of ten.
struct prefix {
    std::string_view text;
    int exponent;
};

struct unit_rules {
    int box_exponent;                          // the box's unit against the SI unit: µF is -6
    std::span<const std::string_view> symbols; // "Ω" (and the ohm sign), "V", "F", "H"; none: empty
    std::span<const int> accepted;             // exponents of the prefixes a box takes
    bool rkm_r;                                // "470R", "0R5": R marks the decimal place
    std::span<const int> shown;                // exponents values are written with, smallest first
    std::string_view example_plain;            // "12,5" with the separator in place of ','
    std::string_view example_prefix;           // "4,7k"
    std::string_view example_symbol;           // "4,7 kΩ"; empty without a symbol
    std::string_view example_code;             // "4k7"
};

const unit_rules& rules_of(unit u);

// How many decades the unit lies above the one the searches count its parts in: pF under
// µF (6), nH under mH (6) and under H (9); ohms are counted as ohms (0).
int parts_shift(unit u);

// The prefix that `text` starts with among those of the unit, longest first; null if none.
const prefix* prefix_at(std::string_view text, unit u);
// The same among every prefix, for a part's value in any unit.
const prefix* any_prefix_at(std::string_view text);

// The unit symbol `text` starts with, or empty.
std::string_view symbol_at(std::string_view text, unit u);

// One example of each accepted form, with the user's separator: "12,5", "4,7k", "4,7 kΩ", "4k7".
std::vector<std::string> notation_examples(unit u, std::string_view separator);

// num / den of the box's unit, to `digits` significant digits, with the prefix that leaves
// one to three digits before the separator where the unit has one: "3,3 kΩ", "680 nF",
// "0,68 mH". Rounded once on the exact value, ties to even.
std::string format_quantity(std::int64_t num, std::int64_t den, unit u, int digits,
                            std::string_view separator);

// x of the box's unit, to `digits` significant digits, as format_quantity writes it.
std::string format_quantity(double x, unit u, int digits, std::string_view separator);

// A range, each end to `digits` significant digits, both in the prefix of the larger and
// the unit written once: "35,53–39,27 kΩ", "0,95–1,05 kΩ".
std::string format_range(double low, double high, unit u, int digits, std::string_view separator);

} // namespace kwarvex
