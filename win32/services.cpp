#include "win32/services.hpp"

#include "sysinfo/sysinfo.hpp"
#include "win32/text.hpp"

#include <shellapi.h>

namespace kwarvex::win32 {

services system_services() {
    return {
        .now =
            [] {
                SYSTEMTIME t;
                GetLocalTime(&t);
                return ui::local_time{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
            },
        .show_message =
            [](HWND owner, const ui::message& m) {
                const UINT icon = m.icon == ui::message_icon::warning ? MB_ICONEXCLAMATION : 0;
                MessageBoxW(owner, widen(m.text).c_str(), widen(m.title).c_str(), MB_OK | icon);
            },
        // The URL goes to the shell as a document to open, never through a command line.
        .open_url =
            [](HWND owner, const std::string& url) {
                const auto done = reinterpret_cast<INT_PTR>(ShellExecuteW(
                    owner, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
                return done > 32;
            },
        .launch_system_info =
            [] {
                const auto platform = sysinfo::make_platform();
                return sysinfo::launch_system_info(*platform, *platform, *platform);
            },
        .decimal_separator =
            [] {
                wchar_t separator[8] = {};
                if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) {
                    return std::string(".");
                }
                return narrow(separator);
            }(),
    };
}

} // namespace kwarvex::win32
