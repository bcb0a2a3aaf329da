#pragma once
// The searches' list of the best n found so far, best first, by a search's own rule.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace kwarvex {

// `c` goes in after every one it does not come before, so that of two the rule cannot tell
// apart the one found first stays first; the list keeps n.
template <class T, class Before>
void keep_best(std::vector<T>& best, T c, std::size_t n, Before&& before) {
    const auto at = std::upper_bound(best.begin(), best.end(), c,
                                     [&](const T& x, const T& y) { return before(x, y); });
    best.insert(at, std::move(c));
    if (best.size() > n) {
        best.pop_back();
    }
}

} // namespace kwarvex
