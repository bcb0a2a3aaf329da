/*
 * Splits a standard value into significant digits and a power of ten, then writes them as colours
 * or characters. With the value as mantissa / 100 × 10^exponent, keeping three digits lowers the
 * power by 2, keeping two lowers it by 1. The chip and capacitor codes share digit_code, and a
 * value the marking cannot hold gives an empty result.
 */
#include "marking.hpp"

#include <algorithm>
#include <array>

namespace kwarvex {
namespace {

// Indexed by band_colour's number, so the order must follow the enum.
constexpr std::array<std::string_view, 12> names{
    "czarny",    "brązowy",   "czerwony", "pomarańczowy", "żółty", "zielony",
    "niebieski", "fioletowy", "szary",    "biały",        "złoty", "srebrny",
};

// The multiplier's band for 10^power: gold for 10^-1, silver for 10^-2.
std::optional<band_colour> multiplier(int power) {
    if (power >= 0 && power <= 9) {
        return static_cast<band_colour>(power);
    }
    if (power == -1 || power == -2) {
        return power == -1 ? band_colour::gold : band_colour::silver;
    }
    return std::nullopt;
}

std::optional<band_colour> tolerance_band(e_series s) {
    switch (s) {
    case e_series::e3:
    case e_series::e6:
        return std::nullopt;
    case e_series::e12:
        return band_colour::silver;
    case e_series::e24:
        return band_colour::gold;
    case e_series::e48:
        return band_colour::red;
    case e_series::e96:
        return band_colour::brown;
    case e_series::e192:
        return band_colour::green;
    }
    return std::nullopt;
}

bool fine(e_series s) {
    return s == e_series::e48 || s == e_series::e96 || s == e_series::e192;
}

// `digits` significant digits, then the count of zeros; below the digits' own size the
// decimal place as an R ("4R7", "R47", "49R9").
std::optional<std::string> digit_code(std::string digits, int zeros) {
    if (zeros >= 0) {
        // The count is a single character, so ten zeros or more have no code.
        return zeros <= 9 ? std::optional(digits + static_cast<char>('0' + zeros)) : std::nullopt;
    }
    // Where the R goes among the digits: "47" with -1 gives 1 and "4R7", with -2 gives 0 and
    // "R47"; -3 would fall before the digits.
    const int at = static_cast<int>(digits.size()) + zeros;
    if (at < 0) {
        return std::nullopt;
    }
    // Trailing zeros go, but one digit stays after the R: "100" with -2 becomes "1R0".
    while (!digits.empty() && digits.back() == '0' && static_cast<int>(digits.size()) > at + 1) {
        digits.pop_back();
    }
    const auto split = static_cast<std::size_t>(at);
    return digits.substr(0, split) + 'R' + digits.substr(split);
}

} // namespace

std::string_view colour_name(band_colour c) {
    return names[static_cast<std::size_t>(c)];
}

std::optional<std::vector<band_colour>> colour_bands(standard_value ohms, e_series s) {
    // A value of three digits takes five bands whatever the series: a set's 12,1 kΩ too.
    const bool three = fine(s) || ohms.mantissa % 10 != 0;
    // The value is mantissa / 100 × 10^exponent: its digits times 10^power.
    const int digits = three ? ohms.mantissa : ohms.mantissa / 10;
    // 4,7 kΩ is 470 with exponent 3: digits 47, power 2, a red multiplier.
    const auto m = multiplier(ohms.exponent - (three ? 2 : 1));
    if (!m) {
        return std::nullopt;
    }
    std::vector<band_colour> bands;
    // Both arrays need three elements to share a type, so -1 fills the absent third digit and is
    // skipped.
    for (const int d : three ? std::array{digits / 100, digits / 10 % 10, digits % 10}
                             : std::array{digits / 10, digits % 10, -1}) {
        if (d >= 0) {
            bands.push_back(static_cast<band_colour>(d));
        }
    }
    bands.push_back(*m);
    if (const auto t = tolerance_band(s)) {
        bands.push_back(*t);
    }
    return bands;
}

std::string band_names(const std::vector<band_colour>& bands) {
    std::string out;
    for (const band_colour b : bands) {
        out.append(out.empty() ? "" : ", ").append(colour_name(b));
    }
    return out;
}

std::optional<std::string> chip_code(standard_value ohms, e_series s) {
    if (fine(s)) {
        return digit_code(std::to_string(ohms.mantissa), ohms.exponent - 2);
    }
    // The division below would lose a third digit other than zero, so 12,1 kΩ in E24 has bands but
    // no chip code.
    if (ohms.mantissa % 10 != 0) {
        return std::nullopt;
    }
    return digit_code(std::to_string(ohms.mantissa / 10), ohms.exponent - 1);
}

std::optional<std::string> eia96_code(standard_value ohms) {
    const auto e96 = series_values(e_series::e96);
    const auto found = std::find(e96.begin(), e96.end(), ohms.mantissa);
    constexpr std::string_view letters = "ZYXABCDEF"; // 10^-3 to 10^5
    // Shifts the power so that 10^-3 is index 0: 3,32 kΩ has exponent 3, index 4, letter B.
    const int power = ohms.exponent - 2 + 3;
    if (found == e96.end() || power < 0 || power >= static_cast<int>(letters.size())) {
        return std::nullopt;
    }
    const auto place = found - e96.begin() + 1;
    std::string out{static_cast<char>('0' + place / 10), static_cast<char>('0' + place % 10)};
    return out + letters[static_cast<std::size_t>(power)];
}

std::optional<std::string> capacitor_code(standard_value c, int exponent_in_pf) {
    if (c.mantissa % 10 != 0) {
        return std::nullopt;
    }
    // 100 nF counted in μF is 100 with exponent -1, so -1 + 6 - 1 = 4 zeros follow "10": "104".
    return digit_code(std::to_string(c.mantissa / 10), c.exponent + exponent_in_pf - 1);
}

} // namespace kwarvex
