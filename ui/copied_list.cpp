/*
 * Builds the tab-separated cells and heading lines of a copied list; a row lines up only if its
 * cells follow the columns given to copied_heading.
 */
#include "ui/copied_list.hpp"

#include "ui/part_words.hpp"

#include <cmath>

namespace kwarvex::ui {

std::string copied_text(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Replaced one for one, so "\r\n" leaves two spaces.
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return out;
}

std::string copied_heading(std::string_view window, const copied_inputs& inputs,
                           std::span<const copied_column> columns) {
    std::string out(window);
    for (const auto& [name, value] : inputs) {
        // Only the inputs are cleaned; the window and column names must come without tabs or line
        // breaks.
        out.append("\t").append(copied_text(name)).append("\t").append(copied_text(value));
    }
    out += '\n';
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out.append(i == 0 ? "" : "\t").append(columns[i].name);
        // Heads the second cell that copied_quantity and copied_percent write.
        if (columns[i].quantity) {
            out.append("\tjednostka");
        }
    }
    return out + "\n";
}

std::string copied_quantity(long double x, unit u, std::string_view separator) {
    const unit_rules& rules = rules_of(u);
    // With a box_exponent of 3, 4.99 becomes 4990.
    const long double si = x * std::pow(10.0L, rules.box_exponent);
    // Without a symbol the second cell stays, empty, so later columns don't shift.
    const std::string_view symbol = rules.symbols.empty() ? std::string_view() : rules.symbols[0];
    return figure(si, 6, separator).append("\t").append(symbol);
}

std::string copied_percent(long double fraction, std::string_view separator) {
    return figure(fraction * 100, 4, separator) + "\t%";
}

} // namespace kwarvex::ui
