#pragma once
// What the windows do, as functions of what happened: a front-end passes in the texts,
// list choices and time it reads from its controls and applies what comes back. Nothing
// here touches a control.

#include "core/combination.hpp"
#include "ui/standard.hpp"
#include "ui/wording.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex::ui {

// One row of the combination panel's presentation table.
struct presentation_row {
    combination which;
    int bitmap;
    std::array<std::string_view, 3> names; // lbl_p1..3, and the three boxes' accessible names
    std::string_view prefix;               // lbl_f1..3
    std::string_view unit;                 // lbl_j1..3
};

const presentation_row* presentation_for(std::optional<combination> c);

// A text for the control of that name: its caption, or its contents for a box.
struct text_write {
    std::string_view control;
    std::string text;
    bool operator==(const text_write&) const = default;
};

// What a button does to the window: texts written in this order, then perhaps a message.
struct effect {
    std::vector<text_write> writes;
    std::optional<message> shown;
};

// The main window's own state: the sampled list indexes and the row the panel shows.
struct main_state {
    list_index sel_pol = 0;
    list_index sel_elem = 0;
    const presentation_row* shown = nullptr;
    // What each panel's result says beyond its box; empty while the panel shows none.
    std::optional<result_notes> divider_notes;
    std::optional<result_notes> combination_notes;
};

// "&Oblicz": normalised inputs back into their boxes first, then the result and what it
// says beyond its box (lbl_stddz, lbl_stdp), or a message. A new result replaces the
// panel's notes; a warning or failure leaves result and notes as they were.
effect divider_effect(main_state& state, std::string_view uin, std::string_view uout,
                      std::string_view r1, std::string_view separator);
effect combination_effect(main_state& state, std::string_view p1, std::string_view p2,
                          std::string_view separator);
// "&Kasuj": the panel's boxes emptied, result and notes included.
effect clear_divider(main_state& state);
effect clear_combination(main_state& state);

// The result boxes' context menu (and Ctrl+C, Ctrl+Shift+C in them), in this order.
inline constexpr std::string_view copy_item = "Kopiuj";
inline constexpr std::string_view copy_with_unit_item = "Kopiuj z jednostką";
inline constexpr std::string_view table_item = "Wartości znormalizowane…";

// The notes of the panel whose result box or "&E" button this is; empty without a result.
const result_notes* notes_for(const main_state& state, std::string_view control);

// A text for one control of a control array (index -1: a single control).
struct indexed_write {
    std::string_view control;
    int index;
    std::string text;
    bool operator==(const indexed_write&) const = default;
};

// The table window's texts for these notes: lbl_wynik, each row's lbl_seria, cmd_wartosc
// and lbl_opis, and lbl_skopiowano emptied; rows past the notes' are emptied too.
std::vector<indexed_write> table_texts(const result_notes& notes);
// What the table window says once a value was copied.
std::string copied(std::string_view value);
// Pressed without a result to compare.
message nothing_to_compare();

// Which panel is shown, from the checked option.
struct panels {
    bool divider;
    bool combination;
};
constexpr panels panels_for(bool divider_checked) {
    return {divider_checked, !divider_checked};
}

// The combination panel anew: its bitmap, captions and the boxes' accessible names.
struct panel_view {
    int bitmap;
    std::vector<text_write> captions;
    std::vector<text_write> accessible_names;
};

// One 500 ms tick: the clock, and the sampled lists. `panel` is set when the panel must
// show another row; it keeps what it showed while the lists name no row.
struct tick_view {
    std::string clock;
    std::string clock_tooltip;
    std::optional<panel_view> panel;
};
tick_view tick(main_state& state, const local_time& now, list_index pol_index,
               list_index elem_index);

// The About window's life: created hidden with the main window; "&About" shows it
// (creating and loading it first if it was closed; a window already shown is only
// raised); "OK", Esc or its close box close it; the main window's end closes it always.
enum class about_state : std::uint8_t { closed, hidden, shown };
struct about_step {
    about_state next;
    bool create;       // create it and run its load steps (the program line starts plain)
    bool place_beside; // it was not on screen: put it beside the main window
};
about_step on_about_command(about_state now);
constexpr about_state on_about_closed() {
    return about_state::closed;
}
// Every second from creation on, shown or hidden.
constexpr bool blink(bool bold) {
    return !bold;
}
inline constexpr int blink_ms = 1000;
inline constexpr int tick_ms = 500;

// The lists' items, in their order.
inline constexpr std::array<std::string_view, 2> connection_items{"szeregowe", "równoległe"};
inline constexpr std::array<std::string_view, 3> element_items{"cewki", "kondensatory",
                                                               "rezystory"};

// A result too wide for its box, as the box shows it out of focus: its head and an
// ellipsis, with an exponent kept ("3,05…E-05"); the whole text when it fits. `measure`
// gives a text's width in the box's font.
std::string cut_to_fit(std::string_view text, int width,
                       const std::function<int(std::string_view)>& measure);
// The result box's tooltip: its own, with the whole value when the box shows it cut.
std::string result_tooltip(std::string_view tooltip, std::string_view value, bool cut);

} // namespace kwarvex::ui
