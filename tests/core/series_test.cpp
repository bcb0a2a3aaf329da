/*
 * Tests standard part values: turning an exact fraction into a mantissa and exponent, the contents
 * of the series lists, the search for list values on either side of a fraction, and the output of
 * a divider built from given parts. Inputs are rationals such as 5000/7, so neighbours and
 * voltages are compared exactly, while relative errors are floating-point and get a tolerance. The
 * pair found by nearest() goes on to closest() with the same fraction, which picks one of the two.
 */
#include "core/series.hpp"
#include "core/standard.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace kwarvex {

// Lets GoogleTest print the value when a comparison fails. It stands outside the unnamed namespace
// so that argument-dependent lookup can find it. The mantissa carries two implied decimals: 4700
// prints as 470e3, meaning 4.70·10^3.
std::ostream& operator<<(std::ostream& os, const standard_value& v) {
    return os << v.mantissa << "e" << v.exponent;
}

namespace {

struct published {
    e_series s;
    std::size_t count;
    std::int16_t first, last;
};

TEST(series, a_value_typed_as_a_part_of_the_series_kind) {
    EXPECT_EQ(as_standard({4700, 1}), (standard_value{470, 3}));
    EXPECT_EQ(as_standard({4750, 1}), (standard_value{475, 3}));
    EXPECT_EQ(as_standard({1, 2}), (standard_value{500, -1}));
    EXPECT_EQ(as_standard({10000000, 1}), (standard_value{100, 7}));
    EXPECT_EQ(as_standard({12345, 1}), std::nullopt); // more digits than a part has
    // A third has no finite decimal form, so no three-digit mantissa holds it exactly; the answer
    // is empty rather than rounded.
    EXPECT_EQ(as_standard({1, 3}), std::nullopt);
}

TEST(series, match_the_published_lists) {
    for (const published p :
         {published{e_series::e3, 3, 100, 470}, published{e_series::e6, 6, 100, 680},
          published{e_series::e12, 12, 100, 820}, published{e_series::e24, 24, 100, 910},
          published{e_series::e48, 48, 100, 953}, published{e_series::e96, 96, 100, 976},
          published{e_series::e192, 192, 100, 988}}) {
        const auto values = series_values(p.s);
        EXPECT_EQ(values.size(), p.count) << series_name(p.s);
        EXPECT_EQ(values.front(), p.first) << series_name(p.s);
        EXPECT_EQ(values.back(), p.last) << series_name(p.s);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << series_name(p.s);
    }
    // The values that do not follow the formula, as published.
    const auto e24 = series_values(e_series::e24);
    for (const std::int16_t irregular :
         {270, 300, 330, 360, 390, 430, 470, 510, 560, 620, 680, 820, 910}) {
        EXPECT_NE(std::find(e24.begin(), e24.end(), irregular), e24.end()) << irregular;
    }
    // The formula gives 10^(185/192) = 9.195, hence 919, where the list has 920. Position 185 is
    // odd and E96 takes the even positions of E192, so 920 must be absent there.
    const auto e192 = series_values(e_series::e192);
    EXPECT_NE(std::find(e192.begin(), e192.end(), 920), e192.end());
    const auto e96 = series_values(e_series::e96);
    EXPECT_EQ(std::find(e96.begin(), e96.end(), 920), e96.end());
    EXPECT_EQ(e96[95], 976);
    EXPECT_EQ(series_values(e_series::e48)[47], 953);
}

// below and above enclose x, and both equal x when the series contains it.
struct nearest_case {
    e_series s;
    rational x;
    standard_value below, above, closest;
};

class nearest_values : public testing::TestWithParam<nearest_case> {};

TEST_P(nearest_values, on_either_side_across_decades) {
    const nearest_case& c = GetParam();
    const neighbours n = nearest(c.s, c.x);
    EXPECT_EQ(n.below, c.below);
    EXPECT_EQ(n.above, c.above);
    EXPECT_EQ(closest(n, c.x), c.closest);
}

// Distance decides: 5000/7 lies 34.29 above 680 but 35.71 below 750. The tie rule also holds
// across a decade, as 955 is 45 away from both 910 and 1000.
INSTANTIATE_TEST_SUITE_P(
    rows, nearest_values,
    testing::Values(
        // 5000/7 = 714,29 Ω: between 680 and 750, nearer 680.
        nearest_case{e_series::e24, {5000, 7}, {680, 2}, {750, 2}, {680, 2}},
        nearest_case{e_series::e96, {5000, 7}, {698, 2}, {715, 2}, {715, 2}},
        // In the series itself: both neighbours are the value.
        nearest_case{e_series::e24, {4700, 1}, {470, 3}, {470, 3}, {470, 3}},
        nearest_case{e_series::e12, {1, 2}, {470, -1}, {560, -1}, {470, -1}},
        nearest_case{e_series::e6, {1, 1}, {100, 0}, {100, 0}, {100, 0}},
        // Decade boundaries: 9,5 lies between 9,1 and 10; 9,8 between 9,76 and 10,0.
        nearest_case{e_series::e24, {95, 10}, {910, 0}, {100, 1}, {910, 0}},
        nearest_case{e_series::e96, {98, 10}, {976, 0}, {100, 1}, {976, 0}},
        nearest_case{e_series::e24, {99999, 10000}, {910, 0}, {100, 1}, {100, 1}},
        // An exact tie goes to the lower value: 1,05 between 1,0 and 1,1.
        nearest_case{e_series::e24, {105, 100}, {100, 0}, {110, 0}, {100, 0}},
        nearest_case{e_series::e24, {955, 1}, {910, 2}, {100, 3}, {910, 2}},
        // The smallest divider result, 1/32767 Ω, and the largest whole value.
        nearest_case{e_series::e24, {1, 32767}, {300, -5}, {330, -5}, {300, -5}},
        nearest_case{e_series::e24, {2147483647, 1}, {200, 9}, {220, 9}, {220, 9}}));

TEST(series, divider_outputs_are_exact_fractions) {
    const auto on_the_table = [](rational uin, rational wanted, rational r1,
                                 const typed_network& r2) {
        return in_circuit({uin, {0, 1}, wanted, std::nullopt, {50, 1000}}, single(r1), r2);
    };
    // 12 V over 1000 Ω and 680 Ω: 12·680/1680 = 34/7 V.
    const divider_in_circuit u = on_the_table({12, 1}, {5, 1}, {1000, 1}, single(rational{680, 1}));
    EXPECT_EQ(u.exact_uout, (rational{34, 7}));
    // off is relative to the wanted 5 V: (34/7)/5 = 34/35, about -0.029, negative because the
    // output is too low.
    EXPECT_NEAR(u.off, 34.0 / 35 - 1, 1e-12);
    // 0,47 Ω under 1 Ω from 10 V: 10·0,47/1,47 = 470/147.
    EXPECT_EQ(on_the_table({10, 1}, {3, 1}, {1, 1}, single(as_rational({470, -1}))).exact_uout,
              (rational{470, 147}));
    // A parallel pair is exact too: 1 kΩ || 1 kΩ under 500 Ω is half of Uin.
    const network both = pair({100, 3}, {100, 3}, joined::parallel);
    EXPECT_EQ(on_the_table({9, 1}, {5, 1}, {500, 1}, values_of(both)).exact_uout, (rational{9, 2}));
    // The same sign rule for a part against its exact value: 680·7/5000 - 1 = -0.048.
    EXPECT_NEAR(deviation(standard_value{680, 2}, rational{5000, 7}), 680.0 * 7 / 5000 - 1, 1e-12);
}

} // namespace
} // namespace kwarvex
