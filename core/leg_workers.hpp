#pragma once
// The threads that make a table of legs together. Inside the core only.

#include "leg_system.hpp"

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace kwarvex::detail {

// `work(w)` for each worker w, the first on this thread and each other on a thread of its
// own; where no thread can be started, on this one.
template <class Work>
void on_workers(std::size_t workers, Work&& work) {
    std::vector<std::jthread> others;
    std::size_t w = 1;
    try {
        for (; w < workers; ++w) {
            others.emplace_back(work, w);
        }
    } catch (const std::system_error&) {
        for (; w < workers; ++w) {
            work(w);
        }
    }
    work(0);
}

// How many threads make a table of `legs`: a thread costs some tens of microseconds to
// start, a table of a million legs some fifteen milliseconds on one.
inline std::size_t workers_for(std::size_t legs) {
    constexpr std::size_t most = 4, legs_each = 250000;
    return std::clamp(legs / legs_each, std::size_t{1}, std::min(usable_cores(), most));
}

} // namespace kwarvex::detail
