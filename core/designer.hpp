#pragma once
// The divider designer: the best dividers of standard parts for the circuit they sit in.
//
// R1′ and R2′ are each one part or two joined (a leg); up to four parts in all. With a load
// RL on the output, Uout′ = Uin · (R2′ ∥ RL) / (R1′ + R2′ ∥ RL). The designs are ranked by
// |Uout′ − Uout|, compared exactly on whole numbers; ties go to the fewer parts, then the
// scaled quantity nearer the value asked for, then the lower R1′, then by the legs: one
// part before a pair, a pair in series before one in parallel, then the smaller larger
// part, then the smaller smaller part (R1′'s first).
// Each design keeps one quantity between half and twice the value asked for: R1′, the total
// R1′ + R2′, the current drawn from Uin, or the output impedance R1′ ∥ R2′ (∥ RL).
//
// A regulator's feedback divider in place of one fed from Uin: the output is set by a
// reference Vref across one resistor and a pin's current I. Across the lower (a feedback
// pin; I flows from the node into the pin): Vout′ = Vref · (1 + R1′/R2′) + I · R1′. Across
// the upper (an adjust pin; I flows out of the pin into the node and R2′):
// Vout′ = Vref · (1 + R2′/R1′) + I · R2′. A current the other way is negative. Ranked by
// |Vout′ − Vout|, as above; the scale keeps R2′ as above, or the current the output drives
// into the divider (through R1′): the regulator's least load, a floor, so from the value
// asked for to four times it (a window as wide as the others).
//
// The search: every leg of a series, singles and pairs, in one table sorted by value, built
// once per series and kept; for each R1′ the R2′ the ratio asks for is looked up, clamped
// to what the scale allows, and the legs on either side of it are weighed outward, nearest
// first, until no further one can enter the list (meet in the middle).

#include "big.hpp"
#include "circuit.hpp"
#include "design.hpp"
#include "legs.hpp"
#include "rational.hpp"
#include "series.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace kwarvex {

// The current is drawn from Uin, or for a feedback divider driven by the output through R1.
enum class scale_kind : std::uint8_t { r1, total, current, output_impedance, r2 };

struct designer_request {
    rational uin;  // V
    rational uout; // V, below uin; for a feedback divider, Vout
    // A feedback divider's reference and pin: uin and the load are not used, and the scale
    // is the current or R2.
    std::optional<feedback> regulator;
    std::optional<rational> load; // RL, Ω
    scale_kind scale = scale_kind::r1;
    rational scale_value{1, 1}; // Ω, or A for the current
    e_series series = e_series::e24;
    int max_parts = 4; // 2, 3 or 4
    std::size_t count = 10;
    // The parts' decades: 10^first_decade Ω to 10^(last_decade + 1) Ω, from 0 to 6 (a
    // part's centiohms stay below 2^32, so that a pair's terms stay within 64 bits).
    int first_decade = 0;
    int last_decade = 6;
    // The user's own parts in place of the series and its decades, from 1 Ω to 10 MΩ, with
    // their tolerance.
    std::shared_ptr<const own_parts> own;
    // Every leg, with `every_part`; else only legs whose parts both do real work: leaving
    // either out changes the leg by at least a tenth of the series' tolerance.
    bool every_part = false;
    // Among the rows, the best design of two parts, and of each count up to `max_parts`
    // that is nearer than every design with fewer parts (what one more part buys), each
    // marked; else the nearest alone (ranking.hpp).
    bool each_count = false;
    // Asked to stop: the search ends soon, with whatever it has.
    std::stop_token stop;
};

// A divider's two legs, as every design is, and how many parts they take.
struct divider_design : design {
    int parts = 2;
    bool best_of_count = false; // no design above it has as many parts or fewer
    bool operator==(const divider_design&) const = default;
};

struct designer_result {
    std::vector<divider_design> designs; // best first
    std::optional<no_design> why_none;
};

// The table window's designs: for one series the best R1′ and R2′ of one part each, so
// that R2′ / (R1′ + R2′) comes nearest Uout / Uin as typed, with the total kept between
// half and twice R1 · Uin / (Uin − Uout), R1 as typed (the current stays near what the
// user's R1 gives); and the best with one leg a pair (three parts) where it comes nearer.
// Parts run from 1 Ω to 10 MΩ; ties as above.
// Values as typed, positive, uin above uout.
divider_designs design_divider(e_series s, rational uin, rational uout, rational r1);

// Terms of the voltages, the load and the pin's current of at most 32 bits (the scale's of
// 63), all positive but the current, uout below uin (above Vref for a feedback divider);
// otherwise nothing (too_many_digits for the terms).
designer_result design_dividers(const designer_request& r);

// The designs with what each gives in its circuit, worked out here as the table window's
// report's figures are, so that a window only words them.
struct reported_design {
    divider_design design;
    divider_in_circuit figures; // its legs in the order they are written
};
struct designer_report {
    std::vector<reported_design> rows; // best first
    std::optional<no_design> why_none;
};
designer_report report_dividers(const designer_request& r, const circuit& c);
designer_report report_dividers(const designer_request& r, const regulator& g);

// The table of legs a search of r's series or set, parts and rule takes, made now where it
// is not kept: made as the series is picked, it is there when the search is asked for.
// None where the set cannot be searched or memory runs out.
std::shared_ptr<const leg_table> table_for(const designer_request& r);

} // namespace kwarvex
