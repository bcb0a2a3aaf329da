// The controls of a window: made from its table in the order ui/ gives, and found again
// by their place in the table, their window or their id.
#include "win32/form_window.hpp"
#include "win32/text.hpp"
#include "win32/window_classes.hpp"

#include <algorithm>
#include <commctrl.h>

namespace kwarvex::win32 {

namespace {

struct native_control {
    const wchar_t* cls = WC_STATICW;
    DWORD style = 0;
    DWORD ex_style = 0;
};

// The common control a kind of the table is made as, with its styles.
native_control native(const ui::control& entry) {
    native_control n;
    n.style = WS_CHILD | WS_CLIPSIBLINGS | (entry.visible ? WS_VISIBLE : 0) |
              (entry.tab >= 0 ? WS_TABSTOP : 0);
    const DWORD align = entry.alignment == ui::align::right    ? SS_RIGHT
                        : entry.alignment == ui::align::centre ? SS_CENTER
                                                               : SS_LEFT;
    switch (entry.kind) {
    case ui::control_kind::option:
        n.cls = WC_BUTTONW;
        n.style |= BS_AUTORADIOBUTTON;
        break;
    case ui::control_kind::check_box:
        n.cls = WC_BUTTONW;
        n.style |= BS_AUTOCHECKBOX;
        break;
    case ui::control_kind::label:
        // A line that runs past its label ends in "…", as in Qt, rather than wrapping into a
        // second line the label has no room for.
        n.style |= align | SS_NOTIFY | SS_NOPREFIX | (entry.word_wrap ? 0 : SS_ENDELLIPSIS);
        break;
    case ui::control_kind::text_box:
    case ui::control_kind::result_box:
        n.cls = WC_EDITW;
        n.ex_style |= WS_EX_CLIENTEDGE;
        n.style |= ES_AUTOHSCROLL | (entry.alignment == ui::align::right ? ES_RIGHT : ES_LEFT) |
                   (entry.kind == ui::control_kind::result_box ? ES_READONLY : 0);
        break;
    case ui::control_kind::text_area:
        n.cls = WC_EDITW;
        n.ex_style |= WS_EX_CLIENTEDGE;
        n.style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | ES_LEFT;
        break;
    case ui::control_kind::push_button:
        n.cls = WC_BUTTONW;
        n.style |= entry.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        break;
    case ui::control_kind::drop_down:
        n.cls = WC_COMBOBOXW;
        n.style |= CBS_DROPDOWNLIST | WS_VSCROLL;
        break;
    case ui::control_kind::panel:
    case ui::control_kind::frame:
        n.cls = container_class;
        n.ex_style |= WS_EX_CONTROLPARENT;
        n.style |= WS_CLIPCHILDREN;
        break;
    case ui::control_kind::picture:
    case ui::control_kind::separator:
    case ui::control_kind::bands:
        n.style |= SS_OWNERDRAW | SS_NOTIFY;
        n.ex_style |= entry.sunken ? WS_EX_CLIENTEDGE : 0;
        break;
    }
    return n;
}

// Whether a panel or frame that `holds` tells holds the control.
template <class Holds>
bool within(const ui::form& f, const ui::control& entry, Holds&& holds) {
    for (const ui::control* p = &entry; !p->parent.empty();) {
        p = ui::find_control(f, p->parent);
        if (!p || holds(*p)) {
            return p != nullptr;
        }
    }
    return false;
}

} // namespace

void form_window::create_controls() {
    controls_.resize(form_.controls.size());
    make_controls(false);
}

// The controls not made yet, in Tab order (the table's): at first all but those of a panel
// the table hides, which wait until it is first shown. The main window's hidden panel
// holds two lists, and under Wine each list makes a top-level window: its controls were a
// tenth of the start-up.
void form_window::make_controls(bool hidden_too) {
    const control_window* previous = nullptr;
    int id = first_control_id;
    waiting_ = false;
    for (const ui::control* made : ui::creation_order(form_)) {
        const ui::control& entry = *made;
        control_window& c = controls_[ui::id_of(form_, entry).slot];
        // Every control starts a group but the second of a pair of options, so the arrow
        // keys move within the pair and Tab lands on its checked option.
        const bool joins_group = entry.kind == ui::control_kind::option && previous &&
                                 previous->entry->kind == ui::control_kind::option;
        previous = &c;
        c.entry = &entry;
        c.id = id++;
        if (c.hwnd) {
            continue;
        }
        if (!hidden_too && within(form_, entry, [](const ui::control& p) { return !p.visible; })) {
            waiting_ = true;
            continue;
        }
        make_control(c, joins_group);
    }
}

// One control, where it stays, in its font and group, hooked to this window, and given
// what it was given while it waited.
void form_window::make_control(control_window& c, bool joins_group) {
    const ui::control& entry = *c.entry;
    HWND parent = hwnd_;
    if (!entry.parent.empty()) {
        parent = controls_[ui::id_of(form_, *ui::find_control(form_, entry.parent)).slot].hwnd;
    }
    native_control n = native(entry);
    if (!joins_group) {
        n.style |= WS_GROUP;
    } else {
        n.style &= ~static_cast<DWORD>(WS_TABSTOP);
    }
    c.tooltip = widen(entry.tooltip);
    // Made where it stays and in its font, so that nothing is moved or drawn twice.
    const RECT r = pixels_of(entry);
    c.hwnd =
        CreateWindowExW(n.ex_style, n.cls, with_crlf(widen(entry.caption)).c_str(), n.style, r.left,
                        r.top, r.right - r.left, r.bottom - r.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance(), nullptr);
    set_font_and_height(c, FALSE);
    SetWindowLongPtrW(c.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&c));
    if (entry.kind == ui::control_kind::result_box) {
        SetWindowSubclass(c.hwnd, result_proc, 1, reinterpret_cast<DWORD_PTR>(this));
    } else if (ui::is_box(entry.kind) || entry.kind == ui::control_kind::text_area) {
        SetWindowSubclass(c.hwnd, box_proc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    for (const std::wstring& item : c.items) {
        SendMessageW(c.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    if (c.chosen >= 0) {
        SendMessageW(c.hwnd, CB_SETCURSEL, static_cast<WPARAM>(c.chosen), 0);
    }
    c.items.clear();
    if (!entry.accessible_name.empty()) {
        set_accessible_name(entry, entry.accessible_name);
    }
    if (tooltips_ && (!c.tooltip.empty() || entry.kind == ui::control_kind::result_box)) {
        add_tool(c);
    }
}

bool form_window::holds_waiting(const ui::control& container) const {
    return waiting_ &&
           std::any_of(controls_.begin(), controls_.end(), [&](const control_window& c) {
               return !c.hwnd && within(form_, *c.entry,
                                        [&](const ui::control& p) { return &p == &container; });
           });
}

control_window* form_window::waiting_list(const ui::control& list) {
    const auto slot = slot_of(list);
    return slot && list.kind == ui::control_kind::drop_down && !controls_[*slot].hwnd
               ? &controls_[*slot]
               : nullptr;
}

control_window& form_window::control(std::string_view name, int index) {
    if (const ui::control* entry = ui::find_control(form_, name, index)) {
        return control(*entry);
    }
    FatalAppExitW(0, widen("no control " + std::string(name)).c_str());
    return controls_.front();
}

std::optional<std::size_t> form_window::slot_of(const ui::control& c) const {
    const std::less<const ui::control*> before; // a total order, for any two pointers
    const ui::control* table = form_.controls.data();
    if (before(&c, table) || !before(&c, table + controls_.size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(&c - table);
}

control_window& form_window::control(const ui::control& c) {
    if (const auto slot = slot_of(c)) {
        if (!controls_[*slot].hwnd && waiting_) {
            make_controls(true); // asked for before its panel was shown
        }
        return controls_[*slot];
    }
    FatalAppExitW(0, widen("not in this window: " + std::string(c.name)).c_str());
    return controls_.front();
}

const control_window& form_window::control(const ui::control& c) const {
    return const_cast<form_window*>(this)->control(c);
}

control_window& form_window::of_kind(const ui::control& c, ui::control_kind kind) {
    if (c.kind != kind) {
        FatalAppExitW(0, widen("not of the kind asked for: " + std::string(c.name)).c_str());
    }
    return control(c);
}

control_window* form_window::find_id(int id) {
    for (control_window& c : controls_) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

control_window* form_window::find(HWND hwnd) {
    for (control_window& c : controls_) {
        if (hwnd && c.hwnd == hwnd) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace kwarvex::win32
