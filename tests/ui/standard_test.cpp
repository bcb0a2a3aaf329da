// What a result says beyond its box, worded once for both front-ends.
#include "core/numbers.hpp"
#include "core/units.hpp"
#include "ui/behaviour.hpp"
#include "ui/standard.hpp"

#include <gtest/gtest.h>
#include <ostream>

namespace kwarvex::ui {

std::ostream& operator<<(std::ostream& os, const standard_row& r) {
    return os << "{" << r.series << " | " << r.side << " | " << r.value << " | " << r.detail
              << " | " << r.tolerance << " | " << r.load << "}";
}

std::ostream& operator<<(std::ostream& os, const design_row& r) {
    return os << "{" << r.series << " | " << r.value << " | " << r.output << " | " << r.load
              << " | " << r.copy << "}";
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

// What a divider with R2 = n/d ohms gives and carries, worded from exact fractions:
// uout, its range with both parts at t per cent, the current and both powers.
struct exact_divider {
    std::int64_t uin, r1, n, d, t;

    std::string tolerance() const {
        // R1·(100 ± t)/100 against R2·(100 ∓ t)/100, everything times 100·d.
        const auto out = [&](std::int64_t r1_side, std::int64_t r2_side) {
            return format_fraction(uin * n * r2_side, r1 * d * r1_side + n * r2_side, 4, ",");
        };
        return out(100 + t, 100 - t) + "–" + out(100 - t, 100 + t) + " V przy ±" +
               std::to_string(t) + " %";
    }
    std::string load() const {
        const std::int64_t total = r1 * d + n; // (R1 + R2)·d
        // I = uin·d / total; P1 = I²·R1; P2 = I²·n/d.
        return "I " + format_quantity(uin * d, total, unit::ampere, 3, ",") + ", P1 " +
               format_quantity(uin * uin * d * d * r1, total * total, unit::watt, 3, ",") +
               ", P2 " + format_quantity(uin * uin * d * n, total * total, unit::watt, 3, ",");
    }
};

TEST(divider_notes, r1_typed_as_marked_gives_pairs_tolerance_and_load) {
    const auto n = divider("12", "5", "4k7", ",");
    ASSERT_TRUE(n);
    // R2 = 23500/7 Ω; E24 3,3 kΩ gives 4,95 V, 3,3 kΩ + 56 Ω gives 4,999 V.
    EXPECT_EQ(n->line, "E24: 3,3 kΩ ─ 56 Ω →\u00A04,999\u00A0V");
    EXPECT_EQ(n->with_unit, "3,35714285714286 kΩ");
    EXPECT_TRUE(n->divider);
    ASSERT_EQ(n->table.size(), 8u);
    const exact_divider single{12, 4700, 3300, 1, 5};
    EXPECT_EQ(n->table[0], (standard_row{"E24", "niżej", "3,3 kΩ", "Uout 4,95 V (-1,0 %)",
                                         single.tolerance(), single.load()}));
    EXPECT_EQ(single.load(), "I 1,5 mA, P1 10,6 mW, P2 7,42 mW"); // 7,425 mW: a tie, to even
    const exact_divider pair{12, 4700, 3356, 1, 5};
    EXPECT_EQ(n->table[2], (standard_row{"E24", "szeregowo", "3,3 kΩ ─ 56 Ω",
                                         "Uout 4,999 V (-0,02 %)", pair.tolerance(), pair.load()}));
    // 3,9 kΩ || 24 kΩ = 936000/279 Ω.
    const exact_divider parallel{12, 4700, 936000, 279, 5};
    EXPECT_EQ(n->table[3],
              (standard_row{"E24", "równolegle", "3,9 kΩ || 24 kΩ", "Uout 4,998 V (-0,04 %)",
                            parallel.tolerance(), parallel.load()}));
    const exact_divider fine{12, 4700, 3320, 1, 1};
    EXPECT_EQ(n->table[4].tolerance, fine.tolerance());
    EXPECT_EQ(n->table[4].series + " " + n->table[4].side + " " + n->table[4].value,
              "E96 niżej 3,32 kΩ");
}

TEST(divider_notes, powers_over_a_quarter_watt_are_marked) {
    const auto n = divider("24", "5", "47", ",");
    ASSERT_TRUE(n);
    const exact_divider r{24, 47, 12, 1, 5};
    EXPECT_EQ(n->table[0].load, "I 407 mA, P1 7,78 W!, P2 1,99 W!");
    EXPECT_EQ(r.load(), "I 407 mA, P1 7,78 W, P2 1,99 W");
    const auto light = divider("12", "5", "4700", ",");
    ASSERT_TRUE(light);
    for (const standard_row& row : light->table) {
        EXPECT_EQ(row.load.find('!'), std::string::npos) << row.load;
    }
}

TEST(divider_notes, say_what_the_inputs_were_rounded_to) {
    const auto n = divider("12,4", "4,5", "100", ",");
    ASSERT_TRUE(n);
    // Computed for 12 V and 4 V: R2 = 50 Ω, which 30 Ω + 20 Ω make exactly.
    // R2 at the voltages as typed, 100 · 4,5 / 7,9 Ω, comes first; the part for the whole
    // volts stays in the tooltip.
    EXPECT_EQ(n->line, "56,96 Ω przy 12,4/4,5 V\ndla Uin 12 V, Uout 4 V");
    EXPECT_EQ(n->whole,
              "E24: 30 Ω ─ 20 Ω →\u00A04\u00A0V\ndla Uin 12 V, Uout 4 V\nprzy Uin 12,4 V, Uout "
              "4,5 V: R2 = 56,96 Ω\n─ w szeregu, || równolegle");
}

// One target per table: where reading rounded, every row, its deviation and the heading
// are for the values as typed, not for the whole ones the box was computed with.
TEST(divider_notes, the_table_is_for_the_values_as_typed) {
    const auto n = divider("5", "1,8", "4k7", ",");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->heading, "R2 = 2,644 kΩ, dla Uin 5 V, Uout 1,8 V");
    // R2 = 4700 · 1,8 / 3,2 = 2643,75 Ω, between 2,4 kΩ and 2,7 kΩ.
    EXPECT_EQ(n->table[0].value, "2,4 kΩ");
    EXPECT_EQ(n->table[0].detail,
              "Uout " + format_fraction(5 * 2400, 7100, 4, ",") + " V (-6,1 %)");
    EXPECT_EQ(n->table[1].detail,
              "Uout " + format_fraction(5 * 2700, 7400, 4, ",") + " V (+1,4 %)");
    EXPECT_EQ(n->design_heading, "Dzielnik z części szeregu, dla Uin 5 V, Uout 1,8 V:");
    // The box keeps the whole volts, and its line says R2 at the voltage as typed.
    EXPECT_EQ(n->with_unit, "3,13333333333333 kΩ");
    EXPECT_EQ(n->line, "2,644 kΩ przy 1,8 V\ndla Uin 5 V, Uout 2 V");
    // R1 rounded alone: the table is for R1 as typed.
    EXPECT_EQ(divider("12", "5", "1500m", ",")->heading, "R2 = 1,071 Ω, dla R1 1,5 Ω");
    EXPECT_EQ(divider("12", "5", "1k5", ",")->heading, "R2 = 1,07142857142857 kΩ");
    const auto r1 = divider("12", "5", "4k73", ",");
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->line.find('\n'), std::string::npos); // 4730 Ω: nothing was rounded
    const auto ohms = divider("12", "5", "1500m", ",");
    ASSERT_TRUE(ohms);
    EXPECT_TRUE(ohms->line.ends_with("\ndla R1 2 Ω")) << ohms->line;
}

TEST(divider_notes, a_result_in_the_series_is_one_row_and_no_pair) {
    const auto n = divider("10", "5", "100", ",");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->line, "E24: 100 Ω →\u00A05\u00A0V");
    const exact_divider e24{10, 100, 100, 1, 5};
    const exact_divider e96{10, 100, 100, 1, 1};
    EXPECT_EQ(n->table,
              (rows{{"E24", "dokładnie", "100 Ω", "Uout 5 V (0 %)", e24.tolerance(), e24.load()},
                    {"E96", "dokładnie", "100 Ω", "Uout 5 V (0 %)", e96.tolerance(), e96.load()}}));
}

// 12 V to 3,3 V over 10 kΩ: designed at 3,3 V, not at the 3 V the box computes with, for
// a total near the 13,8 kΩ that R1 10 kΩ gives.
TEST(divider_notes, design_the_divider_from_each_series_at_the_voltages_as_typed) {
    const auto n = divider("12", "3,3", "10k", ",");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->design_heading, "Dzielnik z części szeregu, dla Uin 12 V, Uout 3,3 V:");
    // The best of each series, two parts and three (equal to the brute force in
    // tests/core/design_test.cpp); every one is scaled near the 13,8 kΩ R1 10 kΩ gives.
    ASSERT_EQ(n->design.size(), 6u);
    EXPECT_EQ(n->design[2], (design_row{"E24, 2 części", "R1 18 kΩ, R2 6,8 kΩ",
                                        "Uout 3,29 V (-0,3 %)\n3,057–3,535 V przy ±5 %",
                                        "I 484 μA\nP1 4,21 mW, P2 1,59 mW",
                                        "R1 = 18 kΩ, R2 = 6,8 kΩ: Uout 3,29 V (-0,3 %)"}));
    EXPECT_EQ(n->design[3].series, "E24, 3 części");
    EXPECT_EQ(n->design[3].value, "R1 5,1 kΩ ─ 3,6 kΩ, R2 3,3 kΩ");
    EXPECT_EQ(n->design[5].value, "R1 4,99 kΩ ─ 4,87 kΩ, R2 3,74 kΩ");
    EXPECT_EQ(n->design[4].series, "E96, 2 części");
    // Each part as it is marked, in the design button's tooltip.
    EXPECT_EQ(n->design_markings[2].text,
              "18 kΩ: SMD 183; paski: brązowy, szary, pomarańczowy, złoty\n"
              "6,8 kΩ: SMD 682; paski: niebieski, szary, czerwony, złoty");
    EXPECT_EQ(n->design_markings[4].text.substr(0, n->design_markings[4].text.find(';')),
              "13,7 kΩ: SMD 1372 lub 14C");
    // Whole volts typed: the heading has nothing to add.
    EXPECT_EQ(divider("12", "5", "10k", ",")->design_heading, "Dzielnik z części szeregu:");
}

// Where no design fits, the section says why in its heading instead of vanishing.
TEST(divider_notes, say_why_no_design_fits) {
    // R1 2147483647 Ω sets a total near 2,3 GΩ: no two parts up to 10 MΩ reach half of it.
    const auto large = divider("12", "1", "2147483647", ",");
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->design.empty());
    EXPECT_EQ(large->design_heading,
              "Dzielnik z części szeregu: brak podziału w zakresie 1 Ω – 10 MΩ dla tej skali");
    const auto digits = divider("12", "3,3333333333", "10k", ",");
    ASSERT_TRUE(digits);
    EXPECT_TRUE(digits->design.empty());
    EXPECT_EQ(digits->design_heading,
              "Dzielnik z części szeregu, dla Uin 12 V, Uout 3,3333333333 V: brak podziału: za "
              "wiele cyfr w Uin, Uout lub R1 (najwyżej 9)");
    // The table window shows the heading alone.
    const std::vector<change> texts = table_texts(*large);
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        change{ids::table::lbl_projekt, property::visible, {}, 1}),
              texts.end());
}

TEST(divider_notes, none_without_a_result) {
    EXPECT_FALSE(divider("5", "5", "100", ","));
    EXPECT_FALSE(divider("abc", "5", "100", ","));
}

// 100 nF and 220 nF in a μF box read as 0: the warning stands, and its line says why.
TEST(combination_notes, say_what_whole_units_lost) {
    const auto lost = [](std::string_view p1, std::string_view p2) {
        const std::optional<combination> caps = combination_at(0, 1);
        return below_whole_units(combination_command(p1, p2, caps, ","), caps, ",");
    };
    EXPECT_EQ(lost("100n", "220n"), "100 nF i 220 nF to mniej niż pół μF; dokładnie: 68,75 nF");
    EXPECT_EQ(lost("100n", "0"), "100 nF to mniej niż pół μF");
    EXPECT_EQ(lost("0", "10"), std::nullopt); // typed as 0: the warning says enough
    EXPECT_EQ(lost("1", "1"), std::nullopt);
}

TEST(combination_notes, exact_value_when_whole_units_changed_it) {
    const auto caps = combined(combination_at(0, 1), "1", "1", ",");
    ASSERT_TRUE(caps);
    EXPECT_EQ(caps->line, "dokładnie 500 nF");
    EXPECT_EQ(caps->with_unit, "0 μF (dokładnie 500 nF)");
    EXPECT_FALSE(caps->divider);
    // Capacitors in series: 1 μF and 1 μF make 0,5 μF, written by their wiring, never
    // with a "+" that reads as a sum; in parallel they add up.
    EXPECT_EQ(caps->table, (rows{{"E6", "niżej", "470 nF", "-6,0 %", {}, {}},
                                 {"E6", "wyżej", "680 nF", "+36,0 %", {}, {}},
                                 {"E6", "szeregowo", "1 μF ─ 1 μF", "0 %", {}, {}},
                                 {"E6", "równolegle", "33 nF || 470 nF", "+0,6 %", {}, {}},
                                 {"E12", "niżej", "470 nF", "-6,0 %", {}, {}},
                                 {"E12", "wyżej", "560 nF", "+12,0 %", {}, {}},
                                 {"E12", "szeregowo", "1 μF ─ 1 μF", "0 %", {}, {}},
                                 {"E12", "równolegle", "27 nF || 470 nF", "-0,6 %", {}, {}}}));
    const auto thirds = combined(combination_at(1, 0), "1", "2", ",");
    ASSERT_TRUE(thirds);
    EXPECT_EQ(thirds->line, "około 0,666667 mH");
}

TEST(combination_notes, nearest_standard_value_or_pair_and_the_values_used) {
    const auto r = combined(combination_at(1, 2), "10", "15", ",");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->line, "E24: 3 Ω ─ 3 Ω (0 %)");
    EXPECT_EQ(r->with_unit, "6 Ω");
    const auto near = combined(combination_at(1, 2), "47", "4k7", ",");
    ASSERT_TRUE(near);
    EXPECT_EQ(near->with_unit, "47 Ω (około 46,5347 Ω)");
    const auto caps = combined(combination_at(1, 1), "4u7", "10", ",");
    ASSERT_TRUE(caps);
    // One line under a combination: the rounded value, and the exact one of the values as
    // typed, for which the table chooses its parts; the sentence stays in the tooltip.
    EXPECT_EQ(caps->line, "dla C1 5 μF; dokładnie: 14,7 μF");
    EXPECT_EQ(caps->whole, "4,7 μF i 10 μF równolegle: 14,7 μF\ndla C1 5 μF");
    EXPECT_EQ(caps->used, "dla C1 5 μF");
    EXPECT_EQ(caps->table[3], (standard_row{"E6", "równolegle", "4,7 μF || 10 μF", "0 %", {}, {}}));
    EXPECT_EQ(caps->markings[3].text, "4,7 μF: kod 475\n10 μF: kod 106");
    // 4,7 μF and 2,2 μF in series, typed as 4u7 and 2200n: 1,499 μF, not the 1,42857 μF of
    // the 5 and 2 μF the box computes with.
    const auto series_caps = combined(combination_at(0, 1), "4u7", "2200n", ",");
    ASSERT_TRUE(series_caps);
    EXPECT_EQ(series_caps->with_unit, "1 μF (około 1,42857 μF)");
    EXPECT_EQ(series_caps->whole, "4,7 μF i 2,2 μF w szeregu: 1,499 μF\ndla C1 5 μF, C2 2 μF");
    EXPECT_EQ(series_caps->table[0], (standard_row{"E6", "niżej", "1 μF", "-33,3 %", {}, {}}));
    EXPECT_EQ(series_caps->table[1], (standard_row{"E6", "wyżej", "1,5 μF", "+0,10 %", {}, {}}));
    EXPECT_FALSE(combined(std::nullopt, "10", "15", ","));
    EXPECT_FALSE(combined(combination_at(1, 2), "-10", "15", ","));
}

} // namespace
} // namespace kwarvex::ui
