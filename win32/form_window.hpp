#pragma once
// A window of the description, as Win32 common controls: one generic walk over a form
// table creates every control, places it in twips at the window's dpi, gives it its font,
// colours, tooltip and tab position. Panels and frames are containers that pass their
// children's notifications up, so a window sees every click of its controls. The windows
// themselves (main_window, about_window) only wire events to the shared behaviour.

#include "ui/form.hpp"

#include <map>
#include <string>
#include <tuple>
#include <vector>
#include <windows.h>

namespace kwarvex::win32 {

// Sent by a result box to its window: its context menu (wParam the box, lParam the
// point), and Ctrl+C (wParam the box, lParam 1 with Shift: with the unit).
constexpr UINT result_menu_message = WM_APP + 10;
constexpr UINT result_copy_message = WM_APP + 11;

// The clipboard, as UTF-8; false or empty when it cannot be had.
bool put_on_clipboard(HWND owner, std::string_view text);
std::string clipboard_text(HWND owner);

struct control_window {
    const ui::control* entry = nullptr;
    HWND hwnd = nullptr;
    int id = 0;
    std::wstring tooltip; // what its tooltip shows now; empty: none
    int picture = 0;      // a picture's bitmap or icon id; 0: none yet
    bool bold = false;    // drawn in the bold variant of its font
};

class form_window {
public:
    form_window(const form_window&) = delete;
    form_window& operator=(const form_window&) = delete;
    virtual ~form_window();

    HWND hwnd() const { return hwnd_; }
    const ui::form& form() const { return form_; }
    UINT dpi() const { return dpi_; }
    control_window& control(std::string_view name, int index = -1);
    HWND handle(std::string_view name, int index = -1) { return control(name, index).hwnd; }
    // The name of the control with this window; empty for none of ours.
    std::string_view name_of(HWND hwnd);
    std::vector<control_window>& controls() { return controls_; }
    // The menu item of that name's command id; 0 if none.
    int menu_id(std::string_view name) const;

    // Places every control, makes the fonts and sizes the window for this dpi: what the
    // window does at creation and on WM_DPICHANGED.
    void lay_out(UINT dpi);
    void set_text(control_window& c, std::string_view text);
    void set_tooltip(control_window& c, std::string_view text);
    void show_picture(control_window& c, int id);
    void set_bold(control_window& c, bool bold);
    // A result box's text as shown out of focus: whole, or cut to its width.
    std::string shown_text(control_window& c);

    static void register_classes(HINSTANCE instance);
    // Runs the message loop, with the dialog manager for Tab, mnemonics, Enter and Esc.
    static int run_message_loop();

protected:
    explicit form_window(const ui::form& f);
    void create(HWND owner, DWORD style, DWORD ex_style);
    virtual LRESULT on_message(UINT message, WPARAM w, LPARAM l);
    virtual void on_control(control_window& c, WORD code) = 0;
    virtual void on_menu(ui::command) {}

private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK container_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK result_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                        DWORD_PTR data);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void create_controls();
    void order_for_tab();
    HMENU build_menu();
    control_window* find(HWND hwnd);
    HFONT font_for(const ui::font& f, bool bold);
    HBRUSH brush_for(const ui::colour& c);
    ui::colour background_of(const control_window& c) const;
    void paint_picture(const DRAWITEMSTRUCT& item, const control_window& c);
    bool paint_result(control_window& c);
    void update_result_tooltip(control_window& c);

    const ui::form& form_;
    HWND hwnd_ = nullptr;
    HWND tooltips_ = nullptr;
    UINT dpi_ = 96;
    std::vector<control_window> controls_;
    std::vector<std::pair<const ui::menu_item*, int>> menu_ids_;
    std::map<std::tuple<int, double, bool, bool>, HFONT> fonts_;
    std::map<std::uint32_t, HBRUSH> brushes_;
    std::map<int, HANDLE> pictures_; // loaded images by id, for this dpi
};

} // namespace kwarvex::win32
