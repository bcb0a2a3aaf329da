#include "numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <system_error>

namespace kwarvex {
namespace {

constexpr int significant_digits = 15;

// U+00A0 and U+202F are the no-break spaces a locale may put around or inside numbers.
constexpr std::array<std::string_view, 4> blanks{" ", "\t", "\u00A0", "\u202F"};

std::string_view trim_blanks(std::string_view s) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view b : blanks) {
            if (s.starts_with(b)) {
                s.remove_prefix(b.size());
                trimmed = true;
            }
            if (s.ends_with(b)) {
                s.remove_suffix(b.size());
                trimmed = true;
            }
        }
    }
    return s;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view take_digits(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && is_digit(s[n])) {
        ++n;
    }
    std::string_view digits = s.substr(0, n);
    s.remove_prefix(n);
    return digits;
}

// Any magnitude of more than ten digits is far outside every width we read.
constexpr std::size_t max_int_digits = 10;

struct rounded_number {
    bool negative = false;
    bool had_fraction = false;              // a non-zero digit after the separator was rounded away
    std::optional<std::uint64_t> magnitude; // empty: too large for any width
    std::optional<rational> exact;          // as typed; empty past 18 significant digits
};

// The digits int_digits.frac_digits as an exact fraction in lowest terms, where its terms
// fit 64 bits.
std::optional<rational> exact_of(std::string_view int_digits, std::string_view frac_digits,
                                 bool negative) {
    int_digits.remove_prefix(std::min(int_digits.find_first_not_of('0'), int_digits.size()));
    frac_digits = frac_digits.substr(0, frac_digits.find_last_not_of('0') + 1);
    if (int_digits.size() + frac_digits.size() > 18) {
        return std::nullopt;
    }
    std::int64_t num = 0;
    for (const std::string_view part : {int_digits, frac_digits}) {
        for (const char c : part) {
            num = num * 10 + (c - '0');
        }
    }
    std::int64_t den = 1;
    for (std::size_t i = 0; i < frac_digits.size(); ++i) {
        den *= 10;
    }
    const std::int64_t common = num == 0 ? den : std::gcd(num, den);
    return rational{(negative ? -num : num) / common, den / common};
}

// A number as written: its digits before and after the separator (or code letter), and
// how far a prefix moves the decimal place.
struct written_number {
    bool negative = false;
    std::string_view int_digits;
    std::string_view frac_digits;
    int shift = 0;
};

// 12,5 | 4,7k | 4,7 kΩ | 4k7 | 470R | 4u7 | 1 H, each with an optional sign and blanks around.
// A prefix or code letter must be one the unit accepts; a symbol, the unit's own. A bare
// number is in the box's unit; a prefix or a symbol makes it relative to the SI unit.
std::optional<written_number> read_written(std::string_view text, std::string_view separator,
                                           unit u) {
    std::string_view s = trim_blanks(text);
    written_number n;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        n.negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::string_view int_digits = take_digits(s);
    std::string_view frac_digits;
    const unit_rules& rules = rules_of(u);
    int shift = 0;
    if (const prefix* code = prefix_at(s, u)) {
        // 4k7, 4u7, 4k: the letter stands in the decimal place, or ends the number.
        s.remove_prefix(code->text.size());
        frac_digits = take_digits(s);
        shift = code->exponent - rules.box_exponent;
    } else if (rules.rkm_r && s.starts_with('R')) {
        s.remove_prefix(1); // 0R5, R47, 470R
        frac_digits = take_digits(s);
    } else {
        if (!separator.empty() && s.starts_with(separator)) {
            s.remove_prefix(separator.size());
            frac_digits = take_digits(s);
        }
        s = trim_blanks(s); // 4,7 kΩ
        if (const prefix* p = prefix_at(s, u)) {
            s.remove_prefix(p->text.size());
            shift = p->exponent - rules.box_exponent;
        } else if (!symbol_at(s, u).empty()) {
            shift = -rules.box_exponent;
        }
    }
    s.remove_prefix(symbol_at(s, u).size());
    if (!s.empty() || (int_digits.empty() && frac_digits.empty())) {
        return std::nullopt;
    }
    n.int_digits = int_digits;
    n.frac_digits = frac_digits;
    n.shift = shift;
    return n;
}

std::optional<rounded_number> read_rounded(std::string_view text, std::string_view separator,
                                           unit u) {
    const auto w = read_written(text, separator, u);
    if (!w) {
        return std::nullopt;
    }
    rounded_number n;
    n.negative = w->negative;
    std::string_view int_digits = w->int_digits;
    std::string_view frac_digits = w->frac_digits;
    std::string moved; // a prefix's digits, split anew at the moved decimal place
    if (w->shift != 0) {
        const std::string all = std::string(int_digits) + std::string(frac_digits);
        const int point = static_cast<int>(int_digits.size()) + w->shift;
        const auto size = static_cast<int>(all.size());
        if (point <= 0) {
            moved.assign(static_cast<std::size_t>(-point), '0').append(all);
        } else {
            moved = all;
            moved.append(static_cast<std::size_t>(std::max(0, point - size)), '0');
        }
        const auto at = static_cast<std::size_t>(std::max(0, point));
        int_digits = std::string_view(moved).substr(0, at);
        frac_digits = std::string_view(moved).substr(at);
    }
    n.exact = exact_of(int_digits, frac_digits, n.negative);
    std::string_view significant(int_digits);
    significant.remove_prefix(std::min(significant.find_first_not_of('0'), significant.size()));
    if (significant.size() > max_int_digits) {
        return n;
    }
    std::uint64_t m = 0;
    for (char c : significant) {
        m = m * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Ties to even, decided on the exact digits rather than on a binary approximation.
    n.had_fraction = frac_digits.find_first_not_of('0') != std::string_view::npos;
    if (!frac_digits.empty()) {
        const char first = frac_digits.front();
        const bool more = frac_digits.find_first_not_of('0', 1) != std::string_view::npos;
        if (first > '5' || (first == '5' && (more || m % 2 == 1))) {
            ++m;
        }
    }
    n.magnitude = m;
    return n;
}

template <class T>
checked<T> parse_whole(std::string_view text, std::string_view separator, unit u) {
    const auto n = read_rounded(text, separator, u);
    if (!n) {
        return checked<T>::fail(failure_reason::not_a_number);
    }
    if (!n->magnitude) {
        return checked<T>::fail(failure_reason::out_of_range);
    }
    const auto magnitude = static_cast<std::int64_t>(*n->magnitude);
    const std::int64_t value = n->negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        return checked<T>::fail(failure_reason::out_of_range);
    }
    checked<T> read = checked<T>::of(static_cast<T>(value));
    read.rounded = n->had_fraction;
    read.typed = n->exact;
    return read;
}
} // namespace

checked<std::int16_t> parse_int16(std::string_view text, std::string_view separator, unit u) {
    return parse_whole<std::int16_t>(text, separator, u);
}

checked<std::int32_t> parse_int32(std::string_view text, std::string_view separator, unit u) {
    return parse_whole<std::int32_t>(text, separator, u);
}

checked<rational> parse_exact(std::string_view text, std::string_view separator, unit u) {
    const auto n = read_rounded(text, separator, u);
    if (!n) {
        return checked<rational>::fail(failure_reason::not_a_number);
    }
    if (!n->exact) {
        return checked<rational>::fail(failure_reason::out_of_range);
    }
    checked<rational> read = checked<rational>::of(*n->exact);
    read.typed = n->exact;
    return read;
}

std::string format_int(std::int64_t n) {
    return std::to_string(n);
}

std::string format_real(double x, std::string_view separator) {
    if (x == 0) {
        return std::string(zero_text);
    }
    if (!std::isfinite(x)) {
        return std::isnan(x) ? "NaN" : (x < 0 ? "-Inf" : "Inf");
    }
    return lay_out(round_real(x, significant_digits), separator);
}

std::string format_fraction(std::int64_t numerator, std::int64_t denominator, int digits_kept,
                            std::string_view separator) {
    if (denominator == 0) {
        return format_real(static_cast<double>(numerator) / 0.0, separator);
    }
    return lay_out(round_fraction(numerator, denominator, digits_kept), separator);
}

std::string format_quotient(std::int32_t numerator, std::int32_t denominator,
                            std::string_view separator) {
    return format_fraction(numerator, denominator, significant_digits, separator);
}

} // namespace kwarvex
