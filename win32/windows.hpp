#pragma once
// The Windows program: the main window, built from the shared tables, as the front-end
// the session makes its owned windows through. Data flows one way: a control's
// notification goes to the session as the control's action, and the session applies the
// effect back through the windows.

#include "ui/contract.hpp"
#include "win32/form_window.hpp"
#include "win32/services.hpp"

#include <atomic>

namespace kwarvex::win32 {

// Made before the main window's controls, so that their first notification finds them.
struct program_core {
    program_core(ui::front_end& fe, ui::services s);
    ui::services system;
    ui::session session;
};

class main_window final : public ui::front_end, private program_core, public form_window {
public:
    // Created hidden, with the About window hidden, the divider panel shown and the timer
    // running. `ends_program`: closing it ends the message loop (the real program).
    main_window(ui::services s, bool ends_program);

    const ui::main_state& state() const { return session.state(); }
    void perform(ui::action a, ui::control_id from = {}) {
        if (from.valid()) {
            session.perform(a, from);
        } else {
            session.perform(ui::window_id::main, a);
        }
    }
    // A search of the window's runs.
    bool searching(ui::window_id w) const { return session.searching(w); }
    // The owned windows while they are open.
    form_window* about() const { return owned(ui::window_id::about); }
    form_window* table() const { return owned(ui::window_id::table); }
    form_window* designer() const { return owned(ui::window_id::designer); }
    form_window* finder() const { return owned(ui::window_id::finder); }
    form_window* parts() const { return owned(ui::window_id::parts); }

    ~main_window() override;

    std::unique_ptr<ui::window_port> create_window(ui::window_id w) override;
    std::string resource_string(int id) const override;
    void wake() override;
    void wake_after(int ms) override;
    void close_window() override;

private:
    form_window* owned(ui::window_id w) const;

    bool ends_program_;
    // Where a search's thread posts: read from that thread, so not the window's own handle.
    std::atomic<HWND> woken_;
};

} // namespace kwarvex::win32
