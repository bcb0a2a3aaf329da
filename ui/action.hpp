#pragma once
// What a control, a menu item or a window's timer does, as a value the tables carry: a
// front-end hands it to ui::session and never names a control to decide what to do.

#include <cstddef>
#include <cstdint>

namespace kwarvex::ui {

enum class window_id : std::uint8_t { main, about, table, designer, finder, parts };
inline constexpr std::size_t window_count = 6;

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
    // The About window: shown from the main window's menu.
    about,
    load_about, // once created: icon and texts
    blink,      // every second: the program line's bold
    write_mail,
    system_info,
    // The table window.
    copy_value, // the value on the pressed button
    // The divider designer: opened from the main window's menu, filled from its divider.
    open_designer,
    load_designer,    // once created: its lists and their first choices
    designer_scale,   // the scale chosen: the unit beside its value
    designer_form,    // a divider from Uin or a regulator's feedback: its inputs and scales
    feedback_kind,    // a kind of regulator chosen: its figures filled in
    feedback_across,  // the resistor the reference is across: the schematic
    designer_parts,   // the series, set or most parts chosen: its table made ahead
    compute_designs,  // "&Oblicz" or Enter: the designs and the user's own divider
    copy_design,      // a row as one line
    copy_all_designs, // the list as tab-separated text
    // The value finder: opened from the menu, or from a table with its value.
    open_finder,
    load_finder,       // once created: its lists and their first choices
    finder_kind,       // the kind chosen: its units, series and range of parts
    finder_parts,      // the series, set or most parts chosen: its table made ahead
    compute_networks,  // "&Oblicz" or Enter
    copy_network,      // a row as one line
    copy_all_networks, // the list as tab-separated text
    // The user's sets of parts: routed to their window as one range, from open_parts to
    // session_end, so that they stay together here.
    open_parts,       // from the menu
    load_parts,       // once created: its lists
    parts_pick,       // a set chosen: what was typed kept, the set shown
    parts_edited,     // its name, tolerance or values typed: the status cleared, a name offered
    parts_new,        // "&Nowy"
    parts_copy,       // "&Powiel"
    parts_delete,     // "&Usuń": asked first
    parts_add_series, // a series over a range added to the values
    parts_import,     // "&Importuj…": a file chosen; while one is read, that stopped
    parts_export,     // "&Eksportuj…": a file chosen
    parts_save,       // "&Zapisz"
    parts_close,      // "Zamknij" or the close box: asked first where anything is unsaved
    parts_escape,     // Esc: a file being read stopped, else as "Zamknij"
    session_end,      // the desktop's session ends: asked as at the program's end
    // Any owned window: OK, Esc or its close box.
    close,
};

} // namespace kwarvex::ui
