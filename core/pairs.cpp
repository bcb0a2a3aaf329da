#include "pairs.hpp"

#include "big.hpp"
#include "ranking.hpp"

#include <cmath>
#include <vector>

namespace kwarvex {
namespace {

constexpr int decades_around = 3;

struct candidate {
    std::uint64_t a = 0; // the smaller part, in units
    std::uint64_t b = 0;
    double distance = 0; // |value - x| / x, approximately
    standard_value smaller{}, larger{};
};

// A part's unit is 10^(decade - 5): at most 988·10^6 of them, so sums and products of two
// stay far inside 64 bits.
class pair_search {
public:
    pair_search(e_series s, rational x, joined how) : how_(how) {
        const int d = decade_of(x);
        // x in units, exactly: p / q.
        const int shift = 5 - d;
        p_ = shift >= 0 ? big(static_cast<std::uint64_t>(x.num)).times(pow10(shift))
                        : big(static_cast<std::uint64_t>(x.num));
        q_ = shift >= 0 ? big(static_cast<std::uint64_t>(x.den))
                        : big(static_cast<std::uint64_t>(x.den)).times(pow10(-shift));
        x_ = static_cast<double>(approximate(x)) * std::pow(10.0, shift);
        for (int e = d - decades_around; e <= d + decades_around; ++e) {
            for (const std::int16_t m : series_values(s)) {
                const std::uint64_t units =
                    static_cast<std::uint64_t>(m) * pow10(e - d + decades_around);
                parts_.push_back({{m, e}, units, static_cast<double>(units)});
            }
        }
    }

    candidate run() {
        pairs_near(parts_, x_, how_, [&](const part& a, const part& b) { consider(a, b); });
        return best_.best().empty() ? candidate{} : best_.last();
    }

private:
    joined how_;
    big p_, q_;
    double x_;
    std::vector<part> parts_;
    static constexpr double certain = 1e-12; // far beyond the rounding of either distance

    // |n/d − p/q| = |q·n − p·d| / (q·d), over q, and whether the pair lies below x.
    std::pair<exact_distance<big, std::uint64_t>, bool> exact(const candidate& c) const {
        const auto v = joined_value(whole(c.a), whole(c.b), how_);
        const big shown = q_.times(v.num);
        const big target = p_.times(v.den);
        return {{shown.distance(target), v.den}, shown < target};
    }

    // Whether x comes before y, by the rule in the header.
    bool before(const candidate& x, const candidate& y) const {
        if (x.distance < y.distance - certain) {
            return true;
        }
        if (x.distance > y.distance + certain) {
            return false;
        }
        const auto [dx, below_x] = exact(x);
        const auto [dy, below_y] = exact(y);
        if (const auto o = dx <=> dy; o != 0) {
            return o < 0;
        }
        if (!dx.zero() && below_x != below_y) {
            return below_x;
        }
        return x.b < y.b;
    }

    struct rule {
        const pair_search* search;
        bool operator()(const candidate& x, const candidate& y) const {
            return search->before(x, y);
        }
    };
    ranked_list<candidate, rule> best_{1, rule{this}};

    void consider(const part& a, const part& b) {
        const double distance = std::fabs(joined_value(a.x, b.x, how_) - x_) / x_;
        // Most pairs are surely further than the best: passed over before one is made.
        if (best_.full() && distance > best_.last().distance + certain) {
            return;
        }
        best_.offer({a.units, b.units, distance, a.value, b.value});
    }
};

} // namespace

network best_pair(e_series s, rational x, joined how) {
    const candidate c = pair_search(s, x, how).run();
    return pair(c.larger, c.smaller, how);
}

} // namespace kwarvex
