#include "win32/services.hpp"

#include "sysinfo/sysinfo.hpp"
#include "win32/form_window.hpp"
#include "win32/system_library.hpp"
#include "win32/text.hpp"

#include <initguid.h>
#include <oleacc.h>
#include <shellapi.h>

namespace kwarvex::win32 {

namespace {

// MSAA's annotation service, made once on the thread of the windows; null where the
// system has none.
IAccPropServices* annotation_service() {
    static IAccPropServices* const service = [] {
        auto* initialise =
            system_function<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        auto* create =
            system_function<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        IAccPropServices* made = nullptr;
        if (!initialise || !create || FAILED(initialise(nullptr, COINIT_APARTMENTTHREADED)) ||
            FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IAccPropServices, reinterpret_cast<void**>(&made)))) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        return made;
    }();
    return service;
}

} // namespace

ui::services system_services() {
    return {
        .now =
            [] {
                SYSTEMTIME t;
                GetLocalTime(&t);
                return ui::local_time{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
            },
        .show_message =
            [](const ui::window_port& over, const ui::message& m) {
                HWND owner = static_cast<const form_window&>(over).hwnd();
                const UINT icon = m.icon == ui::message_icon::warning ? MB_ICONEXCLAMATION : 0;
                MessageBoxW(owner, widen(m.text).c_str(), widen(m.title).c_str(), MB_OK | icon);
            },
        // The URL goes to the shell as a document to open, never through a command line.
        .open_url =
            [](const std::string& url) {
                static auto* const shell_execute =
                    system_function<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
                if (!shell_execute) {
                    return false;
                }
                const auto done = reinterpret_cast<INT_PTR>(shell_execute(
                    nullptr, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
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
            },
        .high_contrast =
            [] {
                HIGHCONTRASTW scheme{};
                scheme.cbSize = sizeof scheme;
                return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof scheme, &scheme, 0) &&
                       (scheme.dwFlags & HCF_HIGHCONTRASTON) != 0;
            },
        .annotate_name =
            [](const ui::window_port& w, const ui::control& c, const std::string& name) {
                HWND window = static_cast<const form_window&>(w).control(c).hwnd;
                IAccPropServices* service = annotation_service();
                return service &&
                       SUCCEEDED(service->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF,
                                                         PROPID_ACC_NAME, widen(name).c_str()));
            },
        .make_worker = {},
        .uptime = {},
    };
}

} // namespace kwarvex::win32
