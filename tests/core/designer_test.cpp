// The divider designer against a brute force: every R1′ and R2′ of up to four parts of a
// small range, weighed in GMP's exact rationals, ranked by the same rule.
#include "core/designer.hpp"
#include "leg_oracle.hpp"

#include <algorithm>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace kwarvex {

std::ostream& operator<<(std::ostream& os, const divider_design& d) {
    const auto leg_text = [&](const leg& l) {
        std::string s = std::to_string(l.part.mantissa) + "e" + std::to_string(l.part.exponent);
        if (l.second) {
            s += (l.how == joined::series ? "+" : "||") + std::to_string(l.second->mantissa) + "e" +
                 std::to_string(l.second->exponent);
        }
        return s;
    };
    return os << leg_text(d.r1) << " / " << leg_text(d.r2);
}

namespace {

mpq_class q_of(rational r) {
    mpq_class q(mpz_class(std::to_string(r.num)), mpz_class(std::to_string(r.den)));
    q.canonicalize();
    return q;
}

using test::legs_of;
using test::oracle_leg;

std::array<int, 6> key(const leg& l) {
    return test::leg_key(l);
}

struct weighed {
    const oracle_leg* r1;
    const oracle_leg* r2;
    mpq_class error;
    mpq_class off_scale;
};

// The scaled quantity and the error of R1 and R2 (R2 as loaded), in any arithmetic.
template <class T>
std::pair<T, T> scaled_and_error(const designer_request& r, const T& uin, const T& t, const T& one,
                                 const T& two, const std::optional<T>& load) {
    const T r2 = load ? T(two * *load / (two + *load)) : two;
    T scaled = one;
    switch (r.scale) {
    case scale_kind::r1:
        break;
    case scale_kind::total:
        scaled = one + two;
        break;
    case scale_kind::current:
        scaled = uin / (one + r2);
        break;
    case scale_kind::output_impedance:
        scaled = one * r2 / (one + r2);
        break;
    }
    const T error = r2 / (one + r2) - t;
    return {scaled, error < 0 ? T(-error) : error};
}

// Every pair of legs weighed: first roughly, in doubles, for the error the list's
// last would have (with ties and a margin far wider than a long double's doubt), then every
// one within it exactly, in GMP; so ranges of seven decades stay quick.
std::vector<divider_design> oracle(const designer_request& r) {
    const std::vector<oracle_leg> legs =
        legs_of(r.series, r.first_decade, r.last_decade, r.max_parts >= 3, r.every_part);
    const mpq_class uin = q_of(r.uin), t = q_of(r.uout) / uin, v = q_of(r.scale_value);
    using real = double;
    const auto as_real = [](rational q) { return static_cast<real>(approximate(q)); };
    const real uin_x = as_real(r.uin), t_x = as_real(r.uout) / uin_x, v_x = as_real(r.scale_value);
    const std::optional<real> load_x =
        r.load ? std::optional<real>(as_real(*r.load)) : std::nullopt;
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
                if (legs[i].parts + legs[j].parts > r.max_parts) {
                    continue;
                }
                const auto [scaled, error] =
                    scaled_and_error<real>(r, uin_x, t_x, approx[i], approx[j], load_x);
                if (scaled >= v_x / 2 * (1 - margin) && scaled <= 2 * v_x * (1 + margin)) {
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
    const std::optional<mpq_class> load =
        r.load ? std::optional<mpq_class>(q_of(*r.load)) : std::nullopt;
    std::vector<weighed> all;
    each_rough([&](std::size_t i, std::size_t j, real error) {
        if (error > limit) {
            return;
        }
        const auto [scaled, exact_error] =
            scaled_and_error<mpq_class>(r, uin, t, legs[i].value, legs[j].value, load);
        if (scaled >= v / 2 && scaled <= 2 * v) {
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
        if (key(x.r1->l) != key(y.r1->l)) {
            return key(x.r1->l) < key(y.r1->l);
        }
        return key(x.r2->l) < key(y.r2->l);
    });
    std::vector<divider_design> out;
    for (std::size_t i = 0; i < all.size() && i < r.count; ++i) {
        out.push_back({all[i].r1->l, all[i].r2->l, all[i].r1->parts + all[i].r2->parts});
    }
    return out;
}

struct designer_case {
    const char* name;
    designer_request request;
};

class designer : public testing::TestWithParam<designer_case> {};

TEST_P(designer, ranks_as_weighing_every_divider_does) {
    const designer_request& r = GetParam().request;
    const designer_result got = design_dividers(r);
    EXPECT_EQ(got.designs, oracle(r));
    EXPECT_EQ(got.why_none.has_value(), got.designs.empty());
    if (std::string_view(GetParam().name) != "nothing_fits") {
        EXPECT_EQ(got.designs.size(), r.count); // a full list, not an empty one matched
    }
}

designer_request from(rational uin, rational uout, std::optional<rational> load, scale_kind k,
                      rational scale, e_series s, int parts) {
    designer_request r;
    r.uin = uin;
    r.uout = uout;
    r.load = load;
    r.scale = k;
    r.scale_value = scale;
    r.series = s;
    r.max_parts = parts;
    r.first_decade = 3;
    r.last_decade = 4;
    return r;
}

// The same with every leg, its negligible parts' too.
designer_request every_part(designer_request r) {
    r.every_part = true;
    return r;
}

using enum scale_kind;
constexpr auto e6 = e_series::e6;
constexpr auto e12 = e_series::e12;

INSTANTIATE_TEST_SUITE_P(
    small_ranges, designer,
    testing::Values(
        designer_case{"r1_four_parts", from({12, 1}, {33, 10}, {}, r1, {10000, 1}, e6, 4)},
        designer_case{"r1_four_parts_every_part",
                      every_part(from({12, 1}, {33, 10}, {}, r1, {10000, 1}, e6, 4))},
        designer_case{
            "current_loaded_every_part",
            every_part(from({12, 1}, {5, 1}, rational{22000, 1}, current, {1, 2000}, e12, 4))},
        designer_case{"r1_loaded_four_parts",
                      from({12, 1}, {33, 10}, rational{100000, 1}, r1, {10000, 1}, e12, 4)},
        designer_case{"impedance_three_parts",
                      from({5, 1}, {18, 10}, {}, output_impedance, {10000, 1}, e12, 3)},
        designer_case{"impedance_loaded", from({5, 1}, {18, 10}, rational{47000, 1},
                                               output_impedance, {4700, 1}, e6, 4)},
        designer_case{"total_two_parts", from({24, 1}, {5, 1}, {}, total, {20000, 1}, e6, 2)},
        designer_case{"total_loaded_three",
                      from({24, 1}, {5, 1}, rational{33000, 1}, total, {20000, 1}, e12, 3)},
        designer_case{"current", from({12, 1}, {5, 1}, {}, current, {1, 1000}, e6, 4)},
        designer_case{"current_loaded",
                      from({12, 1}, {5, 1}, rational{22000, 1}, current, {1, 2000}, e12, 4)},
        // Half of Uin: every R1′ = R2′ is exact, and the tie rule orders them all.
        designer_case{"ties_at_one_half", from({10, 1}, {5, 1}, {}, r1, {10000, 1}, e6, 4)},
        designer_case{"ties_two_parts", from({10, 1}, {5, 1}, {}, total, {10000, 1}, e12, 2)},
        // Designs on the scale's edges: 1 kΩ + 1 kΩ is half the total asked for, 1 kΩ ∥
        // 1 kΩ half the impedance, and 10 kΩ over 10 kΩ into 10 kΩ draws twice the current.
        designer_case{"total_on_its_edge", from({10, 1}, {5, 1}, {}, total, {4000, 1}, e6, 2)},
        designer_case{"impedance_on_its_edge",
                      from({10, 1}, {5, 1}, {}, output_impedance, {1000, 1}, e6, 2)},
        designer_case{"current_on_its_edge",
                      from({10, 1}, {10, 3}, rational{10000, 1}, current, {1, 3000}, e6, 2)},
        // No part of 1 kΩ to 100 kΩ reaches half of 10 MΩ.
        designer_case{"nothing_fits", from({12, 1}, {33, 10}, {}, r1, {10000000, 1}, e6, 4)}),
    [](const auto& info) { return std::string(info.param.name); });

// Over the whole range of parts, 1 Ω to 10 MΩ: a 12 V ± 5 % rail to 3,3 V into 100 kΩ with
// R1 near 10 kΩ from four parts of E24; and 5 V to 1,8 V with R1 ∥ R2 near 10 kΩ from
// three.
TEST(designer, ranks_over_the_whole_range_as_weighing_every_divider_does) {
    designer_request loaded =
        from({12, 1}, {33, 10}, rational{100000, 1}, r1, {10000, 1}, e_series::e24, 4);
    designer_request impedance =
        from({5, 1}, {18, 10}, {}, output_impedance, {10000, 1}, e_series::e24, 3);
    for (designer_request* q : {&loaded, &impedance}) {
        q->first_decade = 0;
        q->last_decade = 6;
        const designer_result got = design_dividers(*q);
        EXPECT_EQ(got.designs.size(), 10u);
        EXPECT_EQ(got.designs, oracle(*q));
    }
}

TEST(designer, refuses_what_it_cannot_design_for) {
    designer_request r = from({12, 1}, {33, 10}, {}, scale_kind::r1, {10000, 1}, e6, 2);
    r.uout = {12, 1};
    EXPECT_TRUE(design_dividers(r).designs.empty());
    r.uout = {33, 10};
    r.uin = {5'000'000'000, 1};
    EXPECT_EQ(design_dividers(r).why_none, no_design::too_many_digits);
    // Past 10 MΩ a part's centiohms pass 32 bits, and a pair's terms 64.
    r.uin = {12, 1};
    r.last_decade = 7;
    EXPECT_TRUE(design_dividers(r).designs.empty());
    r.last_decade = 4;
    r.first_decade = -1;
    EXPECT_TRUE(design_dividers(r).designs.empty());
}

} // namespace
} // namespace kwarvex
