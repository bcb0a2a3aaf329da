#pragma once
// The main window's own actions; its state is the program's, main_state (behaviour.hpp).

#include "ui/action.hpp"

#include <cstdint>

namespace kwarvex::ui {

// The main window's own actions.
enum class main_do : std::uint8_t {
    start = 1,    // once created: pictures, lists, the divider panel, focus
    tick,         // every 500 ms: the clock and the sampled lists
    show_divider, // its option was checked
    show_combination,
    compute_divider,
    clear_divider,
    divider_table, // the standard values next to R2
    compute_combination,
    clear_combination,
    combination_table,
    result_menu, // a result box's context menu
    copy_result, // a result box's value as shown
    copy_result_with_unit,
    result_table, // the table of the result box's panel
    end,
};
constexpr window_id window_of(main_do) {
    return window_id::main;
}

} // namespace kwarvex::ui
