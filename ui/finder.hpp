#pragma once
// The value finder's window in words: what its boxes hold, checked box by box with the
// message each shows beside it, and the networks as its rows.

#include "core/combination.hpp"
#include "core/finder.hpp"
#include "ui/action.hpp"
#include "ui/presentation.hpp"
#include "ui/standard.hpp"

#include <array>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kwarvex::ui {

// The value finder's own actions: it is opened from the menu, or from a table with its value.
enum class finder_do : std::uint8_t {
    open = 1,
    load,     // once created: its lists and their first choices
    kind,     // the kind chosen: its units, series and range of parts
    parts,    // the series, set or most parts chosen: its table made ahead
    compute,  // "&Oblicz" or Enter
    copy_row, // a row as one line
    copy_all, // the list as tab-separated text
};
constexpr window_id window_of(finder_do) {
    return window_id::finder;
}

// The window's own state: what its rows copy, the value a table filled its box with, and
// the range its boxes were given for a set chosen.
struct finder_state {
    std::vector<std::string> copies; // the rows
    std::string all;                 // the list, tab-separated
    // What a table filled the value box with, and that value exactly.
    std::optional<std::pair<std::string, rational>> filled;
    // The range the boxes were given for a set chosen, while they show it.
    std::optional<std::pair<std::string, std::string>> set_range;
};

// The kinds as the list names them, and what each starts with.
struct kind_defaults {
    element_kind kind;
    list_index series;          // E24 for resistors, E6 for the rest
    std::string_view low, high; // 1 Ω–10 MΩ, 1 pF–10 mF, 1 nH–1 H
    std::string_view unit;      // as the main window writes it beside its boxes
};
const kind_defaults& defaults_of(list_index kind);

struct finder_texts {
    std::string value, low, high, excluded;
    list_index kind = 0, series = 3, parts = 2; // resistors, E24, up to three
    // The value exactly, in the box's unit, while the box still shows what a table filled
    // it with: a result such as 4,7 μF and 10 μF in series has no end to its digits.
    std::optional<rational> exact_value;
    bool every_part = false; // "Także części o znikomym wpływie"
    // The user's set chosen in place of a series; its tolerance is the parts'.
    std::shared_ptr<const own_parts> own;
    std::string own_name;
};

struct finder_reading {
    std::optional<finder_request> request;
    element_kind kind = element_kind::resistors;
    std::array<std::string, 4> messages; // the value, the range's two ends, the values left out
    bool from_table = false; // the value is a table's, searched exactly, shown as it shows it
    e_series series = e_series::e24; // how the parts' bands are read
    std::string parts_name;          // "E24", or "zestawu „Szuflada”"
};
finder_reading read_finder(const finder_texts& t, std::string_view separator);

struct finder_row {
    std::string network; // "4,7 kΩ + (10 kΩ || 22 kΩ)": what the row's button says
    std::string shape;   // as it is wired, for ui::network_drawing: "S(p,P(p,p))"
    std::string value;   // its value and deviation
    std::string range;   // at the series' tolerance
    std::string best; // as the best of its count: "z 2 części", "z 3: −0,078 % → dokładnie"
    std::string sentence; // the row read as one sentence, and copied as one line
    std::string columns;  // tab-separated
    row_marking marking;
};
struct finder_list {
    std::string heading;
    std::vector<finder_row> rows;
    std::string all; // tab-separated, a heading row first
};
finder_list finder_list_of(const finder_reading& r, std::string_view separator,
                           std::stop_token stop = {});

// The text the value box is filled with for a table's result: to 6 digits, as the table
// shows it, in its unit.
std::string finder_value_text(rational value, element_kind kind, std::string_view separator);
// The list's item for a kind.
list_index kind_item(element_kind kind);

} // namespace kwarvex::ui
