#include "core/part_import.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kwarvex {
namespace {

std::string fixture(const std::string& name) {
    // Binary mode leaves line ends and encoding as they are in the file, so that import_parts
    // meets them itself. A file that cannot be opened gives an empty string, and the row then
    // fails on its values.
    std::ifstream in(std::string(KWARVEX_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Parts of rows skipped for their kind, by family: resistors, capacitors, inductors,
// chips, transistors, diodes, connectors, others.
using by_family = std::array<int, part_family_count>;

struct import_case {
    const char* file;
    element_kind set_kind;
    bool set_is_empty;
    element_kind kind;
    std::vector<standard_value> values;
    int read, skipped;
    std::vector<std::string> first_skipped;
    by_family other_kinds;
    bool kind_taken = false; // by an empty set, from the rows that name one
};

class importing : public testing::TestWithParam<import_case> {};

TEST_P(importing, reads_the_values_column_and_says_what_it_skipped) {
    const import_case& c = GetParam();
    const imported_parts got = import_parts(fixture(c.file), c.set_kind, c.set_is_empty);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.kind_taken, c.kind_taken);
    EXPECT_EQ(got.other_kinds, c.other_kinds);
    EXPECT_EQ(got.values, c.values);
    EXPECT_EQ(got.lines_read, c.read);
    EXPECT_EQ(got.lines_skipped, c.skipped);
    EXPECT_EQ(got.first_skipped, c.first_skipped);
}

INSTANTIATE_TEST_SUITE_P(
    fixtures, importing,
    testing::Values(
        // KiCad's bill of materials, resistors and capacitors mixed, into a set of
        // resistors: the capacitors (by their designators), the connector and the chip are
        // counted; the jumper's 0R does not read.
        import_case{"kicad-bom.csv",
                    element_kind::resistors,
                    false,
                    element_kind::resistors,
                    {{470, -1}, {470, 3}, {100, 4}, {187, 4}, {374, 4}, {150, 6}},
                    6,
                    1,
                    {"R6,0R,~,Resistor_SMD:R_0603_1608Metric,1,"},
                    {0, 4, 0, 1, 0, 0, 1, 0}},
        // A whole board grouped by value, into an empty set: resistors, as most rows are,
        // its bare "100" in ohms; into a set of capacitors, those.
        import_case{"kicad-grouped.csv",
                    element_kind::capacitors,
                    true,
                    element_kind::resistors,
                    {{100, 2}, {470, 3}, {100, 4}},
                    3,
                    0,
                    {},
                    {0, 3, 0, 1, 0, 0, 0, 0},
                    true},
        import_case{"kicad-grouped.csv",
                    element_kind::capacitors,
                    false,
                    element_kind::capacitors,
                    {{100, 5}, {100, 7}},
                    2,
                    0,
                    {},
                    {3, 0, 0, 1, 0, 0, 0, 0}},
        // An assembly house's basic parts, into a set of capacitors: designators in the
        // second column.
        import_case{"assembly-basic-parts.csv",
                    element_kind::capacitors,
                    false,
                    element_kind::capacitors,
                    {{220, 1}, {100, 5}, {100, 6}, {470, 6}},
                    4,
                    0,
                    {},
                    {3, 0, 0, 0, 0, 0, 0, 0}},
        // Into an empty set: capacitors, as most of its rows are.
        import_case{"assembly-basic-parts.csv",
                    element_kind::inductors,
                    true,
                    element_kind::capacitors,
                    {{220, 1}, {100, 5}, {100, 6}, {470, 6}},
                    4,
                    0,
                    {},
                    {3, 0, 0, 0, 0, 0, 0, 0},
                    true},
        import_case{"spreadsheet-column.tsv",
                    element_kind::resistors,
                    true,
                    element_kind::resistors,
                    {{220, 3}, {470, 3}, {499, 3}, {100, 4}},
                    5,
                    0,
                    {},
                    {}},
        import_case{"list-cp1250.csv",
                    element_kind::resistors,
                    false,
                    element_kind::resistors,
                    {{470, 3}, {100, 4}, {330, 4}},
                    3,
                    0,
                    {},
                    {}}));

// Designators as boards name them, case and ranges as people write them.
TEST(importing, a_designator_names_its_family) {
    const std::vector<std::pair<std::string_view, part_family>> cases{
        {"R", part_family::resistor},   {"rn", part_family::resistor},
        {"C", part_family::capacitor},  {"FB", part_family::inductor},
        {"L", part_family::inductor},   {"U", part_family::integrated_circuit},
        {"Q", part_family::transistor}, {"LED", part_family::diode},
        {"J", part_family::connector},  {"SW", part_family::other},
        {"TP", part_family::other}};
    for (const auto& [letters, family] : cases) {
        EXPECT_EQ(family_of(letters), family) << letters;
    }
    // A column of designators is never taken for values, though "R1" reads as 0,1 Ω.
    const imported_parts got =
        import_parts("R1-R3\t10k\nR4 R5\t4k7\nC1\t100n\n", element_kind::resistors, false);
    EXPECT_EQ(got.values, (std::vector<standard_value>{{470, 3}, {100, 4}}));
    EXPECT_EQ(got.other_kinds[static_cast<std::size_t>(part_family::capacitor)], 1);
}

// Asked to stop, it ends with nothing read.
TEST(importing, a_stop_asked_ends_it_with_nothing) {
    std::stop_source stop;
    stop.request_stop();
    const imported_parts got =
        import_parts("4k7\n10k\n", element_kind::resistors, false, stop.get_token());
    EXPECT_TRUE(got.stopped);
    EXPECT_TRUE(got.values.empty());
}

TEST(importing, a_pasted_column_and_its_encodings) {
    EXPECT_EQ(import_parts("4k7\r\n10k\r\n", element_kind::resistors, false).values,
              (std::vector<standard_value>{{470, 3}, {100, 4}}));
    // UTF-16 with its mark, as a spreadsheet saves "Unicode text".
    const std::string utf16("\xFF\xFE"
                            "4\0k\0"
                            "7\0\n\0"
                            "1\0\xA9\x03\n\0",
                            14);
    EXPECT_EQ(import_parts(utf16, element_kind::capacitors, true).values,
              (std::vector<standard_value>{{100, 0}, {470, 3}}));
    EXPECT_EQ(as_utf8("\xEF\xBB\xBF"
                      "a"),
              "a");
    EXPECT_EQ(as_utf8("\xA3\xF3\xBF\xEA"), "Łóżę");
}

// A quote opened and never closed takes the rest of the file into one cell: its line is
// named, so that the summary can say why the rows after it are missing.
TEST(importing, a_quote_never_closed_is_named_by_its_line) {
    const imported_parts cut = import_parts("Ref;Value\nR1;4k7\nR2;\"10k\nR3;22k\nR4;47k\n",
                                            element_kind::resistors, false);
    EXPECT_EQ(cut.unclosed_quote, 3);
    EXPECT_EQ(cut.values, (std::vector<standard_value>{{470, 3}, {100, 4}})); // not 22k, 47k
    const imported_parts closed =
        import_parts("Ref;Value\nR1;\"4,7k\"\nR2;10k\n", element_kind::resistors, false);
    EXPECT_EQ(closed.unclosed_quote, 0);
    EXPECT_EQ(closed.values.size(), 2U);
}

} // namespace
} // namespace kwarvex
