/*
 * Both are best effort: a refused madvise is ignored, as the memory works without it, and the core
 * count falls back on the standard library.
 */
#include "leg_system.hpp"

#include <algorithm>
#include <cstdint>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <sys/mman.h>
#endif

namespace kwarvex::detail {

void ask_for_large_pages([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__)
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    // Rounded inward to whole 2 MiB blocks: bytes from 3 MiB to 9 MiB give 4 to 8, and a small
    // array may give none.
    const auto first = (reinterpret_cast<std::uintptr_t>(at) + huge - 1) & ~(huge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(at) + bytes) & ~(huge - 1);
    if (end > first) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#if defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t page = 4096;
    const auto from = reinterpret_cast<std::uintptr_t>(at) & ~(page - 1);
    // Comes after the large-page advice, since pages already mapped small would gain nothing from
    // it at once.
    madvise(reinterpret_cast<void*>(from), reinterpret_cast<std::uintptr_t>(at) + bytes - from,
            MADV_POPULATE_WRITE);
#endif
#endif
}

std::size_t usable_cores() {
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return static_cast<std::size_t>(std::max(1, CPU_COUNT(&allowed)));
    }
#endif
    // The library may answer 0 for unknown; at least 1 keeps the clamp in workers_for valid.
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace kwarvex::detail
