#pragma once
// What a control, a menu item or a window's timer does, as a value the tables carry: a
// front-end hands it to ui::session and never names a control to decide what to do.

#include <cstdint>

namespace kwarvex::ui {

enum class window_id : std::uint8_t { main, about, table };

enum class action : std::uint8_t {
    none,
    // The main window.
    start,        // once created: pictures, lists, the divider panel, focus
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
    about,
    // The About window.
    load_about, // once created: icon and texts
    blink,      // every second: the program line's bold
    write_mail,
    system_info,
    // The table window.
    copy_value, // the value on the pressed button
    // Any owned window: OK, Esc or its close box.
    close,
};

} // namespace kwarvex::ui
