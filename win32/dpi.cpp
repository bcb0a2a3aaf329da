#include "win32/dpi.hpp"

namespace kwarvex::win32 {
namespace {

template <class F>
F look_up(HMODULE user32, const char* name) {
    // A function pointer of the documented signature, from the untyped FARPROC.
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

} // namespace

dpi_functions& dpi_api() {
    static dpi_functions api = [] {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        dpi_functions f;
        f.dpi_for_window = look_up<decltype(f.dpi_for_window)>(user32, "GetDpiForWindow");
        f.system_metrics_for_dpi =
            look_up<decltype(f.system_metrics_for_dpi)>(user32, "GetSystemMetricsForDpi");
        f.adjust_window_rect_for_dpi =
            look_up<decltype(f.adjust_window_rect_for_dpi)>(user32, "AdjustWindowRectExForDpi");
        return f;
    }();
    return api;
}

UINT dpi_of(HWND window) {
    if (dpi_api().dpi_for_window) {
        return dpi_api().dpi_for_window(window);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

int metric_for_dpi(int index, UINT dpi) {
    return dpi_api().system_metrics_for_dpi ? dpi_api().system_metrics_for_dpi(index, dpi)
                                            : GetSystemMetrics(index);
}

void adjust_for_dpi(RECT& frame, DWORD style, bool menu, DWORD ex_style, UINT dpi) {
    if (dpi_api().adjust_window_rect_for_dpi) {
        dpi_api().adjust_window_rect_for_dpi(&frame, style, menu, ex_style, dpi);
    } else {
        AdjustWindowRectEx(&frame, style, menu, ex_style);
    }
}

} // namespace kwarvex::win32
