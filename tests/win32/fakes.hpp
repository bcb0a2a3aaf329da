#pragma once
// Services whose clock, messages, links, System Information and screen-reader names the
// Windows tests hold, and a message pump for what is posted.

#include "win32/services.hpp"

#include <map>
#include <string>
#include <vector>

namespace kwarvex::win32 {

struct fakes {
    ui::local_time now{2001, 1, 29, 9, 5, 30};
    std::vector<ui::message> messages;
    std::vector<std::string> opened;
    bool url_opens = true;
    int launches = 0;
    bool tool_starts = true;
    std::string separator = ",";
    std::map<HWND, std::string> names; // for screen readers, by window

    services make() {
        return {
            .now = [this] { return now; },
            .show_message = [this](HWND, const ui::message& m) { messages.push_back(m); },
            .open_url =
                [this](HWND, const std::string& url) {
                    opened.push_back(url);
                    return url_opens;
                },
            .launch_system_info =
                [this] {
                    ++launches;
                    return tool_starts;
                },
            .decimal_separator = separator,
            // Recorded, and refused as Wine refuses it: the windows work on without it.
            .annotate_name =
                [this](HWND w, const std::string& name) {
                    names[w] = name;
                    return false;
                },
        };
    }
};

// Sent messages pass through the window procedures at once; posted ones need a pump.
inline void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}


} // namespace kwarvex::win32
