#pragma once
// A divider in the circuit it sits in: R1 and R2 as their parts' values (one each, or two
// joined: as typed, or a design's values_of), fed from Uin with a tolerance, loaded by RL;
// what it gives and what its parts carry.
//
// Uout = Uin · (R2 ∥ RL) / (R1 + R2 ∥ RL) rises with Uin and with every part of R2 and falls
// with every part of R1, whether the parts are in series or in parallel; so its extremes
// over the tolerances are at two known corners, and those are its true range.

#include "design.hpp"
#include "network.hpp"
#include "numbers.hpp"
#include "rational.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kwarvex {

// A leg as it is on the board: "10k", "4k7+220", "10k||22k" (also "∥"), each part as a
// resistance is typed; blanks around the join are allowed. Not a number where a part is
// not one; out of range where a part is not positive or is past 18 digits.
checked<typed_network> parse_leg(std::string_view text, std::string_view separator);

struct circuit {
    rational uin;                 // V
    rational uin_tolerance{0, 1}; // a fraction: ±5 % is 1/20
    rational uout;                // V, the output wanted
    std::optional<rational> load; // RL, Ω
    rational part_tolerance{0, 1};
};

// What R1 and R2 give in that circuit, at Uin as typed; the range with Uin and every part at
// the edges of their tolerances; the power in each part, R1's then R2's, in the order the
// leg lists them.
struct divider_in_circuit {
    long double uout = 0;               // V
    std::optional<rational> exact_uout; // Uout′ exactly, where its terms fit 64 bits
    bool exact = false;                 // the output wanted, exactly
    double off = 0;                     // (uout − wanted) / wanted; 0 only when exact
    long double low = 0, high = 0;
    long double current = 0;                 // A, drawn from Uin
    std::vector<long double> powers;         // W
    std::array<long double, 2> leg_powers{}; // W, all R1's parts' and all R2's
    long double output_impedance = 0;        // Ω: R1 ∥ R2 ∥ RL
};
divider_in_circuit in_circuit(const circuit& c, const typed_network& r1, const typed_network& r2);

// A regulator's feedback divider on the board: Vout wanted, the reference typical with its
// spread, the pin's current typical and at most, and the parts' tolerance.
struct regulator {
    rational vout;
    feedback typical;
    rational vref_low, vref_high;
    rational pin_most;
    rational part_tolerance{0, 1};
};

// What R1 and R2 give with the reference and the pin's current typical; the range over the
// reference's spread, the pin's current from 0 to its most and every part at the edges of
// its tolerance; the current the output drives through R1; the powers. No output
// impedance (0).
divider_in_circuit in_circuit(const regulator& g, const typed_network& r1, const typed_network& r2);

} // namespace kwarvex
