#pragma once
// What the windows' behaviour files share, and each window's part of `perform`: not for
// front-ends, which see only behaviour.hpp.

#include "core/legs.hpp"
#include "ui/behaviour.hpp"

#include <memory>
#include <new>
#include <span>
#include <utility>

namespace kwarvex::ui::detail {

inline change write(control_id control, std::string text, property what = property::text) {
    return {control, what, std::move(text), 0};
}

inline change set(control_id control, property what, int value = 0) {
    return {control, what, {}, value};
}

// The steps of `more` after those of `e`.
inline void append(effect& e, effect more) {
    for (step& s : more.steps) {
        e.steps.push_back(std::move(s));
    }
}

// A list's items and the one chosen, as the program chooses it.
template <class Items>
void fill_list(effect& e, control_id list, const Items& items, list_index chosen) {
    e.steps.emplace_back(list_items{list, std::vector<std::string>(items.begin(), items.end())});
    e.steps.emplace_back(set(list, property::selected, chosen));
}

// A tool window's list: at once where there is nothing to search for (`searching` false),
// else searched off the window's thread and shown once found. `list_of(stop)` makes the
// list, `shown(state, list)` the steps that show it.
template <class Make, class Show>
void list_or_search(effect& e, main_state& state, window_id w, control_id heading, bool searching,
                    Make list_of, Show shown) {
    if (!searching) {
        for (step& s : shown(state, list_of(std::stop_token{})).steps) {
            e.steps.push_back(std::move(s));
        }
        return;
    }
    e.steps.emplace_back(
        start_search{w, heading, [list_of, shown](std::stop_token stop) -> search_found {
                         auto list = list_of(stop);
                         if (stop.stop_requested()) {
                             return {};
                         }
                         return [list = std::move(list), shown](main_state& s, const reader&) {
                             return shown(s, list);
                         };
                     }});
}

// The table a search of q will take (table_for), made now on the window's worker; where
// memory runs out, the search that needs it says so.
template <class Request>
prepare_search table_ahead(window_id w, Request q) {
    return {w, [q = std::move(q)] {
                try {
                    table_for(q);
                } catch (const std::bad_alloc&) {
                }
            }};
}

// A row's button of the designer or the finder pressed: its row as one line, and the
// line under the list saying so; nothing for an empty row.
effect copy_row(std::span<const control_id> buttons, const std::vector<std::string>& copies,
                control_id said, const reader& r, const source& from);
// Their "Kopiuj wszystko": the list as columns, or a word that there is none yet.
effect copy_list(const std::string& all, control_id said);

// The main window: its start and tick, both panels, their result boxes and the end.
effect main_action(action a, main_state& state, const reader& r, const source& from);
// Its divider as typed, for a window filled from it.
struct divider_texts {
    std::string uin, uout, r1;
};
divider_texts divider_typed(const reader& r);
// The About window: made hidden with the main window, loaded, blinking, its link and button.
effect load_about(const reader& r);
effect about_action(action a, main_state& state, const reader& r, const source& from);
void about_closed(main_state& state);
// The table window: filled from a result's notes, and its copies.
effect show_table(main_state& state, control_id control);
effect table_action(action a, main_state& state, const reader& r, const source& from);
// The divider designer: opened filled from the main window, its designs and copies.
effect designer_action(action a, main_state& state, const reader& r, const source& from);
void designer_closed(main_state& state);
effect designer_sets_changed(main_state& state, const reader& r);
// The value finder: opened from the menu or filled from a table, its networks and copies.
effect finder_action(action a, main_state& state, const reader& r, const source& from);
void finder_closed(main_state& state);
effect finder_sets_changed(main_state& state, const reader& r);
// The user's sets of parts: their window, and what the tool windows' series lists offer.
effect parts_action(action a, main_state& state, const reader& r, const source& from);
// The sets' file read, once, for the first window that needs it: its sets then into the
// state and every list that offers them.
effect sets_file_read(main_state& state, const reader& r);
// What a save of the sets' file that did not happen says: its own cause.
std::string save_failure(const sets_state& s, sysinfo::save_status why);
// A "Szereg" list's items: `series`, then the user's sets of kind `k` as "moje: name".
std::vector<std::string> series_items(const main_state& state,
                                      std::span<const std::string_view> series, element_kind k);
// The parts of the set a list names at `item`, past its `series` first items, those from
// decade 0 to `last_decade`, and its name; none where the item is a series.
struct chosen_set {
    std::shared_ptr<const own_parts> parts;
    std::string name;
};
chosen_set own_item(const main_state& state, element_kind k, list_index item, std::size_t series,
                    int last_decade);
// The series whose tolerance is the nearest not below a set's, for its parts' markings.
e_series series_like(int tolerance_tenths);
// Every open window told that the sets changed: each refills what offers them.
effect series_lists_refreshed(main_state& state, const reader& r);
// A list filled again, its choice kept where it is still there.
void refill_series(effect& e, control_id list, const std::vector<std::string>& items,
                   list_index was, list_index otherwise);
// Closing a window by its close box, Esc or a button; the main window ends the program.
effect close(main_state& state, const reader& r, window_id w);

// A tool window's input kept between runs: a box's text (`items` 0), or a list's or a
// check box's choice among its first `items`, those every run offers.
struct kept_input {
    control_id control;
    list_index items = 0;
};
// The remembered inputs read, the first time a tool window opens.
effect inputs_read(main_state& state, const reader& r, window_id w);
// Whether anything of that window is remembered.
bool remembers(const main_state& state, window_id w);
// What `inputs` hold now kept, and the file written where that changed anything.
effect remember(main_state& state, const reader& r, std::span<const kept_input> inputs);
// The steps that put back what was kept of `inputs`, each as it was.
void restore(effect& e, const main_state& state, std::span<const kept_input> inputs);
std::optional<std::string> kept_text(const main_state& state, control_id c);
std::optional<list_index> kept_choice(const main_state& state, const kept_input& k);
// The program ended: its windows closed, the main one last.
effect end(const reader& r);
// The program's end, asked first where the user's sets hold unsaved edits.
effect end_asked(main_state& state, const reader& r);

} // namespace kwarvex::ui::detail
