#include "win32/windows.hpp"

#include "win32/text.hpp"

namespace kwarvex::win32 {
namespace {

ui::services for_session(const services& s) {
    return {
        .now = s.now,
        .open_url = [open = s.open_url](const std::string& url) { return open(nullptr, url); },
        .launch_system_info = s.launch_system_info,
        .decimal_separator = s.decimal_separator,
    };
}

} // namespace

program_core::program_core(ui::front_end& fe, services s)
    : system(std::move(s)), session(fe, for_session(system)) {}

main_window::main_window(services s, bool ends_program)
    : program_core(*this, std::move(s)),
      form_window(ui::main_form(), program_core::session, program_core::system, nullptr),
      ends_program_(ends_program) {
    session.start();
}

main_window::~main_window() {
    about_.reset();
    table_.reset();
}

form_window* main_window::open(const std::unique_ptr<form_window>& w) {
    return w && !w->closed() ? w.get() : nullptr;
}

ui::window_port* main_window::window(ui::window_id w) {
    switch (w) {
    case ui::window_id::main:
        return this;
    case ui::window_id::about:
        return about();
    case ui::window_id::table:
        return table();
    }
    return nullptr;
}

ui::window_port& main_window::create_window(ui::window_id w) {
    auto& slot = w == ui::window_id::about ? about_ : table_;
    slot = std::make_unique<form_window>(ui::form_of(w), session, system, hwnd());
    return *slot;
}

std::string main_window::resource_string(int id) const {
    const wchar_t* text = nullptr;
    const int n = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id),
                              reinterpret_cast<LPWSTR>(&text), 0);
    return n > 0 ? narrow(std::wstring_view(text, static_cast<std::size_t>(n))) : std::string();
}

void main_window::close_window() {
    ShowWindow(hwnd(), SW_HIDE);
    if (ends_program_) {
        PostQuitMessage(0);
    }
}

LRESULT main_window::on_message(UINT message, WPARAM w, LPARAM l) {
    if (message == closed_message) {
        for (auto* slot : {&about_, &table_}) {
            if (*slot && (*slot)->closed()) {
                slot->reset();
            }
        }
        return 0;
    }
    return form_window::on_message(message, w, l);
}

} // namespace kwarvex::win32
