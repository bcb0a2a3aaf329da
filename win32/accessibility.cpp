// What a screen reader is told: every name a control's caption does not say (boxes, lists,
// pictures, the resistors' bands, the "E" buttons), given once one first asks.
#include "win32/form_window.hpp"
#include "win32/text.hpp"

namespace kwarvex::win32 {

// Shown as far as the window goes: the window itself may still be on its way to the screen.
bool form_window::shown_in_window(HWND control) const {
    for (HWND w = control; w && w != hwnd_; w = GetParent(w)) {
        if (!(GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE)) {
            return false;
        }
    }
    return true;
}

void form_window::start_naming() {
    if (naming_) {
        return;
    }
    naming_ = true;
    for (control_window& c : controls_) {
        if (c.hwnd && !c.accessible_name.empty()) {
            set_accessible_name(*c.entry, c.accessible_name);
        }
    }
}

// The standard proxy names an edit box or a list after the label before it, a button after
// its caption; a name neither shows is annotated on the control itself, once a screen reader has
// asked (start_naming). A system without the annotation service only lacks it.
void form_window::set_accessible_name(const ui::control& entry, std::string_view name) {
    control_window& c = control(entry);
    c.accessible_name = std::string(name);
    if (naming_ && services_.annotate_name) {
        services_.annotate_name(*this, *c.entry, c.accessible_name);
    }
}

} // namespace kwarvex::win32
