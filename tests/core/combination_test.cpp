/*
 * Checks the combining of two values at three levels: from typed text to the outcome shown, as an
 * exact fraction, and as bare whole-number formulas. Outcomes are compared as the text show()
 * gives: "=" leads a result, "-" means nothing was chosen, and a failure names its field and
 * reason. Each table runs through one parameterised test, so a new case needs only a row.
 */
#include "core/combination.hpp"
#include "show.hpp"

#include <gtest/gtest.h>
#include <ostream>

namespace kwarvex::test {
namespace {

// The lists' order, as the window shows them; -1: no choice.
using list_index = int;
constexpr list_index series = 0, parallel = 1;
constexpr list_index inductors = 0, capacitors = 1, resistors = 2;

std::optional<combination> chosen(list_index pol, list_index elem) {
    if (pol < 0 || elem < 0) {
        return std::nullopt;
    }
    // The combinations lie in rows of three elements, one row for each connection: parallel
    // resistors are 1 · 3 + 2 = 5. The list constants above must keep the same order as that
    // array.
    return all_combinations[static_cast<std::size_t>(pol * 3 + elem)];
}

struct combination_case {
    std::string p1, p2;
    list_index pol;
    list_index elem;
    // What the two input boxes hold afterwards: an empty box turns into "0", any other text stays
    // as typed.
    std::array<std::string, 2> boxes_after;
    std::string outcome; // as show() writes it
    friend std::ostream& operator<<(std::ostream& os, const combination_case& c) {
        return os << "[" << c.p1 << "] [" << c.p2 << "] pol " << c.pol << " elem " << c.elem;
    }
};

class combination_table : public testing::TestWithParam<combination_case> {};

TEST_P(combination_table, combines_or_says_why_not) {
    const combination_case& c = GetParam();
    const combination_outcome o = combination_command(c.p1, c.p2, chosen(c.pol, c.elem), pl);
    EXPECT_EQ(o.inputs, c.boxes_after);
    EXPECT_EQ(show(o.out), c.outcome);
}

const std::string warn = "!values";

// Halves go to the even neighbour: 1 ∥ 1 is 0,5 and gives 0, 3 ∥ 3 is 1,5 and gives 2, 5 ∥ 5 is
// 2,5 and gives 2. Inputs are rounded before they are combined, so 2,5 + 3 is 2 + 3 = 5, where
// rounding the sum 5,5 would give 6. Capacitors swap the formulas: in series they take product
// over sum, in parallel the sum.
INSTANTIATE_TEST_SUITE_P(
    formula_table, combination_table,
    testing::Values(combination_case{"2", "3", series, resistors, {"2", "3"}, "=5"},
                    combination_case{"10", "15", parallel, resistors, {"10", "15"}, "=6"},
                    combination_case{"1", "1", parallel, resistors, {"1", "1"}, "=0"},
                    combination_case{"3", "3", parallel, resistors, {"3", "3"}, "=2"},
                    combination_case{"5", "5", parallel, resistors, {"5", "5"}, "=2"},
                    combination_case{"2", "2", series, capacitors, {"2", "2"}, "=1"},
                    combination_case{"2", "2", parallel, capacitors, {"2", "2"}, "=4"},
                    combination_case{"2", "2", series, inductors, {"2", "2"}, "=4"},
                    combination_case{"2", "2", parallel, inductors, {"2", "2"}, "=1"},
                    combination_case{"2,5", "3", series, resistors, {"2,5", "3"}, "=5"},
                    combination_case{
                        "2147483646", "1", series, inductors, {"2147483646", "1"}, "=2147483647"}));

// A value that is zero or negative after rounding brings the warning, as 0,4 does by becoming 0.
// The warning outranks a missing choice: two empty boxes with nothing chosen still warn, while 2
// and 3 give "-".
INSTANTIATE_TEST_SUITE_P(
    no_choice_and_warnings, combination_table,
    testing::Values(combination_case{"2", "3", -1, resistors, {"2", "3"}, "-"},
                    combination_case{"2", "3", series, -1, {"2", "3"}, "-"},
                    combination_case{"2", "3", -1, -1, {"2", "3"}, "-"},
                    combination_case{"", "3", series, resistors, {"0", "3"}, warn},
                    combination_case{"", "", -1, -1, {"0", "0"}, warn},
                    combination_case{"-5", "5", parallel, resistors, {"-5", "5"}, warn},
                    combination_case{"5", "0,4", parallel, resistors, {"5", "0,4"}, warn}));

// The first box is judged fully before the second, so 2147483648 beside "x" reports p1's range. A
// lone space is not an empty box and fails as text, and "2.5" fails because the separator here is
// the comma. A failure at p3 is the result's own: 2000000000 twice adds up to more than 32 bits
// hold.
INSTANTIATE_TEST_SUITE_P(
    failures, combination_table,
    testing::Values(
        combination_case{"abc", "", series, resistors, {"abc", "0"}, "p1:NaN"},
        combination_case{" ", "1", series, resistors, {" ", "1"}, "p1:NaN"},
        combination_case{"1", "2.5", series, resistors, {"1", "2.5"}, "p2:NaN"},
        combination_case{"2147483648", "x", series, resistors, {"2147483648", "x"}, "p1:range"},
        combination_case{"2000000000",
                         "2000000000",
                         series,
                         resistors,
                         {"2000000000", "2000000000"},
                         "p3:range"},
        combination_case{"2147483647", "1", parallel, capacitors, {"2147483647", "1"}, "p3:range"},
        // Invalid numbers are found before the sign test and before the selection.
        combination_case{"-5", "x", -1, -1, {"-5", "x"}, "p2:NaN"}));

TEST(exact_combination, is_the_value_before_whole_units) {
    using enum connection_kind;
    using enum element_kind;
    const auto exact = [](connection_kind k, element_kind e, std::int32_t a, std::int32_t b) {
        const rational r = exact_combination({k, e}, a, b);
        return std::to_string(r.num) + "/" + std::to_string(r.den);
    };
    EXPECT_EQ(exact(series, capacitors, 1, 1), "1/2");
    EXPECT_EQ(exact(parallel, resistors, 10, 15), "6/1");
    EXPECT_EQ(exact(parallel, inductors, 1, 2), "2/3");
    // The fraction is in lowest terms and wider than 32 bits, so a sum that the command would
    // refuse is still exact here. In the last row the product and the sum share no factor, and
    // nothing cancels.
    EXPECT_EQ(exact(series, resistors, 2147483647, 2147483647), "4294967294/1");
    EXPECT_EQ(exact(parallel, capacitors, 2, 3), "5/1");
    EXPECT_EQ(exact(parallel, resistors, 2147483647, 2147483646), "4611686011984936962/4294967293");
}

struct pair_case {
    std::int32_t a, b;
    std::string product_over_sum;
    std::string sum;
    friend std::ostream& operator<<(std::ostream& os, const pair_case& c) {
        return os << c.a << ", " << c.b;
    }
};

class formulas_table : public testing::TestWithParam<pair_case> {};

TEST_P(formulas_table, exact_then_range_checked) {
    const pair_case& c = GetParam();
    EXPECT_EQ(show(product_over_sum(c.a, c.b)), c.product_over_sum);
    EXPECT_EQ(show(sum_values(c.a, c.b)), c.sum);
}

// The bare formulas take negative values without a warning, and halves still go to even: 9 / -6 is
// -1,5 and gives -2, 25 / -10 is -2,5 and gives -2. For -5 and 5 the sum is 0, so there is no
// quotient and the answer is "range". The two formulas fail independently: the largest value twice
// overflows as a sum, yet its product over sum fits.
INSTANTIATE_TEST_SUITE_P(
    cases, formulas_table,
    testing::Values(
        pair_case{2147483647, 2147483647, "1073741824", "range"},
        pair_case{2147483647, 2147483646, "1073741823", "range"}, pair_case{1, 1, "0", "2"},
        pair_case{3, 3, "2", "6"}, pair_case{5, 5, "2", "10"}, pair_case{7, 7, "4", "14"},
        pair_case{10, 15, "6", "25"}, pair_case{-3, -3, "-2", "-6"}, pair_case{-5, -5, "-2", "-10"},
        pair_case{-5, 5, "range", "0"}, pair_case{-2147483648, -2147483648, "-1073741824", "range"},
        pair_case{-2147483648, 2147483647, "range", "-1"}, pair_case{3, -2, "-6", "1"}));

} // namespace
} // namespace kwarvex::test
