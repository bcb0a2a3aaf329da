// Feeds arbitrary bytes to both commands and checks every outcome against a reference
// built differently: regular expressions for what a number is in each box's unit (plain,
// prefixed, with the unit's symbol, or a code letter such as 4k7), its digits read and
// rounded in 128-bit integers, and 128-bit arithmetic for the results.
//
// Input: byte 0 picks the separator and the two list indexes; the rest is up to five
// texts split at '\n': Uin, Uout, R1, first and second element.

#include "core/combination.hpp"
#include "core/divider.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kwarvex;
__extension__ using int128 = __int128;
using list_index = int;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// What the reader must make of a text: nothing (not a number), too large for any width,
// or the value rounded to the nearest whole number, ties to even. Worked out from the
// digits a regular expression matched, in 128-bit integers.
struct reference_number {
    bool number = false;
    bool huge = false;
    int128 value = 0;
};

// The box units, written out again here: accepted prefixes, the code letter R, symbols,
// and the box's unit as a power of ten of the SI unit.
enum class box_unit { none, volt, ohm, microfarad, millihenry };

struct unit_grammar {
    const char* prefixes; // a regex alternation
    const char* symbols;  // a regex alternation, or empty
    bool r_code;
    int exponent;
};

unit_grammar grammar(box_unit u) {
    switch (u) {
    case box_unit::volt:
        return {"m|k|K", "V", false, 0};
    case box_unit::ohm:
        return {"m|k|K|M|G", "\xCE\xA9|\xE2\x84\xA6", true, 0};
    case box_unit::microfarad:
        return {"p|n|u|\xC2\xB5|\xCE\xBC|m", "F", false, -6};
    case box_unit::millihenry:
        return {"n|u|\xC2\xB5|\xCE\xBC|m", "H", false, -3};
    case box_unit::none:
        break;
    }
    return {"p|n|u|\xC2\xB5|\xCE\xBC|m|k|K|M|G", "", false, 0};
}

int prefix_exponent(const std::string& p) {
    if (p == "p") return -12;
    if (p == "n") return -9;
    if (p == "u" || p == "\xC2\xB5" || p == "\xCE\xBC") return -6;
    if (p == "m") return -3;
    if (p == "k" || p == "K") return 3;
    if (p == "M") return 6;
    if (p == "G") return 9;
    return 0; // R
}

// The two forms for a unit and separator, compiled once.
const std::regex& pattern(box_unit u, bool comma, bool code_form) {
    static std::array<std::optional<std::regex>, 20> cache;
    std::optional<std::regex>& slot =
        cache[static_cast<std::size_t>(u) * 4 + (comma ? 2 : 0) + (code_form ? 1 : 0)];
    if (!slot) {
        const unit_grammar g = grammar(u);
        const std::string blank = "(?: |\t|\xC2\xA0|\xE2\x80\xAF)*";
        const std::string sep = comma ? "," : "\\.";
        const std::string symbol =
            std::string(g.symbols).empty() ? "()" : "(" + std::string(g.symbols) + ")?";
        slot = code_form ? std::regex("^" + blank + "([+-]?)([0-9]*)(" + g.prefixes +
                                      (g.r_code ? "|R" : "") + ")([0-9]*)" + symbol + blank + "$")
                         : std::regex("^" + blank + "([+-]?)([0-9]*)(?:" + sep + "([0-9]*))?" +
                                      blank + "(" + g.prefixes + ")?" + symbol + blank + "$");
    }
    return *slot;
}

// What the reader must make of a text: nothing (not a number), too large for any width,
// or the value in the box's unit rounded to the nearest whole number, ties to even.
// Matched by regular expressions (a plain or prefixed number, or a code letter in the
// decimal place), then worked out from its digits in 128-bit integers.
reference_number reference_read(const std::string& text, std::string_view separator, box_unit u) {
    const unit_grammar g = grammar(u);
    const std::regex& plain = pattern(u, separator == ",", false);
    const std::regex& code = pattern(u, separator == ",", true);
    std::smatch m;
    reference_number n;
    std::string sign, whole, fraction;
    int shift = 0;
    if (std::regex_match(text, m, plain)) {
        sign = m[1].str();
        whole = m[2].str();
        fraction = m[3].str();
        if (m[4].matched) {
            shift = prefix_exponent(m[4].str()) - g.exponent;
        } else if (m[5].matched && m[5].length() > 0) {
            shift = -g.exponent;
        }
    } else if (std::regex_match(text, m, code)) {
        sign = m[1].str();
        whole = m[2].str();
        fraction = m[4].str();
        shift = m[3].str() == "R" ? 0 : prefix_exponent(m[3].str()) - g.exponent;
    } else {
        return n;
    }
    if (whole.empty() && fraction.empty()) {
        return n;
    }
    n.number = true;
    // Move the decimal place by the prefix.
    std::string digits = whole + fraction;
    int point = static_cast<int>(whole.size()) + shift;
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    if (point > static_cast<int>(digits.size())) {
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    }
    whole = digits.substr(0, static_cast<std::size_t>(point));
    fraction = digits.substr(static_cast<std::size_t>(point));
    const std::size_t first = whole.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "" : whole.substr(first);
    if (significant.size() > 30) {
        n.huge = true;
        return n;
    }
    for (const char c : significant) {
        n.value = n.value * 10 + (c - '0');
    }
    const int head = fraction.empty() ? 0 : fraction[0] - '0';
    const bool rest =
        fraction.size() > 1 && fraction.find_first_not_of('0', 1) != std::string::npos;
    if (head > 5 || (head == 5 && (rest || n.value % 2 != 0))) {
        ++n.value;
    }
    if (sign == "-") {
        n.value = -n.value;
    }
    return n;
}

// The failure reading `text` into [low, high] must give, if any.
std::optional<failure_reason> reference_failure(const reference_number& n, int128 low,
                                                int128 high) {
    if (!n.number) {
        return failure_reason::not_a_number;
    }
    if (n.huge || n.value < low || n.value > high) {
        return failure_reason::out_of_range;
    }
    return std::nullopt;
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

constexpr int128 int16_low = -32768, int16_high = 32767;
constexpr int128 int32_low = -2147483648LL, int32_high = 2147483647;

void require_failure(const outcome& out, box where, failure_reason reason) {
    const auto* f = std::get_if<failure>(&out);
    require(f != nullptr && f->where == where && f->reason == reason);
}

void check_divider(const std::vector<std::string>& texts, const std::vector<std::string>& boxes,
                   std::string_view separator) {
    const divider_outcome d = divider_command(texts[0], texts[1], texts[2], separator);
    require(d.inputs[0] == boxes[0] && d.inputs[1] == boxes[1] && d.inputs[2] == boxes[2]);
    const box names[] = {box::uin, box::uout, box::r1};
    int128 values[3];
    for (int i = 0; i < 3; ++i) {
        const reference_number n = reference_read(boxes[static_cast<std::size_t>(i)], separator,
                                                  i < 2 ? box_unit::volt : box_unit::ohm);
        const auto why = i < 2 ? reference_failure(n, int16_low, int16_high)
                               : reference_failure(n, int32_low, int32_high);
        if (why) {
            require_failure(d.out, names[i], *why);
            return;
        }
        values[i] = n.value;
    }
    const int128 uin = values[0], uout = values[1], r1 = values[2];
    if (!(uin > 0 && uout > 0 && r1 > 0 && uin > uout)) {
        require(d.out == outcome{warning::divider_inputs});
        return;
    }
    if (uout * r1 > int32_high) {
        require_failure(d.out, box::r2, failure_reason::overflow);
        return;
    }
    const auto* r = std::get_if<result>(&d.out);
    require(r != nullptr);
    check_quotient_text(r->text, separator, uout * r1, uin - uout);
}

// The lists' order, as the window shows them: series, parallel; L, C, R.
std::optional<combination> chosen(list_index pol, list_index elem) {
    if (pol < 0 || pol > 1 || elem < 0 || elem > 2) {
        return std::nullopt;
    }
    return all_combinations[static_cast<std::size_t>(pol * 3 + elem)];
}

void check_combination(const std::vector<std::string>& texts, const std::vector<std::string>& boxes,
                       std::string_view separator, list_index pol, list_index elem) {
    const combination_outcome c =
        combination_command(texts[3], texts[4], chosen(pol, elem), separator);
    require(c.inputs[0] == boxes[3] && c.inputs[1] == boxes[4]);
    const box names[] = {box::p1, box::p2};
    int128 values[2];
    for (int i = 0; i < 2; ++i) {
        const box_unit in = pol < 0 || pol > 1 || elem < 0 || elem > 2
                                ? box_unit::none
                                : std::array{box_unit::millihenry, box_unit::microfarad,
                                             box_unit::ohm}[static_cast<std::size_t>(elem)];
        const reference_number n = reference_read(boxes[3 + static_cast<std::size_t>(i)], separator, in);
        if (const auto why = reference_failure(n, int32_low, int32_high)) {
            require_failure(c.out, names[i], *why);
            return;
        }
        values[i] = n.value;
    }
    const int128 a = values[0], b = values[1];
    if (a <= 0 || b <= 0) {
        require(c.out == outcome{warning::combination_values});
        return;
    }
    if (pol < 0 || pol > 1 || elem < 0 || elem > 2) {
        require(std::holds_alternative<nothing>(c.out));
        return;
    }
    // Sums for L and R in series and C in parallel; a*b/(a+b) for the other three.
    const bool sum = (pol == 0) != (elem == 1);
    const int128 expected = sum ? a + b : nearest_even(a * b, a + b);
    if (expected > int32_high) {
        require_failure(c.out, box::p3, failure_reason::out_of_range);
        return;
    }
    const auto* r = std::get_if<result>(&c.out);
    require(r != nullptr && r->text == std::to_string(static_cast<long long>(expected)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    const std::string_view separator = (control & 1) != 0 ? "," : ".";
    const auto pol = static_cast<list_index>(((control >> 1) & 3) - 1);
    const auto elem = static_cast<list_index>(((control >> 3) & 7) - 1);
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
    check_divider(texts, boxes, separator);
    check_combination(texts, boxes, separator, pol, elem);
    return 0;
}
