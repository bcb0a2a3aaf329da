/*
 * Turns outcomes, times and a few fixed situations into the text the windows show. message_for
 * takes an outcome: a warning is worded by warning_text, a failure by failure_text, which names
 * the box, picks a sentence by the reason and fills in the separator, example notations or allowed
 * range. Any other outcome gives no message. Nothing here keeps state, so the functions can be
 * called in any order.
 */
#include "ui/wording.hpp"

#include "kwarvex/identity.hpp"

#include <vector>

namespace kwarvex::ui {
namespace {

// The label is added only for p1, p2 and p3: p1 with "R1" gives "Pierwszy element (R1)", with an
// empty label just "Pierwszy element". The other boxes ignore it.
std::string box_name(box b, std::string_view label) {
    const auto with_label = [&](std::string name) {
        return label.empty() ? name : name.append(" (").append(label).append(")");
    };
    switch (b) {
    case box::uin:
        return "Uin";
    case box::uout:
        return "Uout";
    case box::r1:
        return "R1";
    case box::r2:
        return "R2";
    case box::p1:
        return with_label("Pierwszy element");
    case box::p2:
        return with_label("Drugi element");
    case box::p3:
        return with_label("Wynik");
    }
    return {};
}

std::string separator_name(std::string_view separator) {
    if (separator == ",") {
        return "przecinek";
    }
    if (separator == ".") {
        return "kropka";
    }
    return std::string("„").append(separator).append("”");
}

// With the ASCII minus the boxes read, so a bound copied from here reads back as a number.
std::string_view allowed_range(box b) {
    // Signed 16-bit limits for Uin and Uout, signed 32-bit for the other boxes. They are literals,
    // so nothing here follows a change of the limits elsewhere.
    return b == box::uin || b == box::uout ? "od -32768 do 32767" : "od -2147483648 do 2147483647";
}

// "a, b lub c"
std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // Of three items, i = 1 gets a comma before it and i = 2, the last, gets " lub "; a
            // single item gets neither.
            out += i + 1 == items.size() ? " lub " : ", ";
        }
        out += items[i];
    }
    return out;
}

std::string padded(int n, std::size_t width) {
    std::string digits = std::to_string(n);
    // The sizes are unsigned, so they are compared before subtracting: 2001 at width 2 would
    // otherwise wrap to a huge count. It stays "2001", while 5 becomes "05".
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace

std::string_view warning_text(warning w) {
    switch (w) {
    case warning::divider_inputs:
        return divider_warning;
    case warning::combination_values:
        return combination_warning;
    }
    return {};
}

std::string failure_text(const failure& f, std::string_view separator, std::string_view box_label) {
    const std::string name = box_name(f.where, box_label);
    switch (f.reason) {
    case failure_reason::not_a_number:
        return name +
               ": to nie jest liczba. Wpisz cyfry, ewentualnie ze znakiem, częścią "
               "ułamkową po separatorze (" +
               separator_name(separator) + ") i przedrostkiem, np. " +
               listed(notation_examples(f.in, separator)) + ".";
    case failure_reason::out_of_range:
        // The result's message sends the user to the element values, as those are what can be
        // changed, and gives no range.
        if (f.where == box::p3) {
            return name + " przekracza 2147483647. Wpisz mniejsze wartości elementów.";
        }
        return name + ": wartość poza zakresem. Dozwolone są liczby " +
               std::string(allowed_range(f.where)) + ".";
    case failure_reason::overflow:
        // The product belongs to no single box, so the box name is left out.
        return "Iloczyn Uout × R1 przekracza 2147483647. Wpisz mniejsze Uout lub R1.";
    }
    return {};
}

std::optional<message> message_for(const outcome& out, std::string_view separator,
                                   std::string_view box_label) {
    if (const auto* w = std::get_if<warning>(&out)) {
        return message{std::string(error_title), message_icon::warning,
                       std::string(warning_text(*w))};
    }
    if (const auto* f = std::get_if<failure>(&out)) {
        return message{std::string(error_title), message_icon::warning,
                       failure_text(*f, separator, box_label)};
    }
    return std::nullopt;
}

std::string clock_text(const local_time& t) {
    return padded(t.hour, 2) + ":" + padded(t.minute, 2) + ":" + padded(t.second, 2);
}

std::string date_tooltip(const local_time& t) {
    return "Dzisiaj jest " + padded(t.day, 2) + "-" + padded(t.month, 2) + "-" + padded(t.year, 4);
}

std::string mail_url() {
    // The subject is appended as it stands, so it must already be escaped for a URL.
    return "mailto:" + std::string(contact_address) + "?subject=" + identity::mail_subject;
}

message copy_failed() {
    return {std::string(error_title), message_icon::warning,
            "Nie udało się skopiować do schowka. Spróbuj jeszcze raz."};
}

message mail_failed() {
    return {std::string(error_title), message_icon::warning,
            "Nie udało się otworzyć programu pocztowego. Napisz na adres " +
                std::string(contact_address) + "."};
}

message system_info_unavailable() {
    return {"kwarv", message_icon::none, "System Information Is Unavailable At This Time"};
}

} // namespace kwarvex::ui
