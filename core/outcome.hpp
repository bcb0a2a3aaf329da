#pragma once
// What a calculator command hands back to the window: the input texts as they must now
// stand in their boxes, and one outcome. Failures carry no wording; the window words them.

#include "rational.hpp"
#include "units.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace kwarvex {

// The text boxes a failure can point at; r2 and p3 stand for the results.
enum class box { uin, uout, r1, r2, p1, p2, p3 };

enum class failure_reason {
    not_a_number, // the text is not a number in the user's notation
    out_of_range, // a number, but it does not fit the width the box needs
    overflow,     // an intermediate product left the 32-bit range
};

struct failure {
    box where;
    failure_reason reason;
    unit in = unit::none; // the box's unit, whose notations a message offers
    bool operator==(const failure&) const = default;
};

struct result {
    std::string text;
    // Its value, exactly: a divider's R2 before its digits are written, a combination's
    // whole value.
    rational value{0, 1};
    bool operator==(const result&) const = default;
};

// The inputs are numbers but the command refuses them; the window words which rule.
enum class warning : std::uint8_t {
    divider_inputs,     // Uin > Uout > 0 and R1 > 0 do not hold
    combination_values, // an element value is not positive
};

struct nothing {
    bool operator==(const nothing&) const = default;
};

using outcome = std::variant<nothing, result, warning, failure>;

} // namespace kwarvex
