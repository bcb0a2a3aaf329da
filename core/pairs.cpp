#include "pairs.hpp"

#include "big.hpp"

#include <cmath>
#include <vector>

namespace kwarvex {
namespace {

constexpr int decades_around = 3;

// A series value as a whole number of the search's unit, 10^(decade - 5): at most
// 988·10^6, so sums and products of two stay far inside 64 bits.
struct part {
    standard_value value;
    std::uint64_t units;
};

struct candidate {
    std::uint64_t a = 0; // the smaller part, in units
    std::uint64_t b = 0;
    double distance = 0; // |value - x| / x, approximately
    standard_value smaller{}, larger{};
};

class search {
public:
    search(e_series s, rational x, joined how) : how_(how) {
        const int d = decade_of(x);
        // x in units, exactly: p / q.
        const int shift = 5 - d;
        p_ = shift >= 0 ? big(static_cast<std::uint64_t>(x.num)).times(pow10(shift))
                        : big(static_cast<std::uint64_t>(x.num));
        q_ = shift >= 0 ? big(static_cast<std::uint64_t>(x.den))
                        : big(static_cast<std::uint64_t>(x.den)).times(pow10(-shift));
        x_ = static_cast<double>(x.num) / static_cast<double>(x.den) * std::pow(10.0, shift);
        for (int e = d - decades_around; e <= d + decades_around; ++e) {
            for (const std::int16_t m : series_values(s)) {
                parts_.push_back(
                    {{m, e}, static_cast<std::uint64_t>(m) * pow10(e - d + decades_around)});
            }
        }
    }

    // For each part a, its partners on either side of the one that reaches x exactly:
    // x - a in series, a·x / (a - x) in parallel. That partner falls as a rises, so one
    // sweep finds them all.
    candidate run() {
        const std::size_t n = parts_.size();
        std::size_t j = n; // the first part at or above the partner wanted
        for (std::size_t i = 0; i < n; ++i) {
            const auto a = static_cast<double>(parts_[i].units);
            if (how_ == joined::parallel && a <= x_) {
                // In parallel with a part at or below x a pair stays below it; the
                // largest partner comes nearest.
                consider(parts_[i], parts_[n - 1]);
                continue;
            }
            const double wanted = how_ == joined::series ? x_ - a : a * x_ / (a - x_);
            while (j > 0 && static_cast<double>(parts_[j - 1].units) >= wanted) {
                --j;
            }
            for (std::size_t k : {j - 1, j, j + 1}) {
                if (k < n && k >= i) {
                    consider(parts_[i], parts_[k]);
                }
            }
            if (j <= i) {
                break; // the partner wanted is below a: every later pair goes further past x
            }
        }
        return best_;
    }

private:
    joined how_;
    big p_, q_;
    double x_;
    std::vector<part> parts_;
    candidate best_;
    bool any_ = false;

    double value_of(std::uint64_t a, std::uint64_t b) const {
        const auto da = static_cast<double>(a);
        const auto db = static_cast<double>(b);
        return how_ == joined::series ? da + db : da * db / (da + db);
    }

    // The exact distance as a fraction: numerator and denominator.
    struct exact_distance {
        big num;
        std::uint64_t den;
        bool below;
    };
    exact_distance exact(const candidate& c) const {
        if (how_ == joined::series) {
            const big v = q_.times(c.a + c.b);
            return {v.distance(p_), 1, v < p_};
        }
        const big v = q_.times(c.a * c.b);
        const big t = p_.times(c.a + c.b);
        return {v.distance(t), c.a + c.b, v < t};
    }

    // Whether c beats the best so far, by the rule in the header.
    bool better(const candidate& c) const {
        constexpr double certain = 1e-12; // far beyond the rounding of either distance
        if (c.distance < best_.distance - certain) {
            return true;
        }
        if (c.distance > best_.distance + certain) {
            return false;
        }
        const exact_distance x = exact(c);
        const exact_distance y = exact(best_);
        const auto order = x.num.times(y.den) <=> y.num.times(x.den);
        if (order != 0) {
            return order < 0;
        }
        const bool zero = x.num == big{};
        if (!zero && x.below != y.below) {
            return x.below;
        }
        return c.b < best_.b;
    }

    void consider(const part& a, const part& b) {
        candidate c{a.units, b.units, 0, a.value, b.value};
        if (c.b < c.a) {
            std::swap(c.a, c.b);
            std::swap(c.smaller, c.larger);
        }
        c.distance = std::fabs(value_of(c.a, c.b) - x_) / x_;
        if (!any_ || better(c)) {
            best_ = c;
            any_ = true;
        }
    }
};

} // namespace

part_pair best_pair(e_series s, rational x, joined how) {
    const candidate c = search(s, x, how).run();
    return {c.smaller, c.larger, how};
}

long double approximate(const part_pair& p) {
    const long double a = approximate(p.smaller);
    const long double b = approximate(p.larger);
    return p.how == joined::series ? a + b : a * b / (a + b);
}

} // namespace kwarvex
