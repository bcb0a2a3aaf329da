#pragma once
// The voltage divider: the lower resistor R2 that gives Uout from Uin over R1,
// R2 = Uout * R1 / (Uin - Uout), in the unit of R1.

#include "outcome.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kwarvex {

inline constexpr std::string_view divider_warning =
    "Uin musi być większe od Uout i Uin, Uout, R1>0!!!";

bool divider_input_ok(std::int16_t uin, std::int16_t uout, std::int32_t r1);

struct divider_outcome {
    std::array<std::string, 3> inputs; // Uin, Uout, R1 as their boxes must now show them
    outcome out;                       // result for R2, the warning, or a failure
};

divider_outcome divider_command(std::string_view uin_text, std::string_view uout_text,
                                std::string_view r1_text, std::string_view separator);

} // namespace kwarvex
