#include "core/exact_real.hpp"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace kwarvex::exact {
namespace {

mpz_class as_mpz(const natural& n) {
    return mpz_class(n.decimal());
}

natural as_natural(const mpz_class& z) {
    natural out;
    const std::string digits = z.get_str();
    for (const char c : digits) {
        out = out * natural(10) + natural(static_cast<std::uint64_t>(c - '0'));
    }
    return out;
}

rational_big as_rational(const mpq_class& q) {
    return {sgn(q) < 0, as_natural(abs(q.get_num())), as_natural(q.get_den())};
}

// π · 2^bits to within 2^-guard, from GMP's whole numbers: the oracle, by Machin's formula
// apart from the one it checks (arctan(1/k) summed in one go at a wide guard).
mpz_class pi_scaled(unsigned long bits) {
    const unsigned long guard = 64;
    const auto arctan = [&](unsigned long k) {
        mpz_class sum = 0, power = (mpz_class(1) << (bits + guard)) / k;
        const mpz_class k2 = k * k;
        for (unsigned long n = 0; power != 0; ++n) {
            sum += (n % 2 == 0 ? 1 : -1) * (power / (2 * n + 1));
            power /= k2;
        }
        return sum;
    };
    return (16 * arctan(5) - 4 * arctan(239)) >> guard;
}

// π's first continued-fraction convergents, from a 3400-bit approximation, which keeps them
// exact well past denominators of 300 digits.
std::vector<mpq_class> pi_convergents(std::size_t count) {
    const unsigned long bits = 3400;
    mpq_class x(pi_scaled(bits), mpz_class(1) << bits);
    std::vector<mpq_class> out;
    mpz_class p0 = 1, q0 = 0, p1 = 0, q1 = 1;
    while (out.size() < count) {
        const mpz_class a = x.get_num() / x.get_den();
        const mpz_class p = a * p0 + p1, q = a * q0 + q1;
        p1 = p0;
        q1 = q0;
        p0 = p;
        q0 = q;
        out.emplace_back(p, q);
        x = 1 / (x - a);
    }
    return out;
}

TEST(exact_real, whole_numbers_agree_with_gmp) {
    std::mt19937_64 random(7);
    gmp_randclass gmp(gmp_randinit_default);
    gmp.seed(7);
    // Numbers of limbs all ones, all zeros and one bit, where a quotient's estimate is most
    // often one too many; and Knuth's add-back case.
    std::vector<mpz_class> edges{mpz_class("0x7fffffff800000000000000000000000"),
                                 mpz_class("0x800000000000000000000001")};
    for (const unsigned long k : {31ul, 32ul, 33ul, 63ul, 64ul, 65ul, 96ul, 127ul, 128ul, 200ul}) {
        const mpz_class p = mpz_class(1) << k;
        edges.insert(edges.end(), {p - 1, p, p + 1, (p - 1) * (p - 1), p * (p - 1) + 1});
    }
    for (const mpz_class& a : edges) {
        for (const mpz_class& b : edges) {
            const auto [q, r] = natural::divided(as_natural(a), as_natural(b));
            EXPECT_EQ(as_mpz(q), a / b) << a.get_str(16) << " / " << b.get_str(16);
            EXPECT_EQ(as_mpz(r), a % b) << a.get_str(16) << " / " << b.get_str(16);
        }
        EXPECT_EQ(as_mpz(as_natural(a).root()), sqrt(a));
    }
    for (int i = 0; i < 2000; ++i) {
        const mpz_class a = gmp.get_z_bits(1 + static_cast<unsigned long>(random() % 700));
        const mpz_class b = gmp.get_z_bits(1 + static_cast<unsigned long>(random() % 400)) + 1;
        const natural x = as_natural(a), y = as_natural(b);
        EXPECT_EQ(as_mpz(x + y), a + b);
        EXPECT_EQ(as_mpz(x * y), a * b);
        EXPECT_EQ((x <=> y) == std::strong_ordering::less, a < b);
        if (a >= b) {
            EXPECT_EQ(as_mpz(x - y), a - b);
        }
        const auto [q, r] = natural::divided(x, y);
        EXPECT_EQ(as_mpz(q), a / b);
        EXPECT_EQ(as_mpz(r), a % b);
        EXPECT_EQ(as_mpz(x.root()), sqrt(a));
        const std::size_t shift = random() % 100;
        EXPECT_EQ(as_mpz(x.shifted_left(shift)), a << shift);
        EXPECT_EQ(as_mpz(x.shifted_right(shift)), a >> shift);
        EXPECT_EQ(x.bits(), a == 0 ? 0 : mpz_sizeinbase(a.get_mpz_t(), 2));
    }
}

TEST(exact_real, pi_lies_within_its_bounds_one_unit_apart) {
    for (const std::size_t bits : {1u, 10u, 64u, 200u, 1000u, 3000u}) {
        const auto [lo, hi] = pi_bounds(bits);
        const mpz_class oracle = pi_scaled(bits);
        EXPECT_LE(as_mpz(lo), oracle) << bits;
        EXPECT_GE(as_mpz(hi), oracle) << bits;
        EXPECT_LE(as_mpz(hi) - as_mpz(lo), 2) << bits;
    }
}

// π's convergents lie on alternate sides of it, ever nearer: up to denominators of 300
// digits, which take some 2000 bits to tell apart from π.
TEST(exact_real, decides_the_convergents_of_pi_to_300_digits) {
    const mpz_class limit("1" + std::string(300, '0'));
    int decided = 0;
    for (const mpq_class& near_pi : pi_convergents(600)) {
        if (near_pi.get_den() >= limit) {
            break;
        }
        const real_term near{as_rational(near_pi), std::nullopt, 0};
        const real_term pi{as_rational(mpq_class(-1)), std::nullopt, 1};
        const std::vector<real_term> difference{near, pi};
        EXPECT_EQ(sign_of(difference), decided % 2 == 0 ? -1 : 1) << decided;
        ++decided;
    }
    EXPECT_GT(decided, 500);
}

// √2's convergents p/q (p² − 2q² = ±1) to 300 digits, and sums of roots and of π against a
// wide GMP evaluation.
TEST(exact_real, decides_roots_and_their_sums_with_pi) {
    mpz_class p = 1, q = 1;
    while (q < mpz_class("1" + std::string(300, '0'))) {
        const int side = sgn(mpz_class(p * p - 2 * q * q)); // p/q above √2 where positive
        const std::vector<real_term> difference{
            {as_rational(mpq_class(1)), as_rational(mpq_class(2)), 0},
            {as_rational(mpq_class(-p, q)), std::nullopt, 0}};
        EXPECT_EQ(sign_of(difference), -side) << q.get_str();
        const mpz_class next_p = p + 2 * q;
        q = p + q;
        p = next_p;
    }
    const unsigned long precision = 4096;
    mpf_class pi(0, precision);
    pi = mpf_class(pi_scaled(3000), precision) / mpf_class(mpz_class(1) << 3000, precision);
    std::mt19937_64 random(11);
    const auto small = [&] {
        return mpq_class(static_cast<long>(random() % 2000) - 1000,
                         static_cast<long>(1 + random() % 999));
    };
    for (int i = 0; i < 200; ++i) {
        mpq_class a = abs(small()), b = abs(small());
        const mpq_class c = small(), d = small(), e = small();
        const int pi_power = static_cast<int>(random() % 3);
        mpf_class value(0, precision);
        mpf_class pi_term(1, precision);
        for (int k = 0; k < pi_power; ++k) {
            pi_term *= pi;
        }
        value = mpf_class(c, precision) * sqrt(mpf_class(a, precision)) +
                mpf_class(d, precision) * sqrt(mpf_class(b, precision)) +
                mpf_class(e, precision) * pi_term;
        const std::vector<real_term> sum{{as_rational(c), as_rational(a), 0},
                                         {as_rational(d), as_rational(b), 0},
                                         {as_rational(e), std::nullopt, pi_power}};
        if (abs(value) > mpf_class(1e-300, precision)) {
            EXPECT_EQ(sign_of(sum), sgn(value)) << i;
        }
    }
    EXPECT_EQ(sign_of(std::vector<real_term>{}), 0);
}

// Two values whose midpoint m is one of π's convergents, one of them the convergent before
// m, across π from it: that one is the nearer, since π lies on its side of m, by 2|m − π|,
// some 10^-300 at the last; and random values, rational or roots, against a wide GMP
// evaluation.
TEST(exact_real, tells_the_nearer_of_two_values_to_a_multiple_of_pi) {
    const std::vector<mpq_class> convergents = pi_convergents(560);
    const rational_big one = as_rational(mpq_class(1));
    for (std::size_t j = 2; j < convergents.size(); j += 37) {
        const mpq_class& m = convergents[j];
        const mpq_class a = convergents[j - 1]; // across π from m
        const mpq_class b = 2 * m - a;          // beyond m, as far from it as a
        const weighed wa{as_rational(a)}, wb{as_rational(b)};
        EXPECT_EQ(nearer_to(wa, wb, one), std::strong_ordering::less) << j;
        EXPECT_EQ(nearer_to(wb, wa, one), std::strong_ordering::greater) << j;
        EXPECT_EQ(nearer_to(wa, wa, one), std::strong_ordering::equal) << j;
    }
    const unsigned long precision = 4096;
    const mpf_class pi =
        mpf_class(pi_scaled(3000), precision) / mpf_class(mpz_class(1) << 3000, precision);
    std::mt19937_64 random(13);
    for (int i = 0; i < 300; ++i) {
        const mpq_class c(static_cast<long>(1 + random() % 50),
                          static_cast<long>(1 + random() % 50));
        const bool roots = i % 2 == 1;
        const auto value = [&]() -> mpq_class {
            const mpq_class around = roots ? mpq_class(c * c * 10) : mpq_class(c * 3);
            return abs(
                mpq_class(around + mpq_class(static_cast<long>(random() % 2001) - 1000, 997)));
        };
        const mpq_class a = value(), b = value();
        const auto distance = [&](const mpq_class& v) {
            mpf_class w(v, precision);
            if (roots) {
                w = sqrt(w);
            }
            return mpf_class(abs(w - mpf_class(c, precision) * pi), precision);
        };
        const mpf_class gap = distance(a) - distance(b);
        if (a != b && abs(gap) > mpf_class(1e-300, precision)) {
            EXPECT_EQ(nearer_to({as_rational(a), roots}, {as_rational(b), roots}, as_rational(c)),
                      sgn(gap) < 0 ? std::strong_ordering::less : std::strong_ordering::greater)
                << i;
        }
    }
}

} // namespace
} // namespace kwarvex::exact
