#pragma once
// A non-negative whole number of a fixed number of 32-bit limbs: `big` has 256 bits, enough
// to compare exact fractions built from 64-bit terms and the distances of two of them;
// `wide` has 512, for a divider with a load, whose fractions have one more factor. On every
// target (32-bit Windows has no 128-bit integer). Only what those comparisons need.

#include <array>
#include <compare>
#include <cstdint>

namespace kwarvex {

// 10^n, for n from 0 to 19.
constexpr std::uint64_t pow10(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

template <std::size_t limbs>
class basic_big {
    using big = basic_big;

public:
    constexpr basic_big() = default;
    constexpr basic_big(std::uint64_t v) // NOLINT: a whole number is a big one
        : limbs_{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)} {}
    // A narrower one, widened.
    template <std::size_t fewer>
    requires(fewer < limbs) constexpr explicit basic_big(const basic_big<fewer>& o) {
        for (std::size_t i = 0; i < fewer; ++i) {
            limbs_[i] = o.limb(i);
        }
    }
    constexpr std::uint32_t limb(std::size_t i) const { return limbs_[i]; }

    // this × k; the product must fit, as every product here does by the sizes of its terms.
    constexpr big times(std::uint64_t k) const { return times(big(k)); }
    // this × o; the product must fit. Limb by limb over the limbs in use: most terms here
    // fill a few of the sixteen.
    constexpr big times(const big& o) const {
        big r;
        const std::size_t n = used(), m = o.used();
        for (std::size_t i = 0; i < m; ++i) {
            if (o.limbs_[i] == 0) {
                continue;
            }
            // (2^32 − 1)² + 2 · (2^32 − 1) is 2^64 − 1: no step overflows.
            std::uint64_t carry = 0;
            std::size_t k = i;
            for (std::size_t j = 0; j < n && k < size; ++j, ++k) {
                carry += std::uint64_t{limbs_[j]} * o.limbs_[i] + r.limbs_[k];
                r.limbs_[k] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            for (; carry != 0 && k < size; ++k) {
                carry += r.limbs_[k];
                r.limbs_[k] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
        }
        return r;
    }
    constexpr big times_pow10(int n) const {
        big r = *this;
        for (; n > 0; n -= 19) {
            r = r.times(pow10(n < 19 ? n : 19));
        }
        return r;
    }
    constexpr big plus(const big& o) const {
        big r;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size; ++i) {
            carry += std::uint64_t{limbs_[i]} + o.limbs_[i];
            r.limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        return r;
    }
    // |this - o|
    constexpr big distance(const big& o) const {
        const big& high = *this < o ? o : *this;
        const big& low = *this < o ? *this : o;
        big r;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < size; ++i) {
            std::int64_t d = std::int64_t{high.limbs_[i]} - low.limbs_[i] - borrow;
            borrow = d < 0 ? 1 : 0;
            r.limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        return r;
    }
    // For fractions of big terms (rational.hpp), as the members above.
    constexpr big operator*(const big& o) const { return times(o); }
    constexpr big operator+(const big& o) const { return plus(o); }

    constexpr std::strong_ordering operator<=>(const big& o) const {
        for (std::size_t i = size; i-- > 0;) {
            if (limbs_[i] != o.limbs_[i]) {
                return limbs_[i] <=> o.limbs_[i];
            }
        }
        return std::strong_ordering::equal;
    }
    constexpr bool operator==(const big&) const = default;

private:
    static constexpr std::size_t size = limbs;
    std::array<std::uint32_t, size> limbs_{};

    // The limbs up to the highest that is not 0.
    constexpr std::size_t used() const {
        std::size_t n = size;
        while (n > 0 && limbs_[n - 1] == 0) {
            --n;
        }
        return n;
    }
};

using big = basic_big<8>;
using wide = basic_big<16>;

} // namespace kwarvex
