#pragma once
// "Kopiuj wszystko": one tab-separated format for every list a window copies, for a
// spreadsheet to read. The first line names the window and its inputs, a name and a value
// each; the second names the columns; then a line per row. A quantity takes two cells, its
// number in the SI unit (with the user's decimal separator) and that unit's symbol.

#include "core/units.hpp"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kwarvex::ui {

struct copied_column {
    std::string_view name;
    bool quantity = false; // followed by its unit's cell, "jednostka"
};

using copied_inputs = std::vector<std::pair<std::string, std::string>>;

// The two heading lines.
std::string copied_heading(std::string_view window, const copied_inputs& inputs,
                           std::span<const copied_column> columns);

// A text cell: a tab or a line break in it (a set's name) would split the row.
std::string copied_text(std::string_view text);

// x of unit u (its box's unit, as format_quantity takes it) as its two cells, in the SI
// unit to six digits: "4990\tΩ", "1E-07\tF".
std::string copied_quantity(long double x, unit u, std::string_view separator);
// A deviation, a fraction, as its two cells in percent: "-0,078\t%".
std::string copied_percent(long double fraction, std::string_view separator);

} // namespace kwarvex::ui
