#include "design.hpp"

#include "big.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kwarvex {
namespace {

// A leg's value in centiohms, n / d: a part or a series pair over 1, a parallel pair a·b
// over a + b. n below 2^60, d below 2^31.
struct leg_value {
    std::uint64_t n;
    std::uint64_t d;
    double x;
};

struct found {
    design d;
    leg_value v1, v2;
    double error = 0;
    int parts = 0;
};

constexpr std::uint64_t max_term = 0xFFFFFFFFu;

bool positive(rational r) {
    return r.num > 0 && r.den > 0;
}
bool fits(rational r) {
    return static_cast<std::uint64_t>(r.num) <= max_term &&
           static_cast<std::uint64_t>(r.den) <= max_term;
}

leg_value of_part(const part& a) {
    return {a.units, 1, a.x};
}

leg_value of_pair(const part& a, const part& b, joined how) {
    const whole_fraction v = joined_fraction(a.units, b.units, how);
    return {v.num, v.den, joined_value(a.x, b.x, how)};
}

// -1, 0, 1: the order of a leg's keys after its value, for ties.
int leg_order(const leg& a, const leg& b) {
    const auto key = [](const leg& l) {
        return std::array<int, 6>{l.second ? 1 : 0,
                                  l.second && l.how == joined::parallel ? 1 : 0,
                                  l.part.exponent,
                                  l.part.mantissa,
                                  l.second ? l.second->exponent : 0,
                                  l.second ? l.second->mantissa : 0};
    };
    const auto ka = key(a), kb = key(b);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

class search {
public:
    search(e_series s, rational uin, rational uout, rational r1) {
        const auto a = static_cast<std::uint64_t>(uin.num), b = static_cast<std::uint64_t>(uin.den);
        const auto c = static_cast<std::uint64_t>(uout.num),
                   e = static_cast<std::uint64_t>(uout.den);
        // t = Uout / Uin = c·b / (a·e); S = R1·Uin / (Uin − Uout) = r·a·e / (ρ·(a·e − c·b)).
        p_ = c * b;
        q_ = a * e;
        t_ = static_cast<double>(p_) / static_cast<double>(q_);
        scale_num_ = big(static_cast<std::uint64_t>(r1.num)).times(a).times(e).times(100);
        scale_den_ = big(static_cast<std::uint64_t>(r1.den)).times(q_ - p_);
        scale_ = 100.0 * static_cast<double>(r1.num) / static_cast<double>(r1.den) / (1.0 - t_);
        for (int exponent = 0; exponent <= 6; ++exponent) {
            for (const std::int16_t m : series_values(s)) {
                add({m, exponent});
            }
        }
        add({100, 7});
    }

    divider_designs run() {
        for (const part& x : parts_) {
            two_parts(x);
        }
        for (const part& x : parts_) {
            three_parts(x, true);
            three_parts(x, false);
        }
        divider_designs out;
        if (best_[0].parts != 0) {
            out.two = best_[0].d;
        }
        if (best_[1].parts != 0 && (best_[0].parts == 0 || better(best_[1], best_[0]))) {
            out.three = best_[1].d;
        }
        return out;
    }

private:
    // In centiohms: 1 Ω is 100, 10 MΩ 10^9.
    void add(standard_value v) {
        const std::uint64_t units = static_cast<std::uint64_t>(v.mantissa) * pow10(v.exponent);
        parts_.push_back({v, units, static_cast<double>(units)});
    }

    // The leg value that gives the target ratio with the other leg `x`, kept inside the
    // window the total allows; where the ratio alone asks for more or less, the window's
    // edge comes nearest. `lower`: the wanted leg is R2, else R1.
    double wanted(double x, bool lower) const {
        const double ideal = lower ? x * t_ / (1 - t_) : x * (1 - t_) / t_;
        return std::clamp(ideal, scale_ / 2 - x, 2 * scale_ - x);
    }

    // The parts on either side of y, and one more each way for a double's doubt.
    template <class F>
    void around(double y, F&& each) const {
        const auto at = std::lower_bound(parts_.begin(), parts_.end(), y,
                                         [](const part& p, double v) { return p.x < v; });
        const auto i = static_cast<std::ptrdiff_t>(at - parts_.begin());
        for (std::ptrdiff_t k = i - 2; k <= i + 1; ++k) {
            if (k >= 0 && k < static_cast<std::ptrdiff_t>(parts_.size())) {
                each(parts_[static_cast<std::size_t>(k)]);
            }
        }
    }

    void two_parts(const part& x) {
        if (x.x >= 2 * scale_) {
            return;
        }
        around(wanted(x.x, true), [&](const part& y) {
            consider(0, {x.value, std::nullopt, joined::series}, of_part(x),
                     {y.value, std::nullopt, joined::series}, of_part(y));
        });
    }

    // One leg the part x, the other a pair near the value it wants; `pair_below`: the pair
    // is R2.
    void three_parts(const part& x, bool pair_below) {
        if (x.x >= 2 * scale_) {
            return;
        }
        const double y = wanted(x.x, pair_below);
        // Where even the best leg value the window allows is further than what is found
        // already, no pair can help.
        const double at_best = pair_below ? y / (x.x + y) : x.x / (x.x + y);
        const double floor =
            std::min(best_[0].parts ? best_[0].error : 1.0, best_[1].parts ? best_[1].error : 1.0);
        if (std::fabs(at_best - t_) > floor + 1e-12) {
            return;
        }
        for (const joined how : {joined::series, joined::parallel}) {
            pairs_near(parts_, y, how, [&](const part& a, const part& b) {
                const leg pair{b.value, a.value, how};
                const leg one{x.value, std::nullopt, joined::series};
                const leg_value v = of_pair(a, b, how);
                if (pair_below) {
                    consider(1, one, of_part(x), pair, v);
                } else {
                    consider(1, pair, v, one, of_part(x));
                }
            });
        }
    }

    void consider(int which, const leg& r1, leg_value v1, const leg& r2, leg_value v2) {
        const double error = std::fabs(v2.x / (v1.x + v2.x) - t_);
        found& best = best_[which];
        if (best.parts != 0 && error > best.error + 1e-12) {
            return;
        }
        const found f{{r1, r2}, v1, v2, error, which == 0 ? 2 : 3};
        if (!in_window(v1, v2) || (best.parts != 0 && !better(f, best))) {
            return;
        }
        best = f;
    }

    // S/2 ≤ R1′ + R2′ ≤ 2S, on whole numbers: the total is (n1·d2 + n2·d1) / (d1·d2).
    bool in_window(leg_value v1, leg_value v2) const {
        const big total = big(v1.n).times(v2.d).plus(big(v2.n).times(v1.d));
        const big legs_den = big(v1.d).times(v2.d);
        return total.times(scale_den_).times(2) >= scale_num_.times(legs_den) &&
               total.times(scale_den_) <= scale_num_.times(legs_den).times(2);
    }

    // The ratio's distance from the target, |A·q − p·B| / (B·q) with A = n2·d1 and
    // B = n1·d2 + n2·d1, compared across two designs; then the tie rule.
    bool better(const found& f, const found& g) const {
        const auto parts_of = [&](const found& h, big& numerator, big& denominator) {
            const big a = big(h.v2.n).times(h.v1.d);
            denominator = big(h.v1.n).times(h.v2.d).plus(a);
            numerator = a.times(q_).distance(denominator.times(p_));
        };
        big fn, fd, gn, gd;
        parts_of(f, fn, fd);
        parts_of(g, gn, gd);
        const big left = fn.times(gd), right = gn.times(fd);
        if (left != right) {
            return left < right;
        }
        if (f.parts != g.parts) {
            return f.parts < g.parts;
        }
        // |T − S| = |B·sd − sn·D| / (D·sd), with T = B / D.
        const auto off_scale = [&](const found& h, big& numerator, big& denominator) {
            denominator = big(h.v1.d).times(h.v2.d);
            const big total = big(h.v1.n).times(h.v2.d).plus(big(h.v2.n).times(h.v1.d));
            numerator = total.times(scale_den_).distance(scale_num_.times(denominator));
        };
        off_scale(f, fn, fd);
        off_scale(g, gn, gd);
        const big nearer_f = fn.times(gd), nearer_g = gn.times(fd);
        if (nearer_f != nearer_g) {
            return nearer_f < nearer_g;
        }
        const big r1f = big(f.v1.n).times(g.v1.d), r1g = big(g.v1.n).times(f.v1.d);
        if (r1f != r1g) {
            return r1f < r1g;
        }
        if (const int o = leg_order(f.d.r1, g.d.r1); o != 0) {
            return o < 0;
        }
        return leg_order(f.d.r2, g.d.r2) < 0;
    }

    std::uint64_t p_ = 0, q_ = 1;
    double t_ = 0, scale_ = 0;
    big scale_num_, scale_den_;
    std::vector<part> parts_;
    std::array<found, 2> best_{};
};

} // namespace

divider_designs design_divider(e_series s, rational uin, rational uout, rational r1) {
    if (!positive(uin) || !positive(uout) || !positive(r1)) {
        return {};
    }
    if (!fits(uin) || !fits(uout) || !fits(r1)) {
        return {std::nullopt, std::nullopt, no_design::too_many_digits};
    }
    // Uin above Uout, compared on whole numbers.
    if (static_cast<std::uint64_t>(uin.num) * static_cast<std::uint64_t>(uout.den) <=
        static_cast<std::uint64_t>(uout.num) * static_cast<std::uint64_t>(uin.den)) {
        return {};
    }
    divider_designs found = search(s, uin, uout, r1).run();
    if (!found.two && !found.three) {
        found.why_none = no_design::out_of_range;
    }
    return found;
}

long double approximate(const leg& l) {
    const long double a = approximate(l.part);
    return l.second ? joined_value(a, approximate(*l.second), l.how) : a;
}

std::optional<rational> exact_value(const leg& l) {
    if (!l.second) {
        return as_rational(l.part);
    }
    return exact_value(part_pair{*l.second, l.part, l.how});
}

} // namespace kwarvex
