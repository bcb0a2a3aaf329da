#pragma once
// Signs of sums of rationals times square roots of rationals and powers of π, decided
// exactly: each term is bounded by whole numbers over 2^bits, the bounds added, and the
// precision doubled until the sum's bounds leave out 0. The searches of a filter's cutoff
// and of a resonance compare distances to a target that carries π (and a root), which no
// fixed precision decides: such a sum is 0 only where it is so term by term, which the
// caller rules out first; past `most_bits` it is said undecided.

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kwarvex::exact {

// A whole number of any size, not negative: 32-bit limbs, the least first, none for 0.
class natural {
public:
    natural() = default;
    natural(std::uint64_t v); // NOLINT: a whole number is one
    static natural power_of_two(std::size_t n);

    bool is_zero() const { return limbs_.empty(); }
    std::size_t bits() const;
    friend bool operator==(const natural&, const natural&) = default;
    friend std::strong_ordering operator<=>(const natural& a, const natural& b);

    friend natural operator+(const natural& a, const natural& b);
    // a − b, for a ≥ b.
    friend natural operator-(const natural& a, const natural& b);
    friend natural operator*(const natural& a, const natural& b);
    natural shifted_left(std::size_t n) const;
    natural shifted_right(std::size_t n) const;
    // Quotient and remainder, for a divisor that is not 0.
    static std::pair<natural, natural> divided(const natural& a, const natural& b);
    // The largest whole number whose square is at most this.
    natural root() const;
    std::string decimal() const; // for tests and messages

private:
    std::vector<std::uint32_t> limbs_;
    void trim();
    static std::pair<natural, natural> divided_by_limb(const natural& a, std::uint32_t b);
    // Knuth's algorithm D, for a divisor of two limbs or more, a ≥ b.
    static std::pair<natural, natural> divided_long(const natural& a, const natural& b);
};

// num / den, den not 0; num's sign is the rational's.
struct rational_big {
    bool negative = false;
    natural num;
    natural den{1};
};

// coefficient × √(root) × π^pi_power; no root: 1.
struct real_term {
    rational_big coefficient;
    std::optional<rational_big> root; // not negative
    int pi_power = 0;                 // 0, 1 or 2
};

// −1, 0 or +1; none where the bounds still hold 0 at `most_bits`. 0 only for a sum whose
// every coefficient is 0.
std::optional<int> sign_of(std::span<const real_term> sum, std::size_t most_bits = 1 << 16);

// A value a search weighs against a target of π: a rational, or the square root of one
// (a resonance's 1/√(LC)).
struct weighed {
    rational_big value; // not negative
    bool root = false;
};

// |a − c·π| against |b − c·π|, c positive, exactly: `less` where a is nearer. Equal only
// for equal values, since c·π is no rational and no root of one.
std::strong_ordering nearer_to(const weighed& a, const weighed& b, const rational_big& c);

// π's bounds over 2^bits: floor and ceiling of π · 2^bits, proven (Machin's formula with
// every truncation bounded).
std::pair<natural, natural> pi_bounds(std::size_t bits);

} // namespace kwarvex::exact
