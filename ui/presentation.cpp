/*
 * Maps the panel's two list choices to a combination, and a combination to its table row and
 * spoken description. Rows are found by comparing kinds, so their order here is free, while list
 * indexes depend on the item order in the header.
 */
#include "ui/presentation.hpp"

#include "resources/resource_ids.hpp"

namespace kwarvex::ui {
namespace {

using enum connection_kind;
using enum element_kind;

// Both connections times three elements, each pair once. Name order matters: the standard-value
// notes pair the first two names with the inputs and use the third for the result.
constexpr std::array<presentation_row, 6> presentation{{
    {{series, inductors}, res::bitmap_series_inductors, {"L1", "L2", "Lx"}, "", "mH"},
    {{series, capacitors}, res::bitmap_series_capacitors, {"C1", "C2", "Cx"}, "μ", "F"},
    {{series, resistors}, res::bitmap_series_resistors, {"R1", "R2", "Rx"}, "Ω", ""},
    {{parallel, inductors}, res::bitmap_parallel_inductors, {"L1", "L2", "Lx"}, "", "mH"},
    {{parallel, capacitors}, res::bitmap_parallel_capacitors, {"C1", "C2", "Cx"}, "μ", "F"},
    {{parallel, resistors}, res::bitmap_parallel_resistors, {"R1", "R2", "Rx"}, "Ω", ""},
}};

} // namespace

const presentation_row* presentation_for(std::optional<combination> c) {
    for (const presentation_row& row : presentation) {
        // An empty choice matches no row and ends in null. The pointer refers to the constant
        // table, so callers never free it.
        if (c && row.which == *c) {
            return &row;
        }
    }
    return nullptr;
}

std::string schematic_name(combination c) {
    std::string_view element;
    for (const element_item& e : element_items) {
        element = e.kind == c.element ? e.text : element;
    }
    return "Schemat: " + std::string(element) + " połączone " +
           (c.connection == connection_kind::series ? "szeregowo" : "równolegle");
}

std::optional<combination> combination_at(list_index connection, list_index element) {
    // Checked before indexing, which has no bounds check of its own: -1 or a connection index of 2
    // gives no combination.
    if (connection < 0 || static_cast<std::size_t>(connection) >= connection_items.size() ||
        element < 0 || static_cast<std::size_t>(element) >= element_items.size()) {
        return std::nullopt;
    }
    return combination{connection_items[static_cast<std::size_t>(connection)].kind,
                       element_items[static_cast<std::size_t>(element)].kind};
}

} // namespace kwarvex::ui
