#pragma once
// Two elements of one kind joined in series or in parallel. Values are whole numbers in a
// fixed unit per kind (mH, uF, ohms) and so is the result.

#include "joined.hpp"
#include "numbers.hpp"
#include "outcome.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kwarvex {

// The choices of the two lists, in their order there: a connection is a join.
using connection_kind = joined;
enum class element_kind : std::uint8_t { inductors, capacitors, resistors };
// The order the tool windows and the sets' file list the kinds in.
inline constexpr std::array<element_kind, 3> kinds_listed{
    element_kind::resistors, element_kind::capacitors, element_kind::inductors};

struct combination {
    connection_kind connection;
    element_kind element;
    bool operator==(const combination&) const = default;
};

inline constexpr std::array<combination, 6> all_combinations{{
    {connection_kind::series, element_kind::inductors},
    {connection_kind::series, element_kind::capacitors},
    {connection_kind::series, element_kind::resistors},
    {connection_kind::parallel, element_kind::inductors},
    {connection_kind::parallel, element_kind::capacitors},
    {connection_kind::parallel, element_kind::resistors},
}};

// The one swap of the capacitors: the join whose formula parts of kind `k` follow when
// wired `how`, and the wiring that follows a formula's join. Capacitors in series add their
// reciprocals, as resistors in parallel do, and the other way round.
constexpr joined as_wired(joined how, element_kind k) {
    return k == element_kind::capacitors ? other(how) : how;
}

// Whether the values add up: inductors and resistors in series, capacitors in parallel;
// the other way round their reciprocals do.
bool adds_up(combination c);

// a + b, exact, then checked against the 32-bit range.
checked<std::int32_t> sum_values(std::int32_t a, std::int32_t b);
// a * b / (a + b) on the exact values, rounded to the nearest (ties to even), then
// checked against the 32-bit range; a zero sum has no value and is out of range.
checked<std::int32_t> product_over_sum(std::int32_t a, std::int32_t b);

// The unit a kind's values are typed in: mH, µF, Ω.
unit unit_of(element_kind k);
// The unit of the element values; none while no element is chosen.
unit unit_of(std::optional<combination> c);

struct combination_outcome {
    std::array<std::string, 2> inputs; // the two element values as their boxes must now show them
    outcome out;                       // result, the warning, nothing, or a failure
    std::optional<rational> exact;     // with a result: its value before rounding to whole units
    // Once both values are read (with a result or the warning): the whole values, which of
    // them reading rounded, and what was typed, exactly.
    std::array<std::int32_t, 2> values{};
    std::array<bool, 2> rounded{};
    std::array<std::optional<rational>, 2> typed{};
};

// The combination's exact value, before the result is rounded to whole units; a and b
// positive. Series capacitors 1 and 1 µF make 1/2 µF, shown as 0.
rational exact_combination(combination c, std::int32_t a, std::int32_t b);

// The same for values as typed, exact; none where its terms would pass 64 bits.
std::optional<rational> exact_combination(combination c, rational a, rational b);

// `chosen` is empty while the lists name no combination: valid values then give nothing.
combination_outcome combination_command(std::string_view p1_text, std::string_view p2_text,
                                        std::optional<combination> chosen,
                                        std::string_view separator);

} // namespace kwarvex
