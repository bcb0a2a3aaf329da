/*
 * Joins two element values in series or parallel, once as a rounded 32-bit whole number and once
 * as an exact fraction. The command parses both texts, checks their signs, then picks one of two
 * formulas according to whether the values or their reciprocals add. Each stage returns early with
 * what has been filled in so far, so the fields of the outcome depend on how far it got.
 * Intermediate arithmetic is done in 64 bits, and the narrowing to 32 comes last.
 */
#include "combination.hpp"

#include <limits>
#include <numeric>

namespace kwarvex {
namespace {

checked<std::int32_t> in_32_bits(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return checked<std::int32_t>::fail(failure_reason::out_of_range);
    }
    return checked<std::int32_t>::of(static_cast<std::int32_t>(value));
}

using formula = checked<std::int32_t> (*)(std::int32_t, std::int32_t);

formula formula_for(combination c) {
    return adds_up(c) ? sum_values : product_over_sum;
}

} // namespace

bool adds_up(combination c) {
    return as_wired(c.connection, c.element) == joined::series;
}

unit unit_of(element_kind k) {
    switch (k) {
    case element_kind::inductors:
        return unit::millihenry;
    case element_kind::capacitors:
        return unit::microfarad;
    case element_kind::resistors:
        return unit::ohm;
    }
    return unit::none;
}

unit unit_of(std::optional<combination> c) {
    return c ? unit_of(c->element) : unit::none;
}

// Positive inputs keep the sum, and so the gcd and the denominator, above zero. For 6 and 3 the
// product 18 over the sum 9 has gcd 9 and gives 2/1.
rational exact_combination(combination c, std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (adds_up(c)) {
        return {sum, 1};
    }
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t common = std::gcd(product, sum);
    return {product / common, sum / common};
}

namespace {

// a · b, or none past 64 bits.
std::optional<std::int64_t> times(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_mul_overflow(a, b, &r) ? std::nullopt : std::optional(r);
}

// An empty term passes through as no value, so callers need not test their products. Overflow is
// judged before reduction: a fraction whose lowest terms would fit still gives none if a raw
// product did not.
std::optional<rational> reduced(std::optional<std::int64_t> num, std::optional<std::int64_t> den) {
    if (!num || !den || *den == 0) {
        return std::nullopt;
    }
    const std::int64_t common = std::gcd(*num, *den);
    return rational{*num / common, *den / common};
}

} // namespace

// Traced for 1/2 and 1/3 by reciprocals: left is 3, right is 2, the sum 5, the numerators' product
// 1, hence 1/5.
std::optional<rational> exact_combination(combination c, rational a, rational b) {
    // a + b = (a.num·b.den + b.num·a.den) / (a.den·b.den); a·b / (a + b) is the product of
    // the numerators over that sum's numerator.
    const auto left = times(a.num, b.den), right = times(b.num, a.den);
    std::optional<std::int64_t> sum;
    if (std::int64_t s = 0; left && right && !__builtin_add_overflow(*left, *right, &s)) {
        sum = s;
    }
    if (adds_up(c)) {
        return reduced(sum, times(a.den, b.den));
    }
    return reduced(times(a.num, b.num), sum);
}

checked<std::int32_t> sum_values(std::int32_t a, std::int32_t b) {
    return in_32_bits(std::int64_t{a} + b);
}

checked<std::int32_t> product_over_sum(std::int32_t a, std::int32_t b) {
    // |a * b| <= 2^62 and |a + b| <= 2^32: both exact in 64 bits.
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum == 0) {
        return checked<std::int32_t>::fail(failure_reason::out_of_range);
    }
    std::int64_t quotient = product / sum; // truncated toward zero
    const std::int64_t rest = product % sum;
    const std::int64_t twice_rest = rest < 0 ? -2 * rest : 2 * rest;
    const std::int64_t divisor = sum < 0 ? -sum : sum;
    // Comparing twice the remainder with the divisor finds the half without fractions. For 3 and
    // 3, 9/6 leaves quotient 1 and rest 3, a tie; 1 is odd, so it becomes 2.
    if (twice_rest > divisor || (twice_rest == divisor && quotient % 2 != 0)) {
        // The direction comes from the operands' signs, since a quotient truncated to 0 has lost
        // its own.
        quotient += (product < 0) != (sum < 0) ? -1 : 1;
    }
    return in_32_bits(quotient);
}

combination_outcome combination_command(std::string_view p1_text, std::string_view p2_text,
                                        std::optional<combination> chosen,
                                        std::string_view separator) {
    combination_outcome o{
        {zero_if_empty(p1_text), zero_if_empty(p2_text)}, nothing{}, std::nullopt};
    const unit u = unit_of(chosen);
    // The first value is parsed first, so when both are unreadable the failure names p1.
    const auto p1 = parse_int32(o.inputs[0], separator, u);
    if (!p1) {
        o.out = failure{box::p1, *p1.failure, u};
        return o;
    }
    const auto p2 = parse_int32(o.inputs[1], separator, u);
    if (!p2) {
        o.out = failure{box::p2, *p2.failure, u};
        return o;
    }
    o.values = {p1.value, p2.value};
    o.rounded = {p1.rounded, p2.rounded};
    o.typed = {p1.typed, p2.typed};
    // Checked before the selection, so it holds even while a list has no choice.
    if (p1.value <= 0 || p2.value <= 0) {
        o.out = warning::combination_values;
        return o;
    }
    if (!chosen) {
        return o;
    }
    const auto value = formula_for(*chosen)(p1.value, p2.value);
    if (value) {
        o.out = result{format_int(value.value), {value.value, 1}};
        o.exact = exact_combination(*chosen, p1.value, p2.value);
    } else {
        // With both values positive only a sum can land here, such as 2147483647 + 1; a product
        // over the sum is smaller than either value.
        o.out = failure{box::p3, *value.failure, u};
    }
    return o;
}

} // namespace kwarvex
