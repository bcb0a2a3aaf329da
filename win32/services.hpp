#pragma once
// What the Windows program takes from the system, gathered so that tests can stand in for
// it: the clock, message boxes, the user's decimal separator, opening the mail link and
// starting the System Information tool.

#include "ui/wording.hpp"

#include <functional>
#include <string>
#include <windows.h>

namespace kwarvex::win32 {

struct services {
    std::function<ui::local_time()> now;
    // Modal, with a single OK button; returns when it is closed.
    std::function<void(HWND owner, const ui::message& m)> show_message;
    // Hands a link to the shell (the mail program); false when nothing took it.
    std::function<bool(HWND owner, const std::string& url)> open_url;
    // True when the System Information tool was found and started.
    std::function<bool()> launch_system_info;
    std::string decimal_separator;
    // Gives a window the name a screen reader is to call it (dynamic annotation); false
    // when the system cannot.
    std::function<bool(HWND window, const std::string& name)> annotate_name;
};

// GetLocalTime, MessageBoxW, ShellExecuteW, the registry lookup, the user locale.
services system_services();

} // namespace kwarvex::win32
