#include "core/part_sets.hpp"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kwarvex {
namespace {

constexpr auto R = element_kind::resistors;
constexpr auto C = element_kind::capacitors;

part_sets two_sets() {
    part_sets s;
    // Tolerances are in tenths of a percent, so 10 is written as 1 % and 100 as 10 %.
    s.sets.push_back({"Szuflada", R, 10, {{100, 2}, {470, 3}, {100, 4}}, {}});
    s.sets.push_back({"Montaż – podstawowe", C, 100, {{100, 5}, {220, 6}}, {}});
    return s;
}

TEST(part_sets, a_written_file_reads_back_the_same) {
    const part_sets s = two_sets();
    const std::string text = write_sets(s);
    EXPECT_EQ(text, "# Kwarvex: moje części\n"
                    "\n[Szuflada]\nrodzaj: rezystory\ntolerancja: 1 %\n100R\n4k7\n10k\n"
                    "\n[Montaż – podstawowe]\nrodzaj: kondensatory\ntolerancja: 10 %\n100n\n2u2\n");
    const sets_reading back = read_sets(text);
    EXPECT_TRUE(back.problems.empty());
    // Asserted, because the loop below indexes both sets.
    ASSERT_EQ(back.sets.sets.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.sets.sets[i].name, s.sets[i].name);
        EXPECT_EQ(back.sets.sets[i].kind, s.sets[i].kind);
        EXPECT_EQ(back.sets.sets[i].tolerance_tenths, s.sets[i].tolerance_tenths);
        EXPECT_EQ(back.sets.sets[i].values, s.sets[i].values);
    }
    EXPECT_EQ(write_sets(back.sets), text);
}

// Sets as the window takes them: names pasted with line breaks, tabs, NULs, blanks and
// letters of other scripts, made readable (a name left empty or with a bracket is refused
// there), and values as the box reads them. Each saved set reads back as it was.
TEST(part_sets, what_the_window_accepts_reads_back_the_same) {
    const std::vector<std::string> pieces = {"Rezystory",
                                             " ",
                                             "0603",
                                             "\n",
                                             "\r\n",
                                             "\t",
                                             std::string(1, '\0'),
                                             "[",
                                             "]",
                                             "#",
                                             "żółć",
                                             ":",
                                             "tolerancja: 1",
                                             "\x7f",
                                             "\xff\xfe",
                                             "=",
                                             ";",
                                             "rodzaj: cewki",
                                             "\v"};
    const std::vector<std::string> codes = {"4k7", "10k", "100R", "2u2", "100n", "1M",
                                            "47p", "0R1", "10m",  "1H",  "33u"};
    std::mt19937 random(47);
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[random() % from.size()];
    };
    for (int round = 0; round < 400; ++round) {
        part_sets s;
        for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) {
            std::string typed;
            for (int k = 1 + static_cast<int>(random() % 5); k > 0; --k) {
                typed += pick(pieces);
            }
            const std::string name = readable_name(typed);
            const bool taken = std::any_of(s.sets.begin(), s.sets.end(),
                                           [&](const part_set& p) { return p.name == name; });
            if (name.empty() || name.find_first_of("[]") != std::string::npos || taken) {
                continue;
            }
            const auto kind = static_cast<element_kind>(random() % 3);
            std::string box;
            for (int k = static_cast<int>(random() % 6); k > 0; --k) {
                box += pick(codes) + (random() % 2 ? "\n" : "; ");
            }
            s.sets.push_back({name,
                              kind,
                              1 + static_cast<int>(random() % 500),
                              read_values(box, kind).values,
                              {}});
        }
        const sets_reading back = read_sets(write_sets(s));
        EXPECT_TRUE(back.problems.empty()) << write_sets(s);
        ASSERT_EQ(back.sets.sets.size(), s.sets.size()) << write_sets(s);
        for (std::size_t i = 0; i < s.sets.size(); ++i) {
            EXPECT_EQ(back.sets.sets[i].name, s.sets[i].name);
            EXPECT_EQ(back.sets.sets[i].kind, s.sets[i].kind);
            EXPECT_EQ(back.sets.sets[i].tolerance_tenths, s.sets[i].tolerance_tenths);
            EXPECT_EQ(back.sets.sets[i].values, s.sets[i].values);
        }
    }
}

// A hand-edited file: a byte-order mark, Windows line ends, values several a line and a
// unit apart, repeats, comments; and every kind of line that does not read. The lines that
// read are taken, the others named by number, and a save writes each of them back.
TEST(part_sets, a_damaged_file_loads_what_reads_and_keeps_the_rest) {
    const std::string text = "\xEF\xBB\xBF"
                             "4k7\r\n"                           // 1: before any set
                             "[Szuflada]\r\n"                    // 2
                             "# moje\r\n"                        // 3
                             "rodzaj = rezystory\r\n"            // 4
                             "tolerancja: 0,5%\r\n"              // 5
                             "10k; 22k 4,7 kΩ\r\n"               // 6
                             "4k7\r\n"                           // 7: a repeat
                             "10 zł\r\n"                         // 8
                             "100nF\r\n"                         // 9
                             "tolerancja: 70 %\r\n"              // 10
                             "rodzaj: oporniki\r\n"              // 11
                             "[ ]\r\n"                           // 12
                             "[Cewki]\n"                         // 13
                             "rodzaj: cewki\n"                   // 14
                             "33u 2u2H\n"                        // 15
                             + std::string("4u7\0reszta\n", 11); // 16: not 4u7 alone
    const sets_reading r = read_sets(text);
    ASSERT_EQ(r.sets.sets.size(), 2U);
    const part_set& drawer = r.sets.sets[0];
    EXPECT_EQ(drawer.tolerance_tenths, 5);
    EXPECT_EQ(drawer.values, (std::vector<standard_value>{{470, 3}, {100, 4}, {220, 4}}));
    EXPECT_EQ(r.sets.sets[1].values, (std::vector<standard_value>{{220, 3}, {330, 4}}));
    std::vector<std::pair<int, line_fault>> named;
    for (const line_problem& p : r.problems) {
        named.emplace_back(p.line, p.fault);
    }
    EXPECT_EQ(named, (std::vector<std::pair<int, line_fault>>{{1, line_fault::no_set},
                                                              {8, line_fault::bad_value},
                                                              {9, line_fault::other_kind},
                                                              {10, line_fault::bad_tolerance},
                                                              {11, line_fault::bad_kind},
                                                              {12, line_fault::bad_name},
                                                              {16, line_fault::bad_value}}));
    const std::string saved = write_sets(r.sets);
    for (const char* kept :
         {"4k7", "# moje", "10 zł", "100nF", "tolerancja: 70 %", "rodzaj: oporniki", "[ ]"}) {
        EXPECT_NE(saved.find(std::string(kept) + '\n'), std::string::npos) << kept;
    }
    EXPECT_NE(saved.find(std::string("\n4u7\0reszta\n", 12)), std::string::npos);
    // Read again, the same lines fail and are kept again: nothing is lost by saving twice.
    const sets_reading again = read_sets(saved);
    EXPECT_EQ(again.problems.size(), r.problems.size());
    EXPECT_EQ(write_sets(again.sets), saved);
}

// The user's own regulators live in the same file, a section each: written and read back
// the same, beside the sets; a line of theirs that does not read is named and kept, and a
// "rodzaj: stabilizator" inside a set with values is that set's bad kind, not a regulator.
TEST(part_sets, own_regulators_are_kept_beside_the_sets) {
    part_sets s = two_sets();
    s.regulators.push_back({"Mój 317", "1,25", "1,2–1,3", "50", "100", "5m", true, {}});
    s.regulators.push_back({"FB 0,8 V", "0,8", "1", "0", "0", "100μ", false, {}});
    const std::string text = write_sets(s);
    EXPECT_NE(text.find("\n[Mój 317]\nrodzaj: stabilizator\nvref: 1,25\nrozrzut: 1,2–1,3\n"
                        "prąd: 50\nprąd maks.: 100\nobciążenie: 5m\nna: R1\n"),
              std::string::npos)
        << text;
    const sets_reading back = read_sets(text);
    EXPECT_TRUE(back.problems.empty());
    EXPECT_EQ(back.sets.sets.size(), 2U);
    EXPECT_EQ(back.sets.regulators, s.regulators);
    EXPECT_EQ(write_sets(back.sets), text);

    const std::string damaged = "[Mój]\nrodzaj: stabilizator\n# z noty\nvref: 1,25\n"
                                "napięcie: 5\nna: R3\n"
                                "[Szuflada]\n4k7\nrodzaj: stabilizator\n";
    const sets_reading r = read_sets(damaged);
    ASSERT_EQ(r.sets.regulators.size(), 1U);
    EXPECT_EQ(r.sets.regulators[0].vref, "1,25");
    ASSERT_EQ(r.sets.sets.size(), 1U);
    std::vector<std::pair<int, line_fault>> named;
    for (const line_problem& p : r.problems) {
        named.emplace_back(p.line, p.fault);
    }
    EXPECT_EQ(named, (std::vector<std::pair<int, line_fault>>{{5, line_fault::bad_setting},
                                                              {6, line_fault::bad_setting},
                                                              {9, line_fault::bad_kind}}));
    const std::string saved = write_sets(r.sets);
    for (const char* kept : {"# z noty", "napięcie: 5", "na: R3", "rodzaj: stabilizator"}) {
        EXPECT_NE(saved.find(std::string(kept) + '\n'), std::string::npos) << kept;
    }
    EXPECT_EQ(write_sets(read_sets(saved).sets), saved);
}

// A name that is not UTF-8 is shown with a mark for each byte that is not, and what is
// UTF-8 as it is; overlong forms, surrogates and cut sequences are not UTF-8.
TEST(part_sets, a_name_not_in_utf8_is_shown_with_replacement_marks) {
    const std::string mark = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"Szuflada żółć 𝄞", "Szuflada żółć 𝄞"},
        {"Rezystory \xB3"
         "adne",
         "Rezystory " + mark + "adne"},                  // code page 1250's "ł"
        {"\xC0\xAF", mark + mark},                       // an overlong "/"
        {"\xED\xA0\x80", mark + mark + mark},            // a surrogate
        {"a\xC5", "a" + mark},                           // cut short
        {"\xF4\x90\x80\x80", mark + mark + mark + mark}, // past U+10FFFF
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(shown_name(name), shown) << name;
    }
}

TEST(part_sets, the_box_reads_values_a_line_or_several) {
    const values_reading r = read_values("4k7\n\n10k;22k  4,7 kΩ\n1 Farad\n100n\n", R);
    EXPECT_EQ(r.values, (std::vector<standard_value>{{470, 3}, {100, 4}, {220, 4}}));
    ASSERT_EQ(r.problems.size(), 2U);
    EXPECT_EQ(r.problems[0].line, 4);
    EXPECT_EQ(r.problems[0].fault, line_fault::bad_value);
    EXPECT_EQ(r.problems[1].line, 5);
    // One value a line, ascending and without the repeat, however the input was spaced.
    EXPECT_EQ(write_values(r.values, R), "4k7\n10k\n22k\n");
}

} // namespace
} // namespace kwarvex
