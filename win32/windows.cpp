#include "win32/windows.hpp"

#include "resources/resource_ids.hpp"
#include "win32/text.hpp"

#include <commctrl.h>
#include <windowsx.h>

namespace kwarvex::win32 {
namespace {

constexpr UINT_PTR tick_timer = 1;
constexpr UINT_PTR blink_timer = 2;
// Posted by the About window once it has closed, so that it is destroyed outside its own
// message handling.
constexpr UINT about_closed = WM_APP + 1;
constexpr UINT table_closed = WM_APP + 2;
enum menu_item : UINT { copy_id = 1, copy_with_unit_id, table_id };

std::string load_string(int id) {
    const wchar_t* text = nullptr;
    const int n = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id),
                              reinterpret_cast<LPWSTR>(&text), 0);
    return n > 0 ? narrow(std::wstring_view(text, static_cast<std::size_t>(n))) : std::string();
}

} // namespace

main_window::main_window(services s, bool ends_program)
    : form_window(ui::main_form()), services_(std::move(s)), ends_program_(ends_program) {
    // Sizable and minimisable, never maximised: the layout is drawn for one size.
    create(nullptr, WS_OVERLAPPEDWINDOW & ~static_cast<DWORD>(WS_MAXIMIZEBOX), 0);
    show_picture(control("img_dz"), res::bitmap_divider);
    about_ = std::make_unique<about_window>(hwnd(), services_,
                                            [this] { PostMessageW(hwnd(), about_closed, 0, 0); });
    SendMessageW(handle("opt_dz"), BM_CLICK, 0, 0);
    for (const auto& [list, items] :
         {std::pair{"cmb_pol", std::span<const std::string_view>(ui::connection_items)},
          std::pair{"cmb_elem", std::span<const std::string_view>(ui::element_items)}}) {
        for (std::string_view item : items) {
            SendMessageW(handle(list), CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(widen(item).c_str()));
        }
        SendMessageW(handle(list), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
    SetFocus(handle("txt_uin"));
    SetTimer(hwnd(), tick_timer, ui::tick_ms, nullptr);
}

main_window::~main_window() {
    about_.reset();
    KillTimer(hwnd(), tick_timer);
}

void main_window::on_control(control_window& c, WORD code) {
    const std::string_view name = c.entry->name;
    if (c.entry->kind == ui::control_kind::option && code == BN_CLICKED) {
        // The panels follow the checked option, however it was checked.
        const bool divider = SendMessageW(handle("opt_dz"), BM_GETCHECK, 0, 0) == BST_CHECKED;
        const ui::panels shown = ui::panels_for(divider);
        ShowWindow(handle("pic_dz"), shown.divider ? SW_SHOWNA : SW_HIDE);
        ShowWindow(handle("pic_po"), shown.combination ? SW_SHOWNA : SW_HIDE);
        return;
    }
    if (code != BN_CLICKED) {
        return;
    }
    const auto text = [this](const char* box) { return window_text(handle(box)); };
    if (name == "cmd_obliczdz") {
        apply(ui::divider_effect(state_, text("txt_uin"), text("txt_uout"), text("txt_R1"),
                                 services_.decimal_separator));
    } else if (name == "cmd_obliczp") {
        apply(ui::combination_effect(state_, text("txt_p1"), text("txt_p2"),
                                     services_.decimal_separator));
    } else if (name == "cmd_tabdz" || name == "cmd_tabp") {
        show_table(name);
    } else if (name == "cmd_cleardz") {
        apply(ui::clear_divider(state_));
    } else if (name == "cmd_clearp") {
        apply(ui::clear_combination(state_));
    }
}

void main_window::on_menu(ui::command c) {
    switch (c) {
    case ui::command::end:
        SendMessageW(hwnd(), WM_CLOSE, 0, 0);
        break;
    case ui::command::about:
        show_about();
        break;
    case ui::command::none:
        break;
    }
}

// Texts in the order given (normalised inputs first), then the message, if any.
void main_window::apply(const ui::effect& e) {
    for (const ui::text_write& w : e.writes) {
        set_text(control(w.control), w.text);
    }
    if (e.shown) {
        services_.show_message(hwnd(), *e.shown);
    }
}

void main_window::tick() {
    const auto chosen = [this](const char* list) {
        return static_cast<list_index>(SendMessageW(handle(list), CB_GETCURSEL, 0, 0));
    };
    const ui::tick_view v =
        ui::tick(state_, services_.now(), chosen("cmb_pol"), chosen("cmb_elem"));
    control_window& clock = control("godzina");
    if (window_text(clock.hwnd) != v.clock) {
        set_text(clock, v.clock);
    }
    set_tooltip(clock, v.clock_tooltip);
    if (v.panel) {
        for (const ui::text_write& w : v.panel->captions) {
            set_text(control(w.control), w.text);
        }
        show_picture(control("pic_polaczenia"), v.panel->bitmap);
    }
}

void main_window::copy_result(HWND box, bool with_unit) {
    if (!with_unit) {
        put_on_clipboard(hwnd(), window_text(box));
    } else if (const ui::result_notes* notes = ui::notes_for(state_, name_of(box))) {
        put_on_clipboard(hwnd(), notes->with_unit);
    }
}

void main_window::show_table(std::string_view control) {
    const ui::result_notes* notes = ui::notes_for(state_, control);
    if (!notes) {
        services_.show_message(hwnd(), ui::nothing_to_compare());
        return;
    }
    if (!table_) {
        table_ = std::make_unique<table_window>(
            hwnd(), [this] { PostMessageW(hwnd(), table_closed, 0, 0); });
    }
    table_->show_notes(*notes);
    ShowWindow(table_->hwnd(), SW_SHOW);
    SetForegroundWindow(table_->hwnd());
}

void main_window::show_about() {
    HWND window = about_ ? about_->hwnd() : nullptr;
    const ui::about_state now = !about_                   ? ui::about_state::closed
                                : IsWindowVisible(window) ? ui::about_state::shown
                                                          : ui::about_state::hidden;
    const ui::about_step step = ui::on_about_command(now);
    if (step.create) {
        about_ = std::make_unique<about_window>(
            hwnd(), services_, [this] { PostMessageW(hwnd(), about_closed, 0, 0); });
    }
    if (step.place_beside) {
        place_beside(about_->hwnd());
    }
    ShowWindow(about_->hwnd(), SW_SHOW);
    SetForegroundWindow(about_->hwnd());
    SetFocus(about_->handle("cmd_OK"));
}

// Right of the main window, or else left of it, where the screen has room.
void main_window::place_beside(HWND window) const {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT main, about;
    GetWindowRect(hwnd(), &main);
    GetWindowRect(window, &about);
    const int width = about.right - about.left;
    const int height = about.bottom - about.top;
    const int gap = MulDiv(8, static_cast<int>(dpi()), 96);
    for (const int left : {main.right + gap, main.left - gap - width}) {
        const RECT place{left, main.top, left + width, main.top + height};
        const RECT& work = monitor.rcWork;
        if (place.left >= work.left && place.right <= work.right && place.top >= work.top &&
            place.bottom <= work.bottom) {
            SetWindowPos(window, nullptr, place.left, place.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
    }
}

LRESULT main_window::on_message(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_TIMER:
        if (w == tick_timer) {
            tick();
            return 0;
        }
        break;
    case about_closed:
        if (about_ && !IsWindow(about_->hwnd())) {
            about_.reset();
        }
        return 0;
    case table_closed:
        if (table_ && !IsWindow(table_->hwnd())) {
            table_.reset();
        }
        return 0;
    case result_copy_message:
        copy_result(reinterpret_cast<HWND>(w), l != 0);
        return 0;
    case result_menu_message: {
        auto box = reinterpret_cast<HWND>(w);
        const std::string name(name_of(box));
        const bool has = ui::notes_for(state_, name) && !window_text(box).empty();
        HMENU menu = CreatePopupMenu();
        const UINT state = has ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu, MF_STRING | state, copy_id, (widen(ui::copy_item) + L"\tCtrl+C").c_str());
        AppendMenuW(menu, MF_STRING | state, copy_with_unit_id,
                    (widen(ui::copy_with_unit_item) + L"\tCtrl+Shift+C").c_str());
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING | state, table_id, widen(ui::table_item).c_str());
        POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
        if (at.x == -1 && at.y == -1) { // from the keyboard: at the box
            RECT r;
            GetWindowRect(box, &r);
            at = {r.left, r.bottom};
        }
        const auto chosen = static_cast<UINT>(
            TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd(), nullptr));
        DestroyMenu(menu);
        if (chosen == copy_id || chosen == copy_with_unit_id) {
            copy_result(box, chosen == copy_with_unit_id);
        } else if (chosen == table_id) {
            show_table(name);
        }
        return 0;
    }
    case WM_CLOSE:
        // The About window goes with the main window, shown or hidden.
        about_.reset();
        table_.reset();
        ShowWindow(hwnd(), SW_HIDE);
        if (ends_program_) {
            PostQuitMessage(0);
        }
        return 0;
    default:
        break;
    }
    return form_window::on_message(message, w, l);
}

owned_dialog::owned_dialog(const ui::form& f, HWND owner, std::function<void()> closed)
    : form_window(f), closed_(std::move(closed)) {
    create(owner, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME);
}

void owned_dialog::close() {
    ShowWindow(hwnd(), SW_HIDE);
    DestroyWindow(hwnd());
    if (closed_) {
        closed_();
    }
}

int owned_dialog::default_id() {
    for (const control_window& c : controls()) {
        if (c.entry->is_default) {
            return c.id;
        }
    }
    return IDOK;
}

LRESULT owned_dialog::on_message(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    // The dialog manager's Enter and Esc.
    case DM_GETDEFID:
        return MAKELRESULT(default_id(), DC_HASDEFID);
    case WM_COMMAND:
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL || (l == 0 && LOWORD(w) == default_id())) {
            close();
            return 0;
        }
        break;
    case WM_CLOSE:
        close();
        return 0;
    default:
        break;
    }
    return form_window::on_message(message, w, l);
}

table_window::table_window(HWND owner, std::function<void()> closed)
    : owned_dialog(ui::table_form(), owner, std::move(closed)) {}

void table_window::show_notes(const ui::result_notes& notes) {
    for (const ui::indexed_write& w : ui::table_texts(notes)) {
        control_window& c = control(w.control, w.index);
        set_text(c, w.text);
        if (c.entry->kind == ui::control_kind::push_button) {
            ShowWindow(c.hwnd, w.text.empty() ? SW_HIDE : SW_SHOWNA);
        }
    }
}

void table_window::on_control(control_window& c, WORD code) {
    if (code != BN_CLICKED) {
        return;
    }
    if (c.entry->name == "cmd_wartosc") {
        const std::string value = window_text(c.hwnd);
        put_on_clipboard(hwnd(), value);
        set_text(control("lbl_skopiowano"), ui::copied(value));
    } else if (c.entry->name == "cmd_zamknij") {
        close();
    }
}

about_window::about_window(HWND owner, const services& s, std::function<void()> closed)
    : owned_dialog(ui::about_form(), owner, std::move(closed)), services_(s) {
    load();
    SetTimer(hwnd(), blink_timer, ui::blink_ms, nullptr);
}

about_window::~about_window() {
    KillTimer(hwnd(), blink_timer);
}

void about_window::load() {
    show_picture(control("pic_icon"), form().icon);
    set_text(control("lbl_program"), load_string(res::string_program));
    set_text(control("lbl_copyright"), load_string(res::string_copyright));
    set_text(control("lbl_rights"), load_string(res::string_rights));
    set_text(control("lbl_opis"), ui::invitation);
}

void about_window::blink() {
    control_window& program = control("lbl_program");
    set_bold(program, ui::blink(program.bold));
}

void about_window::on_control(control_window& c, WORD code) {
    const std::string_view name = c.entry->name;
    if (name == "lbl_email" && code == STN_CLICKED) {
        if (!services_.open_url(hwnd(), ui::mail_url())) {
            services_.show_message(hwnd(), ui::mail_failed());
        }
    } else if (name == "cmd_SysInfo" && code == BN_CLICKED) {
        if (!services_.launch_system_info()) {
            services_.show_message(hwnd(), ui::system_info_unavailable());
        }
    } else if (name == "cmd_OK" && code == BN_CLICKED) {
        close();
    }
}

LRESULT about_window::on_message(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_TIMER:
        if (w == blink_timer) {
            blink();
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(w) == handle("lbl_email")) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return owned_dialog::on_message(message, w, l);
}

} // namespace kwarvex::win32
