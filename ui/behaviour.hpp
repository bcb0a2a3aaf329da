#pragma once
// What the windows do, as functions of what happened: `perform` takes an action with what
// it reads from the windows and returns the effect, the steps a front-end then carries out
// in order through its contract (ui/contract.hpp). Nothing here touches a control.

#include "core/combination.hpp"
#include "core/part_sets.hpp"
#include "sysinfo/files.hpp"
#include "ui/about_window.hpp"
#include "ui/action.hpp"
#include "ui/controls.hpp"
#include "ui/designer.hpp"
#include "ui/finder.hpp"
#include "ui/parts_window.hpp"
#include "ui/presentation.hpp"
#include "ui/remembered.hpp"
#include "ui/standard.hpp"
#include "ui/table_window.hpp"
#include "ui/wording.hpp"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kwarvex::ui {

// What a step changes on a control.
enum class property : std::uint8_t {
    text, // a box's contents or a caption
    tooltip,
    accessible_name,
    picture, // `value`: a resource id
    visible, // `value`: 0 or 1
    bold,    // `value`: 0 or 1
    checked, // an option, checked as a click would check it
    focus,
    selected, // a list's item, `value` its index
    shape,    // a drawing's network shape, as ui::network_drawing reads it
};

struct change {
    control_id control;
    property what = property::text;
    std::string text;
    int value = 0;
    bool operator==(const change&) const = default;
};

// The window is created if it does not exist (hidden; its on_open runs and its timer
// starts), placed beside the main window if asked, then shown, raised and activated.
struct open_window {
    window_id window;
    bool place_beside;
    bool show = true;
    bool operator==(const open_window&) const = default;
};
// A list's items, in their order; none chosen.
struct list_items {
    control_id control;
    std::vector<std::string> items;
    bool operator==(const list_items&) const = default;
};
// The window's client area, in twips; its anchored controls follow the edges.
struct size_window {
    window_id window;
    int width;
    int height;
    bool operator==(const size_window&) const = default;
};
struct close_window {
    window_id window;
    bool operator==(const close_window&) const = default;
};
// A modal box over that window; the steps after it wait until it is closed.
struct show_message {
    window_id over;
    message shown;
    bool operator==(const show_message&) const = default;
};
struct copy_text {
    std::string text;
    bool operator==(const copy_text&) const = default;
};
struct menu_entry {
    std::string_view caption;
    std::string_view shortcut;  // as the menu shows it: "Ctrl+C"; empty: none
    action does = action::none; // none: a separator
    bool enabled = true;
    bool operator==(const menu_entry&) const = default;
};
// A context menu at a control; the entry chosen is performed with that control as source.
struct pop_up_menu {
    control_id control;
    std::vector<menu_entry> entries;
    bool operator==(const pop_up_menu&) const = default;
};
// Resistors drawn with their bands: for each part, its bands' colours (0xRRGGBB) in order;
// none: nothing drawn.
struct show_bands {
    control_id control;
    std::vector<std::vector<std::uint32_t>> parts;
    bool operator==(const show_bands&) const = default;
};
// Services the program asks of the system; what follows depends on their answer.
enum class request : std::uint8_t { open_mail, start_system_info };

struct effect;
struct main_state;
class reader;
// What a search found, as the effect it has once back on the window's thread, where it
// reads the windows as they are then; empty once it was asked to stop.
using search_found = std::function<effect(main_state&, const reader&)>;
// What follows a step that waits for an answer (a question, a file chosen, file work), as
// the effect it then has, with the windows read as they are then: no action exists only
// to carry on, and no answer waits in the state.
using then_do = std::function<effect(main_state&, const reader&)>;

// A question over that window with "Tak" and "Nie": `if_yes` or `if_no` follows, either
// empty for nothing. The steps after it wait until it is answered.
struct ask_user {
    window_id over;
    message asked;
    then_do if_yes;
    then_do if_no;
    bool operator==(const ask_user& o) const { return over == o.over && asked == o.asked; }
};
// Unsaved edits of the user's sets, before a way out: "Zapisz" runs `if_save`, "Nie
// zapisuj" `if_discard`, "Anuluj" nothing, so that everything stays open.
struct ask_to_save {
    window_id over;
    message asked;
    then_do if_save;
    then_do if_discard;
    bool operator==(const ask_to_save& o) const { return over == o.over && asked == o.asked; }
};
enum class save_answer : std::uint8_t { save, discard, cancel };
// A line of text asked over that window, `initial` in its box: `then` follows with what was
// typed on "OK", nothing where cancelled.
struct ask_text {
    window_id over;
    message asked;
    std::string initial;
    std::function<effect(main_state&, const reader&, const std::string& typed)> then;
    bool operator==(const ask_text& o) const {
        return over == o.over && asked == o.asked && initial == o.initial;
    }
};
// A file dialog's filter: its name and its patterns, "*.csv *.tsv".
struct file_filter {
    std::string_view name;
    std::string_view patterns;
    bool operator==(const file_filter&) const = default;
};
inline constexpr std::array<file_filter, 5> import_filters{{
    {"Wartości: tekst, CSV i TSV", "*.txt *.csv *.tsv"},
    {"Tekst", "*.txt"},
    {"CSV", "*.csv"},
    {"TSV", "*.tsv"},
    {"Wszystkie pliki", "*"},
}};
// A set is written a value a line, which each of these reads.
inline constexpr std::array<file_filter, 3> export_filters{{
    {"Tekst", "*.txt"},
    {"CSV", "*.csv"},
    {"TSV", "*.tsv"},
}};
// What a file dialog asks: its folder is where the user last chose a file, else the documents.
struct file_question {
    bool to_write = false;
    std::string title;
    std::string suggested; // a name to write under
    std::string folder;
    std::span<const file_filter> filters;
};
// A file the user chooses, to read or to write (`suggested` its name then); once chosen,
// `then` follows with its path, and nothing where the user cancelled.
struct choose_file {
    window_id over;
    bool to_write = false;
    std::string title;
    std::string suggested;
    std::span<const file_filter> filters;
    std::function<effect(main_state&, const reader&, const std::string& path)> then;
    bool operator==(const choose_file& o) const {
        return over == o.over && to_write == o.to_write && title == o.title &&
               suggested == o.suggested;
    }
};

// What a file read came to.
enum class file_outcome : std::uint8_t {
    done,
    failed,
    too_large, // a file to import over import_limit_bytes: not read
};
struct file_read {
    std::string path;
    file_outcome outcome;
    std::optional<std::string> bytes; // none where it was not read
};
// A file read whole through the system's services, a regular file only, for `from`; what
// came of it handed to `then`.
struct read_file {
    window_id from;
    std::string path;
    std::function<effect(main_state&, const reader&, const file_read&)> then;
    bool operator==(const read_file& o) const { return from == o.from && path == o.path; }
};
// `text` saved as `name` in `folder` as sysinfo::save_file saves it: over the file only as
// `as_read` held it, unless `overwrite`; its word on it handed to `then`.
struct save_file {
    window_id from;
    std::string folder;
    std::string name;
    std::string text;
    std::optional<std::string> as_read;
    bool overwrite = false;
    std::function<effect(main_state&, const reader&, sysinfo::save_status)> then;
    bool operator==(const save_file& o) const {
        return from == o.from && folder == o.folder && name == o.name && text == o.text &&
               as_read == o.as_read && overwrite == o.overwrite;
    }
};
// `text` written whole in place of the file at `path` (a file the user chose, the windows'
// remembered inputs), its folder made where missing; whether it was, handed to `then`.
struct write_file {
    window_id from;
    std::string path;
    std::string text;
    std::function<effect(main_state&, const reader&, bool written)> then;
    bool operator==(const write_file& o) const {
        return from == o.from && path == o.path && text == o.text;
    }
};

inline constexpr std::string_view searching_heading = "Szukam\u2026";
// A search for the window, run off its thread: it supersedes the window's running one, and
// what it finds is shown only while it is the window's latest and the window is open. Past
// `slow_ms` the heading says `slow` and the pointer shows the window busy.
struct start_search {
    window_id window;
    control_id heading;
    std::function<search_found(std::stop_token)> run;
    std::string slow = std::string(searching_heading);
    bool operator==(const start_search& o) const {
        return window == o.window && heading == o.heading && slow == o.slow;
    }
};
inline constexpr int slow_ms = 150;
// The window's running search stopped, as the user asked: it shows nothing.
struct stop_search {
    window_id window;
    bool operator==(const stop_search&) const = default;
};
// Work the window's next search will need (a series' table of legs), begun as the user
// picks what it depends on, on the window's worker while no search of it runs: the
// search asked for next finds it done, or waits for it rather than doing it again.
struct prepare_search {
    window_id window;
    std::function<void()> run;
    bool operator==(const prepare_search& o) const { return window == o.window; }
};
// A file read as `read_file` reads it, but off the window's thread, as a search is, and made
// sense of there by `digest`: past `slow_ms` the heading says `slow`, and a stop_search or
// the window's closing stops it.
struct read_chosen_file {
    window_id window;
    control_id heading;
    std::string path;
    std::string slow;
    std::function<search_found(file_read, std::stop_token)> digest;
    bool operator==(const read_chosen_file& o) const {
        return window == o.window && heading == o.heading && path == o.path && slow == o.slow;
    }
};

using step = std::variant<change, list_items, open_window, size_window, close_window, show_message,
                          copy_text, pop_up_menu, show_bands, request, start_search, stop_search,
                          prepare_search, ask_user, ask_to_save, ask_text, choose_file, read_file,
                          save_file, write_file, read_chosen_file>;

struct effect {
    std::vector<step> steps;

    // The text writes among the steps, in order: (control, text) for one window.
    std::vector<std::pair<std::string_view, std::string>>
    texts(window_id w = window_id::main) const;
    // The message among the steps, if any.
    const message* shown() const;
    template <class T>
    const T* first() const {
        for (const step& s : steps) {
            if (const T* t = std::get_if<T>(&s)) {
                return t;
            }
        }
        return nullptr;
    }
};

// A window as the session keeps it: not made (or closed and dropped), made hidden, shown.
enum class window_state : std::uint8_t { closed, hidden, shown };

// The program's own state: the sampled list indexes and the row the panel shows, and what
// each result says beyond its box. Which windows exist is the session's to know.
struct main_state {
    list_index sel_pol = 0;
    list_index sel_elem = 0;
    const presentation_row* shown = nullptr;
    std::optional<result_notes> divider_notes;
    std::optional<result_notes> combination_notes;
    // Each owned window's own.
    about_state about;
    table_state table;
    designer_state designer;
    finder_state finder;
    sets_state parts;
    remembered_inputs inputs; // the tool windows', kept while they are closed
};

// What an action reads from the windows and the system.
class reader {
public:
    virtual ~reader() = default;
    virtual std::string text(control_id control) const = 0;
    virtual list_index selected(control_id list) const = 0;
    virtual std::string resource_string(int id) const = 0;
    virtual local_time now() const = 0;
    virtual std::string_view separator() const = 0;
    virtual window_state window(window_id w) const = 0;
    // A search of the window's, or a file it reads, is running.
    virtual bool searching(window_id w) const = 0;
    // Where the user's sets are kept; empty where the system names no place.
    virtual std::string sets_folder() const = 0;
};

// The control an action came from: a result box for its menu and copies, a value button.
struct source {
    window_id window = window_id::main;
    control_id control; // none for a menu item or a timer
};

// The one entry point: the effect of `a`, with the state brought up to date.
effect perform(action a, main_state& state, const reader& r, const source& from = {});

// Ctrl+C and Ctrl+Shift+C in a result box: the copy to perform, or none when the box
// copies its own selection.
std::optional<action> copy_key(bool shift, bool has_selection);

// The About window's life: created hidden with the main window; "&About" shows it
// (creating and loading it first if it was closed; a window already shown is only
// raised, where the user left it); "OK", Esc or its close box close it; the main window's
// end closes it always.

// "&Oblicz": normalised inputs back into their boxes first, then the result and what it
// says beyond its box (lbl_stddz, lbl_stdp), or a message. A new result replaces the
// panel's notes; a warning or failure leaves result and notes as they were.
effect divider_effect(main_state& state, std::string_view uin, std::string_view uout,
                      std::string_view r1, std::string_view separator);
effect combination_effect(main_state& state, std::string_view p1, std::string_view p2,
                          std::string_view separator);

// The result boxes' context menu (and Ctrl+C, Ctrl+Shift+C in them), in this order.
inline constexpr std::string_view copy_item = "Kopiuj";
inline constexpr std::string_view copy_with_unit_item = "Kopiuj z jednostką";
inline constexpr std::string_view table_item = "Wartości znormalizowane…";

// The notes of the panel whose result box or "&E" button this is; empty without a result.
const result_notes* notes_for(const main_state& state, control_id control);

// The table window's texts for these notes: lbl_wynik; each row's lbl_seria, cmd_wartosc
// and lbl_opis, and for a divider lbl_tolerancja and lbl_obciazenie; the footnote
// lbl_uwaga; lbl_skopiowano emptied. Rows past the notes' are emptied and hidden.
std::vector<change> table_texts(const result_notes& notes);
// What the table window says once a value was copied.
std::string copied(std::string_view value);
// Pressed without a result to compare.
message nothing_to_compare();

// A result too wide for its box, as the box shows it out of focus: its head and an
// ellipsis, with an exponent kept ("3,05…E-05"); the whole text when it fits. `measure`
// gives a text's width in the box's font.
std::string cut_to_fit(std::string_view text, int width,
                       const std::function<int(std::string_view)>& measure);
// The result box's tooltip: its own, with the whole value when the box shows it cut.
std::string result_tooltip(std::string_view tooltip, std::string_view value, bool cut);

// The user's sets hold edits not saved, taken from their window first.
bool unsaved_sets(main_state& state, const reader& r);

} // namespace kwarvex::ui
