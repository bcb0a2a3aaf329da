#pragma once
// What a front-end must be able to do, and the one place that drives it. A front-end
// realises each window of the tables as a window_port, and the program as a front_end;
// it turns its native notifications into ui::session calls (the action of a control, a
// menu item or a timer; a copy key in a result box) and decides nothing itself.

#include "ui/behaviour.hpp"
#include "ui/form.hpp"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kwarvex::ui {

// One window. Each accessor is given a control of this window's table; those that apply
// to one kind of control only check that it is of that kind.
class window_port {
public:
    virtual ~window_port() = default;

    virtual std::string text(const control& c) const = 0;
    virtual list_index selected(const control& list) const = 0;

    virtual void set_text(const control& c, std::string_view text) = 0;
    virtual void set_tooltip(const control& c, std::string_view text) = 0;
    virtual void set_accessible_name(const control& c, std::string_view name) = 0;
    virtual void set_picture(const control& c, int id) = 0;
    virtual void set_visible(const control& c, bool visible) = 0;
    virtual void set_bold(const control& c, bool bold) = 0;
    // As a click would: the option's action follows.
    virtual void set_checked(const control& option) = 0;
    virtual void set_focus(const control& c) = 0;
    // The list's items, none chosen.
    virtual void set_items(const control& list, std::span<const std::string_view> items) = 0;

    // The client area, in twips, for a window whose contents decide its size; the controls
    // anchored to its edges move with them.
    virtual void set_client_size(int width, int height) = 0;
    // Beside the main window, right or else left, where the screen has room.
    virtual void place_beside_owner() = 0;
    // Shown, raised and activated.
    virtual void show_window() = 0;
    // Hidden and, for an owned window, destroyed once its own handling is over.
    virtual void close_window() = 0;
    // Modal, one OK button; returns when it is closed.
    virtual void show_message(const message& m) = 0;
    virtual void put_on_clipboard(std::string_view text) = 0;
    // A context menu at the control; the entry chosen, if any.
    virtual std::optional<action> pop_up_menu(const control& at,
                                              std::span<const menu_entry> entries) = 0;
    // The timer's action every interval, from now until the window is closed.
    virtual void start_timer(const timer& t) = 0;
};

// The declarations a front-end's window class makes to realise window_port, written once
// beside the contract (as the class definition needs them, in that class's body).
#define KWARVEX_WINDOW_PORT_OVERRIDES                                                              \
    std::string text(const ::kwarvex::ui::control& c) const override;                              \
    ::kwarvex::ui::list_index selected(const ::kwarvex::ui::control& list) const override;         \
    void set_text(const ::kwarvex::ui::control& c, std::string_view text) override;                \
    void set_tooltip(const ::kwarvex::ui::control& c, std::string_view text) override;             \
    void set_accessible_name(const ::kwarvex::ui::control& c, std::string_view name) override;     \
    void set_picture(const ::kwarvex::ui::control& c, int id) override;                            \
    void set_visible(const ::kwarvex::ui::control& c, bool visible) override;                      \
    void set_bold(const ::kwarvex::ui::control& c, bool bold) override;                            \
    void set_checked(const ::kwarvex::ui::control& option) override;                               \
    void set_focus(const ::kwarvex::ui::control& c) override;                                      \
    void set_items(const ::kwarvex::ui::control& list, std::span<const std::string_view> items)    \
        override;                                                                                  \
    void set_client_size(int width, int height) override;                                          \
    void place_beside_owner() override;                                                            \
    void show_window() override;                                                                   \
    void close_window() override;                                                                  \
    void show_message(const ::kwarvex::ui::message& m) override;                                   \
    void put_on_clipboard(std::string_view text) override;                                         \
    std::optional<::kwarvex::ui::action> pop_up_menu(                                              \
        const ::kwarvex::ui::control& at, std::span<const ::kwarvex::ui::menu_entry> entries)      \
        override;                                                                                  \
    void start_timer(const ::kwarvex::ui::timer& t) override;

// The program: its windows, made hidden on request, and its resources.
class front_end {
public:
    virtual ~front_end() = default;
    // The window while it exists, else null.
    virtual window_port* window(window_id w) = 0;
    // A new window of the table, hidden.
    virtual window_port& create_window(window_id w) = 0;
    virtual std::string resource_string(int id) const = 0;
};

// What the program asks of the system beyond its windows.
struct services {
    std::function<local_time()> now;
    // Hands a link to the desktop (mail program, browser); false when nothing took it.
    std::function<bool(const std::string& url)> open_url;
    // True when the System Information tool was found and started.
    std::function<bool()> launch_system_info;
    std::string decimal_separator;
};

// The program's state, driven by the front-end's events; it applies every effect through
// the contract, in its order.
class session final : private reader {
public:
    session(front_end& fe, services s);

    // The main window was created by the front-end: its start steps run, its timer starts.
    void start();
    // A control's action, with that control; a menu item's or a timer's, with its window.
    void perform(action a, control_id from);
    void perform(window_id w, action a);
    // Ctrl+C or Ctrl+Shift+C in a result box; false: the box copies its selection itself.
    bool copy_key(control_id box, bool shift, bool has_selection);

    const main_state& state() const { return state_; }
    const services& system() const { return services_; }

private:
    std::string text(control_id control) const override;
    list_index selected(control_id list) const override;
    std::string resource_string(int id) const override;
    local_time now() const override;
    std::string_view separator() const override;

    void run(action a, const source& from);
    void apply(const effect& e, window_id w);
    void opened(window_id w, window_port& port);
    void apply_step(const step& s, window_id w);

    front_end& fe_;
    services services_;
    main_state state_;
};

} // namespace kwarvex::ui
