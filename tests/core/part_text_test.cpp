/*
 * Checks reading a part's value from text and writing it back as a short code. A table of texts
 * goes through read_part, each row giving either the value and the unit's kind to expect or the
 * reason for refusal. A second test sends values through part_code and back through read_part,
 * then pins some exact spellings. Both directions need the set's kind, since a text without a unit
 * is scaled by it.
 */
#include "core/part_text.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kwarvex {
namespace {

struct read_case {
    const char* text;
    element_kind kind;                 // the set's, where no unit says
    // Three digits and the power of ten of the first: "4k7" is {470, 3}, and "100n" among
    // capacitors is 100 000 pF, so {100, 5}. Empty where the text must be refused.
    std::optional<standard_value> got; // in the base unit: Ω, pF, nH
    // The kind the text itself names, empty if it names none: "100n" leaves it empty, "100nF"
    // gives capacitors even in a set of resistors. The letter R counts as naming resistors.
    std::optional<element_kind> written;
    // Compared only when got is empty; a refused row that leaves it out expects not_a_value.
    part_misread why = part_misread::not_a_value;
};

constexpr auto R = element_kind::resistors;
constexpr auto C = element_kind::capacitors;
constexpr auto L = element_kind::inductors;

class part_text : public testing::TestWithParam<read_case> {};

TEST_P(part_text, reads_a_part_as_it_is_written) {
    const read_case& c = GetParam();
    const part_result r = read_part(c.text, c.kind);
    if (c.got) {
        // ASSERT leaves the test here on failure, so the lines below never dereference an empty
        // reading.
        ASSERT_TRUE(r.reading) << c.text;
        EXPECT_EQ(r.reading->value, *c.got) << c.text;
        // An empty written must match too: the set's kind may not be passed off as one found in
        // the text.
        EXPECT_EQ(r.reading->kind, c.written) << c.text;
    } else {
        EXPECT_FALSE(r.reading) << c.text;
        EXPECT_EQ(r.why, c.why) << c.text;
    }
}

// Bare numbers take a unit from the set: "0,1" among capacitors is in μF, giving 100 000 pF, and
// "22" among inductors is in mH, giving 22 000 000 nH. The case of M matters: "1M5" is mega, "1
// mF" milli.
INSTANTIATE_TEST_SUITE_P(
    typed_and_from_lists, part_text,
    testing::Values(
        // as typed
        read_case{"4k7", R, standard_value{470, 3}, {}},
        read_case{"4,99k", R, standard_value{499, 3}, {}},
        read_case{"100n", C, standard_value{100, 5}, {}},
        read_case{"2u2", C, standard_value{220, 6}, {}},
        read_case{"33µH", L, standard_value{330, 4}, L},
        read_case{"33μH", R, standard_value{330, 4}, L},
        read_case{"0,1", C, standard_value{100, 5}, {}},
        read_case{"22", L, standard_value{220, 7}, {}},
        read_case{"  470 ", R, standard_value{470, 2}, {}},
        // as bills of materials and catalogues write them
        read_case{"4K7", R, standard_value{470, 3}, {}},
        read_case{"4.7k", R, standard_value{470, 3}, {}},
        read_case{"4,7 kΩ", R, standard_value{470, 3}, R},
        read_case{"4k7 1%", R, standard_value{470, 3}, {}},
        read_case{"R47", R, standard_value{470, -1}, R},
        read_case{"1M5", R, standard_value{150, 6}, {}},
        read_case{"100R", C, standard_value{100, 2}, R},
        read_case{"4R7", R, standard_value{470, 0}, R},
        read_case{"100nF", R, standard_value{100, 5}, C},
        read_case{"100nF/50V X7R", C, standard_value{100, 5}, C},
        read_case{"10uF 25V", C, standard_value{100, 7}, C},
        read_case{"2.2uH", L, standard_value{220, 3}, L},
        read_case{"10 kohm", R, standard_value{100, 4}, R},
        read_case{"1 mF", C, standard_value{100, 9}, C},
        // both ends of the range: 0,1 and 10^11 of the base unit
        read_case{"R1", R, standard_value{100, -1}, R},
        read_case{"100G", R, standard_value{100, 11}, {}},
        read_case{"100mF", C, standard_value{100, 11}, C},
        read_case{"100H", L, standard_value{100, 11}, L},
        read_case{"99,9G", R, standard_value{999, 10}, {}},
        // what is no part
        read_case{"0R", R, {}, {}, part_misread::out_of_range},
        read_case{"0", C, {}, {}, part_misread::out_of_range},
        read_case{"4,753k", R, {}, {}, part_misread::too_many_digits},
        read_case{"R475", R, {}, {}, part_misread::too_many_digits},
        read_case{"1206", R, {}, {}, part_misread::too_many_digits},
        read_case{"1234567890123456789012k", R, {}, {}, part_misread::too_many_digits},
        read_case{"R01", R, {}, {}, part_misread::out_of_range}, read_case{"10T", R, {}, {}},
        read_case{"101G", R, {}, {}, part_misread::out_of_range}, read_case{"4,7 kV", R, {}, {}},
        read_case{"25V", C, {}, {}}, read_case{"5%", R, {}, {}}, read_case{"1 Farad", C, {}, {}},
        read_case{"100 pcs", R, {}, {}}, read_case{"X7R", C, {}, {}}, read_case{"C12", C, {}, {}},
        read_case{"", R, {}, {}}, read_case{"1.2.3", R, {}, {}}, read_case{"k7", R, {}, {}}));

// The file's own writing reads back to the same value, over every decade a set may hold.
TEST(part_code, reads_back_to_the_same_value) {
    for (const element_kind k : {R, C, L}) {
        for (int e = -1; e <= 10; ++e) {
            for (const std::int16_t m : {100, 120, 470, 499, 910, 999}) {
                // Below 1 of the base unit only two digits are read: "R47" passes, "R475" is
                // too_many_digits.
                if (e == -1 && m % 10 != 0) {
                    continue;
                }
                const standard_value v{m, e};
                const std::string code = part_code(v, k);
                // Read with the same kind it was written for, as a code may carry no unit.
                const part_result back = read_part(code, k);
                ASSERT_TRUE(back.reading) << code;
                EXPECT_EQ(back.reading->value, v) << code;
                // A code may leave the unit out, as "4k7" does, but one it names must be the set's
                // own.
                EXPECT_TRUE(!back.reading->kind || back.reading->kind == k) << code;
            }
        }
    }
    // The round trip alone would also accept "4.7k" for 4700, so the spelling is fixed here.
    EXPECT_EQ(part_code({470, 3}, R), "4k7");
    EXPECT_EQ(part_code({470, -1}, R), "R47");
    EXPECT_EQ(part_code({100, 2}, R), "100R");
    EXPECT_EQ(part_code({220, 6}, C), "2u2");
    EXPECT_EQ(part_code({100, 5}, C), "100n");
    EXPECT_EQ(part_code({150, 9}, L), "1.5H");
    // The top of the range, 10^11, stands apart from the loop because there only the mantissa 100
    // is in range; "101G" is refused.
    for (const element_kind k : {R, C, L}) {
        const part_result top = read_part(part_code({100, 11}, k), k);
        ASSERT_TRUE(top.reading);
        EXPECT_EQ(top.reading->value, (standard_value{100, 11}));
    }
    // 10^11 pF is 0.1 F, written as 100 milli.
    EXPECT_EQ(part_code({100, 11}, C), "100m");
}

} // namespace
} // namespace kwarvex
