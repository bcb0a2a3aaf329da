#pragma once
// What a front-end must be able to do, and the one place that drives it. A front-end
// realises each window of the tables as a window_port, and the program as a front_end;
// it turns its native notifications into ui::session calls (the action of a control, a
// menu item or a timer; a copy key in a result box) and decides nothing itself.

#include "sysinfo/files.hpp"
#include "ui/behaviour.hpp"
#include "ui/form.hpp"
#include "ui/worker.hpp"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    // Checked, its partner unchecked; its action does not follow (the effect holds that).
    virtual void set_checked(const control& option) = 0;
    virtual void set_focus(const control& c) = 0;
    // The list's items, none chosen.
    virtual void set_items(const control& list, std::span<const std::string_view> items) = 0;
    // The item chosen, as the program's own choice: the list's action does not follow.
    virtual void select(const control& list, list_index item) = 0;
    // A picture of resistors: each part's band colours (0xRRGGBB), in order.
    virtual void set_bands(const control& picture,
                           std::span<const std::vector<std::uint32_t>> parts) = 0;
    // A picture of a network's shape (ui::network_drawing); empty: nothing drawn.
    virtual void set_shape(const control& picture, std::string_view shape) = 0;

    // The client area, in twips, for a window whose contents decide its size; the controls
    // anchored to its edges move with them.
    virtual void set_client_size(int width, int height) = 0;
    // The window's frame on the screen, and the work area of the screen it is on, in the
    // front-end's pixels, of which there are `pixels_per_inch` to an inch.
    virtual screen_rect frame() const = 0;
    virtual screen_rect work_area() const = 0;
    virtual int pixels_per_inch() const = 0;
    virtual void move_to(screen_point at) = 0;
    // Shown, raised and activated.
    virtual void show_window() = 0;
    // Hidden, its timers stopped; the session drops it once the event being handled is over.
    virtual void close_window() = 0;
    // False when the system kept the clipboard from us.
    virtual bool put_on_clipboard(std::string_view text) = 0;
    // A context menu at the control; the entry chosen, if any.
    virtual std::optional<action> pop_up_menu(const control& at,
                                              std::span<const menu_entry> entries) = 0;
    // The timer's action every interval, from now until the window is closed.
    virtual void start_timer(const timer& t) = 0;
    // The pointer shows the window busy, as while a search runs, or no longer.
    virtual void set_busy(bool busy) = 0;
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
    void select(const ::kwarvex::ui::control& list, ::kwarvex::ui::list_index item) override;      \
    void set_shape(const ::kwarvex::ui::control& picture, std::string_view shape) override;        \
    void set_bands(const ::kwarvex::ui::control& picture,                                          \
                   std::span<const std::vector<std::uint32_t>> parts) override;                    \
    void set_client_size(int width, int height) override;                                          \
    ::kwarvex::ui::screen_rect frame() const override;                                             \
    ::kwarvex::ui::screen_rect work_area() const override;                                         \
    int pixels_per_inch() const override;                                                          \
    void move_to(::kwarvex::ui::screen_point at) override;                                         \
    void show_window() override;                                                                   \
    void close_window() override;                                                                  \
    bool put_on_clipboard(std::string_view text) override;                                         \
    std::optional<::kwarvex::ui::action> pop_up_menu(                                              \
        const ::kwarvex::ui::control& at, std::span<const ::kwarvex::ui::menu_entry> entries)      \
        override;                                                                                  \
    void start_timer(const ::kwarvex::ui::timer& t) override;                                      \
    void set_busy(bool busy) override;

// The program: its owned windows, made hidden on request, and its resources.
class front_end {
public:
    virtual ~front_end() = default;
    // A new window of the table, owned by the main window, hidden.
    virtual std::unique_ptr<window_port> create_window(window_id w) = 0;
    virtual std::string resource_string(int id) const = 0;
    // From any thread: the session's deliver() soon, on the windows' thread (Qt: a queued
    // call; Win32: a posted message).
    virtual void wake() = 0;
    // On the windows' thread: the session's deliver() in about `ms`.
    virtual void wake_after(int ms) = 0;
};

// What the program asks of the system beyond its windows, filled by each front-end with
// the system's own and by tests with stand-ins.
struct services {
    std::function<local_time()> now;
    // Modal over that window, with a single OK button; returns when it is closed.
    std::function<void(const window_port& over, const message& m)> show_message;
    // Hands a link to the desktop (mail program, browser); false when nothing took it.
    std::function<bool(const std::string& url)> open_url;
    // True when the System Information tool was found and started.
    std::function<bool()> launch_system_info;
    // The user's decimal separator, asked again whenever the system says a setting changed.
    std::function<std::string()> decimal_separator;
    // The user's high-contrast scheme is on, where the toolkit does not follow it itself.
    std::function<bool()> high_contrast;
    // Names a control for screen readers where its toolkit cannot by itself; false when
    // the system refuses. Empty: the toolkit names every control.
    std::function<bool(const window_port& w, const control& c, const std::string& name)>
        annotate_name;
    // Where the searches run, one a tool window. Empty: a thread of its own each.
    std::function<std::unique_ptr<worker>()> make_worker;
    // A clock that only goes forward, for how long a search has run. Empty: the system's.
    std::function<std::chrono::milliseconds()> uptime;
    // A question over that window with "Tak" and "Nie": true for "Tak".
    std::function<bool(const window_port& over, const message& m)> ask;
    // Unsaved sets, before a way out: "Zapisz", "Nie zapisuj" or "Anuluj". Empty: "Anuluj".
    std::function<save_answer(const window_port& over, const message& m)> ask_to_save;
    // A line of text over that window with "OK" and "Anuluj", `initial` in its box; none:
    // cancelled.
    std::function<std::optional<std::string>(const window_port& over, const message& m,
                                             const std::string& initial)>
        ask_text;
    // A file the user chooses to read, or to write under a suggested name; none: cancelled.
    std::function<std::optional<std::string>(const window_port& over, const file_question& q)>
        choose_file;
    // The user's documents folder, where a file dialog first opens; empty where none.
    std::function<std::string()> documents_folder;
    // Where the user's sets are kept (Qt's standard paths; Windows' roaming application
    // data); empty where the system names no place.
    std::function<std::string()> sets_folder;
    // The file calls the saves go through. Empty: the system's.
    std::function<std::unique_ptr<sysinfo::file_calls>()> files;
};

// The program's state and its windows, driven by the front-end's events; it applies every
// effect through the contract, in its order. It makes the owned windows through the
// front-end, keeps them and drops them once closed.
class session final : private reader {
public:
    session(front_end& fe, services s);
    session(const session&) = delete;
    session& operator=(const session&) = delete;
    ~session() override;

    // The main window was created by the front-end: its start steps run, its timer starts.
    void start(window_port& main);
    // The window while it is open, else null.
    window_port* window_of(window_id w) const;
    // What the window's close box and Esc do, as its table says.
    // The desktop's session is ending: unsaved sets are asked about (saved, dropped or
    // kept); false where the user kept them, so that the session should wait.
    bool may_end();
    void close_box(window_id w);
    void escape(window_id w);
    // A control's action, with that control; a menu item's or a timer's, with its window.
    void perform(action a, control_id from);
    void perform(window_id w, action a);
    // Ctrl+C or Ctrl+Shift+C in a result box; false: the box copies its selection itself.
    bool copy_key(control_id box, bool shift, bool has_selection);
    // The user changed a regional setting: the separator is read again.
    void settings_changed();
    // What the searches found since, shown where still wanted, and a search that runs long
    // said to; the front-end calls it when woken.
    void deliver();
    // A search of the window's is running.
    bool searching(window_id w) const override;
    // Every search stopped and its thread ended; what they find goes nowhere. A front-end
    // calls it before its windows go, as the session's end does.
    void end_searches();

    const main_state& state() const { return state_; }
    const services& system() const { return services_; }

private:
    std::string text(control_id control) const override;
    list_index selected(control_id list) const override;
    std::string resource_string(int id) const override;
    local_time now() const override;
    std::string_view separator() const override;
    std::string sets_folder() const override;
    window_state window(window_id w) const override;

    void run(action a, const source& from);
    void apply(const effect& e, window_id w);
    void opened(window_id w, window_port& port);
    bool apply_step(const step& s, window_id w);
    void apply_work(const step& s);
    void open(const open_window& o);
    void place_beside_main(window_port& port);
    void close(window_id w);
    void request_service(request r, window_id w);
    void go_on(window_id w, const then_do& next);
    std::unique_ptr<sysinfo::file_calls> file_calls() const;
    void read(const read_file& j);
    void save(const save_file& j);
    void write(const write_file& j);
    void read_in_background(const read_chosen_file& j);
    void ask(const ask_user& q);
    void ask(const ask_to_save& q);
    void ask(const ask_text& q);
    void choose(const choose_file& c);
    void start(const start_search& s);
    void prepare(const prepare_search& p);
    void drop_search(window_id w);
    std::chrono::milliseconds uptime() const;

    // A search's state, by window: its number (a later one supersedes it), when it began,
    // whether the window says it is slow, and what it found, left by the worker's thread.
    struct search_slot {
        unsigned generation = 0;
        bool running = false;
        bool said_slow = false;
        std::chrono::milliseconds began{};
        control_id heading;
        std::string slow; // what the heading says past slow_ms
        std::unique_ptr<worker> runs;
    };
    struct found {
        window_id window;
        unsigned generation;
        search_found effect;
    };

    front_end& fe_;
    services services_;
    main_state state_;
    window_port* main_ = nullptr;
    std::array<std::unique_ptr<window_port>, window_count>
        owned_; // by window id; the main one unused
    std::array<bool, window_count> shown_{};
    // Closed windows, kept until no handler of theirs can still be running.
    std::vector<std::unique_ptr<window_port>> dropped_;
    int depth_ = 0; // runs in progress, nested through modal boxes and menus
    std::string separator_;
    std::string last_folder_; // where the user last chose a file
    std::array<search_slot, window_count> searches_;
    std::mutex found_lock_;
    std::vector<found> found_; // under found_lock_
    bool closing_ = false;     // under found_lock_
};

} // namespace kwarvex::ui
