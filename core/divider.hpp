#pragma once
// The voltage divider: the lower resistor R2 that gives Uout from Uin over R1,
// R2 = Uout * R1 / (Uin - Uout), in the unit of R1.

#include "numbers.hpp"
#include "outcome.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kwarvex {

bool divider_input_ok(std::int16_t uin, std::int16_t uout, std::int32_t r1);

// What a result was computed with: the whole numbers read, whether reading rounded them,
// and the values as typed.
struct divider_values {
    std::int16_t uin;
    std::int16_t uout;
    std::int32_t r1;
    bool voltages_rounded; // Uin or Uout had a fraction that reading rounded away
    bool r1_rounded;       // and R1, in ohms
    std::optional<rational> uin_typed, uout_typed, r1_typed;
};

struct divider_outcome {
    std::array<std::string, 3> inputs;  // Uin, Uout, R1 as their boxes must now show them
    outcome out;                        // result for R2, the warning, or a failure
    std::optional<divider_values> used; // set with a result
};

// What a small resistor takes; more than this is marked.
inline constexpr double power_rating = 0.25;

divider_outcome divider_command(std::string_view uin_text, std::string_view uout_text,
                                std::string_view r1_text, std::string_view separator);

} // namespace kwarvex
