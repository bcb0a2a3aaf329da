/*
 * Does arithmetic on whole numbers of unbounded size and, on top of it, finds the sign of sums
 * holding roots and π without floating point. sign_of is the centre: at each precision it takes an
 * interval per term from term_bounds, which draws on root_at and pi_at, and adds the intervals up.
 * nearer_to turns a comparison of two distances into such signs. Lower bounds are rounded down and
 * upper ones up, so a sign of +1 or −1 is proven. The arithmetic counts on the top limb never
 * being 0, so results that could gain one are trimmed before they are returned.
 */
#include "core/exact_real.hpp"

#include <algorithm>
#include <compare>
#include <map>

namespace kwarvex::exact {

natural::natural(std::uint64_t v) {
    // Stops once v is used up, so no zero limb is stored: 0 leaves the vector empty, 2^32 gives
    // {0, 1}.
    while (v != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(v));
        v >>= 32;
    }
}

natural natural::power_of_two(std::size_t n) {
    return natural(1).shifted_left(n);
}

// Restores the one form each number has. is_zero, bits, the comparison by length and the defaulted
// == all go wrong on a zero top limb.
void natural::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

std::size_t natural::bits() const {
    if (limbs_.empty()) {
        return 0;
    }
    std::size_t n = 32 * (limbs_.size() - 1);
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) {
        ++n;
    }
    return n;
}

std::strong_ordering operator<=>(const natural& a, const natural& b) {
    // With no zero top limbs, the longer number is the larger; only equal lengths need the limbs
    // read, from the top down.
    if (a.limbs_.size() != b.limbs_.size()) {
        return a.limbs_.size() <=> b.limbs_.size();
    }
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) {
            return a.limbs_[i] <=> b.limbs_[i];
        }
    }
    return std::strong_ordering::equal;
}

natural operator+(const natural& a, const natural& b) {
    natural r;
    const std::size_t n = std::max(a.limbs_.size(), b.limbs_.size());
    // One limb more than the longer operand holds the last carry; trim drops it when it stays 0.
    r.limbs_.resize(n + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        carry += std::uint64_t{i < a.limbs_.size() ? a.limbs_[i] : 0u} +
                 (i < b.limbs_.size() ? b.limbs_[i] : 0u);
        r.limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    r.limbs_[n] = static_cast<std::uint32_t>(carry);
    r.trim();
    return r;
}

natural operator-(const natural& a, const natural& b) {
    natural r = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < r.limbs_.size(); ++i) {
        std::int64_t d = std::int64_t{r.limbs_[i]} - borrow -
                         (i < b.limbs_.size() ? std::int64_t{b.limbs_[i]} : 0);
        // A negative d borrows 2^32 from the next limb: 0 − 1 stores 2^32 − 1 and passes on a
        // borrow of 1. A borrow left after the top limb would be lost, hence the need for a ≥ b.
        borrow = d < 0 ? 1 : 0;
        r.limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
    }
    r.trim();
    return r;
}

natural operator*(const natural& a, const natural& b) {
    if (a.is_zero() || b.is_zero()) {
        return {};
    }
    natural r;
    r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // (2^32 − 1)² + 2 · (2^32 − 1) is 2^64 − 1: no step overflows.
            carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + r.limbs_[i + j];
            r.limbs_[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        // Row i is the first to reach this limb, so the carry is stored rather than added.
        r.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    r.trim();
    return r;
}

natural natural::shifted_left(std::size_t n) const {
    if (is_zero()) {
        return {};
    }
    natural r;
    const std::size_t whole = n / 32, part = n % 32;
    r.limbs_.assign(whole, 0);
    std::uint32_t carry = 0;
    for (const std::uint32_t l : limbs_) {
        // A shift by 32 is undefined for a 32-bit limb, so a whole-limb shift is handled apart.
        // For n = 35, one zero limb goes in below and each limb moves up 3 bits, taking the top 3
        // bits of the one beneath.
        r.limbs_.push_back(part == 0 ? l : (l << part) | carry);
        carry = part == 0 ? 0 : l >> (32 - part);
    }
    r.limbs_.push_back(carry);
    r.trim();
    return r;
}

natural natural::shifted_right(std::size_t n) const {
    const std::size_t whole = n / 32, part = n % 32;
    if (whole >= limbs_.size()) {
        return {};
    }
    natural r;
    for (std::size_t i = whole; i < limbs_.size(); ++i) {
        // Two neighbouring limbs in 64 bits let part = 0 go through the same shift as the others.
        // Bits pushed out are dropped, so the result is the floor of the value over 2^n.
        const std::uint64_t pair =
            limbs_[i] | (i + 1 < limbs_.size() ? std::uint64_t{limbs_[i + 1]} << 32 : 0);
        r.limbs_.push_back(static_cast<std::uint32_t>(pair >> part));
    }
    r.trim();
    return r;
}

std::pair<natural, natural> natural::divided(const natural& a, const natural& b) {
    // Besides being quick, this guarantees a ≥ b to divided_long, whose count of quotient limbs
    // would otherwise wrap below 0.
    if (a < b) {
        return {natural{}, a};
    }
    return b.limbs_.size() == 1 ? divided_by_limb(a, b.limbs_[0]) : divided_long(a, b);
}

std::pair<natural, natural> natural::divided_by_limb(const natural& a, std::uint32_t b) {
    // A limb at a time, as most divisions here are: by k, k² and 2n + 1.
    natural q;
    q.limbs_.resize(a.limbs_.size());
    std::uint64_t rest = 0;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        // rest is below b before each step, so the quotient of the 64-bit value by b fits one
        // limb.
        rest = (rest << 32) | a.limbs_[i];
        q.limbs_[i] = static_cast<std::uint32_t>(rest / b);
        rest %= b;
    }
    q.trim();
    return {q, natural(rest)};
}

std::pair<natural, natural> natural::divided_long(const natural& a, const natural& b) {
    // Knuth's algorithm D, a limb at a time: the divisor normalised so that its top limb
    // has its high bit set, each quotient limb estimated from the top two limbs and mended.
    const std::size_t n = b.limbs_.size(), m = a.limbs_.size() - n;
    int shift = 0;
    for (std::uint32_t top = b.limbs_.back(); (top & 0x80000000u) == 0; top <<= 1) {
        ++shift;
    }
    // Scaling both numbers by the same power of two leaves the quotient as it is and scales only
    // the remainder, which is shifted back at the end.
    const natural v = b.shifted_left(static_cast<std::size_t>(shift));
    natural u = a.shifted_left(static_cast<std::size_t>(shift));
    // The shift trims its result, while the loop reads u[j + n] from j = m down, so the extra top
    // limb must exist even when it is 0.
    u.limbs_.resize(a.limbs_.size() + 1, 0);
    natural q;
    q.limbs_.assign(m + 1, 0);
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t top = (std::uint64_t{u.limbs_[j + n]} << 32) | u.limbs_[j + n - 1];
        std::uint64_t qhat = top / v.limbs_[n - 1];
        std::uint64_t rhat = top % v.limbs_[n - 1];
        // The estimate is never too small. Checking it against the divisor's second limb lowers it
        // until it is right or one too many. Once rhat reaches 2^32 the check can no longer fail,
        // and rhat << 32 would overflow.
        while (qhat >= base ||
               (n >= 2 && qhat * v.limbs_[n - 2] > ((rhat << 32) | u.limbs_[j + n - 2]))) {
            --qhat;
            rhat += v.limbs_[n - 1];
            if (rhat >= base) {
                break;
            }
        }
        // u[j..j+n] −= qhat · v
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t p = qhat * v.limbs_[i] + carry;
            carry = p >> 32;
            const std::int64_t t =
                std::int64_t{u.limbs_[i + j]} - borrow - static_cast<std::int64_t>(p & 0xFFFFFFFFu);
            u.limbs_[i + j] = static_cast<std::uint32_t>(t);
            borrow = t < 0 ? 1 : 0;
        }
        const std::int64_t t =
            std::int64_t{u.limbs_[j + n]} - borrow - static_cast<std::int64_t>(carry);
        u.limbs_[j + n] = static_cast<std::uint32_t>(t);
        if (t < 0) {
            // qhat was one too many: add v back.
            --qhat;
            std::uint64_t c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                c += std::uint64_t{u.limbs_[i + j]} + v.limbs_[i];
                u.limbs_[i + j] = static_cast<std::uint32_t>(c);
                c >>= 32;
            }
            // The carry out of this limb is dropped on purpose: it cancels the borrow that made t
            // negative.
            u.limbs_[j + n] = static_cast<std::uint32_t>(u.limbs_[j + n] + c);
        }
        q.limbs_[j] = static_cast<std::uint32_t>(qhat);
    }
    q.trim();
    u.trim();
    return {q, u.shifted_right(static_cast<std::size_t>(shift))};
}

natural natural::root() const {
    if (is_zero()) {
        return {};
    }
    // Newton's step from above converges down to the floor of the root.
    natural x = power_of_two((bits() + 1) / 2 + 1);
    for (;;) {
        const natural y = (x + divided(*this, x).first).shifted_right(1);
        if (y >= x) {
            return x;
        }
        x = y;
    }
}

std::string natural::decimal() const {
    if (is_zero()) {
        return "0";
    }
    std::string out;
    natural n = *this;
    const natural ten(10);
    while (!n.is_zero()) {
        auto [q, r] = divided(n, ten);
        // A remainder of 0 has no limbs, so limbs_[0] may be read only when it is not 0. Digits
        // come out last first and are reversed below.
        out.push_back(static_cast<char>('0' + (r.is_zero() ? 0 : r.limbs_[0])));
        n = std::move(q);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

namespace {

// A signed whole number: a natural and its sign, 0 never negative.
struct integer {
    bool negative = false;
    natural magnitude;
};

integer plus(const integer& a, const integer& b) {
    if (a.negative == b.negative) {
        return {a.negative, a.magnitude + b.magnitude};
    }
    if (a.magnitude >= b.magnitude) {
        natural m = a.magnitude - b.magnitude;
        // Equal magnitudes of opposite sign come here and give 0, whose sign must be cleared:
        // sign_of reads a negative flag as strictly below 0.
        return {a.negative && !m.is_zero(), std::move(m)};
    }
    return {b.negative, b.magnitude - a.magnitude};
}

natural ceiling_of(const natural& a, const natural& b) {
    auto [q, r] = natural::divided(a, b);
    return r.is_zero() ? q : q + natural(1);
}

// The bounds of a positive real over 2^bits: lower ≤ x · 2^bits ≤ upper.
struct bounds {
    natural lower, upper;
};

bounds product(const bounds& x, const bounds& y, std::size_t bits) {
    // The product of two values over 2^bits is over 2^(2·bits); dividing once by 2^bits brings it
    // back, down for the lower bound and up for the upper.
    return {(x.lower * y.lower).shifted_right(bits),
            ceiling_of(x.upper * y.upper, natural::power_of_two(bits))};
}

// atan(1/k) · 2^bits, each truncation bounded: the value and its most error, in units.
std::pair<natural, natural> arctangent_of_inverse(std::uint32_t k, std::size_t bits) {
    const natural k2 = natural(std::uint64_t{k} * k);
    natural power = natural::divided(natural::power_of_two(bits), natural(k)).first;
    // A natural has no sign, so the series' added and subtracted terms are summed apart and
    // subtracted once at the end. For k = 5 and 10 bits the terms are 204 and 2: the value is 202
    // with an error of 6, around the true 202.1.
    natural plus_sum, minus_sum;
    std::size_t terms = 0;
    // power is the floor of 2^bits / k^(2n + 1) and reaches 0 only for k above 1, which ends the
    // loop.
    for (std::uint64_t n = 0; !power.is_zero(); ++n, ++terms) {
        const natural term = natural::divided(power, natural(2 * n + 1)).first;
        (n % 2 == 0 ? plus_sum : minus_sum) = (n % 2 == 0 ? plus_sum : minus_sum) + term;
        power = natural::divided(power, k2).first;
    }
    // Each term is off by less than 2 (two truncations), and the tail past the last is
    // below 1.
    return {plus_sum - minus_sum, natural(2 * terms + 2)};
}

// Made once a precision and a thread: a search asks for the same few again and again.
bounds pi_at(std::size_t bits) {
    // Each thread has its own map, so no lock is needed; entries stay until the thread ends.
    thread_local std::map<std::size_t, bounds> made;
    const auto found = made.find(bits);
    if (found != made.end()) {
        return found->second;
    }
    auto [lo, hi] = pi_bounds(bits);
    return made.emplace(bits, bounds{std::move(lo), std::move(hi)}).first->second;
}

bounds root_at(const rational_big& a, std::size_t bits) {
    // √a · 2^bits is √(a · 4^bits), hence the doubled shift. Flooring the quotient first does not
    // change the floor of its root. For a = 2 and 4 bits: 512, root 22, so the bounds are 22 and
    // 23 around 22.6.
    const natural scaled = natural::divided(a.num.shifted_left(2 * bits), a.den).first;
    natural r = scaled.root();
    natural r1 = r + natural(1);
    return {std::move(r), std::move(r1)};
}

// The term's bounds over 2^bits, as signed whole numbers.
std::pair<integer, integer> term_bounds(const real_term& t, std::size_t bits) {
    // Starts as exactly 1, so a term with neither root nor π is rounded only by its coefficient's
    // division.
    bounds x{natural::power_of_two(bits), natural::power_of_two(bits)};
    if (t.root) {
        x = root_at(*t.root, bits);
    }
    if (t.pi_power > 0) {
        const bounds pi = pi_at(bits);
        for (int i = 0; i < t.pi_power; ++i) {
            x = product(x, pi, bits);
        }
    }
    const rational_big& c = t.coefficient;
    natural lower = natural::divided(c.num * x.lower, c.den).first;
    natural upper = ceiling_of(c.num * x.upper, c.den);
    if (!c.negative || c.num.is_zero()) {
        return {{false, std::move(lower)}, {false, std::move(upper)}};
    }
    // A negative coefficient swaps the bounds: magnitudes 11 to 12 become −12 to −11. A lower
    // magnitude of 0 must not carry the sign.
    return {{true, std::move(upper)}, {!lower.is_zero(), std::move(lower)}};
}

} // namespace

std::pair<natural, natural> pi_bounds(std::size_t bits) {
    // The error adds up over the series' terms. Computed with 32 bits more, it shrinks to a small
    // part of one unit once they are shifted away, at the precisions sign_of uses by default.
    constexpr std::size_t guard = 32;
    // π = 16 atan(1/5) − 4 atan(1/239)
    const auto [a, ea] = arctangent_of_inverse(5, bits + guard);
    const auto [b, eb] = arctangent_of_inverse(239, bits + guard);
    const natural value = a * natural(16) - b * natural(4);
    const natural error = ea * natural(16) + eb * natural(4);
    return {(value - error).shifted_right(guard),
            (value + error).shifted_right(guard) + natural(1)};
}

std::optional<int> sign_of(std::span<const real_term> sum, std::size_t most_bits) {
    // An all-zero sum, or an empty one, has bounds that hold 0 at any precision, so it is answered
    // before the loop.
    if (std::all_of(sum.begin(), sum.end(),
                    [](const real_term& t) { return t.coefficient.num.is_zero(); })) {
        return 0;
    }
    // Few bits settle sums far from 0; only near ties pay for more, at 128, 256 and so on up to
    // most_bits.
    for (std::size_t bits = 64; bits <= most_bits; bits *= 2) {
        integer lower, upper;
        for (const real_term& t : sum) {
            const auto [lo, hi] = term_bounds(t, bits);
            lower = plus(lower, lo);
            upper = plus(upper, hi);
        }
        if (!lower.negative && !lower.magnitude.is_zero()) {
            return 1;
        }
        // The flag alone is enough, as 0 is never negative here.
        if (upper.negative) {
            return -1;
        }
    }
    return std::nullopt;
}

namespace {

// Two non-negative rationals, exactly.
std::strong_ordering compared(const rational_big& a, const rational_big& b) {
    // Cross-multiplying keeps the order because denominators are positive: 2/3 against 3/4 is 8
    // against 9. The sign flags are not read.
    return a.num * b.den <=> b.num * a.den;
}

real_term term_of(const weighed& w) {
    return w.root ? real_term{{false, natural(1), natural(1)}, w.value, 0}
                  : real_term{w.value, std::nullopt, 0};
}

// Which side of c·π the value lies on: never on it.
int side_of(const weighed& w, const rational_big& c) {
    // The sum is the value − c·π, so +1 means above and −1 below. A sign left undecided comes back
    // as 0.
    const std::vector<real_term> difference{term_of(w), {{true, c.num, c.den}, std::nullopt, 1}};
    return sign_of(difference).value_or(0);
}

} // namespace

std::strong_ordering nearer_to(const weighed& a, const weighed& b, const rational_big& c) {
    // Settles equal values before any bounds of π are made.
    if (a.root == b.root && compared(a.value, b.value) == std::strong_ordering::equal) {
        return std::strong_ordering::equal;
    }
    const int sa = side_of(a, c), sb = side_of(b, c);
    // Both are rationals or both are roots, and roots keep the order of what is under them, so the
    // stored values can be compared without π.
    if (sa == sb && a.root == b.root) {
        // Both above c·π: the smaller is nearer; both below: the larger.
        const std::strong_ordering values = compared(a.value, b.value);
        return sa > 0 ? values : 0 <=> values;
    }
    // |a − cπ| − |b − cπ| = sa·a − sb·b + (sb − sa)·cπ
    const auto signed_term = [](const weighed& w, bool negative) {
        real_term t = term_of(w);
        t.coefficient.negative = negative;
        return t;
    };
    const int pi_times = sb - sa;
    // With a = 3, b = 22/7 and c = 1, sa is −1 and sb is +1, so the sum is −3 − 22/7 + 2π, about
    // 0.14: positive, so b is nearer. With both on one side the π term has coefficient 0 and drops
    // out.
    const std::vector<real_term> difference{
        signed_term(a, sa < 0),
        signed_term(b, sb > 0),
        {{pi_times < 0,
          c.num * natural(static_cast<std::uint64_t>(pi_times < 0 ? -pi_times : pi_times)), c.den},
         std::nullopt,
         1}};
    const int sign = sign_of(difference).value_or(0);
    return sign <=> 0;
}

} // namespace kwarvex::exact
