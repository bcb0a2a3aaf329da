#pragma once
// A window of the description, as Win32 common controls: one generic walk over a form
// table creates every control, places it in twips at the window's dpi, gives it its font,
// colours, tooltip and tab position. Panels and frames are containers that pass their
// children's notifications up, so a window sees every click of its controls and hands the
// control's action to the session. It realises the contract (ui/contract.hpp) on them.

#include "ui/contract.hpp"
#include "ui/form.hpp"
#include "win32/gdi.hpp"

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace kwarvex::win32 {

// The clipboard, as UTF-8; false or empty when it cannot be had.
bool put_on_clipboard(HWND owner, std::string_view text);
std::string clipboard_text(HWND owner);

struct control_window {
    const ui::control* entry = nullptr;
    HWND hwnd = nullptr;
    int id = 0;
    std::wstring tooltip;        // what its tooltip shows now; empty: none
    bool has_tool = false;       // known to the tooltip control, once it has had a tooltip
    int picture = 0;             // a picture's bitmap or icon id; 0: none yet
    bool bold = false;           // drawn in the bold variant of its font
    bool cut = false;            // a label's line longer than it: the tooltip holds it whole
    std::string accessible_name; // what a screen reader is to call it
    std::vector<std::vector<std::uint32_t>> bands; // a resistor picture's parts' band colours
    std::string shape;                             // or a network's shape
    // A list's items and choice while it waits to be made (form_window::make_controls).
    std::vector<std::wstring> items;
    ui::list_index chosen = -1;
};

// Posted to the main window when a search has found something: the session delivers it.
inline constexpr UINT wm_deliver = WM_APP + 1;
// The main window's timer for the session's next look at its searches.
inline constexpr UINT_PTR deliver_timer = 1000;

class form_window : public ui::window_port {
public:
    // `owner`: the main window, for an owned one. Created hidden; the session drives it.
    form_window(const ui::form& f, ui::session& session, const ui::services& s, HWND owner);
    form_window(const form_window&) = delete;
    form_window& operator=(const form_window&) = delete;
    virtual ~form_window();

    HWND hwnd() const { return hwnd_; }
    const ui::form& form() const { return form_; }
    UINT dpi() const { return dpi_; }
    control_window& control(std::string_view name, int index = -1);
    HWND handle(std::string_view name, int index = -1) { return control(name, index).hwnd; }
    control_window& control(const ui::control& c);
    const control_window& control(const ui::control& c) const;
    // The menu item of that name's command id; 0 if none.
    int menu_id(std::string_view name) const;

    // Places every control, makes the fonts and sizes the window for this dpi: what the
    // window does at creation and on WM_DPICHANGED.
    void lay_out(UINT dpi);
    // A result box's text as shown out of focus: whole, or cut to its width.
    std::string shown_text(control_window& c);

    static void register_classes(HINSTANCE instance);
    // One message, through the dialog manager of its window for Tab, mnemonics, Enter and
    // Esc, or else to its window.
    static void dispatch(MSG& msg);
    // Runs the message loop, each message dispatched so.
    static int run_message_loop();

    KWARVEX_WINDOW_PORT_OVERRIDES

protected:
    virtual LRESULT on_message(UINT message, WPARAM w, LPARAM l);

private:
    void create(HWND owner);
    void set_icons();
    bool on_command(WPARAM w, LPARAM l);
    bool on_timer(WPARAM id);
    bool on_set_cursor(HWND under, WORD hit);
    bool on_activate(WORD state);
    void on_notification(control_window& c, WORD code);
    HBRUSH colour(const control_window& c, HDC dc);
    bool tooltip_text(NMHDR* header);
    int default_id();
    void perform(ui::action a, const control_window* from = nullptr);
    control_window& of_kind(const ui::control& c, ui::control_kind kind);
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK container_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK box_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                     DWORD_PTR data);
    static LRESULT CALLBACK result_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                        DWORD_PTR data);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    std::optional<LRESULT> on_input(UINT message, WPARAM w, LPARAM l);
    std::optional<LRESULT> on_window_change(UINT message, WPARAM w, LPARAM l);
    void create_controls();
    void make_controls(bool hidden_too);
    void make_control(control_window& c, bool joins_group);
    // The drop-down list, where it is still waiting to be made; else none.
    control_window* waiting_list(const ui::control& list);
    // Whether a control the panel or frame holds waits to be made.
    bool holds_waiting(const ui::control& container) const;
    void start_tooltips();
    void add_tool(control_window& c);
    HMENU build_menu();
    control_window* find(HWND hwnd);
    // The control's place in the table, which is its place in controls_; none for another
    // table's.
    std::optional<std::size_t> slot_of(const ui::control& c) const;
    control_window* find_id(int id);
    ui::colour background_of(const control_window& c) const;
    void paint_picture(const DRAWITEMSTRUCT& item, const control_window& c);
    bool paint_result(control_window& c);
    void start_naming();
    bool shown_in_window(HWND control) const;
    // Where a control stands at the window's dpi and client size, in pixels.
    RECT pixels_of(const ui::control& entry) const;
    void set_font_and_height(const control_window& c, BOOL redraw);
    // The frame around the client area the window is to have.
    void size_frame();
    void update_result_tooltip(control_window& c);
    void follow_system(UINT message);

    const ui::form& form_;
    int client_width_ = form_.client_width; // twips; a window sized to its contents changes it
    int client_height_ = form_.client_height;
    // The boxes' names are annotated once a screen reader first asks this window or one of
    // them (WM_GETOBJECT): COM costs a third of the start-up, for nothing without one.
    bool naming_ = false;
    ui::session& session_;
    const ui::services& services_;
    HWND hwnd_ = nullptr;
    HWND focus_ = nullptr;           // the control to give the focus back to
    POINT menu_at_{-1, -1};          // where the context menu was asked for; -1, -1: the keyboard
    std::vector<ui::action> timers_; // by timer id less one
    bool busy_ = false;              // a search runs: the pointer says so
    bool writing_ = false;           // set_text is writing a box
    HWND tooltips_ = nullptr;        // made when the mouse first comes
    UINT dpi_ = 96;
    std::vector<control_window> controls_;
    bool waiting_ = false; // some wait for their hidden panel to be shown
    std::vector<std::pair<const ui::menu_item*, int>> menu_ids_;
    gdi_cache gdi_;
    bool high_contrast_ = false; // the user's high-contrast scheme is on
};

} // namespace kwarvex::win32
