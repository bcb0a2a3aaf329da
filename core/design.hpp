#pragma once
// A divider designed from the drawer: R1′ and R2′ from one series, so that
// R2′ / (R1′ + R2′) comes nearest Uout / Uin as typed, with the total R1′ + R2′ kept
// between half and twice R1 · Uin / (Uin − Uout), R1 as typed (the current stays near what
// the user's R1 gives). Each leg one part; or one leg a pair in series or in parallel
// (three parts). Parts run from 1 Ω to 10 MΩ.
//
// Every ratio, distance and total is compared exactly, on whole numbers. Ties go to the
// fewer parts, then the total nearer the scale, then the lower R1′, then a leg of one part
// before a pair, a pair in series before one in parallel, and the pair with the smaller
// larger part, then the smaller smaller part.

#include "pairs.hpp"
#include "rational.hpp"
#include "series.hpp"

#include <cstdint>
#include <optional>

namespace kwarvex {

// One leg: a part, or two joined `how`.
struct leg {
    standard_value part;                  // the larger of a pair
    std::optional<standard_value> second; // the smaller of a pair
    joined how = joined::series;
    bool operator==(const leg&) const = default;
};

struct design {
    leg r1;
    leg r2;
    bool operator==(const design&) const = default;
};

// Why a series gives no design: a value typed with more digits than the search takes
// (terms of more than 32 bits), or no total of parts from 1 Ω to 10 MΩ in the window the
// scale allows.
enum class no_design : std::uint8_t { too_many_digits, out_of_range };

struct divider_designs {
    std::optional<design> two;   // one part in each leg
    std::optional<design> three; // where a pair in one leg comes nearer than two parts
    std::optional<no_design> why_none;
};

// Values as typed, positive, uin above uout.
divider_designs design_divider(e_series s, rational uin, rational uout, rational r1);

// A leg's value in ohms, for what is shown to a few digits, and exactly.
long double approximate(const leg& l);
std::optional<rational> exact_value(const leg& l);

} // namespace kwarvex
