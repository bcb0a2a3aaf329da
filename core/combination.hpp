#pragma once
// Two elements of one kind joined in series or in parallel. Values are whole numbers in a
// fixed unit per kind (mH, uF, ohms) and so is the result.

#include "numbers.hpp"
#include "outcome.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kwarvex {

inline constexpr std::string_view combination_warning = "Wartości elementów muszą być dodatnie!!!";

// a + b, exact, then checked against the 32-bit range.
checked<std::int32_t> sum_values(std::int32_t a, std::int32_t b);
// a * b / (a + b) on the exact values, rounded to the nearest (ties to even), then
// checked against the 32-bit range; a zero sum has no value and is out of range.
checked<std::int32_t> product_over_sum(std::int32_t a, std::int32_t b);

struct combination_outcome {
    std::array<std::string, 2> inputs; // the two element values as their boxes must now show them
    outcome out;                       // result, the warning, nothing, or a failure
};

combination_outcome combination_command(std::string_view p1_text, std::string_view p2_text,
                                        connection_kind sel_pol, element_kind sel_elem,
                                        std::string_view separator);

} // namespace kwarvex
