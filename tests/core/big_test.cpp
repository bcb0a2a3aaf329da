// The fixed-width whole numbers every exact comparison rests on, against GMP.

#include "core/big.hpp"

#include <compare>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace kwarvex {
namespace {

template <std::size_t limbs>
mpz_class mpz_of(const basic_big<limbs>& v) {
    mpz_class out = 0;
    for (std::size_t i = limbs; i-- > 0;) {
        out = out * 4294967296UL + v.limb(i);
    }
    return out;
}

// A number of `n` limbs: all ones, a lone top bit, or random, as carries are tested.
template <std::size_t limbs>
basic_big<limbs> of_limbs(std::size_t n, int pattern, std::mt19937_64& random) {
    basic_big<limbs> v = 0;
    for (std::size_t i = n; i-- > 0;) {
        const std::uint64_t limb = pattern == 0   ? 0xFFFFFFFFu
                                   : pattern == 1 ? (i + 1 == n ? 0x80000000u : 0u)
                                                  : random() & 0xFFFFFFFFu;
        v = v.times(std::uint64_t{1} << 32).plus(basic_big<limbs>(limb));
    }
    return v;
}

template <std::size_t limbs>
void products_match_gmp() {
    std::mt19937_64 random(limbs);
    for (std::size_t n = 0; n <= limbs; ++n) {
        for (std::size_t m = 0; n + m <= limbs; ++m) {
            for (int pattern = 0; pattern < 6; ++pattern) {
                const auto a = of_limbs<limbs>(n, pattern % 3, random);
                const auto b = of_limbs<limbs>(m, pattern / 2, random);
                ASSERT_EQ(mpz_of(a.times(b)), mpz_of(a) * mpz_of(b)) << n << " × " << m;
                const std::uint64_t k = random();
                if (n + 2 <= limbs) {
                    ASSERT_EQ(mpz_of(a.times(k)), mpz_of(a) * mpz_class(std::to_string(k)));
                }
                // n + m limbs at most: the sum fits too.
                ASSERT_EQ(mpz_of(a.plus(b)), mpz_of(a) + mpz_of(b));
                ASSERT_EQ(mpz_of(a.distance(b)), abs(mpz_of(a) - mpz_of(b)));
                const int order = cmp(mpz_of(a), mpz_of(b));
                ASSERT_EQ(a <=> b, order < 0    ? std::strong_ordering::less
                                   : order == 0 ? std::strong_ordering::equal
                                                : std::strong_ordering::greater);
            }
        }
    }
}

// Every width of operands whose product fits, the carries at their longest included.
TEST(big, products_sums_and_distances_match_gmp) {
    products_match_gmp<8>();
    products_match_gmp<16>();
}

} // namespace
} // namespace kwarvex
