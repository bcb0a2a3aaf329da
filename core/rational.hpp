#pragma once

#include <cstdint>

namespace kwarvex {

// An exact quantity num / den, den positive.
struct rational {
    std::int64_t num;
    std::int64_t den;
    bool operator==(const rational&) const = default;
};

} // namespace kwarvex
