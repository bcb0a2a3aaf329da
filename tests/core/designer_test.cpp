// The divider designer against a brute force: every R1′ and R2′ of up to four parts of a
// small range, weighed in GMP's exact rationals, ranked by the same rule.
#include "core/designer.hpp"
#include "designer_oracle.hpp"

#include <algorithm>
#include <functional>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace kwarvex {

std::ostream& operator<<(std::ostream& os, const divider_design& d) {
    const auto leg_text = [&](const network& l) {
        std::string s;
        for (const standard_value v : parts_in_order(l)) {
            s += (s.empty()                 ? ""
                  : l.how == joined::series ? "+"
                                            : "||") +
                 std::to_string(v.mantissa) + "e" + std::to_string(v.exponent);
        }
        return s;
    };
    return os << leg_text(d.r1) << " / " << leg_text(d.r2);
}

namespace {

using test::designer_oracle;

struct designer_case {
    const char* name;
    designer_request request;
};

class designer : public testing::TestWithParam<designer_case> {};

// The nearest alone, and with the best of each part count.
TEST_P(designer, ranks_as_weighing_every_divider_does) {
    for (const bool each : {false, true}) {
        designer_request r = GetParam().request;
        r.each_count = each;
        const designer_result got = design_dividers(r);
        EXPECT_EQ(got.designs, designer_oracle(r)) << each;
        EXPECT_EQ(got.why_none.has_value(), got.designs.empty());
        if (std::string_view(GetParam().name) != "nothing_fits") {
            EXPECT_EQ(got.designs.size(), r.count); // a full list, not an empty one matched
        }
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
        // Near designs, not exact ones, on the edge of the most current the scale keeps.
        designer_case{"current_two_parts", from({10, 1}, {3, 1}, {}, current, {1, 700}, e6, 2)},
        designer_case{"current_loaded_two_parts",
                      from({10, 1}, {1, 1}, rational{10000, 1}, current, {1, 500}, e6, 2)},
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
        for (const bool each : {false, true}) {
            q->each_count = each;
            const designer_result got = design_dividers(*q);
            EXPECT_EQ(got.designs.size(), 10u);
            EXPECT_EQ(got.designs, designer_oracle(*q)) << each;
        }
    }
}

// A drawer of twelve resistors (±1 %) in place of a series: 12 V to 3,3 V in every scale,
// with and without a load, and every leg with the check box ticked.
TEST(designer, ranks_a_users_own_parts_as_weighing_every_divider_does) {
    const auto drawer = test::drawer_of_twelve();
    for (const scale_kind s : {r1, total, current, output_impedance}) {
        for (const bool loaded : {false, true}) {
            designer_request q =
                from({12, 1}, {33, 10}, loaded ? std::optional(rational{100000, 1}) : std::nullopt,
                     s, s == current ? rational{1, 1000} : rational{10000, 1}, e6, 4);
            q.own = drawer;
            q.every_part = loaded && s == r1;
            const designer_result got = design_dividers(q);
            EXPECT_EQ(got.designs.size(), 10u);
            EXPECT_EQ(got.designs, designer_oracle(q)) << static_cast<int>(s) << loaded;
        }
    }
    // The top of the range, 10 MΩ, as a series has it.
    designer_request top = from({10, 1}, {5, 1}, {}, r1, {10000000, 1}, e6, 2);
    top.own = std::make_shared<own_parts>(own_parts{{{100, 6}, {220, 6}, {470, 6}, {100, 7}}, 10});
    const designer_result got = design_dividers(top);
    ASSERT_FALSE(got.designs.empty());
    EXPECT_EQ(got.designs, designer_oracle(top));
    // What no search can take: none, out of order, past 10 MΩ.
    designer_request q = from({12, 1}, {33, 10}, {}, r1, {10000, 1}, e6, 4);
    for (const own_parts& bad : {own_parts{{}, 10}, own_parts{{{470, 3}, {100, 3}}, 10},
                                 own_parts{{{100, 3}, {101, 7}}, 10}}) {
        q.own = std::make_shared<own_parts>(bad);
        EXPECT_TRUE(design_dividers(q).designs.empty());
    }
}

// A regulator's feedback: Vout from a reference across R2 (a feedback pin) or across R1 (an
// adjust pin), with the pin's current either way, in both scales.
designer_request regulator(rational vout, rational vref, rational pin, reference_across across,
                           scale_kind k, rational scale, e_series s, int parts, int first,
                           int last) {
    designer_request r = from({}, vout, {}, k, scale, s, parts);
    r.regulator = feedback{vref, pin, across};
    r.first_decade = first;
    r.last_decade = last;
    return r;
}

TEST(designer, ranks_feedback_dividers_as_weighing_every_one_does) {
    using enum reference_across;
    const std::vector<designer_request> cases{
        // 1,25 V across an upper 240 Ω-ish, 50 µA out of the adjust pin, for 5 V.
        regulator({5, 1}, {125, 100}, {50, 1'000'000}, upper, current, {5, 1000}, e_series::e24, 3,
                  2, 3),
        // A 0,8 V feedback pin, no current: 3,3 V with 100 µA through the divider; 1,8 V.
        regulator({33, 10}, {8, 10}, {0, 1}, lower, current, {1, 10000}, e_series::e96, 2, 3, 4),
        regulator({18, 10}, {8, 10}, {0, 1}, lower, r2, {10000, 1}, e12, 4, 3, 4),
        // A shunt reference's 2,495 V with 2 µA into its pin, for 12 V, and the current
        // the other way.
        regulator({12, 1}, {2495, 1000}, {2, 1'000'000}, lower, r2, {10000, 1}, e12, 4, 3, 5),
        regulator({5, 1}, {6, 10}, {-1, 1'000'000}, lower, current, {1, 20000}, e12, 3, 3, 5),
        regulator({12, 1}, {125, 100}, {-5, 1'000'000}, upper, r2, {2000, 1}, e12, 4, 2, 3),
        // As a user asks for them, over 1 Ω to 10 MΩ: the three-terminal regulator, E24, up
        // to three parts; a 0,8 V feedback pin for 3,3 V, E96, two parts, 100 µA.
        regulator({5, 1}, {125, 100}, {50, 1'000'000}, upper, current, {5, 1000}, e_series::e24, 3,
                  0, 6),
        regulator({33, 10}, {8, 10}, {0, 1}, lower, current, {1, 10000}, e_series::e96, 2, 0, 6),
        // Two parts: the list ends in near designs, not exact ones, whose R1 lies just past
        // an exact design's with R2 at an edge of what the scale keeps; each edge of that
        // band of R1, in each placement.
        regulator({12, 1}, {8, 10}, {0, 1}, lower, r2, {10000, 1}, e12, 2, 2, 4),
        regulator({18, 10}, {8, 10}, {-2, 1'000'000}, lower, current, {1, 1000}, e12, 2, 2, 4),
        regulator({5, 1}, {8, 10}, {50, 1'000'000}, upper, r2, {10000, 1}, e12, 2, 2, 4),
        regulator({12, 1}, {125, 100}, {50, 1'000'000}, upper, r2, {10000, 1}, e12, 2, 1, 4),
    };
    for (designer_request q : cases) {
        for (const bool each : {false, true}) {
            q.each_count = each;
            const designer_result got = design_dividers(q);
            EXPECT_EQ(got.designs.size(), 10u);
            EXPECT_EQ(got.designs, designer_oracle(q)) << approximate(q.uout) << each;
        }
    }
    // From a drawer of twelve resistors in place of a series, in both placements.
    for (const reference_across across : {lower, upper}) {
        designer_request q =
            regulator({5, 1}, {125, 100}, {50, 1'000'000}, across, r2, {2200, 1}, e6, 4, 0, 6);
        q.own = test::drawer_of_twelve();
        const designer_result got = design_dividers(q);
        EXPECT_EQ(got.designs.size(), 10u);
        EXPECT_EQ(got.designs, designer_oracle(q));
    }
}

// A regulator's least load is a floor: every design draws from it to four times it, however
// near a design drawing less would come.
TEST(designer, keeps_a_regulators_least_load_as_a_floor) {
    using enum reference_across;
    const struct {
        designer_request request;
        kwarvex::regulator circuit;
    } cases[] = {
        // The three-terminal 1,25 V for 3,3 V from E48, two parts, 5 mA: the nearest designs
        // draw 2,8–4,4 mA.
        {regulator({33, 10}, {125, 100}, {50, 1'000'000}, upper, current, {5, 1000}, e_series::e48,
                   2, 0, 6),
         {{33, 10}, {{125, 100}, {50, 1'000'000}, upper}, {12, 10}, {13, 10}, {1, 10000}, {1, 50}}},
        // A 0,8 V feedback pin for 3,3 V from E96, two parts, 100 µA.
        {regulator({33, 10}, {8, 10}, {0, 1}, lower, current, {1, 10000}, e_series::e96, 2, 0, 6),
         {{33, 10}, {{8, 10}, {0, 1}, lower}, {792, 1000}, {808, 1000}, {0, 1}, {1, 100}}},
    };
    for (const auto& c : cases) {
        const designer_report found = report_dividers(c.request, c.circuit);
        ASSERT_EQ(found.rows.size(), 10u);
        const long double least = approximate(c.request.scale_value);
        for (const reported_design& d : found.rows) {
            EXPECT_GE(d.figures.current, least * (1 - 1e-12L));
            EXPECT_LE(d.figures.current, 4 * least * (1 + 1e-12L));
        }
    }
}

TEST(designer, refuses_a_feedback_divider_it_cannot_design) {
    designer_request r =
        regulator({33, 10}, {8, 10}, {0, 1}, reference_across::lower, r2, {10000, 1}, e12, 2, 3, 4);
    ASSERT_FALSE(design_dividers(r).designs.empty());
    for (const auto& broken : std::vector<std::function<void(designer_request&)>>{
             [](designer_request& q) {
                 q.regulator->vref = {33, 10};
             }, // Vout at Vref
             [](designer_request& q) { q.scale = total; },
             [](designer_request& q) {
                 q.load = rational{1000, 1};
             },
             [](designer_request& q) {
                 q.regulator->pin_current = {1, 0};
             }}) {
        designer_request q = r;
        broken(q);
        EXPECT_TRUE(design_dividers(q).designs.empty());
    }
    r.regulator->pin_current = {-5'000'000'000, 1};
    EXPECT_EQ(design_dividers(r).why_none, no_design::too_many_digits);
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
