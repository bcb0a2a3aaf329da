/*
 * Finds where an exact quantity falls among the preferred values of a series. decade_of places it
 * in its decade, nearest walks that decade's table to the values around it, and closest picks one
 * of the two. These decisions rest on compare or on whole-number products, so rounding cannot turn
 * a near miss into a match; long double serves only for approximate and deviation. Quantities
 * passed in must be positive.
 */
#include "series.hpp"

#include "big.hpp"
#include "numbers.hpp"

#include <array>
#include <numeric>

namespace kwarvex {
namespace {

// E192 as published; E96 is every second value of it and E48 every fourth.
constexpr std::array<std::int16_t, 192> e192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// Takes entries 0, step, 2 · step and so on; step must divide 192 for the picks to cover the
// decade evenly. Step 2 begins 100, 102, 105.
template <std::size_t step>
constexpr std::array<std::int16_t, 192 / step> every() {
    std::array<std::int16_t, 192 / step> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = e192[i * step];
    }
    return out;
}

constexpr auto e96 = every<2>();
constexpr auto e48 = every<4>();
// E24 needs its own table, since some of its values, 270 for one, are not in E192. E12, E6 and E3
// are in turn every second value of the series before.
constexpr std::array<std::int16_t, 24> e24{100, 110, 120, 130, 150, 160, 180, 200,
                                           220, 240, 270, 300, 330, 360, 390, 430,
                                           470, 510, 560, 620, 680, 750, 820, 910};
constexpr std::array<std::int16_t, 12> e12{100, 120, 150, 180, 220, 270,
                                           330, 390, 470, 560, 680, 820};
constexpr std::array<std::int16_t, 6> e6{100, 150, 220, 330, 470, 680};
constexpr std::array<std::int16_t, 3> e3{100, 220, 470};

// The sign of v - x, on exact whole numbers: v = m·10^(e-2), x = num/den.
int compare(standard_value v, rational x) {
    // Both sides are multiplied out, so nothing is divided: m · den · 10^(e-2) against num, with a
    // negative power moved to the other side. The casts to unsigned need num and den that are not
    // negative.
    big left = big(static_cast<std::uint64_t>(x.den)).times(static_cast<std::uint64_t>(v.mantissa));
    big right = static_cast<std::uint64_t>(x.num);
    const int shift = v.exponent - 2;
    if (shift >= 0) {
        left = left.times_pow10(shift);
    } else {
        right = right.times_pow10(-shift);
    }
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace

// 10^exponent ≤ x < 10^(exponent + 1).
int decade_of(rational x) {
    int e = 0;
    // At most one of the two loops moves. For 4700 the first climbs to 3; for 0,47 the second
    // steps down to -1. An exact power of ten belongs to the decade it opens. Zero lies in no
    // decade and would keep the second loop going.
    while (compare({100, e + 1}, x) <= 0) {
        ++e;
    }
    while (compare({100, e}, x) > 0) {
        --e;
    }
    return e;
}

std::optional<standard_value> as_standard(rational x) {
    const int d = decade_of(x);
    // Keeps the power of ten within what as_rational can hold in 64 bits.
    if (d < -14 || d > 14) {
        return std::nullopt;
    }
    // {1, d} stands for one hundredth of the decade, so the quotient is the mantissa: 4700 / 10 =
    // 470 fits, while 4705 / 10 leaves a denominator of 2 and gives none.
    if (const auto m = exact::over(x, as_rational({1, d}));
        m && m->den == 1 && m->num >= 100 && m->num <= 999) {
        return standard_value{static_cast<std::int16_t>(m->num), d};
    }
    return std::nullopt;
}

std::string_view series_name(e_series s) {
    // Indexed by the enumerator, as in tolerance_tenths, so both arrays must follow the order of
    // e_series.
    constexpr std::array<std::string_view, 7> names{"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    return names[static_cast<std::size_t>(s)];
}

int tolerance_tenths(e_series s) {
    constexpr std::array<int, 7> tenths{400, 200, 100, 50, 20, 10, 5};
    return tenths[static_cast<std::size_t>(s)];
}

// The spans point at tables that last as long as the program. The empty one is reached only by a
// value outside the enumeration.
std::span<const std::int16_t> series_values(e_series s) {
    switch (s) {
    case e_series::e3:
        return e3;
    case e_series::e6:
        return e6;
    case e_series::e12:
        return e12;
    case e_series::e24:
        return e24;
    case e_series::e48:
        return e48;
    case e_series::e96:
        return e96;
    case e_series::e192:
        return e192;
    }
    return {};
}

neighbours nearest(e_series s, rational x) {
    const std::span<const std::int16_t> values = series_values(s);
    const int e = decade_of(x);
    // The decade's values, then the next decade's first: x lies between two of them.
    standard_value below{values.front(), e};
    for (const std::int16_t m : values) {
        const standard_value v{m, e};
        const int c = compare(v, x);
        if (c == 0) {
            return {v, v};
        }
        if (c > 0) {
            return {below, v};
        }
        below = v;
    }
    // Past the decade's last value the upper neighbour is the next decade's first: 9000 in E12
    // lies between {820, 3} and {100, 4}.
    return {below, {values.front(), e + 1}};
}

// x is nearer the upper value exactly when 2x is above their sum; all in whole numbers:
// 2·num·100 against (m_below·10^low + m_above·10^high)·den.
standard_value closest(const neighbours& n, rational x) {
    const int low = n.below.exponent;
    // The mantissas are added at the lower exponent, which must be below's: {820, 3} and {100, 4}
    // give 820 + 100 · 10 = 1820.
    const std::uint64_t sum_mantissas =
        static_cast<std::uint64_t>(n.below.mantissa) +
        static_cast<std::uint64_t>(n.above.mantissa) * pow10(n.above.exponent - low);
    big twice_x = big(static_cast<std::uint64_t>(x.num)).times(200);
    big sum = big(static_cast<std::uint64_t>(x.den)).times(sum_mantissas);
    if (low >= 0) {
        sum = sum.times_pow10(low);
    } else {
        twice_x = twice_x.times_pow10(-low);
    }
    // The strict comparison sends a tie down. For 5150 between 4700 and 5600 both sides are
    // 1030000, and 4700 is taken.
    return twice_x > sum ? n.above : n.below;
}

double deviation(rational v, rational x) {
    return static_cast<double>((approximate(v) - approximate(x)) / approximate(x));
}

// The fraction is not reduced: {470, -1} gives 470/1000, which the term-by-term == does not equate
// with 47/100. Larger exponents would overflow, as 999 · 10^16 at exponent 18 does.
rational as_rational(standard_value v) {
    const int shift = v.exponent - 2;
    const auto scale = static_cast<std::int64_t>(pow10(shift >= 0 ? shift : -shift));
    return shift >= 0 ? rational{v.mantissa * scale, 1} : rational{v.mantissa, scale};
}

long double approximate(standard_value v) {
    // A negative shift divides by a whole power of ten, since 10^-n has no exact binary form and
    // multiplying by it would round twice.
    const int shift = v.exponent - 2;
    return shift >= 0
               ? static_cast<long double>(v.mantissa) * static_cast<long double>(pow10(shift))
               : static_cast<long double>(v.mantissa) / static_cast<long double>(pow10(-shift));
}

// A fraction, not a per cent: 5100 against 5000 gives 0,02, negative where v is below x. x must
// not be zero.
double deviation(standard_value v, rational x) {
    return static_cast<double>((approximate(v) - approximate(x)) / approximate(x));
}

} // namespace kwarvex
