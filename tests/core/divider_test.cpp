/*
 * Feeds the text of three input boxes and a decimal separator to divider_command, then checks the
 * boxes it hands back and its outcome. show() turns the outcome into one string, so a computed R2,
 * a warning and a failure naming its box all fit the same table and the same test body. Three
 * suites fill that table, one for each kind of outcome. A last test calls divider_input_ok
 * directly with numbers, apart from any parsing.
 */
#include "core/divider.hpp"
#include "show.hpp"

#include <gtest/gtest.h>
#include <ostream>

namespace kwarvex::test {
namespace {

struct divider_case {
    std::string uin, uout, r1;
    std::string_view separator;
    // The boxes as they should read afterwards: an empty one becomes "0", while blanks,
    // surrounding spaces and unreadable text stay as typed.
    std::array<std::string, 3> boxes_after;
    std::string outcome; // as show() writes it
    friend std::ostream& operator<<(std::ostream& os, const divider_case& c) {
        // Brackets make empty and blank boxes visible in a failure message.
        return os << "[" << c.uin << "] [" << c.uout << "] [" << c.r1 << "] sep " << c.separator;
    }
};

class divider_table : public testing::TestWithParam<divider_case> {};

TEST_P(divider_table, computes_r2_or_says_why_not) {
    const divider_case& c = GetParam();
    const divider_outcome o = divider_command(c.uin, c.uout, c.r1, c.separator);
    // Checked for failures as well, since the boxes are rewritten even when no R2 comes out.
    EXPECT_EQ(o.inputs, c.boxes_after);
    EXPECT_EQ(show(o.out), c.outcome);
}

const std::string warn = "!inputs";

// R2 is R1 * Uout / (Uin - Uout), shown to at most 15 significant digits: 1000 * 5 / 7 gives
// 714,285714285714. The separator governs both reading and writing.
INSTANTIATE_TEST_SUITE_P(
    results, divider_table,
    testing::Values(
        divider_case{"12", "5", "1000", pl, {"12", "5", "1000"}, "=714,285714285714"},
        divider_case{"12", "5", "1000", en, {"12", "5", "1000"}, "=714.285714285714"},
        divider_case{"10", "5", "100", pl, {"10", "5", "100"}, "=100"},
        divider_case{"10", "1", "1", pl, {"10", "1", "1"}, "=0,111111111111111"},
        // Voltages are whole volts: 12,4 V is 12 V and 4,5 V the even 4 V.
        divider_case{"12,4", "4,5", "100", pl, {"12,4", "4,5", "100"}, "=50"},
        divider_case{" 32767 ", "1", "1", pl, {" 32767 ", "1", "1"}, "=3,0519440883843E-05"},
        divider_case{"32767", "32766", "65537", pl, {"32767", "32766", "65537"}, "=2147385342"},
        divider_case{"2", "1", "2147483647", pl, {"2", "1", "2147483647"}, "=2147483647"},
        // Rounded once from the exact quotient; through a double it would end in ...956.
        divider_case{"47", "1", "2147483647", pl, {"47", "1", "2147483647"}, "=46684427,1086957"},
        // Exactly 10,00006103515625: a tie at the 16th digit goes to the even 2.
        divider_case{"16385", "1", "163841", pl, {"16385", "1", "163841"}, "=10,0000610351562"}));

// Here each box can be read, but the numbers make no divider. Empty boxes count as 0 and so end
// here, not among the failures. In the case of -1 and -5 Uin is above Uout, yet both are negative.
INSTANTIATE_TEST_SUITE_P(
    warnings, divider_table,
    testing::Values(divider_case{"5", "5", "100", pl, {"5", "5", "100"}, warn},
                    divider_case{"4", "5", "100", pl, {"4", "5", "100"}, warn},
                    divider_case{"12", "5", "0", pl, {"12", "5", "0"}, warn},
                    divider_case{"12", "0", "10", pl, {"12", "0", "10"}, warn},
                    divider_case{"12", "5", "-10", pl, {"12", "5", "-10"}, warn},
                    divider_case{"-1", "-5", "10", pl, {"-1", "-5", "10"}, warn},
                    divider_case{"", "", "", pl, {"0", "0", "0"}, warn},
                    divider_case{"12", "", "10", pl, {"12", "0", "10"}, warn},
                    // 0,4 V rounds to 0 V.
                    divider_case{"12", "0,4", "10", pl, {"12", "0,4", "10"}, warn}));

// Boxes are read in the order uin, uout, r1 and the first bad one is named, so "x" with "99999"
// reports uin:NaN and not uout:range. Voltages stop at 32767: 32767,5 rounds to the even 32768 and
// is out of range. In the last case 2 * 1073741824 is 2147483648, one more than a signed 32-bit
// number holds.
INSTANTIATE_TEST_SUITE_P(
    failures, divider_table,
    testing::Values(
        // Every empty box is 0 before the first one is read, whichever then fails.
        divider_case{"abc", "", "", pl, {"abc", "0", "0"}, "uin:NaN"},
        divider_case{"", "x", "y", pl, {"0", "x", "y"}, "uout:NaN"},
        divider_case{"1", "2", "z", pl, {"1", "2", "z"}, "r1:NaN"},
        divider_case{"x", "99999", "z", pl, {"x", "99999", "z"}, "uin:NaN"},
        divider_case{"99999", "x", "z", pl, {"99999", "x", "z"}, "uin:range"},
        divider_case{"  ", "", "", pl, {"  ", "0", "0"}, "uin:NaN"},
        divider_case{"12", "5", "2147483648", pl, {"12", "5", "2147483648"}, "r1:range"},
        divider_case{"12", "32767,5", "1", pl, {"12", "32767,5", "1"}, "uout:range"},
        divider_case{"12,5", "5", "1", en, {"12,5", "5", "1"}, "uin:NaN"},
        // 10 V * 300 000 000 ohms does not fit 32 bits; 1 ohm less on R1 would not help.
        divider_case{"20", "10", "300000000", pl, {"20", "10", "300000000"}, "r2:overflow"},
        divider_case{"3", "2", "1073741824", pl, {"3", "2", "1073741824"}, "r2:overflow"}));

TEST(divider_input_ok, needs_all_positive_and_uin_above_uout) {
    // The smallest whole numbers that pass; each line below breaks the rule in its own way, the
    // last with Uin above Uout but negative.
    EXPECT_TRUE(divider_input_ok(2, 1, 1));
    EXPECT_FALSE(divider_input_ok(1, 1, 1));
    EXPECT_FALSE(divider_input_ok(2, 0, 1));
    EXPECT_FALSE(divider_input_ok(2, 1, 0));
    EXPECT_FALSE(divider_input_ok(-1, -2, 1));
}

} // namespace
} // namespace kwarvex::test
