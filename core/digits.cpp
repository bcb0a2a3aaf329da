#include "digits.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace kwarvex {
namespace {

// Writes significant digits (no trailing zeros, first digit non-zero) whose first digit
// stands at 10^exponent, choosing plain or exponent form as %.15G does.
std::string lay_out(bool negative, std::string_view digits, int exponent,
                    std::string_view separator) {
    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits.front();
        if (digits.size() > 1) {
            out += separator;
            out += digits.substr(1);
        }
        const int magnitude = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto int_len = static_cast<std::size_t>(exponent) + 1;
        out += digits.substr(0, int_len);
        if (digits.size() < int_len) {
            out.append(int_len - digits.size(), '0');
        } else if (digits.size() > int_len) {
            out += separator;
            out += digits.substr(int_len);
        }
    } else {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

void strip_trailing_zeros(std::string& digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
}

// d.dddddddddddddde±x of a finite, non-zero x: the rounding to 15 digits is the library's,
// on the exact value.
decimal_digits fifteen_digits(double x) {
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                         std::chars_format::scientific, 14);
    (void)ec; // 32 characters always hold 15 digits and a three-digit exponent
    const std::string_view text(buf.data(), static_cast<std::size_t>(end - buf.data()));
    const std::size_t e = text.find('e');
    decimal_digits d{x < 0, {}, 0};
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            d.digits += c;
        }
    }
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    d.exponent);
    return d;
}

std::uint64_t magnitude(std::int64_t x) {
    return x < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
}

// 10·rest = digit·v + new rest, for rest < v, without ever forming 10·rest (it may pass
// 2^64): ten additions of rest, each reduced below v as it goes.
int next_digit(std::uint64_t& rest, std::uint64_t v) {
    std::uint64_t sum = 0;
    int digit = 0;
    for (int i = 0; i < 10; ++i) {
        if (sum >= v - rest) {
            sum -= v - rest;
            ++digit;
        } else {
            sum += rest;
        }
    }
    rest = sum;
    return digit;
}

struct digit_run {
    std::string digits; // from the first non-zero one
    int exponent;       // the decimal exponent of the first
    std::uint64_t rest; // non-zero while more digits follow
};

// The digits of r / v by long division, up to one beyond those kept.
digit_run divide(std::uint64_t r, std::uint64_t v, std::size_t kept) {
    digit_run run{{}, -1, r};
    if (const std::uint64_t whole = r / v; whole > 0) {
        run.digits = std::to_string(whole);
        run.exponent = static_cast<int>(run.digits.size()) - 1;
        run.rest = r % v;
        if (run.digits.size() > kept + 1) {
            // Only whether anything past the digit rounded on is non-zero matters: a tie
            // is exactly that digit 5 with nothing after it.
            const bool more = run.digits.find_first_not_of('0', kept + 1) != std::string::npos;
            run.digits.resize(kept + 1);
            run.rest = run.rest != 0 || more ? 1 : 0;
        }
    } else {
        // The first non-zero digit of the fraction sets the exponent.
        std::uint64_t probe = run.rest;
        while (next_digit(probe, v) == 0) {
            run.rest = probe;
            --run.exponent;
        }
    }
    while (run.digits.size() <= kept && run.rest != 0) {
        run.digits += static_cast<char>('0' + next_digit(run.rest, v));
    }
    return run;
}

// Drops the digit past those kept and rounds on it, ties (nothing after it) to even.
void round_to(digit_run& run, std::size_t kept) {
    if (run.digits.size() <= kept) {
        return;
    }
    const char dropped = run.digits.back();
    run.digits.pop_back();
    const bool odd = (run.digits.back() - '0') % 2 == 1;
    if (dropped < '5' || (dropped == '5' && run.rest == 0 && !odd)) {
        return;
    }
    std::size_t i = run.digits.size();
    for (; i > 0 && run.digits[i - 1] == '9'; --i) {
        run.digits[i - 1] = '0';
    }
    if (i == 0) {
        run.digits.insert(run.digits.begin(), '1');
        ++run.exponent;
    } else {
        ++run.digits[i - 1];
    }
}

} // namespace

decimal_digits round_fraction(std::int64_t numerator, std::int64_t denominator, int digits_kept) {
    if (numerator == 0 || denominator == 0) {
        return {};
    }
    const auto kept = static_cast<std::size_t>(digits_kept);
    digit_run run = divide(magnitude(numerator), magnitude(denominator), kept);
    round_to(run, kept);
    strip_trailing_zeros(run.digits);
    return {(numerator < 0) != (denominator < 0), std::move(run.digits), run.exponent};
}

decimal_digits round_real(double x, int digits_kept) {
    if (x == 0 || !std::isfinite(x)) {
        return {};
    }
    // Fifteen digits are all a double holds; taken as exact, so that a value computed a
    // hair beside a tie (7,425 as 7,42499999…) rounds as the tie it stands for.
    const decimal_digits all = fifteen_digits(x);
    const auto kept = static_cast<std::size_t>(digits_kept);
    digit_run run{all.digits.substr(0, kept + 1), all.exponent, 0};
    if (all.digits.find_first_not_of('0', kept + 1) != std::string::npos) {
        run.rest = 1;
    }
    round_to(run, kept);
    strip_trailing_zeros(run.digits);
    return {all.negative, std::move(run.digits), run.exponent};
}

std::string lay_out(const decimal_digits& d, std::string_view separator) {
    if (d.digits.empty()) {
        return std::string(zero_text);
    }
    return lay_out(d.negative, d.digits, d.exponent, separator);
}

} // namespace kwarvex
