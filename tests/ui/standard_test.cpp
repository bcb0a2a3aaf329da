// What a result says beyond its box, worded once for both front-ends.
#include "ui/behaviour.hpp"
#include "ui/standard.hpp"

#include <gtest/gtest.h>
#include <ostream>

namespace kwarvex::ui {

std::ostream& operator<<(std::ostream& os, const standard_row& r) {
    return os << "{" << r.series << " | " << r.side << " | " << r.value << " | " << r.detail << "}";
}

namespace {

// The notes of what the commands give for these texts.
std::optional<result_notes> divider(std::string_view uin, std::string_view uout,
                                    std::string_view r1, std::string_view separator) {
    return divider_notes(divider_command(uin, uout, r1, separator), separator);
}
std::optional<result_notes> combined(std::optional<combination> chosen, std::string_view p1,
                                     std::string_view p2, std::string_view separator) {
    return combination_notes(combination_command(p1, p2, chosen, separator), chosen, separator);
}

using rows = std::vector<standard_row>;

TEST(divider_notes, nearest_e24_with_the_voltage_it_really_gives) {
    const auto n = divider("12", "5", "1000", ",");
    ASSERT_TRUE(n);
    // 714,29 Ω: E24 680 Ω gives 12·680/1680 = 4,857 V.
    EXPECT_EQ(n->line, "E24: 680 Ω → 4,857 V");
    EXPECT_EQ(n->with_unit, "714,285714285714 Ω");
    EXPECT_EQ(n->table, (rows{{"E24", "niżej", "680 Ω", "Uout 4,857 V (-2,9 %)"},
                              {"E24", "wyżej", "750 Ω", "Uout 5,143 V (+2,9 %)"},
                              {"E96", "niżej", "698 Ω", "Uout 4,933 V (-1,3 %)"},
                              {"E96", "wyżej", "715 Ω", "Uout 5,003 V (+0,1 %)"}}));
}

TEST(divider_notes, say_what_the_voltages_were_rounded_to) {
    const auto n = divider("12,4", "4,5", "100", ",");
    ASSERT_TRUE(n);
    // Computed for 12 V and 4 V: R2 = 50 Ω.
    EXPECT_EQ(n->line, "E24: 51 Ω → 4,053 V\ndla Uin 12 V, Uout 4 V");
    EXPECT_EQ(n->table[2], (standard_row{"E96", "niżej", "49,9 Ω", "Uout 3,995 V (-0,1 %)"}));
}

TEST(divider_notes, a_result_in_the_series_is_one_row) {
    const auto n = divider("10", "5", "100", ",");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->line, "E24: 100 Ω → 5 V");
    EXPECT_EQ(n->table, (rows{{"E24", "dokładnie", "100 Ω", "Uout 5 V (0 %)"},
                              {"E96", "dokładnie", "100 Ω", "Uout 5 V (0 %)"}}));
}

TEST(divider_notes, none_without_a_result) {
    EXPECT_FALSE(divider("5", "5", "100", ","));
    EXPECT_FALSE(divider("abc", "5", "100", ","));
}

TEST(combination_notes, exact_value_when_whole_units_changed_it) {
    const auto caps = combined(combination_at(0, 1), "1", "1", ",");
    ASSERT_TRUE(caps);
    EXPECT_EQ(caps->line, "dokładnie 0,5 μF");
    EXPECT_EQ(caps->with_unit, "0 μF (dokładnie 0,5 μF)");
    EXPECT_EQ(caps->table[0], (standard_row{"E6", "niżej", "0,47 μF", "-6,0 %"}));
    const auto thirds = combined(combination_at(1, 0), "1", "2", ",");
    ASSERT_TRUE(thirds);
    EXPECT_EQ(thirds->line, "około 0,666667 mH");
}

TEST(combination_notes, nearest_standard_value_when_the_result_is_exact) {
    const auto r = combined(combination_at(1, 2), "10", "15", ",");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->line, "E24: 6,2 Ω (+3,3 %)");
    EXPECT_EQ(r->with_unit, "6 Ω");
    EXPECT_EQ(r->table, (rows{{"E24", "niżej", "5,6 Ω", "-6,7 %"},
                              {"E24", "wyżej", "6,2 Ω", "+3,3 %"},
                              {"E96", "niżej", "5,9 Ω", "-1,7 %"},
                              {"E96", "wyżej", "6,04 Ω", "+0,7 %"}}));
    EXPECT_FALSE(combined(std::nullopt, "10", "15", ","));
    EXPECT_FALSE(combined(combination_at(1, 2), "-10", "15", ","));
}

} // namespace
} // namespace kwarvex::ui
