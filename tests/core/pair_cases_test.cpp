// The pair search against answers found once by weighing every pair exactly: it runs
// wherever core_tests runs, on the x87 of 32-bit Windows too.
#include "tests/core/pair_cases.hpp"

#include <gtest/gtest.h>

namespace kwarvex {
namespace {

TEST(best_pair, gives_the_pairs_found_by_weighing_every_pair) {
    for (const pair_case& c : pair_cases) {
        EXPECT_EQ(best_pair(c.series, c.target, c.how), pair(c.larger, c.smaller, c.how))
            << c.target.num << "/" << c.target.den << " " << series_name(c.series) << " "
            << (c.how == joined::series ? "series" : "parallel");
    }
}

} // namespace
} // namespace kwarvex
