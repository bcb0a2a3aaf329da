#pragma once
// The designer's boxes as a user fills them for a three-terminal regulator's feedback: the
// kind picked (1,25 V, 1,2–1,3 V, 50 µA at most 100 µA, across R1), Vout 5 V, E24, up to
// three parts, 5 mA through the divider. Shared by the tests of the description and of
// both programs.

#include "ui/designer.hpp"

namespace kwarvex::ui::test {

// Made in one go: GCC 12 for Windows at -O3 takes assignments to a fresh one's strings for
// overlapping copies.
inline designer_texts adjustable_regulator() {
    return {.uin = {},
            .tolerance = {},
            .uout = {},
            .load = {},
            .scale_value = "5m",
            .scale = 0,
            .series = 2,
            .parts = 1, // three
            .own_r1 = {},
            .own_r2 = {},
            .every_part = false,
            .own = {},
            .own_name = {},
            .form = 1,
            .vout = "5",
            .vref = "1,25",
            .spread = "1,2–1,3",
            .pin = "50",
            .pin_most = "100",
            .across = 1};
}

} // namespace kwarvex::ui::test
