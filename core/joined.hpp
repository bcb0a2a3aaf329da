#pragma once
// Two values joined in series or in parallel: the one formula, for doubles, for exact
// fractions of any width and for the user's checked rationals.

#include "rational.hpp"

#include <concepts>
#include <cstdint>
#include <limits>

namespace kwarvex {

// As resistors and inductors join: `series` adds the values, `parallel` adds their
// reciprocals. Capacitors join the other way round; their callers swap the two.
enum class joined : std::uint8_t { series, parallel };

constexpr joined other(joined how) {
    return how == joined::series ? joined::parallel : joined::series;
}

// In parallel a·b / (a + b), which on a fraction is the reciprocal of the reciprocals' sum:
// there the reciprocal is free, so that exact terms grow no more than a sum's. In doubles
// the product is one division where the reciprocals take three, and the searches weigh
// millions. By value: a table's packed legs hold their doubles unaligned.
template <class T>
constexpr T joined_value(T a, T b, joined how) {
    if (how == joined::series) {
        return a + b;
    }
    if constexpr (std::floating_point<T>) {
        return a * b / (a + b);
    } else {
        return reciprocal(reciprocal(a) + reciprocal(b));
    }
}

// The formula's inverse: the other value that joined `how` with x gives y, y − x in series
// and x·y / (x − y) in parallel. Where none does (y ≤ x in series, x ≤ y in parallel), 0 in
// series and infinity in parallel: the end every other value lies towards, so that the
// nearest is still looked up from it.
constexpr double joined_partner(double y, double x, joined how) {
    if (how == joined::series) {
        return y > x ? y - x : 0;
    }
    return x > y ? x * y / (x - y) : std::numeric_limits<double>::infinity();
}

} // namespace kwarvex
