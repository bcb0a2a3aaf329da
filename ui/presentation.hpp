#pragma once
// The combination panel's lists and what each pair of choices shows: the items in their
// order with the kinds they choose, and one row per combination of the presentation table
// (its schematic, the names of its three values, their prefix and unit).

#include "core/combination.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kwarvex::ui {

// Index of a choice in a list, as the window samples it; -1 while the list has none.
using list_index = std::int16_t;

// The lists' items in their order, each with the kind it chooses.
struct connection_item {
    std::string_view text;
    connection_kind kind;
};
struct element_item {
    std::string_view text;
    element_kind kind;
};
inline constexpr std::array<connection_item, 2> connection_items{{
    {"szeregowe", connection_kind::series},
    {"równoległe", connection_kind::parallel},
}};
inline constexpr std::array<element_item, 3> element_items{{
    {"cewki", element_kind::inductors},
    {"kondensatory", element_kind::capacitors},
    {"rezystory", element_kind::resistors},
}};

// The combination two list indexes name; none while either list has no choice, or for an
// index past its list's end.
std::optional<combination> combination_at(list_index connection, list_index element);

// One row of the combination panel's presentation table.
struct presentation_row {
    combination which;
    int bitmap;
    std::array<std::string_view, 3> names; // lbl_p1..3, and the three boxes' accessible names
    std::string_view prefix;               // lbl_f1..3
    std::string_view unit;                 // lbl_j1..3
};

const presentation_row* presentation_for(std::optional<combination> c);

// What the schematic of a row shows, for screen readers: "Schemat: rezystory połączone
// równolegle".
std::string schematic_name(combination c);

} // namespace kwarvex::ui
