#pragma once
// The About window's own state.

namespace kwarvex::ui {

struct about_state {
    bool program_bold = false; // its program line, blinking
};

} // namespace kwarvex::ui
