/*
 * Holds the user-facing Polish texts to their exact wording, so any change to a sentence has to be
 * made here as well. A table of failures runs through one parameterised test that compares whole
 * strings, while the plain tests cover the message boxes built from an outcome, the clock and date
 * fields and the mail texts. The tests share no state, and dates and separators are passed in, so
 * nothing depends on the machine's clock or locale.
 */
#include "core/numbers.hpp"
#include "ui/wording.hpp"

#include <gtest/gtest.h>

namespace kwarvex::ui {
namespace {

struct failure_case {
    failure f;
    // Both named in words inside the message and used in its examples: "," gives 12,5 and "."
    // gives 12.5.
    std::string_view separator;
    // Put in brackets after the box's own name, as in "Pierwszy element (L1)"; when empty, the
    // brackets go too.
    std::string_view label;
    std::string text;
};

class failure_texts : public testing::TestWithParam<failure_case> {};

TEST_P(failure_texts, name_the_box_and_what_is_allowed) {
    const failure_case& c = GetParam();
    EXPECT_EQ(failure_text(c.f, c.separator, c.label), c.text);
}

// The unit is set just for not_a_number, where it picks the examples: volts suggest 1,5 kV, ohms
// 4,7 kΩ. A range failure depends on the box instead: uin has 16-bit bounds, r1 and p1 have 32-bit
// ones. p3 holds the result, so its text says the result is too large and asks for smaller
// elements.
INSTANTIATE_TEST_SUITE_P(
    cases, failure_texts,
    testing::Values(
        failure_case{{box::uin, failure_reason::not_a_number, unit::volt},
                     ",",
                     {},
                     "Uin: to nie jest liczba. Wpisz cyfry, ewentualnie ze znakiem, częścią "
                     "ułamkową po separatorze (przecinek) i przedrostkiem, np. 12,5, 500m, "
                     "1,5 kV lub 1k5."},
        failure_case{{box::r1, failure_reason::not_a_number, unit::ohm},
                     ".",
                     {},
                     "R1: to nie jest liczba. Wpisz cyfry, ewentualnie ze znakiem, częścią "
                     "ułamkową po separatorze (kropka) i przedrostkiem, np. 12.5, 4.7k, "
                     "4.7 kΩ lub 4k7."},
        failure_case{{box::uin, failure_reason::out_of_range},
                     ",",
                     {},
                     "Uin: wartość poza zakresem. Dozwolone są liczby od -32768 do 32767."},
        failure_case{{box::r1, failure_reason::out_of_range},
                     ",",
                     {},
                     "R1: wartość poza zakresem. Dozwolone są liczby od -2147483648 do "
                     "2147483647."},
        failure_case{{box::p1, failure_reason::out_of_range},
                     ",",
                     "L1",
                     "Pierwszy element (L1): wartość poza zakresem. Dozwolone są liczby od "
                     "-2147483648 do 2147483647."},
        failure_case{{box::p2, failure_reason::not_a_number, unit::microfarad},
                     ",",
                     {},
                     "Drugi element: to nie jest liczba. Wpisz cyfry, ewentualnie ze znakiem, "
                     "częścią ułamkową po separatorze (przecinek) i przedrostkiem, np. 4,7, "
                     "2200n, 4,7 μF lub 4u7."},
        failure_case{{box::p3, failure_reason::out_of_range},
                     ",",
                     "Rx",
                     "Wynik (Rx) przekracza 2147483647. Wpisz mniejsze wartości elementów."},
        failure_case{{box::r2, failure_reason::overflow},
                     ",",
                     {},
                     "Iloczyn Uout × R1 przekracza 2147483647. Wpisz mniejsze Uout lub R1."}));

// A bound copied out of a range message reads back as a number.
TEST(failure_texts, bounds_read_back_as_numbers) {
    for (const box b : {box::uin, box::r1}) {
        const std::string text = failure_text({b, failure_reason::out_of_range}, ",");
        // Skips the three characters of "od ", so that low runs to the next space: "od -32768 do"
        // yields "-32768". The lowest bound is the harder one to read back, since its magnitude is
        // one more than the highest value.
        const std::size_t from = text.find("od ") + 3;
        const std::string low = text.substr(from, text.find(' ', from) - from);
        EXPECT_TRUE(parse_int32(low, ",")) << low;
    }
}

TEST(messages, warnings_and_failures_are_error_boxes_and_results_none) {
    const auto warned = message_for(warning::divider_inputs, ",");
    // Stops the test when there is no message, because the next line dereferences it.
    ASSERT_TRUE(warned);
    EXPECT_EQ(*warned, (message{"Błąd", message_icon::warning, std::string(divider_warning)}));
    EXPECT_EQ(message_for(warning::combination_values, ",")->text, combination_warning);
    const auto failed = message_for(failure{box::uin, failure_reason::out_of_range}, ",");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->title, "Błąd");
    EXPECT_EQ(failed->icon, message_icon::warning);
    EXPECT_FALSE(message_for(result{"5"}, ","));
    EXPECT_FALSE(message_for(nothing{}, ","));
}

TEST(clock, time_and_date_in_two_digit_fields) {
    // The fields run year, month, day, hour, minute, second; hour 9 and minute 5 must gain a
    // leading zero.
    EXPECT_EQ(clock_text({2001, 1, 29, 9, 5, 30}), "09:05:30");
    EXPECT_EQ(clock_text({2026, 12, 3, 23, 59, 9}), "23:59:09");
    // The date is worded day first, the reverse of the field order.
    EXPECT_EQ(date_tooltip({2001, 1, 29, 9, 5, 30}), "Dzisiaj jest 29-01-2001");
    EXPECT_EQ(date_tooltip({2026, 12, 3, 0, 0, 0}), "Dzisiaj jest 03-12-2026");
}

TEST(about, mail_link_and_messages) {
    EXPECT_EQ(mail_url(), "mailto:kwarvex@example.org?subject=Kwarvex_v1.00PL");
    EXPECT_EQ(mail_failed().text,
              "Nie udało się otworzyć programu pocztowego. Napisz na adres kwarvex@example.org.");
    EXPECT_EQ(
        system_info_unavailable(),
        (message{"kwarv", message_icon::none, "System Information Is Unavailable At This Time"}));
}

} // namespace
} // namespace kwarvex::ui
