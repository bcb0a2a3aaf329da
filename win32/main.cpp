// Kwarvex for Windows: the main window on the real services, and the message loop.
#include "win32/windows.hpp"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    kwarvex::win32::form_window::register_classes(instance);
    kwarvex::win32::main_window window(kwarvex::win32::system_services(), true);
    ShowWindow(window.hwnd(), show);
    return kwarvex::win32::form_window::run_message_loop();
}
