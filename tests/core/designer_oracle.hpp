#pragma once
// The divider designer's brute force: every R1′ and R2′ of up to four parts of a small
// range, weighed in GMP's exact rationals, ranked by the same rule. Shared by the tests and
// the search fuzzer.

#include "core/designer.hpp"
#include "leg_oracle.hpp"

#include <algorithm>
#include <gmpxx.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kwarvex::test {

inline mpq_class q_of(rational r) {
    mpq_class q(mpz_class(std::to_string(r.num)), mpz_class(std::to_string(r.den)));
    q.canonicalize();
    return q;
}

struct weighed {
    const oracle_leg* r1;
    const oracle_leg* r2;
    mpq_class error;
    mpq_class off_scale;
};

// What the designs are weighed against, in any arithmetic: t is Uout / Uin, or for a
// feedback divider Vout, with its reference and pin's current.
template <class T>
struct oracle_terms {
    T uin, t, vref, pin;
    std::optional<T> load;
};

template <class T>
inline oracle_terms<T> terms_of(const designer_request& r, auto&& as_t) {
    if (r.regulator) {
        return {T(0), as_t(r.uout), as_t(r.regulator->vref), as_t(r.regulator->pin_current), {}};
    }
    const T uin = as_t(r.uin);
    return {uin, T(as_t(r.uout) / uin), T(0), T(0),
            r.load ? std::optional<T>(as_t(*r.load)) : std::nullopt};
}

// The scaled quantity and the error of R1 and R2 (R2 as loaded), in any arithmetic.
template <class T>
inline std::pair<T, T> scaled_and_error(const designer_request& r, const oracle_terms<T>& k,
                                        const T& one, const T& two) {
    const T r2 = k.load ? T(two * *k.load / (two + *k.load)) : two;
    T scaled = one;
    switch (r.scale) {
    case scale_kind::r1:
        break;
    case scale_kind::total:
        scaled = one + two;
        break;
    case scale_kind::current:
        scaled = k.uin / (one + r2);
        break;
    case scale_kind::output_impedance:
        scaled = one * r2 / (one + r2);
        break;
    case scale_kind::r2:
        scaled = two;
        break;
    }
    T error = r2 / (one + r2) - k.t;
    if (r.regulator) {
        // The reference across x, the pin's current through y; the current into R1.
        const bool lower = r.regulator->across == reference_across::lower;
        const T& x = lower ? two : one;
        const T& y = lower ? one : two;
        error = k.vref * (x + y) / x + k.pin * y - k.t;
        if (r.scale == scale_kind::current) {
            scaled = lower ? T(k.vref / two + k.pin) : T(k.vref / one);
        }
    }
    return {scaled, error < 0 ? T(-error) : error};
}

// Every pair of legs weighed: first roughly, in doubles, for the error the list's
// last would have (with ties and a margin far wider than a long double's doubt), then every
// one within it exactly, in GMP; so ranges of seven decades stay quick.
inline std::vector<divider_design> oracle_ranked(const designer_request& r) {
    const std::vector<oracle_leg> legs =
        r.own ? legs_of(r.own->values, r.own->tolerance_tenths, r.max_parts >= 3, r.every_part)
              : legs_of(r.series, r.first_decade, r.last_decade, r.max_parts >= 3, r.every_part);
    using real = double;
    const auto as_real = [](rational q) { return static_cast<real>(approximate(q)); };
    const oracle_terms<mpq_class> exact = terms_of<mpq_class>(r, q_of);
    const oracle_terms<real> rough = terms_of<real>(r, as_real);
    const mpq_class v = q_of(r.scale_value);
    const real v_x = as_real(r.scale_value), t_x = rough.t;
    // The window the docs state: from half to twice the scale's value; a regulator's least
    // load is a floor, from the value to four times it.
    const bool floor = r.regulator && r.scale == scale_kind::current;
    const mpq_class low = floor ? v : mpq_class(v / 2),
                    high = floor ? mpq_class(4 * v) : mpq_class(2 * v);
    const real low_x = low.get_d(), high_x = high.get_d();
    std::vector<real> approx;
    for (const oracle_leg& l : legs) {
        approx.push_back(l.value.get_d());
    }
    constexpr real margin = 1e-9;
    const auto each_rough = [&](auto&& take) {
        for (std::size_t i = 0; i < legs.size(); ++i) {
            if (r.scale == scale_kind::r1 &&
                (approx[i] < v_x / 2 * (1 - margin) || approx[i] > 2 * v_x * (1 + margin))) {
                continue; // no R2 brings this R1 into the window
            }
            for (std::size_t j = 0; j < legs.size(); ++j) {
                const int parts = legs[i].parts + legs[j].parts;
                if (parts > r.max_parts) {
                    continue;
                }
                const auto [scaled, error] = scaled_and_error<real>(r, rough, approx[i], approx[j]);
                if (scaled >= low_x * (1 - margin) && scaled <= high_x * (1 + margin)) {
                    take(i, j, error);
                }
            }
        }
    };
    std::vector<real> nearest; // the count smallest errors, largest first
    each_rough([&](std::size_t, std::size_t, real error) {
        if (nearest.size() < r.count || error < nearest.front()) {
            nearest.push_back(error);
            std::push_heap(nearest.begin(), nearest.end());
            if (nearest.size() > r.count) {
                std::pop_heap(nearest.begin(), nearest.end());
                nearest.pop_back();
            }
        }
    });
    const real limit = nearest.empty() ? 0 : nearest.front() * (1 + margin) + margin * t_x;
    std::vector<weighed> all;
    each_rough([&](std::size_t i, std::size_t j, real error) {
        if (error > limit) {
            return;
        }
        const auto [scaled, exact_error] =
            scaled_and_error<mpq_class>(r, exact, legs[i].value, legs[j].value);
        if (scaled >= low && scaled <= high) {
            all.push_back({&legs[i], &legs[j], exact_error, abs(scaled - v)});
        }
    });
    std::sort(all.begin(), all.end(), [](const weighed& x, const weighed& y) {
        if (x.error != y.error) {
            return x.error < y.error;
        }
        const int px = x.r1->parts + x.r2->parts, py = y.r1->parts + y.r2->parts;
        if (px != py) {
            return px < py;
        }
        if (x.off_scale != y.off_scale) {
            return x.off_scale < y.off_scale;
        }
        if (x.r1->value != y.r1->value) {
            return x.r1->value < y.r1->value;
        }
        if (leg_key(x.r1->l) != leg_key(y.r1->l)) {
            return leg_key(x.r1->l) < leg_key(y.r1->l);
        }
        return leg_key(x.r2->l) < leg_key(y.r2->l);
    });
    std::vector<divider_design> out;
    for (std::size_t i = 0; i < all.size() && i < r.count; ++i) {
        out.push_back({{all[i].r1->l.as_network(), all[i].r2->l.as_network()},
                       all[i].r1->parts + all[i].r2->parts});
    }
    return out;
}

inline mpq_class exact_of(const network& n) {
    if (n.part) {
        return exact(*n.part);
    }
    mpq_class v = exact_of(n.members.front());
    for (std::size_t i = 1; i < n.members.size(); ++i) {
        const mpq_class m = exact_of(n.members[i]);
        v = n.how == joined::series ? mpq_class(v + m) : mpq_class(v * m / (v + m));
    }
    return v;
}

// A design's distance from what is asked, exactly.
inline mpq_class oracle_error(const designer_request& r, const divider_design& d) {
    const oracle_terms<mpq_class> k = terms_of<mpq_class>(r, q_of);
    return scaled_and_error<mpq_class>(r, k, exact_of(d.r1), exact_of(d.r2)).second;
}

// The designs the docs state (leg_oracle.hpp, rows_with_each_count), each that buys what
// one more part does marked.
inline std::vector<divider_design> designer_oracle(const designer_request& r) {
    std::vector<divider_design> rows = oracle_ranked(r);
    if (r.each_count) {
        rows = rows_with_each_count(
            std::move(rows), r.count, 2, r.max_parts,
            [&](int k) -> std::optional<divider_design> {
                designer_request up_to = r;
                up_to.count = 1;
                up_to.max_parts = k;
                const std::vector<divider_design> best = oracle_ranked(up_to);
                return best.empty() ? std::nullopt : std::optional(best[0]);
            },
            [&](const divider_design& d) { return oracle_error(r, d); });
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].best_of_count = buys(rows, i);
    }
    return rows;
}

} // namespace kwarvex::test
