#pragma once
// The table window's own state: the result box it shows, and what each design copies.

#include "ui/controls.hpp"

#include <string>
#include <vector>

namespace kwarvex::ui {

struct table_state {
    control_id source;                      // the result box the table shows
    std::vector<std::string> design_copies; // what each design button copies
};

} // namespace kwarvex::ui
