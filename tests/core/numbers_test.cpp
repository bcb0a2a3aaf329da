/*
 * Runs tables of texts through the whole-number parsers and tables of values through the
 * formatters, and compares each result with the text its row expects. A parse row goes through
 * parse_int16 and parse_int32 alike, so one row shows where the two part. The formatting rows pin
 * digits, separator, exponent form and rounding. The last test has no expected texts: it draws
 * fractions from a fixed generator and checks round_fraction in exact whole numbers of type big,
 * with decade giving the place of the first digit.
 */
#include "core/big.hpp"
#include "core/units.hpp"
#include "show.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace kwarvex::test {
namespace {

// A refusal stands in the same columns as a number: NaN for text that is no number, range for a
// number the type cannot hold.
struct parse_case {
    std::string text;
    std::string_view separator;
    std::string as_int16; // what parse_int16 gives, as show() writes it
    std::string as_int32;
    friend std::ostream& operator<<(std::ostream& os, const parse_case& c) {
        // Some rows hold five thousand characters; forty are enough to tell a row in the listing.
        return os << "[" << c.text.substr(0, 40) << "] sep " << c.separator;
    }
};

class parse_table : public testing::TestWithParam<parse_case> {};

TEST_P(parse_table, reads_whole_numbers) {
    const parse_case& c = GetParam();
    EXPECT_EQ(show(parse_int16(c.text, c.separator)), c.as_int16) << "int16 of [" << c.text << "]";
    EXPECT_EQ(show(parse_int32(c.text, c.separator)), c.as_int32) << "int32 of [" << c.text << "]";
}

// Blanks go at both ends: spaces, tabs, the no-break space U+00A0 and the narrow one U+202F. A
// plus sign and leading zeros leave no trace, and -0 comes back as 0.
INSTANTIATE_TEST_SUITE_P(
    plain_and_blanks, parse_table,
    testing::Values(parse_case{"7", pl, "7", "7"}, parse_case{" 7 ", pl, "7", "7"},
                    parse_case{"\t7\t", pl, "7", "7"}, parse_case{"\u00A07\u00A0", pl, "7", "7"},
                    parse_case{"\u202F7", pl, "7", "7"}, parse_case{"-7", pl, "-7", "-7"},
                    parse_case{"+7", pl, "7", "7"}, parse_case{"  -7  ", en, "-7", "-7"},
                    parse_case{"007", pl, "7", "7"}, parse_case{"-0", pl, "0", "0"},
                    parse_case{"0", en, "0", "0"}));

// A half goes to the even neighbour: 2,5 gives 2, 3,5 gives 4 and -2,5 gives -2. A nonzero digit
// beyond the half breaks the tie, as the last 1 of 0,5000000000000001 does. Digits may be missing
// on one side of the separator, so ",51" reads as 1.
INSTANTIATE_TEST_SUITE_P(
    ties_to_even_on_exact_digits, parse_table,
    testing::Values(parse_case{"0,5", pl, "0", "0"}, parse_case{"2,5", pl, "2", "2"},
                    parse_case{"3,5", pl, "4", "4"}, parse_case{"-2,5", pl, "-2", "-2"},
                    parse_case{"-3,5", pl, "-4", "-4"}, parse_case{"4,6", pl, "5", "5"},
                    parse_case{"12,4", pl, "12", "12"}, parse_case{"4,5", pl, "4", "4"},
                    parse_case{"2,50000", pl, "2", "2"}, parse_case{"-0,5", pl, "0", "0"},
                    parse_case{"0,5000000000000001", pl, "1", "1"},
                    parse_case{"2,4999999999999999999999", pl, "2", "2"},
                    parse_case{"3.5", en, "4", "4"}, parse_case{"2.5", en, "2", "2"},
                    parse_case{"5,", pl, "5", "5"}, parse_case{",5", pl, "0", "0"},
                    parse_case{",51", pl, "1", "1"}, parse_case{"-,6", pl, "-1", "-1"}));

// 32767,5 is a tie, goes to the even 32768 and so leaves int16 but not int32; -32768,5 goes to
// -32768 and fits. Length alone decides nothing: five thousand nines are out of range, yet 42
// behind five thousand zeros is 42.
INSTANTIATE_TEST_SUITE_P(range_is_checked_after_rounding, parse_table,
                         testing::Values(parse_case{"32767", pl, "32767", "32767"},
                                         parse_case{"32767,4", pl, "32767", "32767"},
                                         parse_case{"32767,5", pl, "range", "32768"},
                                         parse_case{"32768", pl, "range", "32768"},
                                         parse_case{"-32768", pl, "-32768", "-32768"},
                                         parse_case{"-32768,5", pl, "-32768", "-32768"},
                                         parse_case{"-32769", pl, "range", "-32769"},
                                         parse_case{"2147483647", pl, "range", "2147483647"},
                                         parse_case{"2147483646,5", pl, "range", "2147483646"},
                                         parse_case{"2147483647,5", pl, "range", "range"},
                                         parse_case{"2147483648", pl, "range", "range"},
                                         parse_case{"-2147483648", pl, "range", "-2147483648"},
                                         parse_case{"-2147483648,5", pl, "range", "-2147483648"},
                                         parse_case{"-2147483649", pl, "range", "range"},
                                         parse_case{"99999999999", pl, "range", "range"},
                                         parse_case{std::string(5000, '9'), pl, "range", "range"},
                                         parse_case{std::string(5000, '0') + "42", pl, "42", "42"},
                                         parse_case{"1," + std::string(5000, '0') + "1", pl, "1",
                                                    "1"}));

// The whole text has to be a number, and that outranks the range: 99999999999x is NaN although its
// digits alone would be out of range. The other language's separator is refused like any foreign
// character. The row with the zero byte passes its length, 2, because a bare literal would end at
// the 5.
INSTANTIATE_TEST_SUITE_P(
    not_numbers, parse_table,
    testing::Values(parse_case{"", pl, "NaN", "NaN"}, parse_case{"   ", pl, "NaN", "NaN"},
                    parse_case{"abc", pl, "NaN", "NaN"}, parse_case{"12a", pl, "NaN", "NaN"},
                    parse_case{"+", pl, "NaN", "NaN"}, parse_case{",", pl, "NaN", "NaN"},
                    parse_case{"-,", pl, "NaN", "NaN"}, parse_case{"--5", pl, "NaN", "NaN"},
                    parse_case{"+-5", pl, "NaN", "NaN"}, parse_case{"5-", pl, "NaN", "NaN"},
                    parse_case{"- 5", pl, "NaN", "NaN"}, parse_case{"1 000", pl, "NaN", "NaN"},
                    parse_case{"1,2,3", pl, "NaN", "NaN"}, parse_case{"2.5", pl, "NaN", "NaN"},
                    parse_case{"2,5", en, "NaN", "NaN"}, parse_case{"1e3", pl, "NaN", "NaN"},
                    parse_case{"1E3", en, "NaN", "NaN"}, parse_case{"0x10", pl, "NaN", "NaN"},
                    parse_case{"&H10", pl, "NaN", "NaN"}, parse_case{"١", pl, "NaN", "NaN"},
                    parse_case{std::string("5\0", 2), pl, "NaN", "NaN"},
                    parse_case{"99999999999x", pl, "NaN", "NaN"}));

struct format_case {
    double value;
    std::string_view separator;
    std::string text;
    friend std::ostream& operator<<(std::ostream& os, const format_case& c) { return os << c.text; }
};

class format_real_table : public testing::TestWithParam<format_case> {};

TEST_P(format_real_table, writes_up_to_15_significant_digits) {
    EXPECT_EQ(format_real(GetParam().value, GetParam().separator), GetParam().text);
}

// Plain or exponent form is chosen on the rounded digits: 999999999999999.9 rounds up to sixteen
// digits and is written 1E+15. Plain form starts at 0.0001; 0.00001 already becomes 1E-05. The
// exponent has a sign and at least two digits, and zeros at the end are dropped.
INSTANTIATE_TEST_SUITE_P(
    general_form, format_real_table,
    testing::Values(
        format_case{5000.0 / 7, en, "714.285714285714"},
        format_case{5000.0 / 7, pl, "714,285714285714"},
        format_case{1.0 / 3, en, "0.333333333333333"}, format_case{100.0, pl, "100"},
        format_case{0.5, pl, "0,5"}, format_case{-0.5, en, "-0.5"}, format_case{0.0, pl, "0"},
        format_case{1.0 / 32766, en, "3.0519440883843E-05"},
        format_case{1.0 / 32766, pl, "3,0519440883843E-05"}, format_case{0.0001, en, "0.0001"},
        format_case{0.00001, en, "1E-05"}, format_case{123456789012345.0, en, "123456789012345"},
        format_case{1e15, en, "1E+15"}, format_case{1234567890123456.0, en, "1.23456789012346E+15"},
        format_case{999999999999999.9, en, "1E+15"}, format_case{2147483647.0, en, "2147483647"},
        format_case{1e-300, en, "1E-300"}, format_case{-2.5e100, pl, "-2,5E+100"}));

struct quotient_case {
    std::int32_t numerator;
    std::int32_t denominator;
    std::string text;
    friend std::ostream& operator<<(std::ostream& os, const quotient_case& c) {
        return os << c.numerator << "/" << c.denominator;
    }
};

class format_quotient_table : public testing::TestWithParam<quotient_case> {};

// Numerator and denominator go in as integers, so no double has to stand between the quotient and
// its fifteen digits.
TEST_P(format_quotient_table, rounds_the_exact_quotient_once) {
    const quotient_case& c = GetParam();
    EXPECT_EQ(format_quotient(c.numerator, c.denominator, en), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    exact, format_quotient_table,
    testing::Values(quotient_case{-5000, -7, "714.285714285714"},
                    quotient_case{1, 3, "0.333333333333333"},
                    quotient_case{2, 3, "0.666666666666667"}, quotient_case{100, 1, "100"},
                    quotient_case{-1, 2, "-0.5"}, quotient_case{1, 32766, "3.0519440883843E-05"},
                    quotient_case{1, 10000, "0.0001"},
                    quotient_case{1, 65535, "1.52590218966964E-05"}, quotient_case{0, 5, "0"},
                    // 2147483647/2 needs 11 digits; 1/8 ends early; 1/7 carries no nines.
                    quotient_case{2147483647, 2, "1073741823.5"}, quotient_case{1, 8, "0.125"},
                    quotient_case{1, 7, "0.142857142857143"},
                    quotient_case{-2147483647, -2147483647, "1"},
                    // ...10869565217...: the nearest double is below the tie and would give ...956.
                    quotient_case{2147483647, 46, "46684427.1086957"},
                    quotient_case{2147483647, -1, "-2147483647"}));

TEST(format_int, plain_digits) {
    EXPECT_EQ(format_int(0), "0");
    EXPECT_EQ(format_int(-2147483648LL), "-2147483648");
    EXPECT_EQ(format_int(1073741824), "1073741824");
}

} // namespace
} // namespace kwarvex::test

namespace kwarvex::test {
namespace {

// What reading says beyond the whole number: whether it rounded a fraction away, and the
// value as typed, exactly, in lowest terms.
TEST(reading, says_what_it_rounded_and_what_was_typed) {
    const auto read = [](std::string_view text) { return parse_int32(text, pl); };
    EXPECT_TRUE(read("12,4").rounded);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. 124/10 is reduced to 62/5.
    EXPECT_EQ(read("12,4").typed, (rational{62, 5}));
    EXPECT_TRUE(read(" -0,5 ").rounded);
    // The whole number here is 0 and has lost the sign; typed still has it.
    EXPECT_EQ(read(" -0,5 ").typed, (rational{-1, 2}));
    EXPECT_FALSE(read("12").rounded);
    EXPECT_FALSE(read("12,000").rounded);
    EXPECT_EQ(read("12,000").typed, (rational{12, 1}));
    EXPECT_EQ(read("0").typed, (rational{0, 1}));
    EXPECT_FALSE(read("12.4")); // not a number here
    // Eighteen significant digits are kept exactly; more are not.
    EXPECT_EQ(read("1,23456789012345678").typed, (rational{61728394506172839, 50000000000000000}));
    // The nineteenth digit costs only the exact value; the reading still knows that it rounded.
    EXPECT_FALSE(read("1,234567890123456789").typed);
    EXPECT_TRUE(read("1,234567890123456789").rounded);
}

// The digits asked for are significant ones, and zeros at the end are not written: 5/2 to fifteen
// digits is 2.5.
TEST(format_fraction, rounds_once_to_the_digits_asked_for) {
    EXPECT_EQ(format_fraction(1, 3, 4, pl), "0,3333");
    EXPECT_EQ(format_fraction(2, 3, 4, pl), "0,6667");
    EXPECT_EQ(format_fraction(5, 2, 15, en), "2.5");
    EXPECT_EQ(format_fraction(125, 100, 2, pl), "1,2"); // a tie goes to the even digit
    EXPECT_EQ(format_fraction(135, 100, 2, pl), "1,4");
    // 9,999 to three digits carries through all its nines to 10,0.
    EXPECT_EQ(format_fraction(9999, 1000, 3, pl), "10");
    // 2^31 − 1 and 2^31 − 2 in parallel, product over sum. The value lies about 6·10^-11 under
    // 1073741823,25, too little to show in fifteen digits, of which five stand after the comma.
    EXPECT_EQ(format_fraction(4611686011984936962, 4294967293, 15, pl), "1073741823,25");
}

struct digits_case {
    std::int64_t num, den;
    int digits;
    std::string text;
};

TEST(format_quantity, keeps_exactly_the_digits_asked_for_however_large_the_value) {
    const std::vector<digits_case> cases{
        {1234499, 1, 4, "1,234 MΩ"}, // not 1,2345: one rounding, on the exact value
        {123456, 1, 3, "123 kΩ"},
        {2147483647, 1, 4, "2,147 GΩ"},
        {12345, 1, 4, "12,34 kΩ"},                        // a tie, to even
        {12355, 1, 4, "12,36 kΩ"},                        // a tie, to even
        {1234500001, 1, 4, "1,235 GΩ"},                   // just above the tie
        {1234499999, 1, 4, "1,234 GΩ"},                   // just below it
        {1234500000, 1, 4, "1,234 GΩ"},                   // on it
        {999950000000, 1, 4, "1000 GΩ"},                  // carried into a new digit
        {4611686011984936962, 4294967293, 4, "1,074 GΩ"}, // 2^31 − 1 Ω || 2^31 − 2 Ω
    };
    for (const digits_case& c : cases) {
        EXPECT_EQ(format_quantity(c.num, c.den, unit::ohm, c.digits, pl), c.text) << c.num;
    }
}

// 10^top ≤ n/d < 10^(top + 1)
int decade(std::uint64_t n, std::uint64_t d) {
    // Multiplies instead of dividing, so nothing is lost. For 5/1000 the numerator goes 50, 500,
    // 5000 and top ends at -3. Both n and d must be above zero, or one of the loops would not end.
    int top = 0;
    big a = n, b = d;
    while (a < b) {
        a = a.times(10);
        --top;
    }
    while (!(a < b.times(10))) {
        b = b.times(10);
        ++top;
    }
    return top;
}

// The digits written, read back, lie within half a unit of their last digit of the exact
// value, and there are no more than asked for: over values from one to nineteen digits.
TEST(round_fraction, lies_within_half_a_unit_of_its_last_digit) {
    // A fixed start gives the same twenty thousand fractions on each run. It must not be zero,
    // since shifts and exclusive ors would keep zero at zero.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        // The shift of 1 to 63 clears the top bit, so the value fits a positive int64, and it
        // varies the length from one bit to 63. The final 1 rules out zero, which decade cannot
        // take.
        const std::uint64_t n = (next() >> (next() % 63 + 1)) | 1;
        const std::uint64_t d = (next() >> (next() % 63 + 1)) | 1;
        const int kept = static_cast<int>(next() % 15) + 1;
        const decimal_digits r =
            round_fraction(static_cast<std::int64_t>(n), static_cast<std::int64_t>(d), kept);
        ASSERT_FALSE(r.digits.empty());
        ASSERT_LE(static_cast<int>(r.digits.size()), kept) << n << "/" << d;
        big m = 0;
        for (const char c : r.digits) {
            m = m.times(10).plus(static_cast<std::uint64_t>(c - '0'));
        }
        // |m·10^low − n/d| ≤ 10^(top − kept + 1) / 2, all times 2·d·10^shift.
        const int low = r.exponent - static_cast<int>(r.digits.size()) + 1;
        // The unit comes from the exact value and not from the digits written. When 9999/1000 at
        // three digits is carried to 10, the unit stays 10^-2 and the bound does not loosen.
        const int unit_at = decade(n, d) - kept + 1;
        // Lifts each power of ten below to zero or above, so the comparison stays in whole
        // numbers.
        const int shift = std::max({0, -low, -unit_at});
        const big shown = m.times(d).times_pow10(low + shift);
        const big exact = big(n).times_pow10(shift);
        // For 9999/1000 written as 10, shift is 2: shown is 10·1000·100 = 1000000, exact is
        // 9999·100 = 999900, and twice the gap, 200, is under 1000·10^0. Equality is allowed
        // because a tie lies exactly half a unit away.
        EXPECT_LE(shown.distance(exact).times(2), big(d).times_pow10(unit_at + shift))
            << n << "/" << d << " to " << kept;
    }
}

} // namespace
} // namespace kwarvex::test
