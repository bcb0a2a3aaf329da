// Markings against published examples, none of them produced by code here.
#include "core/marking.hpp"

#include <gtest/gtest.h>

namespace kwarvex {
namespace {

TEST(marking, eia96_codes_as_published) {
    // Digits give the mantissa's place among E96's 96 values, the letter a power of ten: 178 is
    // the 25th, X multiplies by 0.1 and C by 100, so {178, 1} is 17.8 Ω and {178, 4} 17.8 kΩ.
    const std::pair<standard_value, std::string_view> published[] = {
        {{178, 1}, "25X"}, {{178, 2}, "25A"}, {{178, 3}, "25B"},
        {{178, 4}, "25C"}, {{178, 5}, "25D"}, {{178, 6}, "25E"},
        {{102, 4}, "02C"}, {{750, 1}, "85X"}, {{499, 4}, "68C"},
    };
    for (const auto& [value, code] : published) {
        EXPECT_EQ(eia96_code(value), code) << value.mantissa << "e" << value.exponent;
    }
    // 470 falls between E96's 464 and 475, so it has no place to number.
    EXPECT_EQ(eia96_code({470, 3}), std::nullopt); // 4,7 kΩ is not in E96
}

TEST(marking, colour_bands_as_published) {
    EXPECT_EQ(band_names(*colour_bands({100, 1}, e_series::e96)),
              "brązowy, czarny, czarny, złoty, brązowy"); // 10 Ω ±1 %
    EXPECT_EQ(band_names(*colour_bands({560, 2}, e_series::e96)),
              "zielony, niebieski, czarny, czarny, brązowy"); // 560 Ω ±1 %
    EXPECT_EQ(band_names(*colour_bands({680, 1}, e_series::e24)),
              "niebieski, szary, czarny, złoty"); // 68 Ω ±5 %
    EXPECT_EQ(band_names(*colour_bands({330, 3}, e_series::e24)),
              "pomarańczowy, pomarańczowy, czerwony, złoty"); // 3,3 kΩ ±5 %
    // E6 has no tolerance band; E12 a silver one; below 1 Ω a silver multiplier.
    EXPECT_EQ(band_names(*colour_bands({470, 3}, e_series::e6)), "żółty, fioletowy, czerwony");
    EXPECT_EQ(band_names(*colour_bands({220, 3}, e_series::e3)), "czerwony, czerwony, czerwony");
    EXPECT_EQ(band_names(*colour_bands({470, -1}, e_series::e12)),
              "żółty, fioletowy, srebrny, srebrny");
    EXPECT_EQ(colour_bands({100, 12}, e_series::e24), std::nullopt); // past white
    // A set's 12,1 kΩ at 5 % is no E24 value: three digits, five bands, gold.
    EXPECT_EQ(band_names(*colour_bands({121, 4}, e_series::e24)),
              "brązowy, czerwony, brązowy, czerwony, złoty");
}

TEST(marking, chip_and_capacitor_codes) {
    // The last digit counts zeros, so "100" is 10 Ω; E96 keeps three digits before it, 332 × 10 as
    // "3321". R stands for the decimal point where the value is too small for that.
    const std::tuple<standard_value, e_series, std::string_view> chips[] = {
        {{330, 3}, e_series::e24, "332"},  {{470, 0}, e_series::e24, "4R7"},
        {{470, -1}, e_series::e24, "R47"}, {{100, 1}, e_series::e12, "100"},
        {{332, 3}, e_series::e96, "3321"}, {{499, 1}, e_series::e96, "49R9"},
        {{100, 0}, e_series::e24, "1R0"},
    };
    for (const auto& [value, s, code] : chips) {
        EXPECT_EQ(chip_code(value, s), code) << code;
    }
    // In μF: 100 nF, 4,7 nF, 4,7 pF.
    EXPECT_EQ(capacitor_code({100, -1}, 6), "104");
    // The 6 moves μF to pF: exponent −3 becomes 3, 4700 pF, 47 and two zeros.
    EXPECT_EQ(capacitor_code({470, -3}, 6), "472");
    EXPECT_EQ(capacitor_code({470, -6}, 6), "4R7");
}

} // namespace
} // namespace kwarvex
