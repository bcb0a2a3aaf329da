// Tooltips: one tooltip control per window, made when the mouse first comes.
#include "ui/behaviour.hpp"
#include "win32/form_window.hpp"
#include "win32/text.hpp"

#include <commctrl.h>

namespace kwarvex::win32 {

// The tooltip window is made when the mouse first moves over this window: a top-level
// window costs start-up time, and a user of the keyboard never needs it.
void form_window::start_tooltips() {
    if (tooltips_) {
        return;
    }
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_,
                                nullptr, instance(), nullptr);
    for (control_window& c : controls_) {
        // Only controls that show a tooltip: each tool subclasses its control. A result
        // box may get one when its value no longer fits.
        if (c.hwnd && (!c.tooltip.empty() || c.entry->kind == ui::control_kind::result_box)) {
            add_tool(c);
        }
    }
}

void form_window::add_tool(control_window& c) {
    c.has_tool = true;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(c.hwnd);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// A control's tooltip, asked for as it is about to show.
bool form_window::tooltip_text(NMHDR* header) {
    if (header->code != TTN_GETDISPINFOW) {
        return false;
    }
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    if (control_window* c = find(reinterpret_cast<HWND>(header->idFrom))) {
        SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, scaled(400, dpi_));
        info->lpszText = c->tooltip.empty() ? nullptr : c->tooltip.data();
    }
    return true;
}

void form_window::update_result_tooltip(control_window& c) {
    const std::string value = window_text(c.hwnd);
    c.tooltip = widen(ui::result_tooltip(c.entry->tooltip, value, shown_text(c) != value));
    InvalidateRect(c.hwnd, nullptr, TRUE);
}

} // namespace kwarvex::win32
