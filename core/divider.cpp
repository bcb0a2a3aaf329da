/*
 * Turns three texts into R2, or into the first reason it cannot be given. They are parsed in the
 * order Uin, Uout, R1, then checked together, then multiplied and divided; a stage that fails
 * returns at once and leaves `used` unset. The check must precede the arithmetic, which relies on
 * its positive values and nonzero difference.
 */
#include "divider.hpp"

#include "numbers.hpp"

#include <limits>

namespace kwarvex {

bool divider_input_ok(std::int16_t uin, std::int16_t uout, std::int32_t r1) {
    return uin > 0 && uout > 0 && r1 > 0 && uin > uout;
}

divider_outcome divider_command(std::string_view uin_text, std::string_view uout_text,
                                std::string_view r1_text, std::string_view separator) {
    divider_outcome o{{zero_if_empty(uin_text), zero_if_empty(uout_text), zero_if_empty(r1_text)},
                      nothing{},
                      std::nullopt};
    // Reads the stored input, not the argument, so the box shows the text that was parsed.
    const auto uin = parse_int16(o.inputs[0], separator, unit::volt);
    if (!uin) {
        o.out = failure{box::uin, *uin.failure, unit::volt};
        return o;
    }
    const auto uout = parse_int16(o.inputs[1], separator, unit::volt);
    if (!uout) {
        o.out = failure{box::uout, *uout.failure, unit::volt};
        return o;
    }
    const auto r1 = parse_int32(o.inputs[2], separator, unit::ohm);
    if (!r1) {
        o.out = failure{box::r1, *r1.failure, unit::ohm};
        return o;
    }
    if (!divider_input_ok(uin.value, uout.value, r1.value)) {
        o.out = warning::divider_inputs;
        return o;
    }
    // The product must fit 32 bits; both factors are positive here, so it is too.
    const std::int64_t product = std::int64_t{uout.value} * r1.value;
    // The product alone decides: 12 V, 5 V and 1 000 000 000 Ω give 5 000 000 000 and fail, though
    // R2 itself would fit.
    if (product > std::numeric_limits<std::int32_t>::max()) {
        o.out = failure{box::r2, failure_reason::overflow, unit::ohm};
        return o;
    }
    // Both terms are negative, so their quotient is positive: 12 V, 5 V and 1000 Ω give -5000 /
    // -7, about 714.29 Ω.
    const auto p = static_cast<std::int32_t>(-product);
    const std::int32_t d = uout.value - uin.value;
    // Written from the exact quotient, so the 15 digits shown are never rounded twice.
    o.out = result{format_quotient(p, d, separator), {product, uin.value - uout.value}};
    o.used = divider_values{uin.value,  uout.value, r1.value,   uin.rounded || uout.rounded,
                            r1.rounded, uin.typed,  uout.typed, r1.typed};
    return o;
}

} // namespace kwarvex
