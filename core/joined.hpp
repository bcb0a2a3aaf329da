#pragma once
// Two values joined in series or in parallel: the one formula, for doubles, for exact
// fractions of any width and for the user's checked rationals.

#include "rational.hpp"

#include <concepts>
#include <cstdint>

namespace kwarvex {

// As resistors and inductors join: `series` adds the values, `parallel` adds their
// reciprocals. Capacitors join the other way round; their callers swap the two.
enum class joined : std::uint8_t { series, parallel };

constexpr joined other(joined how) {
    return how == joined::series ? joined::parallel : joined::series;
}

template <std::floating_point T>
constexpr T reciprocal(T x) {
    return 1 / x;
}

// In parallel as the reciprocal of the reciprocals' sum: on a fraction the reciprocal is
// free, so that exact terms grow no more than a sum's (a·b over a + b).
template <class T>
constexpr T joined_value(const T& a, const T& b, joined how) {
    return how == joined::series ? a + b : reciprocal(reciprocal(a) + reciprocal(b));
}

} // namespace kwarvex
