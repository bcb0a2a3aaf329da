// The divider design against a brute force over every allowed combination, in GMP's exact
// rationals: one part in each leg, and one leg a pair in series or in parallel.
#include "core/designer.hpp"
#include "leg_oracle.hpp"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kwarvex {
namespace {

using test::exact;

struct option {
    test::stated_leg l;
    mpq_class value;
    double x;
    int parts;
};

// Every leg of the series from 1 Ω to 10 MΩ: each part, each pair both ways.
std::vector<option> legs(e_series s) {
    // E12 gives 12 values over 7 decades plus the last part, so 85 parts, 3655 pairs and 7395 legs
    // once both ways of joining are counted.
    std::vector<standard_value> parts;
    for (int e = 0; e <= 6; ++e) {
        for (const std::int16_t m : series_values(s)) {
            parts.push_back({m, e});
        }
    }
    // The loop ends within decade 6, so the 10 MΩ part that closes the range is added by hand.
    parts.push_back({100, 7});
    std::vector<option> out;
    for (const standard_value& p : parts) {
        out.push_back({{p, std::nullopt, joined::series}, exact(p), exact(p).get_d(), 1});
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Starting at i takes each unordered pair once and lets a part pair with its equal. The
        // later part goes first in the leg.
        for (std::size_t j = i; j < parts.size(); ++j) {
            const mpq_class a = exact(parts[i]), b = exact(parts[j]);
            const mpq_class series = a + b;
            const mpq_class parallel = a * b / (a + b);
            out.push_back({{parts[j], parts[i], joined::series}, series, series.get_d(), 2});
            out.push_back({{parts[j], parts[i], joined::parallel}, parallel, parallel.get_d(), 2});
        }
    }
    return out;
}

int leg_key(const test::stated_leg& a, const test::stated_leg& b) {
    const auto ka = test::leg_key(a), kb = test::leg_key(b);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

// A divider under comparison. r1 and r2 point into the vector given to brute_force, so that vector
// must outlive the candidate and must not grow meanwhile. error is the exact distance of R2 / (R1
// + R2) from the wanted ratio.
struct candidate {
    const option* r1;
    const option* r2;
    mpq_class error;
    int parts;
};

// The stated order: nearer ratio, fewer parts, total nearer the scale, lower R1′, then the
// legs' keys.
bool before(const candidate& a, const candidate& b, const mpq_class& scale) {
    if (a.error != b.error) {
        return a.error < b.error;
    }
    if (a.parts != b.parts) {
        return a.parts < b.parts;
    }
    // For 12 V to 6 V with R1 10 kΩ the scale is 20 kΩ. All equal single parts have error 0, so
    // this step decides: 10 kΩ twice is off by 0 and beats 12 kΩ twice, off by 4 kΩ.
    const mpq_class off_a = abs(a.r1->value + a.r2->value - scale);
    const mpq_class off_b = abs(b.r1->value + b.r2->value - scale);
    if (off_a != off_b) {
        return off_a < off_b;
    }
    if (a.r1->value != b.r1->value) {
        return a.r1->value < b.r1->value;
    }
    if (const int o = leg_key(a.r1->l, b.r1->l); o != 0) {
        return o < 0;
    }
    return leg_key(a.r2->l, b.r2->l) < 0;
}

// The best divider of two parts and the best of three; either is empty when no total falls in the
// window, and three also when it brings no nearer ratio.
struct oracle_designs {
    std::optional<candidate> two, three;
};

oracle_designs brute_force(const std::vector<option>& all, mpq_class uin, mpq_class uout,
                           mpq_class r1) {
    const mpq_class t = uout / uin;
    // The total the divider would have if R1 were exactly r1, since R1 takes the share 1 - t. For
    // 12 V to 3,3 V and 10 kΩ it is 120000 / 8,7, about 13793 Ω. uin must differ from uout, or GMP
    // divides by zero.
    const mpq_class scale = r1 * uin / (uin - uout);
    const double td = t.get_d(), sd = scale.get_d();
    std::vector<const option*> single, pair;
    for (const option& o : all) {
        (o.parts == 1 ? single : pair).push_back(&o);
    }
    oracle_designs out;
    for (const int parts : {2, 3}) {
        // Doubles pick the few that may win; GMP decides among them.
        double best = 2;
        std::vector<std::pair<const option*, const option*>> near;
        const auto weigh = [&](const option& a, const option& b) {
            const double total = a.x + b.x;
            // The window runs from half the scale to twice it. It is widened by a billionth here
            // so that rounding in doubles cannot drop a total lying exactly on an edge.
            if (total < sd / 2 * (1 - 1e-9) || total > 2 * sd * (1 + 1e-9)) {
                return;
            }
            const double error = std::abs(b.x / total - td);
            // The margin keeps ties whose doubles differ by rounding. Pairs kept before best fell
            // stay in the list, which costs only time, as the exact pass ranks them again.
            if (error <= best + 1e-9) {
                best = std::min(best, error);
                near.emplace_back(&a, &b);
            }
        };
        for (const option* a : single) {
            for (const option* b : parts == 2 ? single : pair) {
                weigh(*a, *b);
                // With two parts the loops already meet both orders of each pair. With three, the
                // lone part must be tried as R1 and again as R2.
                if (parts == 3) {
                    weigh(*b, *a);
                }
            }
        }
        std::optional<candidate> winner;
        for (const auto& [a, b] : near) {
            const mpq_class total = a->value + b->value;
            // The exact window, without the margin; a total exactly on either edge stays in.
            if (total * 2 < scale || total > scale * 2) {
                continue;
            }
            candidate c{a, b, abs(b->value / total - t), parts};
            if (!winner || before(c, *winner, scale)) {
                winner = c;
            }
        }
        (parts == 2 ? out.two : out.three) = winner;
    }
    // A third part must earn its place: an equal error is not enough. With no two-part design, the
    // three-part one stands.
    if (out.three && out.two && out.three->error >= out.two->error) {
        out.three.reset();
    }
    return out;
}

struct design_case {
    std::string_view name;
    rational uin, uout, r1;
};

std::ostream& operator<<(std::ostream& os, const design_case& c) {
    return os << c.name;
}

mpq_class q(rational r) {
    // The two-argument constructor does not reduce the fraction, while GMP's comparisons rely on
    // lowest terms, hence the canonicalize() below. The denominator must be positive, as it is
    // cast to unsigned.
    mpq_class v(static_cast<long>(r.num), static_cast<unsigned long>(r.den));
    v.canonicalize();
    return v;
}

class designs : public testing::TestWithParam<design_case> {};

TEST_P(designs, equal_the_brute_force_optimum_in_e12_and_e24) {
    const design_case& c = GetParam();
    for (const e_series s : {e_series::e12, e_series::e24}) {
        const std::vector<option> all = legs(s);
        const oracle_designs expected = brute_force(all, q(c.uin), q(c.uout), q(c.r1));
        const divider_designs got = design_divider(s, c.uin, c.uout, c.r1);
        ASSERT_EQ(got.two.has_value(), expected.two.has_value()) << series_name(s);
        if (expected.two) {
            EXPECT_EQ(*got.two,
                      (design{expected.two->r1->l.as_network(), expected.two->r2->l.as_network()}))
                << series_name(s);
        }
        ASSERT_EQ(got.three.has_value(), expected.three.has_value()) << series_name(s);
        if (expected.three) {
            EXPECT_EQ(*got.three, (design{expected.three->r1->l.as_network(),
                                          expected.three->r2->l.as_network()}))
                << series_name(s);
        }
    }
}

// Voltages and ohms are fractions, so {33, 10} is 3,3 V exactly. The names become test names and
// must be unique, of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    design, designs,
    testing::Values(design_case{"logic_3v3_from_12v", {12, 1}, {33, 10}, {10000, 1}},
                    design_case{"logic_3v3_from_5v", {5, 1}, {33, 10}, {1000, 1}},
                    // Half: every R1′ = R2′ ties on the ratio; the lowest the window allows wins.
                    design_case{"half_ties", {12, 1}, {6, 1}, {10000, 1}},
                    design_case{"fifth", {9, 1}, {9, 5}, {2200, 1}},
                    design_case{"from_24v", {24, 1}, {5, 1}, {4700, 1}},
                    design_case{"near_10_megohms", {15, 1}, {5, 2}, {1000000, 1}},
                    design_case{"near_1_ohm", {6, 5}, {1, 1}, {10, 1}},
                    design_case{"reference_2v5", {33, 10}, {5, 2}, {100, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(design, refuses_what_it_cannot_design_for) {
    // Uout equal to Uin, then above it, then zero: none has a divider with two real legs.
    EXPECT_FALSE(design_divider(e_series::e24, {5, 1}, {5, 1}, {1000, 1}).two);
    EXPECT_FALSE(design_divider(e_series::e24, {5, 1}, {6, 1}, {1000, 1}).two);
    EXPECT_FALSE(design_divider(e_series::e24, {5, 1}, {0, 1}, {1000, 1}).two);
    const divider_designs long_terms =
        design_divider(e_series::e24, {5'000'000'000, 1}, {1, 1}, {1000, 1});
    EXPECT_FALSE(long_terms.two || long_terms.three);
    EXPECT_EQ(long_terms.why_none, no_design::too_many_digits);
    // A total near 2,3 GΩ: no parts up to 10 MΩ reach half of it.
    const divider_designs huge = design_divider(e_series::e24, {12, 1}, {1, 1}, {2147483647, 1});
    EXPECT_FALSE(huge.two || huge.three);
    EXPECT_EQ(huge.why_none, no_design::out_of_range);
    // The counterpart of the case above: the total is about 2,18 MΩ, well within reach, so no
    // reason is given.
    EXPECT_FALSE(design_divider(e_series::e24, {12, 1}, {1, 1}, {2000000, 1}).why_none);
}

} // namespace
} // namespace kwarvex
