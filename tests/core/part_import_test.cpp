#include "core/part_import.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kwarvex {
namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KWARVEX_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

struct import_case {
    const char* file;
    element_kind set_kind;
    element_kind kind;
    std::vector<standard_value> values;
    int read, skipped;
    std::vector<std::string> first_skipped;
};

class importing : public testing::TestWithParam<import_case> {};

TEST_P(importing, reads_the_values_column_and_says_what_it_skipped) {
    const import_case& c = GetParam();
    const imported_parts got = import_parts(fixture(c.file), c.set_kind);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.values, c.values);
    EXPECT_EQ(got.lines_read, c.read);
    EXPECT_EQ(got.lines_skipped, c.skipped);
    EXPECT_EQ(got.first_skipped, c.first_skipped);
}

INSTANTIATE_TEST_SUITE_P(
    fixtures, importing,
    testing::Values(
        // KiCad's bill of materials, resistors and capacitors mixed, into a set of
        // resistors: the capacitors, the connector, the jumper and the chip are skipped.
        import_case{
            "kicad-bom.csv",
            element_kind::resistors,
            element_kind::resistors,
            {{470, -1}, {470, 3}, {100, 4}, {187, 4}, {374, 4}, {150, 6}},
            6,
            5,
            {"C1,C2,C5,100n,~,Capacitor_SMD:C_0603_1608Metric,3,",
             "C3,10uF 25V,~,Capacitor_SMD:C_0805_2012Metric,1,",
             "J1,Conn_01x04,~,Connector_PinHeader_2.54mm:PinHeader_1x04_P2.54mm_Vertical,1,",
             "R6,0R,~,Resistor_SMD:R_0603_1608Metric,1,",
             "U1,LM358,~,Package_SO:SOIC-8_3.9x3.9mm_P1.27mm,1,"}},
        // An assembly house's basic parts, into a set of capacitors.
        import_case{"assembly-basic-parts.csv",
                    element_kind::capacitors,
                    element_kind::capacitors,
                    {{220, 1}, {100, 5}, {100, 6}, {470, 6}},
                    4,
                    3,
                    {"4,7 kΩ;R1;0402;C25900;Basic", "10kΩ;R2;0402;C25744;Basic",
                     "100 Ω;R3;0402;C25076;Basic"}},
        import_case{"spreadsheet-column.tsv",
                    element_kind::resistors,
                    element_kind::resistors,
                    {{220, 3}, {470, 3}, {499, 3}, {100, 4}},
                    5,
                    0,
                    {}},
        import_case{"list-cp1250.csv",
                    element_kind::resistors,
                    element_kind::resistors,
                    {{470, 3}, {100, 4}, {330, 4}},
                    3,
                    0,
                    {}}));

TEST(importing, a_pasted_column_and_its_encodings) {
    EXPECT_EQ(import_parts("4k7\r\n10k\r\n", element_kind::resistors).values,
              (std::vector<standard_value>{{470, 3}, {100, 4}}));
    // UTF-16 with its mark, as a spreadsheet saves "Unicode text".
    const std::string utf16("\xFF\xFE"
                            "4\0k\0"
                            "7\0\n\0"
                            "1\0\xA9\x03\n\0",
                            14);
    EXPECT_EQ(import_parts(utf16, element_kind::capacitors).values,
              (std::vector<standard_value>{{100, 0}, {470, 3}}));
    EXPECT_EQ(as_utf8("\xEF\xBB\xBF"
                      "a"),
              "a");
    EXPECT_EQ(as_utf8("\xA3\xF3\xBF\xEA"), "Łóżę");
}

// A quote opened and never closed takes the rest of the file into one cell: its line is
// named, so that the summary can say why the rows after it are missing.
TEST(importing, a_quote_never_closed_is_named_by_its_line) {
    const imported_parts cut =
        import_parts("Ref;Value\nR1;4k7\nR2;\"10k\nR3;22k\nR4;47k\n", element_kind::resistors);
    EXPECT_EQ(cut.unclosed_quote, 3);
    EXPECT_EQ(cut.values, (std::vector<standard_value>{{470, 3}, {100, 4}})); // not 22k, 47k
    const imported_parts closed =
        import_parts("Ref;Value\nR1;\"4,7k\"\nR2;10k\n", element_kind::resistors);
    EXPECT_EQ(closed.unclosed_quote, 0);
    EXPECT_EQ(closed.values.size(), 2U);
}

} // namespace
} // namespace kwarvex
