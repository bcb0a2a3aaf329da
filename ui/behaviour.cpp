#include "ui/behaviour_steps.hpp"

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

const message* effect::shown() const {
    const auto* m = first<show_message>();
    return m ? &m->shown : nullptr;
}

effect perform(action a, main_state& state, const reader& r, const source& from) {
    if (a >= action::open_parts && a <= action::session_end) {
        return detail::parts_action(a, state, r, from);
    }
    switch (a) {
    case action::none:
        return {};
    case action::load_about:
    case action::blink:
    case action::write_mail:
    case action::system_info:
        return detail::about_action(a, state, r);
    case action::copy_value:
        return detail::table_action(a, state, r, from);
    case action::open_designer:
    case action::load_designer:
    case action::designer_scale:
    case action::designer_form:
    case action::feedback_kind:
    case action::feedback_across:
    case action::designer_parts:
    case action::compute_designs:
    case action::copy_design:
    case action::copy_all_designs:
        return detail::designer_action(a, state, r, from);
    case action::open_finder:
    case action::load_finder:
    case action::finder_kind:
    case action::finder_parts:
    case action::compute_networks:
    case action::copy_network:
    case action::copy_all_networks:
        return detail::finder_action(a, state, r, from);
    case action::close:
        return detail::close(state, r, from.window);
    default:
        return detail::main_action(a, state, r, from);
    }
}

} // namespace kwarvex::ui
