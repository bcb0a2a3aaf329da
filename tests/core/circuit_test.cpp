// A divider in its circuit: its range against every corner of the tolerances in GMP's exact
// rationals, its figures by hand, and legs typed as they are on the board.
#include "core/circuit.hpp"

#include <cmath>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <string>

namespace kwarvex {
namespace {

mpq_class q_of(rational r) {
    mpq_class q(mpz_class(std::to_string(r.num)), mpz_class(std::to_string(r.den)));
    q.canonicalize();
    return q;
}

// The leg with each part moved by its own factor.
mpq_class leg_at(const typed_network& l, const mpq_class& f0, const mpq_class& f1) {
    const std::vector<rational> parts = parts_in_order(l);
    const mpq_class a = q_of(parts[0]) * f0;
    if (parts.size() == 1) {
        return a;
    }
    const mpq_class b = q_of(parts[1]) * f1;
    return l.how == joined::series ? mpq_class(a + b) : mpq_class(a * b / (a + b));
}

typed_network leg_of(std::initializer_list<std::int64_t> ohms, joined how = joined::series) {
    if (ohms.size() == 1) {
        return single(rational{*ohms.begin(), 1});
    }
    typed_network l{std::nullopt, how, {}};
    for (const std::int64_t r : ohms) {
        l.members.push_back(single(rational{r, 1}));
    }
    return l;
}

TEST(circuit, range_is_the_extremes_of_every_corner) {
    const std::vector<typed_network> legs{leg_of({4700}), leg_of({3300, 470}),
                                          leg_of({6800, 39000}, joined::parallel),
                                          leg_of({100, 1000000}, joined::parallel)};
    for (const auto& load : {std::optional<rational>{}, std::optional<rational>{{100000, 1}},
                             std::optional<rational>{{330, 1}}}) {
        for (const typed_network& r1 : legs) {
            for (const typed_network& r2 : legs) {
                const circuit c{{12, 1}, {1, 20}, {33, 10}, load, {1, 20}};
                const divider_in_circuit f = in_circuit(c, r1, r2);
                mpq_class low(1000), high(0);
                // Uin and each of the four parts at either edge.
                for (int corner = 0; corner < 32; ++corner) {
                    const auto edge = [&](int bit, const mpq_class& t) {
                        return (corner >> bit & 1) ? mpq_class(1 + t) : mpq_class(1 - t);
                    };
                    const mpq_class tp(1, 20);
                    const mpq_class u = 12 * edge(0, mpq_class(1, 20));
                    const mpq_class a = leg_at(r1, edge(1, tp), edge(2, tp));
                    mpq_class b = leg_at(r2, edge(3, tp), edge(4, tp));
                    if (load) {
                        b = b * q_of(*load) / (b + q_of(*load));
                    }
                    const mpq_class out = u * b / (a + b);
                    low = std::min(low, out);
                    high = std::max(high, out);
                }
                EXPECT_NEAR(static_cast<double>(f.low), low.get_d(), low.get_d() * 1e-15);
                EXPECT_NEAR(static_cast<double>(f.high), high.get_d(), high.get_d() * 1e-15);
            }
        }
    }
}

TEST(circuit, figures_of_a_divider_on_the_board) {
    // 12 V over 10 kΩ and 3,3 kΩ: the check a user makes of a divider already built.
    const circuit c{{12, 1}, {0, 1}, {3, 1}, std::nullopt, {1, 20}};
    const divider_in_circuit f = in_circuit(c, leg_of({10000}), leg_of({3300}));
    EXPECT_NEAR(static_cast<double>(f.uout), 12.0 * 3300 / 13300, 1e-12);
    EXPECT_NEAR(f.off, (12.0 * 3300 / 13300 - 3) / 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(f.low), 12.0 * 3135 / (10500 + 3135), 1e-12);
    EXPECT_NEAR(static_cast<double>(f.high), 12.0 * 3465 / (9500 + 3465), 1e-12);
    EXPECT_NEAR(static_cast<double>(f.current), 12.0 / 13300, 1e-15);
    ASSERT_EQ(f.powers.size(), 2u);
    EXPECT_NEAR(static_cast<double>(f.powers[0]), 10000 * std::pow(12.0 / 13300, 2), 1e-15);
    EXPECT_NEAR(static_cast<double>(f.output_impedance), 10000.0 * 3300 / 13300, 1e-9);

    // Four parts and a load: series parts share the current, parallel ones the voltage.
    const circuit loaded{{5, 1}, {0, 1}, {1, 1}, rational{10000, 1}, {1, 100}};
    const divider_in_circuit g =
        in_circuit(loaded, leg_of({3000, 1000}), leg_of({2000, 2000}, joined::parallel));
    const double p = 1000.0 * 10000 / 11000, i = 5 / (4000 + p), out = i * p;
    EXPECT_NEAR(static_cast<double>(g.uout), out, 1e-12);
    ASSERT_EQ(g.powers.size(), 4u);
    EXPECT_NEAR(static_cast<double>(g.powers[0]), i * i * 3000, 1e-15);
    EXPECT_NEAR(static_cast<double>(g.powers[1]), i * i * 1000, 1e-15);
    EXPECT_NEAR(static_cast<double>(g.powers[2]), out * out / 2000, 1e-15);
    EXPECT_NEAR(static_cast<double>(g.output_impedance), 1.0 / (1 / 4000.0 + 1 / 1000.0 + 1e-4),
                1e-9);
}

TEST(circuit, tells_an_exact_output_from_a_near_one) {
    const circuit c{{12, 1}, {0, 1}, {3, 1}, rational{2000, 1}, {1, 100}};
    // 2 kΩ ∥ RL 2 kΩ is 1 kΩ under 3 kΩ: a quarter, exactly; 1,0001 kΩ misses by ppm.
    EXPECT_TRUE(in_circuit(c, leg_of({3000}), leg_of({2000})).exact);
    EXPECT_EQ(in_circuit(c, leg_of({3000}), leg_of({2000})).off, 0.0);
    EXPECT_TRUE(in_circuit(c, leg_of({1000, 2000}), leg_of({4000, 4000}, joined::parallel)).exact);
    const divider_in_circuit near =
        in_circuit(c, leg_of({3000}), leg_of({2000, 1}, joined::series));
    EXPECT_FALSE(near.exact);
    EXPECT_GT(near.off, 0.0);
    // A third: no long double holds it, the whole numbers do.
    const circuit third{{3, 1}, {0, 1}, {1, 1}, std::nullopt, {1, 100}};
    EXPECT_TRUE(in_circuit(third, single(rational{20, 3}), single(rational{10, 3})).exact);
}

// A three-terminal regulator, 1,25 V across an upper 240 Ω, 50 µA out of its adjust pin, for
// 5 V: the lower resistor is exactly 450 000 / 631 Ω (3,75 V over 1/192 A + 1/20 000 A).
// The E24 values on either side, and 680 Ω + 33 Ω, worked by hand; the range over
// 1,2–1,3 V, 0–100 µA and parts at ±5 %, in GMP over every corner.
TEST(circuit, figures_of_a_regulators_feedback_by_hand) {
    regulator g{{5, 1},           {{125, 100}, {50, 1'000'000}, reference_across::upper},
                {12, 10},         {13, 10},
                {100, 1'000'000}, {1, 20}};
    struct worked {
        typed_network r2;
        long double vout; // V
        bool exact;
    };
    for (const worked& w : {worked{single(rational{450000, 631}), 5.0L, true},
                            worked{leg_of({680}), 1.25L * (1 + 680 / 240.0L) + 50e-6L * 680, false},
                            worked{leg_of({750}), 5.19375L, false},
                            worked{leg_of({680, 33}), 4.99919166666666667L, false}}) {
        const divider_in_circuit f = in_circuit(g, leg_of({240}), w.r2);
        EXPECT_NEAR(static_cast<double>(f.uout), static_cast<double>(w.vout), 1e-12);
        EXPECT_EQ(f.exact, w.exact);
        EXPECT_NEAR(static_cast<double>(f.current), 1.25 / 240, 1e-15); // R1 sets it
        mpq_class low(100), high(0);
        for (const char* vref : {"6/5", "13/10"}) {
            for (const char* pin : {"0", "1/10000"}) {
                for (const mpq_class& f1 : {mpq_class(19, 20), mpq_class(21, 20)}) {
                    for (const mpq_class& f2 : {mpq_class(19, 20), mpq_class(21, 20)}) {
                        const mpq_class x = 240 * f1, y = leg_at(w.r2, f2, f2);
                        const mpq_class v = mpq_class(vref) * (x + y) / x + mpq_class(pin) * y;
                        low = std::min(low, v);
                        high = std::max(high, v);
                    }
                }
            }
        }
        EXPECT_NEAR(static_cast<double>(f.low), low.get_d(), 1e-12);
        EXPECT_NEAR(static_cast<double>(f.high), high.get_d(), 1e-12);
    }
    // Across the lower, no current: a 0,8 V feedback pin over 10 kΩ for 3,3 V wants
    // 31,25 kΩ (E96's 31,6 kΩ gives 3,328 V), for 1,8 V 12,5 kΩ (E24's 12 kΩ 1,76 V and
    // 13 kΩ 1,84 V). A shunt reference's 2,495 V over 10 kΩ with 2 µA into its pin, for
    // 5 V: R1 = 2,505 V / (249,5 µA + 2 µA) = 5 010 000/503 Ω; E24's 10 kΩ gives 5,01 V.
    struct lower_case {
        rational vout, vref, pin, r1;
        long double got;
        bool exact;
    };
    for (const lower_case& c :
         {lower_case{{33, 10}, {8, 10}, {0, 1}, {31250, 1}, 3.3L, true},
          lower_case{{33, 10}, {8, 10}, {0, 1}, {31600, 1}, 3.328L, false},
          lower_case{{18, 10}, {8, 10}, {0, 1}, {12500, 1}, 1.8L, true},
          lower_case{{18, 10}, {8, 10}, {0, 1}, {12000, 1}, 1.76L, false},
          lower_case{{18, 10}, {8, 10}, {0, 1}, {13000, 1}, 1.84L, false},
          lower_case{{5, 1}, {2495, 1000}, {2, 1'000'000}, {5'010'000, 503}, 5.0L, true},
          lower_case{{5, 1}, {2495, 1000}, {2, 1'000'000}, {10000, 1}, 5.01L, false}}) {
        const regulator shunt{
            c.vout, {c.vref, c.pin, reference_across::lower}, c.vref, c.vref, c.pin, {0, 1}};
        const divider_in_circuit f = in_circuit(shunt, single(c.r1), leg_of({10000}));
        EXPECT_NEAR(static_cast<double>(f.uout), static_cast<double>(c.got), 1e-12);
        EXPECT_EQ(f.exact, c.exact) << static_cast<double>(c.got);
    }
    // Across the lower, the pin's current flows through R1 too: 0,8 V across 10 kΩ, 1 µA,
    // R1 31,2 kΩ: 0,8 · 4,12 + 0,0312 = 3,3272 V; R1 carries 81 µA, R2 80 µA.
    g = {{33, 10},       {{8, 10}, {1, 1'000'000}, reference_across::lower},
         {8, 10},        {8, 10},
         {1, 1'000'000}, {0, 1}};
    const divider_in_circuit f = in_circuit(g, leg_of({31200}), leg_of({10000}));
    EXPECT_NEAR(static_cast<double>(f.uout), 3.3272, 1e-12);
    EXPECT_NEAR(static_cast<double>(f.current), 81e-6, 1e-15);
    EXPECT_NEAR(static_cast<double>(f.powers[0]), 81e-6 * 81e-6 * 31200, 1e-15);
    EXPECT_NEAR(static_cast<double>(f.powers[1]), 0.8 * 0.8 / 10000, 1e-15);
    EXPECT_NEAR(static_cast<double>(f.low), 0.8 * 4.12, 1e-12); // no current
}

TEST(circuit, legs_typed_as_on_the_board) {
    struct typed {
        std::string text;
        std::optional<typed_network> leg;
        std::optional<failure_reason> why;
    };
    const std::vector<typed> cases{
        {"10k", leg_of({10000}), {}},
        {"4k7+220", leg_of({4700, 220}), {}},
        {" 4,7 kΩ + 220 ", leg_of({4700, 220}), {}},
        {"10k||22k", leg_of({10000, 22000}, joined::parallel), {}},
        {"10k \u2225 22k", leg_of({10000, 22000}, joined::parallel), {}},
        {"4,7 kΩ \u2500 220 Ω", leg_of({4700, 220}, joined::series), {}},
        {"+470", leg_of({470}), {}},
        {"0R5", single(rational{1, 2}), {}},
        {"", {}, failure_reason::not_a_number},
        {"4k7+", {}, failure_reason::not_a_number},
        {"4k7+1k+1k", {}, failure_reason::not_a_number},
        {"10k||", {}, failure_reason::not_a_number},
        {"abc", {}, failure_reason::not_a_number},
        {"0", {}, failure_reason::out_of_range},
        {"-4k7", {}, failure_reason::out_of_range},
        {"4k7+0", {}, failure_reason::out_of_range},
        {"1234567890123456789", {}, failure_reason::out_of_range},
    };
    for (const typed& c : cases) {
        const auto read = parse_leg(c.text, ",");
        if (c.leg) {
            ASSERT_TRUE(read) << c.text;
            EXPECT_EQ(read.value, *c.leg) << c.text;
        } else {
            ASSERT_FALSE(read) << c.text;
            EXPECT_EQ(read.failure, c.why) << c.text;
        }
    }
}

} // namespace
} // namespace kwarvex
