/*
 * Joins the main window, the session and the system's services: the session makes owned windows
 * through create_window, and a search's thread uses wake to post to the window's own thread.
 */
#include "win32/windows.hpp"

#include "win32/text.hpp"

namespace kwarvex::win32 {

// The session is given the stored member, since the parameter has been moved from by then.
program_core::program_core(ui::front_end& fe, ui::services s)
    : system(std::move(s)), session(fe, system) {}

main_window::main_window(ui::services s, bool ends_program)
    : program_core(*this, std::move(s)),
      form_window(ui::main_form(), program_core::session, program_core::system, nullptr),
      ends_program_(ends_program), woken_(hwnd()) {
    session.start(*this);
}

// The searches end before the windows they would post to.
main_window::~main_window() {
    session.end_searches();
}

void main_window::wake() {
    PostMessageW(woken_.load(), wm_deliver, 0, 0);
}

void main_window::wake_after(int ms) {
    // The timer id is the same each time, so a new call replaces a wait still running.
    SetTimer(hwnd(), deliver_timer, static_cast<UINT>(ms), nullptr);
}

form_window* main_window::owned(ui::window_id w) const {
    return static_cast<form_window*>(session.window_of(w));
}

std::unique_ptr<ui::window_port> main_window::create_window(ui::window_id w) {
    return std::make_unique<form_window>(ui::form_of(w), session, system, hwnd());
}

std::string main_window::resource_string(int id) const {
    const wchar_t* text = nullptr;
    // With size 0 LoadStringW stores a pointer to the resource itself, which need not end in a
    // zero, so n gives the length.
    const int n = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id),
                              reinterpret_cast<LPWSTR>(&text), 0);
    return n > 0 ? narrow(std::wstring_view(text, static_cast<std::size_t>(n))) : std::string();
}

void main_window::close_window() {
    form_window::close_window();
    if (ends_program_) {
        PostQuitMessage(0);
    }
}

} // namespace kwarvex::win32
