/*
 * Sends an action to its window's module once the two shared ones are handled, and picks texts or
 * the first message out of an effect's steps.
 */
#include "ui/behaviour_steps.hpp"
#include "ui/windows.hpp"

namespace kwarvex::ui {

std::vector<std::pair<std::string_view, std::string>> effect::texts(window_id w) const {
    std::vector<std::pair<std::string_view, std::string>> out;
    for (const step& s : steps) {
        if (const auto* c = std::get_if<change>(&s);
            c && c->control.window == w && c->what == property::text) {
            out.emplace_back(control_at(c->control).name, c->text);
        }
    }
    return out;
}

// Points into `steps`, so it dangles once the effect is gone or its steps change.
const message* effect::shown() const {
    const auto* m = first<show_message>();
    return m ? &m->shown : nullptr;
}

effect perform(action a, main_state& state, const reader& r, const source& from) {
    // `close` itself names the main window, whichever is closing, so the window comes from `from`.
    if (a == action::close) {
        return detail::close(state, r, from.window);
    }
    if (a == action::none) {
        return {};
    }
    return module_of(a.window).act(a, state, r, from);
}

} // namespace kwarvex::ui
