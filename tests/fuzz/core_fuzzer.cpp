// Feeds arbitrary bytes to both commands and checks them against references built
// differently: a regular expression for what a number is, 128-bit arithmetic for results.
//
// Input: byte 0 picks the separator and the two list indexes; the rest is up to five
// texts split at '\n': Uin, Uout, R1, first and second element.

#include "core/combination.hpp"
#include "core/divider.hpp"

#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kwarvex;
__extension__ using int128 = __int128;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool is_number(const std::string& text, std::string_view separator) {
    static const std::regex comma(
        "^(?: |\t|\xC2\xA0|\xE2\x80\xAF)*[+-]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]+)(?: "
        "|\t|\xC2\xA0|\xE2\x80\xAF)*$");
    static const std::regex point(
        "^(?: |\t|\xC2\xA0|\xE2\x80\xAF)*[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?: "
        "|\t|\xC2\xA0|\xE2\x80\xAF)*$");
    return std::regex_match(text, separator == "," ? comma : point);
}

int128 pow10(int n) {
    int128 p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

int decimal_exponent(int128 n, int128 d) { // floor(log10(n / d)) for n, d > 0
    int e = 0;
    while (n >= d * 10) {
        d *= 10;
        ++e;
    }
    while (n < d) {
        n *= 10;
        --e;
    }
    return e;
}

// The text must be n/d correctly rounded to 15 significant digits, in %.15G's layout.
void check_quotient_text(const std::string& text, std::string_view separator, int128 n, int128 d) {
    require(n > 0 && d > 0);
    std::string digits;
    int point = -1; // how many digits stand before the separator
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text.compare(i, separator.size(), separator) == 0) {
            require(point < 0);
            point = static_cast<int>(digits.size());
            i += separator.size() - 1;
        } else {
            require(text[i] >= '0' && text[i] <= '9');
            digits += text[i];
        }
    }
    if (point < 0) {
        point = static_cast<int>(digits.size());
    }
    int exponent = 0;
    const bool exponent_form = i < text.size();
    if (exponent_form) {
        const std::string e = text.substr(i + 1);
        require(e.size() >= 3 && (e[0] == '+' || e[0] == '-'));
        exponent = std::stoi(e);
        require(point == 1);
    }
    require(digits.find_first_not_of('0') != std::string::npos);
    require(point == static_cast<int>(digits.size()) || digits.back() != '0');
    // value = m * 10^(exponent + point - digits.size())
    const int scale = exponent + point - static_cast<int>(digits.size());
    int128 m = 0;
    for (char c : digits) {
        m = m * 10 + (c - '0');
    }
    const std::size_t significant =
        digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
    const int top = decimal_exponent(n, d);
    require(exponent_form == (top < -4 || top >= 15));
    require(significant <= 15);
    // |m * 10^scale - n/d| <= 10^(top-14) / 2, everything multiplied by 2 * d * 10^shift.
    const int shift = std::max({0, -scale, 14 - top});
    const int128 shown = m * d * pow10(scale + shift);
    const int128 exact = n * pow10(shift);
    const int128 error = shown > exact ? shown - exact : exact - shown;
    require(2 * error <= d * pow10(top - 14 + shift));
}

int128 nearest_even(int128 p, int128 s) { // p / s rounded to nearest, ties to even
    if (s < 0) {
        p = -p;
        s = -s;
    }
    int128 q = p / s;
    int128 best = q;
    for (int128 k = q - 1; k <= q + 1; ++k) {
        const int128 dk = p - k * s < 0 ? k * s - p : p - k * s;
        const int128 db = p - best * s < 0 ? best * s - p : p - best * s;
        if (dk < db || (dk == db && k % 2 == 0)) {
            best = k;
        }
    }
    return best;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    const std::string_view separator = (control & 1) != 0 ? "," : ".";
    const auto pol = static_cast<connection_kind>(((control >> 1) & 3) - 1);
    const auto elem = static_cast<element_kind>(((control >> 3) & 7) - 1);
    std::vector<std::string> texts(5);
    std::size_t field = 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == '\n' && field < texts.size() - 1) {
            ++field;
        } else {
            texts[field] += static_cast<char>(data[i]);
        }
    }
    std::vector<std::string> boxes;
    for (const std::string& t : texts) {
        boxes.push_back(t.empty() ? "0" : t);
    }

    const divider_outcome d = divider_command(texts[0], texts[1], texts[2], separator);
    require(d.inputs[0] == boxes[0] && d.inputs[1] == boxes[1] && d.inputs[2] == boxes[2]);
    const bool divider_numbers = is_number(boxes[0], separator) && is_number(boxes[1], separator) &&
                                 is_number(boxes[2], separator);
    if (const auto* r = std::get_if<result>(&d.out)) {
        require(divider_numbers);
        const auto uin = parse_int16(boxes[0], separator).value;
        const auto uout = parse_int16(boxes[1], separator).value;
        const auto r1 = parse_int32(boxes[2], separator).value;
        require(divider_input_ok(uin, uout, r1));
        check_quotient_text(r->text, separator, int128{uout} * r1, int128{uin} - uout);
    } else if (const auto* f = std::get_if<failure>(&d.out)) {
        require(f->reason != failure_reason::not_a_number || !divider_numbers);
    } else {
        require(std::holds_alternative<warning>(d.out));
    }

    const combination_outcome c = combination_command(texts[3], texts[4], pol, elem, separator);
    require(c.inputs[0] == boxes[3] && c.inputs[1] == boxes[4]);
    const bool combination_numbers =
        is_number(boxes[3], separator) && is_number(boxes[4], separator);
    if (const auto* r = std::get_if<result>(&c.out)) {
        require(combination_numbers);
        const int128 a = parse_int32(boxes[3], separator).value;
        const int128 b = parse_int32(boxes[4], separator).value;
        require(a > 0 && b > 0);
        const bool sum = (pol == 0 && elem != 1) || (pol == 1 && elem == 1);
        const int128 expected = sum ? a + b : nearest_even(a * b, a + b);
        require(r->text == std::to_string(static_cast<long long>(expected)));
    } else if (const auto* f = std::get_if<failure>(&c.out)) {
        require(f->reason != failure_reason::not_a_number || !combination_numbers);
    } else if (std::holds_alternative<nothing>(c.out)) {
        require(combination_numbers && (pol < 0 || pol > 1 || elem < 0 || elem > 2));
    }
    return 0;
}
