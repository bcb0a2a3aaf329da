#pragma once
// The table window's own action and state: the result box it shows, and what each design
// copies.

#include "ui/action.hpp"

#include <string>
#include <vector>

namespace kwarvex::ui {

// The table window's own action.
enum class table_do : std::uint8_t {
    copy_value = 1, // the value on the pressed button
};
constexpr window_id window_of(table_do) {
    return window_id::table;
}

struct table_state {
    control_id source;                      // the result box the table shows
    std::vector<std::string> design_copies; // what each design button copies
};

} // namespace kwarvex::ui
