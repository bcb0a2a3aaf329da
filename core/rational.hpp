#pragma once
// Exact quantities as fractions of whole numbers. A `rational` has 64-bit terms, each
// operation checked and reduced, none where a term would pass 64 bits: what the user typed
// and what the reports say. The searches' fractions have unsigned or wider terms whose
// bits they bound themselves, and are neither checked nor reduced.

#include <cstdint>
#include <numeric>
#include <optional>
#include <type_traits>

namespace kwarvex {

// An exact quantity num / den, den positive.
template <class T>
struct fraction {
    T num;
    T den;
    bool operator==(const fraction&) const = default;
};

using rational = fraction<std::int64_t>;

template <class T>
constexpr fraction<T> whole(T n) {
    return {n, 1};
}

// On unsigned terms, sums and reciprocals as they come, for the one formula that joins
// parts (joined.hpp); the caller bounds the bits.
template <class T>
requires(!std::is_signed_v<T>) constexpr fraction<T> operator+(const fraction<T>& a,
                                                               const fraction<T>& b) {
    return {a.num * b.den + b.num * a.den, a.den * b.den};
}
template <class T>
requires(!std::is_signed_v<T>) constexpr fraction<T> reciprocal(const fraction<T>& a) {
    return {a.den, a.num};
}

// For what is shown to a few digits.
constexpr long double approximate(rational r) {
    return static_cast<long double>(r.num) / static_cast<long double>(r.den);
}

namespace exact {

// num / den in lowest terms, den made positive; none for a zero den or past 64 bits.
constexpr std::optional<rational> reduced(std::int64_t num, std::int64_t den) {
    if (den == 0 || num == INT64_MIN || den == INT64_MIN) {
        return std::nullopt;
    }
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t common = num == 0 ? den : std::gcd(num, den);
    return rational{num / common, den / common};
}

constexpr std::optional<rational> times(std::optional<rational> a, std::optional<rational> b) {
    if (!a || !b) {
        return std::nullopt;
    }
    // Reduced across first, so that terms pass 64 bits only where the product's do.
    const std::int64_t g1 = a->num == 0 ? 1 : std::gcd(a->num, b->den);
    const std::int64_t g2 = b->num == 0 ? 1 : std::gcd(b->num, a->den);
    std::int64_t n = 0, d = 0;
    if (__builtin_mul_overflow(a->num / g1, b->num / g2, &n) ||
        __builtin_mul_overflow(a->den / g2, b->den / g1, &d)) {
        return std::nullopt;
    }
    return reduced(n, d);
}

constexpr std::optional<rational> plus(std::optional<rational> a, std::optional<rational> b) {
    std::int64_t left = 0, right = 0, n = 0, d = 0;
    if (!a || !b || __builtin_mul_overflow(a->num, b->den, &left) ||
        __builtin_mul_overflow(b->num, a->den, &right) || __builtin_add_overflow(left, right, &n) ||
        __builtin_mul_overflow(a->den, b->den, &d)) {
        return std::nullopt;
    }
    return reduced(n, d);
}

constexpr std::optional<rational> minus(std::optional<rational> a, std::optional<rational> b) {
    if (!b || b->num == INT64_MIN) {
        return std::nullopt;
    }
    return plus(a, rational{-b->num, b->den});
}

constexpr std::optional<rational> over(std::optional<rational> a, std::optional<rational> b) {
    if (!b || b->num == 0) {
        return std::nullopt;
    }
    return times(a, reduced(b->den, b->num));
}

} // namespace exact

// Checked, so that the one formula joins the user's values too: none past 64 bits.
constexpr std::optional<rational> operator+(std::optional<rational> a, std::optional<rational> b) {
    return exact::plus(a, b);
}
constexpr std::optional<rational> reciprocal(std::optional<rational> a) {
    return exact::over(rational{1, 1}, a);
}

} // namespace kwarvex
