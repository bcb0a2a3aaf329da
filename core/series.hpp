#pragma once
// The IEC 60063 preferred-number series, and the values of a series next to an exact
// quantity: what a technician buys after a calculation.
//
// Exact quantities are fractions of whole numbers, never doubles, so that a value that is
// itself in a series is found as such, and a tie between two neighbours is a real tie.

#include "numbers.hpp"

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kwarvex {

enum class e_series : std::uint8_t { e3, e6, e12, e24, e48, e96, e192 };

std::string_view series_name(e_series s); // "E24"

// The tolerance IEC 60063 pairs with the series, in tenths of a per cent: E3 400 (it says
// only "above 20 %"; 40 % is what E3 parts are sold at), E6 200 (20 %),
// E12 100, E24 50, E48 20, E96 10, E192 5.
int tolerance_tenths(e_series s);

// One decade of the series as published, in hundredths: 100 (1,00) to 910 (9,10) for E24.
// E24 keeps its traditional values that do not follow the formula (2,7 3,0 … 9,1), and
// E192 its 9,20.
std::span<const std::int16_t> series_values(e_series s);

// A value of a series: mantissa / 100 × 10^exponent (4,7 kΩ is {470, 3}).
struct standard_value {
    std::int16_t mantissa;
    int exponent;
    bool operator==(const standard_value&) const = default;
    // By value: a mantissa has three digits, so the decade decides first.
    friend constexpr std::strong_ordering operator<=>(standard_value a, standard_value b) {
        const std::strong_ordering by_decade = a.exponent <=> b.exponent;
        return by_decade != 0 ? by_decade : a.mantissa <=> b.mantissa;
    }
};

// The decade of x, positive: 10^decade ≤ x < 10^(decade + 1).
int decade_of(rational x);

// x written as a value of a series' kind, mantissa 1,00 to 9,99; none where it takes more
// digits. x positive.
std::optional<standard_value> as_standard(rational x);

// The value as an exact fraction; exponents from -16 to 16.
rational as_rational(standard_value v);

// The value as a long double, for what is shown to a few digits.
long double approximate(standard_value v);

// The series values on either side of x: the largest at or below it and the smallest at or
// above it, across decade boundaries (9,5 lies between 9,1 and 10 in E24). When x is itself
// a series value, both are x.
struct neighbours {
    standard_value below;
    standard_value above;
};
neighbours nearest(e_series s, rational x);

// The nearer of the two by absolute difference; on an exact tie the lower, which in a
// divider gives the lower output and in a combination the smaller part.
standard_value closest(const neighbours& n, rational x);

// (v - x) / x, for display.
double deviation(standard_value v, rational x);
double deviation(rational v, rational x);

} // namespace kwarvex
