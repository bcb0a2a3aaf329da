#pragma once
// What the tables of legs ask of the system: large pages for a large table, and how many
// cores this process may use. Inside the core only.

#include "legs.hpp"

#include <cstddef>
#include <optional>

namespace kwarvex::detail {

// A large table's pages, touched first by its making: in 2 MiB pages, where the system
// gives them only when asked (Linux's transparent huge pages, "madvise"), the making does
// not stop for a fault at every 4 KiB (E192 over seven decades: a third of its time); and
// all mapped at once, where the system can (Linux 5.14), not one fault at a time.
void ask_for_large_pages(void* at, std::size_t bytes);

// The cores this process may run on: held to fewer than the machine has (taskset, a
// container's share), its threads would only take turns and spoil each other's cache.
std::size_t usable_cores();

// An array of n, its pages asked for at once and large (ask_for_large_pages), each set to
// `fill` where given, else left unset: a fresh page costs this much more than its writing.
template <class T>
std::vector<T, unset_allocator<T>> large_array(std::size_t n, std::optional<T> fill) {
    std::vector<T, unset_allocator<T>> out;
    out.reserve(n);
    ask_for_large_pages(out.data(), n * sizeof(T));
    if (fill) {
        out.resize(n, *fill);
    } else {
        out.resize(n);
    }
    return out;
}

} // namespace kwarvex::detail
