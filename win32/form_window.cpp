// A window of the description: its creation, its life and the contract realised on its
// controls.
#include "win32/form_window.hpp"

#include "ui/behaviour.hpp"
#include "win32/dpi.hpp"
#include "win32/text.hpp"
#include "win32/window_classes.hpp"

#include <commctrl.h>

namespace kwarvex::win32 {

form_window::form_window(const ui::form& f, ui::session& session, const ui::services& s, HWND owner)
    : form_(f), session_(session), services_(s) {
    create(owner);
}

form_window::~form_window() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

void form_window::register_classes(HINSTANCE inst) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = window_proc;
    form.hInstance = inst;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The colour index, not a brush: it is the face colour of the moment, whatever changes it.
    form.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    form.lpszClassName = form_class;
    RegisterClassExW(&form);
    WNDCLASSEXW container = form;
    container.lpfnWndProc = container_proc;
    container.hbrBackground = nullptr;
    container.lpszClassName = container_class;
    RegisterClassExW(&container);
}

void form_window::dispatch(MSG& msg) {
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    wchar_t cls[32] = {};
    if (root && GetClassNameW(root, cls, 32) && lstrcmpW(cls, form_class) == 0) {
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
            // Its tools subclass the controls before this move reaches one, so it counts.
            if (auto* w = reinterpret_cast<form_window*>(GetWindowLongPtrW(root, GWLP_USERDATA))) {
                w->start_tooltips();
            }
        }
        if (IsDialogMessageW(root, &msg)) {
            return;
        }
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

int form_window::run_message_loop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        dispatch(msg);
    }
    return static_cast<int>(msg.wParam);
}

void form_window::create(HWND owner) {
    // Sizable and minimisable, never maximised, as the layout is drawn for one size; or a
    // fixed dialog of its owner, without a task bar entry.
    const bool sizable = form_.frame == ui::border::sizable_minimize_only;
    const DWORD style = sizable ? WS_OVERLAPPEDWINDOW & ~static_cast<DWORD>(WS_MAXIMIZEBOX)
                                : WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const DWORD ex_style = sizable ? 0 : WS_EX_DLGMODALFRAME;
    hwnd_ = CreateWindowExW(ex_style | WS_EX_CONTROLPARENT, form_class,
                            widen(form_.caption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, 100,
                            100, owner, build_menu(), instance(), this);
    high_contrast_ = services_.high_contrast && services_.high_contrast();
    const UINT dpi = dpi_of(hwnd_);
    dpi_ = dpi == 0 ? 96 : dpi;
    create_controls();
    size_frame();
}

// Given as the window is first shown, before it is mapped: nothing shows a hidden window's
// icon, and under Wine giving one costs a window that stays hidden its start-up time.
void form_window::set_icons() {
    if (SendMessageW(hwnd_, WM_GETICON, ICON_BIG, 0) != 0) {
        return;
    }
    // Shared: loaded once for every window that shows it, and never destroyed.
    const auto icon = [&](int size) {
        return static_cast<HICON>(LoadImageW(instance(), MAKEINTRESOURCEW(form_.icon), IMAGE_ICON,
                                             size, size, LR_SHARED));
    };
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(icon(GetSystemMetrics(SM_CXICON))));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(icon(GetSystemMetrics(SM_CXSMICON))));
}

std::string form_window::text(const ui::control& c) const {
    std::string text = slot_of(c) ? window_text(control(c).hwnd) : std::string();
    if (c.kind == ui::control_kind::text_area) {
        std::erase(text, '\r'); // its lines end in CR LF; the description's in LF
    }
    return text;
}

ui::list_index form_window::selected(const ui::control& list) const {
    if (!slot_of(list)) {
        return -1;
    }
    if (const control_window* w = const_cast<form_window*>(this)->waiting_list(list)) {
        return w->chosen;
    }
    HWND w = control(list).hwnd;
    switch (list.kind) {
    case ui::control_kind::drop_down:
        return static_cast<ui::list_index>(SendMessageW(w, CB_GETCURSEL, 0, 0));
    case ui::control_kind::check_box:
        return SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    default:
        return -1;
    }
}

void form_window::set_text(const ui::control& entry, std::string_view text) {
    control_window& c = control(entry);
    writing_ = true; // the program's own text is no edit of the user's
    SetWindowTextW(c.hwnd, with_crlf(widen(text)).c_str());
    writing_ = false;
    if (c.entry->kind == ui::control_kind::result_box) {
        update_result_tooltip(c);
    } else if (c.entry->kind == ui::control_kind::label && !c.entry->word_wrap &&
               c.entry->tooltip.empty()) {
        // Drawn ending in "…" where it is longer than the label: whole in the tooltip, as in Qt.
        const std::wstring line = widen(text);
        RECT r{};
        GetClientRect(c.hwnd, &r);
        SIZE needed{};
        HDC dc = GetDC(c.hwnd);
        const HGDIOBJ was =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(c.hwnd, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &needed);
        SelectObject(dc, was);
        ReleaseDC(c.hwnd, dc);
        const bool cut = line.find(L'\n') == std::wstring::npos && needed.cx > r.right - r.left;
        if (cut || c.cut) {
            set_tooltip(entry, cut ? text : std::string_view());
        }
        c.cut = cut;
    }
}

void form_window::set_tooltip(const ui::control& entry, std::string_view text) {
    control_window& c = control(entry);
    c.tooltip = widen(text);
    if (tooltips_ && !c.has_tool && !c.tooltip.empty()) {
        add_tool(c);
    }
}

void form_window::set_picture(const ui::control& entry, int id) {
    control_window& c = of_kind(entry, ui::control_kind::picture);
    if (c.picture != id) {
        c.picture = id;
        InvalidateRect(c.hwnd, nullptr, TRUE);
    }
}

void form_window::set_visible(const ui::control& c, bool visible) {
    if (visible && holds_waiting(c)) {
        make_controls(true);
    }
    ShowWindow(control(c).hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void form_window::set_bold(const ui::control& entry, bool bold) {
    control_window& c = control(entry);
    c.bold = bold;
    SendMessageW(c.hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(gdi_.font(c.entry->text_font, bold, dpi_)), TRUE);
}

// Without a click's focus, which would activate a window that is not shown yet.
void form_window::set_checked(const ui::control& option) {
    const control_window& chosen = of_kind(option, ui::control_kind::option);
    for (const control_window& c : controls_) {
        if (c.hwnd && c.entry->kind == ui::control_kind::option &&
            c.entry->parent == option.parent) {
            SendMessageW(c.hwnd, BM_SETCHECK, &c == &chosen ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

// Remembered as well, so that the window gives it back whenever it is activated.
void form_window::set_focus(const ui::control& c) {
    focus_ = control(c).hwnd;
    // A hidden window takes it when it is shown and activated (WM_ACTIVATE); focusing it
    // now would activate it unseen.
    if (IsWindowVisible(hwnd_)) {
        SetFocus(focus_);
    }
}

void form_window::set_items(const ui::control& list, std::span<const std::string_view> items) {
    if (control_window* w = waiting_list(list)) {
        w->items.clear();
        for (std::string_view item : items) {
            w->items.push_back(widen(item));
        }
        w->chosen = -1;
        return;
    }
    HWND combo = of_kind(list, ui::control_kind::drop_down).hwnd;
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (std::string_view item : items) {
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    }
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void form_window::select(const ui::control& list, ui::list_index item) {
    if (list.kind == ui::control_kind::check_box) {
        SendMessageW(of_kind(list, ui::control_kind::check_box).hwnd, BM_SETCHECK,
                     item != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
        return;
    }
    if (control_window* w = waiting_list(list)) {
        w->chosen = item;
        return;
    }
    SendMessageW(of_kind(list, ui::control_kind::drop_down).hwnd, CB_SETCURSEL,
                 static_cast<WPARAM>(item), 0);
}

void form_window::set_shape(const ui::control& picture, std::string_view shape) {
    control_window& c = of_kind(picture, ui::control_kind::bands);
    c.shape = std::string(shape);
    InvalidateRect(c.hwnd, nullptr, TRUE);
}

void form_window::set_bands(const ui::control& picture,
                            std::span<const std::vector<std::uint32_t>> parts) {
    control_window& c = of_kind(picture, ui::control_kind::bands);
    c.bands.assign(parts.begin(), parts.end());
    InvalidateRect(c.hwnd, nullptr, TRUE);
}

void form_window::set_client_size(int width, int height) {
    client_width_ = width;
    client_height_ = height;
    lay_out(dpi_);
}

ui::screen_rect form_window::frame() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

ui::screen_rect form_window::work_area() const {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = monitor.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int form_window::pixels_per_inch() const {
    return static_cast<int>(dpi_);
}

void form_window::move_to(ui::screen_point at) {
    SetWindowPos(hwnd_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void form_window::show_window() {
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

void form_window::close_window() {
    ShowWindow(hwnd_, SW_HIDE);
    for (std::size_t id = 1; id <= timers_.size(); ++id) {
        KillTimer(hwnd_, id);
    }
}

void form_window::set_busy(bool busy) {
    busy_ = busy;
    // Shown at once where the pointer is over this window; elsewhere WM_SETCURSOR sees to it.
    POINT at{};
    if (!GetCursorPos(&at)) {
        return;
    }
    if (HWND under = WindowFromPoint(at); under == hwnd_ || IsChild(hwnd_, under)) {
        SetCursor(LoadCursorW(nullptr, busy ? IDC_APPSTARTING : IDC_ARROW));
    }
}

void form_window::start_timer(const ui::timer& t) {
    timers_.push_back(t.does);
    SetTimer(hwnd_, timers_.size(), static_cast<UINT>(t.interval_ms), nullptr);
}

} // namespace kwarvex::win32
