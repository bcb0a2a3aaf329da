// The window procedures: each message goes to a short handler, and a control's
// notification becomes its action, handed to the session.
#include "win32/form_window.hpp"
#include "win32/text.hpp"

#include <commctrl.h>
#include <windowsx.h>

namespace kwarvex::win32 {

LRESULT form_window::handle(UINT message, WPARAM w, LPARAM l) {
    if (const std::optional<LRESULT> done = on_input(message, w, l)) {
        return *done;
    }
    if (const std::optional<LRESULT> done = on_window_change(message, w, l)) {
        return *done;
    }
    return on_message(message, w, l);
}

// What the user and the system's services ask of the window; none: not handled here.
std::optional<LRESULT> form_window::on_input(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_GETOBJECT:
        start_naming();
        break;
    case WM_COMMAND:
        if (on_command(w, l)) {
            return 0;
        }
        break;
    // The dialog manager's Enter: the focused push button, else the table's default one.
    case DM_GETDEFID:
        return MAKELRESULT(default_id(), DC_HASDEFID);
    case WM_TIMER:
        if (on_timer(w)) {
            return 0;
        }
        break;
    case wm_deliver:
        session_.deliver();
        return 0;
    case WM_CLOSE:
        session_.close_box(form_.id);
        return 0;
    // Windows is ending the session: unsaved sets are asked about first, and "Anuluj"
    // holds the end back.
    case WM_QUERYENDSESSION:
        if (form_.id == ui::window_id::main) {
            return session_.may_end() ? TRUE : FALSE;
        }
        break;
    case WM_SETCURSOR:
        if (on_set_cursor(reinterpret_cast<HWND>(w), LOWORD(l))) {
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        if (on_activate(LOWORD(w))) {
            return 0;
        }
        break;
    case WM_NOTIFY:
        if (tooltip_text(reinterpret_cast<NMHDR*>(l))) {
            return 0;
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

// A table's timer performs its action; the session's own timer delivers its searches.
bool form_window::on_timer(WPARAM id) {
    if (id >= 1 && id <= timers_.size()) {
        perform(timers_[id - 1]);
        return true;
    }
    if (id == deliver_timer) {
        KillTimer(hwnd_, deliver_timer);
        session_.deliver();
        return true;
    }
    return false;
}

// The pointer over `under`: the arrow with the hourglass while a search runs, as the window
// still answers; a hand over a link. False: the system's.
bool form_window::on_set_cursor(HWND under, WORD hit) {
    if (busy_ && hit == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
        return true;
    }
    if (control_window* c = find(under); c && c->entry->pointing_hand) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return true;
    }
    return false;
}

// As a dialog box does: the control that had the focus gets it back when the window is
// activated again (after a message box, another window or another program). True when it
// was given back.
bool form_window::on_activate(WORD state) {
    if (state == WA_INACTIVE) {
        if (HWND focused = GetFocus(); focused && IsChild(hwnd_, focused)) {
            focus_ = focused;
        }
        return false;
    }
    if (focus_ && IsWindow(focus_) && shown_in_window(focus_)) {
        SetFocus(focus_);
        return true;
    }
    return false;
}

// The window's life, its painting, and changes of dpi, colours, theme and metrics.
std::optional<LRESULT> form_window::on_window_change(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        break;
    case WM_SHOWWINDOW:
        if (w) {
            set_icons();
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (control_window* c = find(reinterpret_cast<HWND>(l))) {
            return reinterpret_cast<LRESULT>(colour(*c, reinterpret_cast<HDC>(w)));
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (control_window* c = find(item->hwndItem)) {
            paint_picture(*item, *c);
            return TRUE;
        }
        break;
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        lay_out(HIWORD(w));
        return 0;
    }
    case WM_SETTINGCHANGE:
        // "intl": the user's number format may have changed with it.
        if (form_.id == ui::window_id::main) {
            session_.settings_changed();
        }
        follow_system(message);
        break;
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        follow_system(message);
        break;
    default:
        break;
    }
    return std::nullopt;
}

LRESULT form_window::on_message(UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcW(hwnd_, message, w, l);
}

// A menu item, a control's notification, or Esc through the dialog manager.
bool form_window::on_command(WPARAM w, LPARAM l) {
    if (l == 0 && HIWORD(w) == 0) {
        for (const auto& [item, id] : menu_ids_) {
            if (id == LOWORD(w)) {
                perform(item->does);
                return true;
            }
        }
    }
    // The dialog manager's Enter may come without the button's window.
    control_window* c = l != 0 ? find(reinterpret_cast<HWND>(l)) : find_id(LOWORD(w));
    if (c) {
        on_notification(*c, HIWORD(w));
        return true;
    }
    if (LOWORD(w) == IDCANCEL && form_.on_escape != ui::action::none) {
        session_.escape(form_.id);
        return true;
    }
    return false;
}

// A control's notification, once for every control of its kind.
void form_window::on_notification(control_window& c, WORD code) {
    const ui::control_kind kind = c.entry->kind;
    if (kind == ui::control_kind::option && code == BN_CLICKED &&
        SendMessageW(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        perform(c.entry->does, &c);
    } else if ((kind == ui::control_kind::push_button || kind == ui::control_kind::check_box) &&
               code == BN_CLICKED) {
        perform(c.entry->does, &c);
    } else if (kind == ui::control_kind::label && code == STN_CLICKED) {
        perform(c.entry->does, &c);
    } else if ((kind == ui::control_kind::text_box || kind == ui::control_kind::text_area) &&
               code == EN_CHANGE && !writing_ && c.entry->does != ui::action::none) {
        perform(c.entry->does, &c);
    } else if (kind == ui::control_kind::drop_down && code == CBN_SELCHANGE &&
               c.entry->does != ui::action::none) {
        // Sent for the user's choice only, never for CB_SETCURSEL.
        perform(c.entry->does, &c);
    }
}

void form_window::perform(ui::action a, const control_window* from) {
    if (from) {
        session_.perform(a, ui::id_of(form_, *from->entry));
    } else {
        session_.perform(form_.id, a);
    }
}

int form_window::default_id() {
    if (control_window* focused = find(GetFocus());
        focused && focused->entry->kind == ui::control_kind::push_button) {
        return focused->id;
    }
    for (const control_window& c : controls_) {
        if (c.hwnd && c.entry->is_default) {
            return c.id;
        }
    }
    return IDOK;
}

LRESULT CALLBACK form_window::window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<form_window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<form_window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->handle(message, w, l) : DefWindowProcW(hwnd, message, w, l);
}

// Panels and frames: they paint their background (and a frame its etched edge) and hand
// their children's notifications to the window.
LRESULT CALLBACK form_window::container_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_DRAWITEM:
    case WM_NOTIFY:
        return SendMessageW(GetAncestor(hwnd, GA_ROOT), message, w, l);
    case WM_ERASEBKGND: {
        auto* c = reinterpret_cast<control_window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        RECT r;
        GetClientRect(hwnd, &r);
        HDC dc = reinterpret_cast<HDC>(w);
        const ui::colour back = c ? c->entry->back : ui::colour{};
        HWND root = GetAncestor(hwnd, GA_ROOT);
        auto* owner = reinterpret_cast<form_window*>(GetWindowLongPtrW(root, GWLP_USERDATA));
        FillRect(dc, &r,
                 owner && c ? owner->gdi_.brush(owner->background_of(*c))
                            : GetSysColorBrush(back.is == ui::colour::kind::none
                                                   ? COLOR_BTNFACE
                                                   : static_cast<int>(back.system)));
        if (c && c->entry->kind == ui::control_kind::frame) {
            DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
        }
        return 1;
    }
    default:
        return DefWindowProcW(hwnd, message, w, l);
    }
}

LRESULT CALLBACK form_window::box_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                       DWORD_PTR data) {
    if (message == WM_GETOBJECT) {
        reinterpret_cast<form_window*>(data)->start_naming();
    }
    // A box of many lines takes Enter for a new line, and leaves Tab and Esc to the dialog
    // manager, as a box of one line does.
    if (message == WM_GETDLGCODE && (GetWindowLongPtrW(hwnd, GWL_STYLE) & ES_MULTILINE) != 0) {
        LRESULT code = DefSubclassProc(hwnd, message, w, l) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
        const auto* key = reinterpret_cast<const MSG*>(l);
        if (key && (key->message == WM_KEYDOWN || key->message == WM_CHAR) &&
            key->wParam == VK_RETURN) {
            code |= DLGC_WANTALLKEYS;
        }
        return code;
    }
    return DefSubclassProc(hwnd, message, w, l);
}

LRESULT CALLBACK form_window::result_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                          DWORD_PTR data) {
    auto* self = reinterpret_cast<form_window*>(data);
    switch (message) {
    case WM_GETOBJECT:
        self->start_naming();
        break;
    case WM_PAINT:
        if (control_window* c = self->find(hwnd); c && self->paint_result(*c)) {
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    // The result's own menu and copies belong to the description.
    case WM_CONTEXTMENU:
        if (control_window* c = self->find(hwnd)) {
            self->menu_at_ = {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
            self->perform(c->entry->does, c);
            return 0;
        }
        break;
    case WM_CHAR:
        if (control_window* c = self->find(hwnd); c && w == 3) { // Ctrl+C, with or without Shift
            DWORD from = 0, to = 0;
            SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                         reinterpret_cast<LPARAM>(&to));
            if (self->session_.copy_key(ui::id_of(self->form_, *c->entry),
                                        GetKeyState(VK_SHIFT) < 0, from != to)) {
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, w, l);
}

} // namespace kwarvex::win32
