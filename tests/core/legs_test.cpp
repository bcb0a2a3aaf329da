// Tables of legs made by several threads. Here rather than with the finder's brute force,
// so that the Windows builds, which have no GMP, make a table with four threads too.
#include "core/legs.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace kwarvex {
namespace {

// A table made by several threads is the one thread's, leg for leg and run for run; and
// its legs are in order of value, which every look-up in it counts on.
TEST(legs, a_table_is_the_same_however_many_threads_make_it) {
    const leg_table one = detail::leg_table_made_by(e_series::e96, 0, 6, 1);
    ASSERT_TRUE(std::is_sorted(one.all.begin(), one.all.end(),
                               [](const leg_entry& a, const leg_entry& b) { return a.x < b.x; }));
    const auto same = [](const leg_entry& a, const leg_entry& b) {
        return a.a == b.a && a.b == b.b && a.kind == b.kind && a.x == b.x;
    };
    for (const std::size_t workers : {2, 3, 4}) {
        const leg_table many = detail::leg_table_made_by(e_series::e96, 0, 6, workers);
        EXPECT_TRUE(
            std::equal(one.all.begin(), one.all.end(), many.all.begin(), many.all.end(), same))
            << workers;
        EXPECT_TRUE(std::equal(one.starts.begin(), one.starts.end(), many.starts.begin(),
                               many.starts.end()))
            << workers;
    }
}

} // namespace
} // namespace kwarvex
