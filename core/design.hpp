#pragma once
// A divider of standard parts: R1′ and R2′, each one part or two joined (a leg, network.hpp), and
// why a search may find none.

#include "network.hpp"
#include "rational.hpp"

#include <cstdint>
#include <optional>

namespace kwarvex {

using design = divider_legs<standard_value>;

// Why a series gives no design: a value typed with more digits than the search takes
// (terms of more than 32 bits), or no total of parts from 1 Ω to 10 MΩ in the window the
// scale allows.
enum class no_design : std::uint8_t { too_many_digits, out_of_range, out_of_memory };

struct divider_designs {
    std::optional<design> two;   // one part in each leg
    std::optional<design> three; // where a pair in one leg comes nearer than two parts
    std::optional<no_design> why_none;
};

// Which resistor a regulator's reference sits across: the lower (R2), for a feedback pin,
// whose current flows from the node into the pin; the upper (R1), for an adjust pin,
// whose current flows out of the pin into the node and R2. A current the other way is
// negative.
enum class reference_across : std::uint8_t { lower, upper };

struct feedback {
    rational vref;              // V, typical
    rational pin_current{0, 1}; // A, typical
    reference_across across = reference_across::lower;
    bool operator==(const feedback&) const = default;
};

} // namespace kwarvex
