// The About window's behaviour: loaded when made, its program line blinking, the mail
// link and System Information.
#include "resources/resource_ids.hpp"
#include "ui/behaviour_steps.hpp"
#include "ui/form.hpp"

namespace kwarvex::ui::detail {
namespace {

namespace aw = ids::about;

} // namespace

// Only builds the list of steps and changes no state: the icon comes from the form's table, three
// of the texts from the reader's resources and the fourth from a constant.
effect load_about(const reader& r) {
    effect e;
    e.steps.emplace_back(set(aw::pic_icon, property::picture, about_form().icon));
    e.steps.emplace_back(write(aw::lbl_program, r.resource_string(res::string_program)));
    e.steps.emplace_back(write(aw::lbl_copyright, r.resource_string(res::string_copyright)));
    e.steps.emplace_back(write(aw::lbl_rights, r.resource_string(res::string_rights)));
    e.steps.emplace_back(write(aw::lbl_opis, std::string(invitation)));
    e.steps.emplace_back(set(aw::cmd_OK, property::focus));
    return e;
}

void about_closed(main_state& state) {
    state.about = {};
}

effect about_action(action a, main_state& state, const reader& r, const source&) {
    switch (own<about_do>(a)) {
    case about_do::open:
        // Beside the main window when it comes on screen; a shown one stays where it is.
        return {{open_window{window_id::about, r.window(window_id::about) != window_state::shown},
                 set(aw::cmd_OK, property::focus)}};
    case about_do::load:
        state.about.program_bold = false;
        return load_about(r);
    case about_do::blink:
        state.about.program_bold = !state.about.program_bold;
        return {{set(aw::lbl_program, property::bold, state.about.program_bold ? 1 : 0)}};
    case about_do::write_mail:
        return {{request::open_mail}};
    case about_do::system_info:
        return {{request::start_system_info}};
    default:
        return {};
    }
}

} // namespace kwarvex::ui::detail
