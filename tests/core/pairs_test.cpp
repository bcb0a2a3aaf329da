// The pair search against a brute force over every pair, in exact rationals of GMP.
#include "core/pairs.hpp"
#include "tests/core/pair_cases.hpp"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <vector>

namespace kwarvex {
namespace {

// The exponent is the power of ten of the mantissa's first digit, so the value is mantissa ×
// 10^(exponent − 2): {470, 3} is 470 × 10 = 4700, {470, -1} is 470 / 1000. At most one of the two
// loops runs.
mpq_class exact(standard_value v) {
    mpq_class q(v.mantissa);
    for (int e = v.exponent - 2; e > 0; --e) {
        q *= 10;
    }
    for (int e = v.exponent - 2; e < 0; ++e) {
        q /= 10;
    }
    return q;
}

mpq_class value_of(standard_value a, standard_value b, joined how) {
    const mpq_class x = exact(a), y = exact(b);
    // Sum and quotient are different expression types in GMP's C++ interface; mpq_class around
    // each gives both arms one type.
    return how == joined::series ? mpq_class(x + y) : mpq_class(x * y / (x + y));
}

// The greatest d with 10^d <= x: 23500/7, about 3357, stops at p = 1000 and gives 3; 1/2 steps
// down once, to 1/10, and gives -1. x must be above zero, or the second loop would never end.
int decade(const mpq_class& x) {
    int d = 0;
    mpq_class p(1);
    while (p * 10 <= x) {
        p *= 10;
        ++d;
    }
    while (p > x) {
        p /= 10;
        --d;
    }
    return d;
}

// Nearest; then the lower value; then the smaller larger part.
network oracle(e_series s, rational target, joined how) {
    const mpq_class x(mpz_class(static_cast<long>(target.num)),
                      mpz_class(static_cast<long>(target.den)));
    const int d = decade(x);
    std::vector<standard_value> values;
    // Three decades either side of the target's: for 300, exponents -1 to 5.
    for (int e = d - 3; e <= d + 3; ++e) {
        for (const std::int16_t m : series_values(s)) {
            values.push_back({m, e});
        }
    }
    standard_value larger{}, smaller{};
    // A distance is never negative, so -1 means no pair is held yet and the first one is taken.
    mpq_class best_distance(-1), best_value;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Starting at i lets a value pair with itself, as 150 + 150, and meets each pair once.
        for (std::size_t j = i; j < values.size(); ++j) {
            const mpq_class v = value_of(values[i], values[j], how);
            const mpq_class dist = abs(v - x);
            bool take = best_distance < 0 || dist < best_distance;
            // Ties show up under == only because the distances are exact; rounding could hide or
            // invent them.
            if (!take && dist == best_distance) {
                take = v < best_value || (v == best_value && exact(values[j]) < exact(larger));
            }
            if (take) {
                larger = values[j];
                smaller = values[i];
                best_distance = dist;
                best_value = v;
            }
        }
    }
    return pair(larger, smaller, how);
}

TEST(best_pair, matches_every_pair_weighed_exactly) {
    const std::vector<rational> targets{
        {23500, 7}, // R2 for Uin 12, Uout 5, R1 4700
        {1, 2},
        {300, 1},
        {9999, 1},
        {10001, 10},
        {4700, 1},
        {1, 65534},
        {2147483647, 1},
        {33, 1},
        {7, 3},
        {1000, 1},
        {99, 100},
        {4611686014132420609LL, 4294967294LL}, // the largest parallel pair of whole values
    };
    for (const rational& x : targets) {
        for (const joined how : {joined::series, joined::parallel}) {
            for (const e_series s : {e_series::e6, e_series::e12, e_series::e24}) {
                EXPECT_EQ(best_pair(s, x, how), oracle(s, x, how))
                    << x.num << "/" << x.den << " " << series_name(s) << " "
                    << (how == joined::series ? "series" : "parallel");
            }
        }
    }
}

TEST(best_pair, matches_in_the_fine_series_too) {
    // The brute force grows with the square of the series: E96 over seven decades is 672 values
    // and 226 128 pairs a call, E192 four times that, hence few targets here.
    for (const rational& x : {rational{23500, 7}, rational{1234567, 1000}}) {
        for (const joined how : {joined::series, joined::parallel}) {
            EXPECT_EQ(best_pair(e_series::e96, x, how), oracle(e_series::e96, x, how));
        }
    }
    EXPECT_EQ(best_pair(e_series::e192, {23500, 7}, joined::parallel),
              oracle(e_series::e192, {23500, 7}, joined::parallel));
}

// The cases core_tests runs without GMP are still what the brute force finds.
TEST(best_pair, committed_cases_are_what_weighing_every_pair_finds) {
    // best_pair is not called here, so a failure points at the table or the oracle, not at the
    // search.
    for (const pair_case& c : pair_cases) {
        EXPECT_EQ(oracle(c.series, c.target, c.how), pair(c.larger, c.smaller, c.how))
            << c.target.num << "/" << c.target.den << " " << series_name(c.series);
    }
}

TEST(best_pair, ties_go_to_the_lower_value_then_the_smaller_larger_part) {
    // 300 = 150 + 150 = 120 + 180 in E12: the evener pair.
    const network even = best_pair(e_series::e12, {300, 1}, joined::series);
    EXPECT_EQ(even, pair({150, 2}, {150, 2}, joined::series));
    // A value in the series is reached by a pair too; nothing beats distance zero.
    const network exact_hit = best_pair(e_series::e24, {3300, 1}, joined::series);
    // Several E24 pairs make 3300, such as 1500 + 1800 and 300 + 3000; only the value is checked,
    // not which pair was chosen.
    EXPECT_DOUBLE_EQ(static_cast<double>(approximate(exact_hit)), 3300.0);
}

} // namespace
} // namespace kwarvex
