#pragma once
// The About window's own actions and state.

#include "ui/action.hpp"

namespace kwarvex::ui {

// The About window's own actions: it is shown from the main window's menu.
enum class about_do : std::uint8_t {
    open = 1,
    load,  // once created: icon and texts
    blink, // every second: the program line's bold
    write_mail,
    system_info,
};
constexpr window_id window_of(about_do) {
    return window_id::about;
}

struct about_state {
    bool program_bold = false; // its program line, blinking
};

} // namespace kwarvex::ui
