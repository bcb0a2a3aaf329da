#pragma once
// The two windows of the Windows program, built from the shared tables. Data flows one way:
// control texts go to the shared behaviour (ui/behaviour.hpp) and the effect it returns is
// applied here; the 500 ms timer hands the lists' choices and the time to ui::tick.

#include "ui/behaviour.hpp"
#include "win32/form_window.hpp"
#include "win32/services.hpp"

#include <memory>

namespace kwarvex::win32 {

class about_window;
class table_window;

class main_window final : public form_window {
public:
    // Created with the About window hidden, the divider panel shown and the timer running.
    // `ends_program`: closing it ends the message loop (the real program; not the tests).
    main_window(services s, bool ends_program);
    ~main_window() override;

    void tick();
    // The About window while it exists, shown or hidden.
    about_window* about() const { return about_.get(); }
    const ui::main_state& state() const { return state_; }
    // The table of standard values while it exists.
    table_window* table() const { return table_.get(); }
    // What the result box's context menu offers; its commands as ui names them.
    void copy_result(HWND box, bool with_unit);
    void show_table(std::string_view control);

private:
    LRESULT on_message(UINT message, WPARAM w, LPARAM l) override;
    void on_control(control_window& c, WORD code) override;
    void on_menu(ui::command c) override;
    void apply(const ui::effect& e);
    void show_about();
    void place_beside(HWND window) const;

    services services_;
    bool ends_program_;
    ui::main_state state_;
    std::unique_ptr<about_window> about_;
    std::unique_ptr<table_window> table_;
};

// A fixed dialog owned by the main window (no minimise or maximise, no task bar entry),
// created hidden. Its default button is the table's: Enter presses it, and it, Esc and
// the close box close the window; `closed` runs once it has closed.
class owned_dialog : public form_window {
public:
    void close();

protected:
    owned_dialog(const ui::form& f, HWND owner, std::function<void()> closed);
    LRESULT on_message(UINT message, WPARAM w, LPARAM l) override;

private:
    int default_id();

    std::function<void()> closed_;
};

// The standard values next to a result; each value is a button that copies it.
class table_window final : public owned_dialog {
public:
    table_window(HWND owner, std::function<void()> closed);
    void show_notes(const ui::result_notes& notes);

private:
    void on_control(control_window& c, WORD code) override;
};

class about_window final : public owned_dialog {
public:
    // Created hidden, loaded, its blink timer running. `closed` runs once it has closed.
    about_window(HWND owner, const services& s, std::function<void()> closed);
    ~about_window() override;

    void blink();

private:
    LRESULT on_message(UINT message, WPARAM w, LPARAM l) override;
    void on_control(control_window& c, WORD code) override;
    void load();

    const services& services_;
};

} // namespace kwarvex::win32
