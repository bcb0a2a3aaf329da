#pragma once
// The Windows program: the main window and the windows it owns, all built from the shared
// tables. Data flows one way: a control's notification goes to the session as the
// control's action, and the session applies the effect back through the windows.

#include "ui/contract.hpp"
#include "win32/form_window.hpp"
#include "win32/services.hpp"

#include <memory>

namespace kwarvex::win32 {

// Made before the main window's controls, so that their first notification finds them.
struct program_core {
    program_core(ui::front_end& fe, services s);
    services system;
    ui::session session;
};

class main_window final : public ui::front_end, private program_core, public form_window {
public:
    // Created hidden, with the About window hidden, the divider panel shown and the timer
    // running. `ends_program`: closing it ends the message loop (the real program).
    main_window(services s, bool ends_program);
    ~main_window() override;

    const ui::main_state& state() const { return session.state(); }
    void perform(ui::action a, ui::control_id from = {}) {
        if (from.valid()) {
            session.perform(a, from);
        } else {
            session.perform(ui::window_id::main, a);
        }
    }
    // The owned windows while they are open.
    form_window* about() const { return open(about_); }
    form_window* table() const { return open(table_); }

    ui::window_port* window(ui::window_id w) override;
    ui::window_port& create_window(ui::window_id w) override;
    std::string resource_string(int id) const override;
    void close_window() override;

private:
    static form_window* open(const std::unique_ptr<form_window>& w);
    LRESULT on_message(UINT message, WPARAM w, LPARAM l) override;

    bool ends_program_;
    std::unique_ptr<form_window> about_;
    std::unique_ptr<form_window> table_;
};

} // namespace kwarvex::win32
