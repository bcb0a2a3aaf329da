#pragma once
// How a part is marked, as a technician reads it from the drawer or the reel: a resistor's
// colour bands (IEC 60062), a chip resistor's printed code (three or four digits, and
// EIA-96 for E96), a ceramic capacitor's code in picofarads.

#include "series.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex {

// The band colours in IEC 60062's order; a digit's colour is its value.
enum class band_colour : std::uint8_t {
    black,
    brown,
    red,
    orange,
    yellow,
    green,
    blue,
    violet,
    grey,
    white,
    gold,
    silver,
};

// In Polish, as a screen reader says them: "pomarańczowy".
std::string_view colour_name(band_colour c);

// A resistor of the series: E6 to E24 two digits, the multiplier and the tolerance (none for
// E6's 20 %); E48 to E192, and any value of three digits, three. Gold and silver
// multipliers below 10 Ω. None past what the bands can say.
std::optional<std::vector<band_colour>> colour_bands(standard_value ohms, e_series s);
// "pomarańczowy, pomarańczowy, czerwony, złoty"
std::string band_names(const std::vector<band_colour>& bands);

// A chip resistor's code: E6 to E24 three characters ("332", "4R7", "R47"), finer series
// four ("3321", "49R9"); none where the code cannot say the value.
std::optional<std::string> chip_code(standard_value ohms, e_series s);
// EIA-96: the value's place in E96 and the multiplier's letter ("51B"); none for a value
// not in E96 or past the letters.
std::optional<std::string> eia96_code(standard_value ohms);
// A ceramic capacitor's code in picofarads: "104" for 100 nF, "472", "4R7" for 4,7 pF.
// `exponent_in_pf`: how many decades the value's unit is above a picofarad (6 for μF).
std::optional<std::string> capacitor_code(standard_value c, int exponent_in_pf);

} // namespace kwarvex
