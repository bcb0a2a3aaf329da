#pragma once
// How the tables write parts and what they give: values with their units, deviations,
// tolerances, powers, the parts' markings. Shared by the table and the designer.

#include "core/combination.hpp"
#include "core/design.hpp"
#include "core/rational.hpp"
#include "core/units.hpp"
#include "ui/presentation.hpp"
#include "ui/standard.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex::ui {

// A search's heading where the tables of parts did not fit in memory.
constexpr std::string_view out_of_memory_heading =
    "Za mało pamięci na tę listę: zawęź zakres części, wybierz krótszy szereg lub mniej części.";

// "+3,3 %", "-2,9 %", "0 %": one decimal, two below a tenth, the ASCII minus the boxes read.
std::string percent(double fraction, std::string_view separator);
// "4,7 kΩ"
std::string quantity(standard_value v, unit u, std::string_view separator);
// "3,3 kΩ ─ 56 Ω", "33 nF || 3,3 μF": the part that sets the value first.
std::string pair_text(const network& p, connection_kind c, unit u, std::string_view separator);
// To four digits.
std::string volts(double v, std::string_view separator);
// "±5 %", "±0,5 %"
std::string plus_minus(int tenths, std::string_view separator);
// To three digits, with "!" past what a small resistor takes.
std::string watts(double p, std::string_view separator);

// One part's marking: "3,3 kΩ: SMD 332; paski: pomarańczowy, …"; empty where none.
std::string marking_of(standard_value v, e_series s, unit u, std::string_view separator);
// Each part's marking a line each, and a resistor's bands drawn; parts left out are skipped.
row_marking markings_of(const std::vector<std::optional<standard_value>>& parts, e_series s, unit u,
                        std::string_view separator);
// A network's parts for markings_of, in the order they are written, after `out`'s.
void add_parts(const network& n, std::vector<std::optional<standard_value>>& out);

// "10 kΩ", "3,3 kΩ + 470 Ω", "6,8 kΩ || 39 kΩ"
std::string leg_text(const network& l, std::string_view separator);

// An example's decimal comma as the user writes it.
std::string with_separator(std::string_view text, std::string_view separator);
// The user's separator as a decimal comma, as a file keeps a figure.
std::string with_comma(std::string_view text, std::string_view separator);
// What a box says when what was typed is no value of its unit: an example or two.
std::string not_a_number(unit u, std::string_view separator);

// What a box says when what was typed does not read: an example, or too many digits.
std::string unread(failure_reason why, unit u, std::string_view separator);
// a < b, both at least 0, exactly.
bool below(rational a, rational b);
// A list's item, or `fallback` where none of its `n` is chosen.
std::size_t chosen_or(list_index item, std::size_t n, std::size_t fallback);

// A box's value, exactly and positive; else the message beside it.
struct read_value {
    std::optional<rational> value;
    std::string message;
};
read_value positive(std::string_view text, unit u, std::string_view separator);

// A deviation as the designer and the finder write it: "dokładnie" where it is none on
// whole numbers, in ppm below 0,1 % ("poniżej 0,01 ppm" where the value typed to 15 digits
// is all that differs), else as the tables do.
std::string deviation(double off, bool exact, std::string_view separator);
// What a row that is the best of its count says: "z 2 części" for the fewest parts listed;
// for more, what they buy over the nearest row with fewer: "z 3: −0,078 % → dokładnie".
// Empty for the other rows. Rows in their order, each with its count, its deviation as
// worded and whether it is the best of its count.
struct counted_row {
    int parts = 0;
    std::string deviation;
    bool best = false;
};
std::vector<std::string> best_of_count_words(const std::vector<counted_row>& rows);
// The same as a screen reader says it and a row's line copies it: "najlepszy z 3 części:
// −0,078 % → dokładnie".
std::string best_of_count_sentence(const counted_row& row, const std::string& words);

// How many a list holds, as Polish counts them: `one` alone, then "3 `few`", "10 `many`".
std::string counted(std::size_t n, std::string_view one, std::string_view few,
                    std::string_view many);
// To `digits` digits, as the tables write figures.
std::string figure(long double x, int digits, std::string_view separator);

} // namespace kwarvex::ui
