#pragma once
// Reading and writing numbers the way the user types and reads them. The decimal
// separator is always passed in (the user's, as the window knows it); nothing here
// looks at the process locale.
//
// Accepted notation: optional blanks (space, tab, no-break space) around an optional
// sign (+ or -), decimal digits with at most one separator, at least one digit; then, as
// the box's unit allows (units.hpp), a prefix and the unit's symbol, or a code letter in
// place of the separator (4k7). The value, in the box's unit, is rounded to the nearest
// whole number, ties to even, on its exact digits.

#include "digits.hpp"
#include "outcome.hpp"
#include "rational.hpp"
#include "units.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kwarvex {

// A whole number, or the reason there is none. A number read from a text also says
// whether reading rounded it, and what was typed, exactly.
template <class T>
struct checked {
    T value{};
    std::optional<failure_reason> failure; // set when there is no value
    bool rounded = false;                  // a non-zero fraction was rounded away
    std::optional<rational> typed;         // as typed; empty past 18 significant digits

    static checked of(T v) { return {v, std::nullopt, false, std::nullopt}; }
    static checked fail(failure_reason why) { return {T{}, why, false, std::nullopt}; }
    explicit operator bool() const { return !failure.has_value(); }
};

checked<std::int16_t> parse_int16(std::string_view text, std::string_view separator,
                                  unit u = unit::none);
checked<std::int32_t> parse_int32(std::string_view text, std::string_view separator,
                                  unit u = unit::none);

// A value as typed, exactly, in the box's unit: out of range past 18 significant digits.
checked<rational> parse_exact(std::string_view text, std::string_view separator, unit u);
std::string format_int(std::int64_t n);

// Up to 15 significant digits, no trailing zeros; exponent form (3.0519440883843E-05)
// when the decimal exponent is below -4 or at least 15.
std::string format_real(double x, std::string_view separator);

// numerator / denominator written as format_real would write the exact quotient:
// the digits are rounded once, on the exact value, ties to even.
std::string format_quotient(std::int32_t numerator, std::int32_t denominator,
                            std::string_view separator);

// numerator / denominator to `digits` significant digits, rounded once on the exact value,
// ties to even, laid out as format_real does.
std::string format_fraction(std::int64_t numerator, std::int64_t denominator, int digits,
                            std::string_view separator);

// An empty box counts as 0: the commands put this text into it before reading it.
// Only the truly empty text; a box of blanks is left for the reader to refuse.
inline std::string zero_if_empty(std::string_view text) {
    return std::string(text.empty() ? zero_text : text);
}

} // namespace kwarvex
