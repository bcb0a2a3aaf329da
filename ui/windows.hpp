#pragma once
// The program's windows, each a module: its form, what it does with its own actions (of its
// window, action.hpp), what its own state drops once it closes, and what it does when the
// user's sets change. This list is the one place that knows them all: the router, the forms by
// id, the front-ends' window making and the tests that walk every window read it.

#include "ui/behaviour.hpp"
#include "ui/form.hpp"

#include <span>

namespace kwarvex::ui {

struct window_module {
    const form& (*form_of)();
    effect (*act)(action a, main_state& state, const reader& r, const source& from);
    void (*closed)(main_state& state);                          // none: nothing to drop
    effect (*sets_changed)(main_state& state, const reader& r); // none: it offers no set
};

// By window id.
std::span<const window_module> every_window();
const window_module& module_of(window_id w);

} // namespace kwarvex::ui
