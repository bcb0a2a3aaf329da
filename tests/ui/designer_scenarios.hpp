#pragma once
// The designer's boxes as a user fills them, in the scenarios the tests of the description
// and of both programs share: each program types them, and the rows it shows are those the
// description makes of these texts.

#include "ui/designer.hpp"

namespace kwarvex::ui::test {

// A divider of 12 V to 3,3 V over a 100 kΩ load, R1 near 10 kΩ, parts at 5 %, up to four
// parts, and, where asked, the user's own divider 10k / 3k3 to compare. Made in one go:
// GCC 12 for Windows at -O3 takes assignments to a fresh one's strings for overlapping
// copies.
inline designer_texts loaded_divider(bool own_divider = true) {
    return {.uin = "12",
            .tolerance = "5",
            .uout = "3,3",
            .load = "100k",
            .scale_value = "10k",
            .scale = 0,
            .series = 2,
            .parts = 2, // four
            .own_r1 = own_divider ? "10k" : "",
            .own_r2 = own_divider ? "3k3" : "",
            .every_part = false,
            .own = {},
            .own_name = {},
            .form = 0,
            .vout = {},
            .vref = {},
            .spread = {},
            .pin = {},
            .pin_most = {},
            .across = 0};
}

// A three-terminal regulator's feedback: the kind picked (1,25 V, 1,2–1,3 V, 50 µA at most
// 100 µA, across R1), Vout 5 V, E24, up to three parts, 5 mA through the divider.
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
