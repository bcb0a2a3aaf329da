// The value finder against a brute force: every series–parallel network of up to four parts
// of a small range, built by joining smaller ones every way and told apart by a canonical
// text of their own, weighed in GMP's exact rationals and ranked by the stated rule.
#include "core/finder.hpp"
#include "core/legs.hpp"
#include "finder_oracle.hpp"

#include <algorithm>
#include <cmath>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kwarvex {
namespace {

using namespace test;

struct finder_case {
    const char* name;
    e_series series;
    int first, last, most;
    rational value;
    std::vector<standard_value> excluded;
    std::optional<rational> low, high;
    bool every_part = false;
};

class finder : public testing::TestWithParam<finder_case> {};

TEST_P(finder, ranks_as_weighing_every_network_does) {
    const finder_case& c = GetParam();
    finder_request r;
    r.value = c.value;
    r.series = c.series;
    r.max_parts = c.most;
    r.first_decade = c.first;
    r.last_decade = c.last;
    r.excluded = c.excluded;
    r.low = c.low;
    r.high = c.high;
    r.every_part = c.every_part;
    EXPECT_EQ(test::finder_mismatch(r), "");
}

INSTANTIATE_TEST_SUITE_P(
    small_ranges, finder,
    testing::Values(
        finder_case{"e3_four_parts", e_series::e3, 2, 4, 4, {33000, 1}, {}, {}, {}},
        // One part left to use: the list's last lies further than the value itself, and a
        // part in series with three in parallel must still be weighed.
        finder_case{"last_further_than_the_value",
                    e_series::e3,
                    3,
                    3,
                    4,
                    {52197, 58},
                    {{470, 3}},
                    rational{776, 1},
                    rational{1000, 1}},
        finder_case{"e6_four_parts", e_series::e6, 2, 3, 4, {24691, 20}, {}, {}, {}},
        finder_case{"e6_exact_part_and_ties", e_series::e6, 2, 3, 4, {1000, 1}, {}, {}, {}},
        finder_case{"below_every_network", e_series::e6, 2, 3, 4, {1, 1}, {}, {}, {}},
        finder_case{"above_every_network", e_series::e3, 2, 3, 4, {1000000, 1}, {}, {}, {}},
        finder_case{"excluded_and_ranged",
                    e_series::e6,
                    2,
                    3,
                    4,
                    {1234, 1},
                    {{100, 3}, {470, 2}},
                    rational{150, 1},
                    rational{6800, 1}},
        finder_case{"e12_three_parts", e_series::e12, 2, 3, 3, {37400, 7}, {}, {}, {}},
        finder_case{"one_part", e_series::e12, 2, 3, 1, {3000, 1}, {}, {}, {}},
        finder_case{"two_parts", e_series::e12, 2, 3, 2, {3000, 1}, {}, {}, {}},
        // Values no network of three meets: the four parts' search is cut by the list's
        // last and by the parts that would do no work, in series and in parallel.
        finder_case{"e3_four_parts_awkward", e_series::e3, 0, 4, 4, {5012347, 1000}, {}, {}, {}},
        // Every network, the negligible parts' too.
        finder_case{
            "e3_four_parts_every_part", e_series::e3, 2, 4, 4, {33000, 1}, {}, {}, {}, true},
        finder_case{
            "e6_four_parts_every_part", e_series::e6, 2, 3, 4, {24691, 20}, {}, {}, {}, true},
        // Near ties: a network with more parts a few parts in 10^12 nearer than the last
        // row, with fewer, takes its place.
        finder_case{"near_tie_pair_below_a_part",
                    e_series::e3,
                    0,
                    2,
                    2,
                    {7499999999975, 10000000000000},
                    {},
                    {},
                    {}},
        finder_case{"near_tie_fourth_pair",
                    e_series::e24,
                    0,
                    6,
                    2,
                    {56500000000005, 10000000000000},
                    {},
                    {},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Over whole ranges the networks are too many to build one by one: every way of joining
// (a part, a pair, a part with a pair, a pair with a pair, a part with a part and a pair
// under it: every shape, as the small ranges show) is weighed in doubles first, and those
// near the tenth exactly in GMP.
std::vector<ranked> nearest_networks(const std::vector<standard_value>& parts, int most,
                                     const mpq_class& target) {
    struct leg {
        double x;
        onet n;
    };
    std::vector<leg> singles, pairs;
    for (const standard_value& v : parts) {
        singles.push_back({test::exact(v).get_d(), {v, 'S', {}}});
    }
    const auto join = [](double a, double b, char how) {
        return how == 'S' ? a + b : a * b / (a + b);
    };
    for (std::size_t i = 0; i < singles.size(); ++i) {
        for (std::size_t j = i; j < singles.size(); ++j) {
            for (const char how : {'S', 'P'}) {
                pairs.push_back({join(singles[i].x, singles[j].x, how),
                                 joined_net(singles[i].n, singles[j].n, how)});
            }
        }
    }
    const double t = target.get_d();
    // Every network as (its value, how to build it), handed to `take`.
    const auto each = [&](auto&& take) {
        for (const leg& a : singles) {
            take(a.x, [&] { return a.n; });
        }
        for (const leg& p : pairs) {
            if (most >= 2) {
                take(p.x, [&] { return p.n; });
            }
        }
        for (const char how : {'S', 'P'}) {
            for (const leg& a : singles) {
                for (const leg& p : pairs) {
                    if (most >= 3) {
                        take(join(a.x, p.x, how), [&] { return joined_net(a.n, p.n, how); });
                    }
                }
            }
            if (most < 4) {
                continue;
            }
            for (const leg& p : pairs) {
                for (const leg& q : pairs) {
                    take(join(p.x, q.x, how), [&] { return joined_net(p.n, q.n, how); });
                }
            }
            const char inner = how == 'S' ? 'P' : 'S';
            for (const leg& d : singles) {
                for (const leg& c : singles) {
                    for (const leg& p : pairs) {
                        take(join(d.x, join(c.x, p.x, inner), how),
                             [&] { return joined_net(d.n, joined_net(c.n, p.n, inner), how); });
                    }
                }
            }
        }
    };
    std::vector<double> errors;
    each([&](double x, auto&&) {
        const double e = std::fabs(x - t);
        if (errors.size() < 40 || e < errors.front()) {
            errors.push_back(e);
            std::push_heap(errors.begin(), errors.end());
            if (errors.size() > 40) {
                std::pop_heap(errors.begin(), errors.end());
                errors.pop_back();
            }
        }
    });
    // The fortieth, far past the tenth of the distinct networks whatever the repeats.
    const double limit = errors.front() * (1 + 1e-9) + t * 1e-12;
    std::map<std::string, onet> near;
    each([&](double x, auto&& build) {
        if (std::fabs(x - t) <= limit) {
            onet n = build();
            near.emplace(text_of(n), std::move(n));
        }
    });
    std::vector<ranked> out;
    for (const auto& [text, n] : near) {
        std::vector<standard_value> all;
        leaves(n, all);
        std::sort(all.begin(), all.end(), [](standard_value a, standard_value b) {
            return std::pair(a.exponent, a.mantissa) < std::pair(b.exponent, b.mantissa);
        });
        const int distinct = static_cast<int>(std::unique(all.begin(), all.end()) - all.begin());
        const mpq_class v = value_of(n);
        out.push_back({text, abs(v - target), static_cast<int>(all.size()), distinct, v});
    }
    std::sort(out.begin(), out.end(), [](const ranked& x, const ranked& y) {
        return std::tie(x.error, x.parts, x.distinct, x.value) <
               std::tie(y.error, y.parts, y.distinct, y.value);
    });
    return out;
}

void check_ranking(const std::vector<found_network>& got, const std::vector<ranked>& all) {
    ASSERT_EQ(got.size(), 10u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::string text = text_of(from(got[i].net));
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const ranked& x) { return x.text == text; });
        ASSERT_NE(found, all.end()) << text;
        EXPECT_EQ(std::tie(found->error, found->parts, found->distinct, found->value),
                  std::tie(all[i].error, all[i].parts, all[i].distinct, all[i].value))
            << i << ": " << text << " instead of " << all[i].text;
    }
}

// 37,4 kΩ from E24 with up to three parts of 1 Ω–10 MΩ; 1,2 μF from E6 with three of
// 1 pF–10 mF; 50 μH from E12 with four of 1 nH–1 H (in pF and nH).
// Three against four: a value a few parts in 10^12 nearer a network of four parts than the
// network of three just below it, the two next in value of all E3's from 1 Ω to 47 Ω. The
// four is the first row, the three the second, as weighing every network says.
TEST(finder, a_near_tie_of_three_parts_against_four_goes_to_the_nearer) {
    finder_request r;
    r.series = e_series::e3;
    r.first_decade = 0;
    r.last_decade = 1;
    r.max_parts = 4;
    r.every_part = true;
    std::vector<test::ranked> all =
        test::every_network(test::usable_parts(r), 4, mpq_class(0), std::nullopt);
    std::sort(all.begin(), all.end(),
              [](const test::ranked& x, const test::ranked& y) { return x.value < y.value; });
    const auto next = std::adjacent_find(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.parts == 3 && b.parts == 4 && a.value < b.value && a.value > 5 && a.value < 20;
    });
    ASSERT_NE(next, all.end());
    // Just past the middle, to 13 decimals: b nearer than a by about 10^-12.
    const mpq_class middle = (next->value + (next + 1)->value) / 2;
    const mpz_class scaled = mpz_class(middle * mpz_class("10000000000000")) + 1;
    r.value = {scaled.get_si(), 10'000'000'000'000};
    const mpq_class v(mpz_class(scaled), mpz_class("10000000000000"));
    ASSERT_LT(abs(v - (next + 1)->value), abs(v - next->value));
    ASSERT_LT(abs(v - next->value) - abs(v - (next + 1)->value), mpq_class(1, 100'000'000'000));
    EXPECT_EQ(test::finder_mismatch(r), "");
    const std::vector<found_network> got = find_networks(r).networks;
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(test::text_of(test::from(got[0].net)), (next + 1)->text);
    EXPECT_EQ(test::text_of(test::from(got[1].net)), next->text);
}

TEST(finder, ranks_over_whole_ranges_as_weighing_every_network_does) {
    struct whole {
        e_series series;
        int last, most;
        rational value;
    };
    for (const whole& w :
         {whole{e_series::e24, 6, 3, {37400, 1}}, whole{e_series::e6, 9, 3, {1200000, 1}},
          whole{e_series::e12, 8, 4, {50000, 1}}}) {
        finder_request r;
        r.value = w.value;
        r.series = w.series;
        r.max_parts = w.most;
        r.last_decade = w.last;
        r.every_part = true;
        std::vector<standard_value> parts;
        for (const test::oracle_leg& l : test::legs_of(w.series, 0, w.last, false)) {
            parts.push_back(l.l.part);
        }
        SCOPED_TRACE(series_name(w.series));
        check_ranking(find_networks(r).networks,
                      nearest_networks(parts, w.most, mpq_class(w.value.num, w.value.den)));
    }
}

// A drawer of twelve resistors (±1 %), and capacitors of ±10 % from 1 pF to 100 mF, in
// place of a series; with and without the parts that do little.
TEST(finder, ranks_a_users_own_parts_as_weighing_every_network_does) {
    const auto drawer = test::drawer_of_twelve();
    const auto capacitors = std::make_shared<own_parts>(
        own_parts{{{100, 0}, {470, 2}, {100, 5}, {220, 6}, {100, 8}, {470, 9}, {100, 10}}, 100});
    for (const bool every_part : {false, true}) {
        finder_request r;
        r.value = {37400, 1};
        r.max_parts = 4;
        r.own = drawer;
        r.every_part = every_part;
        EXPECT_EQ(test::finder_mismatch(r), "") << every_part;
        r.value = {4300, 1};
        r.own = capacitors;
        EXPECT_EQ(test::finder_mismatch(r), "") << every_part;
    }
}

// However many ranges a user tries, the tables kept stay within their budget, and a search
// still finds its networks after the tables it used were dropped.
TEST(finder, keeps_its_tables_within_their_budget) {
    finder_request r;
    r.value = {4300, 1};
    r.series = e_series::e192;
    r.max_parts = 2;
    for (int first = 0; first <= 2; first += 2) {
        for (int last = 8; last <= 10; ++last) {
            r.first_decade = first;
            r.last_decade = last;
            EXPECT_FALSE(find_networks(r).networks.empty());
            EXPECT_LE(detail::kept_leg_bytes(), leg_budget) << first << "–" << last;
        }
    }
}

TEST(finder, networks_are_written_in_one_order) {
    finder_request r;
    r.value = {37400, 1};
    r.series = e_series::e24;
    r.max_parts = 3;
    const std::vector<found_network> got = find_networks(r).networks;
    ASSERT_FALSE(got.empty());
    for (const found_network& n : got) {
        EXPECT_LE(parts_of(n.net), 3);
    }
    // A part alone comes before the same value made of more.
    r.value = {4700, 1};
    EXPECT_EQ(find_networks(r).networks.front().net,
              (network{standard_value{470, 3}, joined::series, {}}));
    EXPECT_TRUE(find_networks(r).networks.front().exact);
    // Nothing to use: no network.
    r.low = rational{20000000, 1};
    EXPECT_TRUE(find_networks(r).networks.empty());
}

} // namespace
} // namespace kwarvex
