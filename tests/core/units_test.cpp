/*
 * Tests number texts in both directions: reading what a user types into a box, and writing
 * quantities and ranges with a fitting prefix. parse_int32 takes a text, the decimal separator and
 * the box's unit, and gives a whole number in that unit or a failure, which show() turns into a
 * short text for the tables. Beside the rounded value it keeps the exact fraction typed and a flag
 * telling whether rounding changed it. The divider command is run as well, to show that prefixed
 * texts reach the calculation, and the example texts are read back through the parser.
 */
#include "core/divider.hpp"
#include "core/units.hpp"
#include "show.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace kwarvex::test {
namespace {

struct notation_case {
    unit in;
    std::string text;
    std::string value; // as show() writes parse_int32's answer, in the box's unit
    // GoogleTest uses this to print the parameter of a failing row; the brackets make leading and
    // trailing blanks in the text visible.
    friend std::ostream& operator<<(std::ostream& os, const notation_case& c) {
        return os << static_cast<int>(c.in) << " [" << c.text << "]";
    }
};

class notations : public testing::TestWithParam<notation_case> {};

TEST_P(notations, read_relative_to_the_box_unit) {
    const notation_case& c = GetParam();
    // The separator is a comma for every row, which is why "4.7k" is refused in the ohm table.
    EXPECT_EQ(show(parse_int32(c.text, ",", c.in)), c.value);
}

// A prefix may follow the number or stand in the decimal place, but not both: "4k7" is 4.7·1000,
// while "4,7k7" and "4k7k" fail. Blanks may surround the number, yet not split a code ("4 k7") or
// part a prefix from its symbol ("k Ω"). Rounding comes last, with ties to even: 0R5 gives 0 and
// 1R5 gives 2. 2,147483647G is exactly the 32-bit maximum, and 3G is past it, so it is a range
// failure rather than NaN.
INSTANTIATE_TEST_SUITE_P(
    ohms, notations,
    testing::Values(
        notation_case{unit::ohm, "4700", "4700"}, notation_case{unit::ohm, "4k7", "4700"},
        notation_case{unit::ohm, "4,7k", "4700"}, notation_case{unit::ohm, "4,7 kΩ", "4700"},
        notation_case{unit::ohm, "4,7kΩ", "4700"},
        notation_case{unit::ohm, " 4,7 k\u2126 ", "4700"}, notation_case{unit::ohm, "4K7", "4700"},
        notation_case{unit::ohm, "2M2", "2200000"}, notation_case{unit::ohm, "2,2M", "2200000"},
        notation_case{unit::ohm, "470R", "470"}, notation_case{unit::ohm, "0R5", "0"},
        notation_case{unit::ohm, "1R5", "2"}, notation_case{unit::ohm, "R47", "0"},
        notation_case{unit::ohm, "1500m", "2"}, notation_case{unit::ohm, "470 Ω", "470"},
        notation_case{unit::ohm, "-4k7", "-4700"}, notation_case{unit::ohm, "3G", "range"},
        notation_case{unit::ohm, "2,147483647G", "2147483647"},
        notation_case{unit::ohm, "4k7k", "NaN"}, notation_case{unit::ohm, "4,7k7", "NaN"},
        notation_case{unit::ohm, "4 k7", "NaN"}, notation_case{unit::ohm, "4u7", "NaN"},
        notation_case{unit::ohm, "k", "NaN"}, notation_case{unit::ohm, "R", "NaN"},
        notation_case{unit::ohm, "4,7 k Ω", "NaN"}, notation_case{unit::ohm, "4,7 V", "NaN"},
        notation_case{unit::ohm, "4.7k", "NaN"}, notation_case{unit::ohm, "Ω", "NaN"},
        notation_case{unit::ohm, "4,7Ωk", "NaN"}));

// A plain number is already in microfarads, but a prefix or a symbol counts from the farad: "100"
// stays 100, "1m" is 1000 and "1 F" is 1000000. Small values are still numbers and round to 0, as
// 680p = 0.00068 does. Prefixes that make no sense for the box, such as k, give NaN.
INSTANTIATE_TEST_SUITE_P(microfarads, notations,
                         testing::Values(notation_case{unit::microfarad, "4u7", "5"},
                                         notation_case{unit::microfarad, "4,7µ", "5"},
                                         notation_case{unit::microfarad, "4,7 μF", "5"},
                                         notation_case{unit::microfarad, "2200n", "2"},
                                         notation_case{unit::microfarad, "1m", "1000"},
                                         notation_case{unit::microfarad, "1 F", "1000000"},
                                         notation_case{unit::microfarad, "100", "100"},
                                         notation_case{unit::microfarad, "680p", "0"},
                                         notation_case{unit::microfarad, "4n7", "0"},
                                         notation_case{unit::microfarad, "4k7", "NaN"},
                                         notation_case{unit::microfarad, "470R", "NaN"},
                                         notation_case{unit::microfarad, "4,7 µH", "NaN"}));

// The m in "10m" means millihenries, so the value stays 10 and is not scaled down a second time. A
// bare H means whole henries, so "1H" is 1000.
INSTANTIATE_TEST_SUITE_P(millihenries, notations,
                         testing::Values(notation_case{unit::millihenry, "10m", "10"},
                                         notation_case{unit::millihenry, "1H", "1000"},
                                         notation_case{unit::millihenry, "1 H", "1000"},
                                         notation_case{unit::millihenry, "100u", "0"},
                                         notation_case{unit::millihenry, "1500u", "2"},
                                         notation_case{unit::millihenry, "1m5", "2"},
                                         notation_case{unit::millihenry, "10 mH", "10"},
                                         notation_case{unit::millihenry, "1k", "NaN"},
                                         notation_case{unit::millihenry, "1 F", "NaN"}));

// Only prefixes and, for ohms, R may stand in the decimal place; the symbol V may not, so "4V7" is
// refused.
INSTANTIATE_TEST_SUITE_P(volts, notations,
                         testing::Values(notation_case{unit::volt, "12", "12"},
                                         notation_case{unit::volt, "12 V", "12"},
                                         notation_case{unit::volt, "100m", "0"},
                                         notation_case{unit::volt, "1500mV", "2"},
                                         notation_case{unit::volt, "1k5", "1500"},
                                         notation_case{unit::volt, "4V7", "NaN"},
                                         notation_case{unit::volt, "4M", "NaN"},
                                         notation_case{unit::volt, "4R7", "NaN"}));

TEST(notations, prefixes_move_the_decimal_place_before_rounding) {
    // 2,5 and 3,5 after the shift: ties to even, as typed plain.
    EXPECT_EQ(show(parse_int32("2500n", ",", unit::microfarad)), "2");
    EXPECT_EQ(show(parse_int32("3500n", ",", unit::microfarad)), "4");
    EXPECT_TRUE(parse_int32("4u7", ",", unit::microfarad).rounded);
    // The exact fraction survives the rounding: the value is 5, typed is still 47/10.
    EXPECT_EQ(parse_int32("4u7", ",", unit::microfarad).typed, (rational{47, 10}));
    EXPECT_EQ(parse_int32("100n", ",", unit::microfarad).typed, (rational{1, 10}));
    EXPECT_EQ(parse_int32("3300m", ",", unit::volt).typed, (rational{33, 10}));
    // 4.7·1000 is whole, so the decimal place in the text alone does not set the flag.
    EXPECT_FALSE(parse_int32("4k7", ",", unit::ohm).rounded);
    EXPECT_EQ(parse_int32("4k7", ",", unit::ohm).typed, (rational{4700, 1}));
    EXPECT_EQ(show(parse_int32("4.7k", ".", unit::ohm)), "4700");
}

TEST(notations, the_divider_reads_r1_as_a_part_is_marked) {
    for (const char* r1 : {"4k7", "4,7k", "4,7 kΩ"}) {
        // Whole outcomes are compared, so each spelling must lead to the same result as 4700:
        // 5·4700/(12 - 5) = 23500/7.
        EXPECT_EQ(divider_command("12", "5", r1, ",").out,
                  divider_command("12", "5", "4700", ",").out)
            << r1;
    }
    const divider_outcome typed = divider_command("12", "5", "4k7", ",");
    EXPECT_EQ(typed.inputs[2], "4k7"); // the box keeps what was typed
}

TEST(notations, examples_name_each_accepted_form) {
    EXPECT_EQ(notation_examples(unit::ohm, ","),
              (std::vector<std::string>{"12,5", "4,7k", "4,7 kΩ", "4k7"}));
    // Without a unit there is no symbol to show, so the form with a symbol drops out.
    EXPECT_EQ(notation_examples(unit::none, "."),
              (std::vector<std::string>{"12.5", "4.7k", "4k7"}));
    // Every example reads back in its own box.
    for (const unit u : {unit::none, unit::volt, unit::ohm, unit::microfarad, unit::millihenry}) {
        // Examples and parser must be given the same separator.
        for (const std::string& e : notation_examples(u, ",")) {
            EXPECT_TRUE(parse_int32(e, ",", u)) << e;
        }
    }
}

// The quantity is num/den in the unit `in`; digits is the greatest number of significant digits,
// and trailing zeros are not written.
struct quantity_case {
    std::int64_t num, den;
    unit in;
    int digits;
    std::string text;
};

// Rounding first matters at a prefix boundary: 999999 Ω to 3 digits becomes 1000000, hence "1 MΩ"
// and not "1000 kΩ". Not every prefix is used for every unit: 0.47 Ω and 4700 μF stay as they are,
// and below 1 pF the text goes on in picofarads.
TEST(format_quantity, chooses_the_prefix_after_rounding) {
    const std::vector<quantity_case> cases{
        {3300, 1, unit::ohm, 15, "3,3 kΩ"},
        {680, 1, unit::ohm, 15, "680 Ω"},
        {47, 100, unit::ohm, 15, "0,47 Ω"},
        {2200000, 1, unit::ohm, 15, "2,2 MΩ"},
        {23500000, 7, unit::ohm, 15, "3,35714285714286 MΩ"},
        {999999, 1, unit::ohm, 3, "1 MΩ"},
        {47, 10, unit::microfarad, 15, "4,7 μF"},
        {68, 100, unit::microfarad, 15, "680 nF"},
        {1, 1000000, unit::microfarad, 15, "1 pF"},
        {1, 10000000, unit::microfarad, 15, "0,1 pF"},
        {4700, 1, unit::microfarad, 15, "4700 μF"},
        {68, 100, unit::millihenry, 15, "0,68 mH"},
        {1500, 1, unit::millihenry, 15, "1,5 H"},
        {5, 1, unit::volt, 4, "5 V"},
        {0, 1, unit::ohm, 4, "0 Ω"},
        {12, 1, unit::none, 15, "12"},
        // A divider of gigaohms carries nanoamperes and nanowatts, not "5,71E-05 mW".
        {516, 100000000000, unit::ampere, 3, "5,16 nA"},
        {571, 10000000000, unit::watt, 3, "57,1 nW"},
        {484, 1000000, unit::ampere, 3, "484 μA"},
    };
    for (const quantity_case& c : cases) {
        EXPECT_EQ(format_quantity(c.num, c.den, c.in, c.digits, ","), c.text) << c.text;
    }
}

// A range writes its unit once, both ends in the larger's prefix.
TEST(format_range, writes_both_ends_in_one_prefix) {
    EXPECT_EQ(format_range(35530, 39270, unit::ohm, 4, ","), "35,53–39,27 kΩ");
    // 950 Ω alone would need no prefix, but 1050 Ω takes k, so the lower end becomes 0,95.
    EXPECT_EQ(format_range(950, 1050, unit::ohm, 4, ","), "0,95–1,05 kΩ");
    EXPECT_EQ(format_range(2.558, 3.837, unit::microfarad, 4, ","), "2,558–3,837 μF");
    // The shared prefix can also go down: 0.00105 μF is 1.05 nF, so the lower end is written as
    // 0.95 nF, not 950 pF.
    EXPECT_EQ(format_range(0.00095, 0.00105, unit::microfarad, 4, "."), "0.95–1.05 nF");
    EXPECT_EQ(format_range(3.066, 3.545, unit::volt, 4, ","), "3,066–3,545 V");
}

} // namespace
} // namespace kwarvex::test
