#pragma once
// Decimal digits of an exact or a real value, rounded once, and laid out as the program
// writes numbers: what numbers.hpp and units.hpp both write with.

#include <cstdint>
#include <string>
#include <string_view>

namespace kwarvex {

inline constexpr std::string_view zero_text = "0";

// Significant digits, no trailing zeros; the first stands at 10^exponent. No digits: zero.
struct decimal_digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// numerator / denominator rounded once to `digits` significant digits, ties to even.
decimal_digits round_fraction(std::int64_t numerator, std::int64_t denominator, int digits);
// x rounded to `digits` significant digits (at most 15), its fifteen digits taken as exact.
decimal_digits round_real(double x, int digits);
// Laid out as format_real lays out its digits.
std::string lay_out(const decimal_digits& d, std::string_view separator);

} // namespace kwarvex
