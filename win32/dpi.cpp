/*
 * Answers DPI questions through functions found in user32 at run time, with an older call behind
 * each one. dpi_api fills the table on first use, and the other functions test the entry they need
 * at every call. Each entry is tested separately, so one may be missing without affecting the
 * others.
 */
#include "win32/dpi.hpp"

#include "win32/system_library.hpp"

namespace kwarvex::win32 {

dpi_functions& dpi_api() {
    static dpi_functions api = [] {
        // Takes no reference on the module, so there is nothing to release.
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        dpi_functions f;
        f.dpi_for_window = function_in<decltype(f.dpi_for_window)>(user32, "GetDpiForWindow");
        f.system_metrics_for_dpi =
            function_in<decltype(f.system_metrics_for_dpi)>(user32, "GetSystemMetricsForDpi");
        f.adjust_window_rect_for_dpi =
            function_in<decltype(f.adjust_window_rect_for_dpi)>(user32, "AdjustWindowRectExForDpi");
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
    // If the screen reports no usable value, 96 is taken, the DPI of 100% scaling.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

int metric_for_dpi(int index, UINT dpi) {
    // The fallback ignores dpi and gives the metric at the system's own.
    return dpi_api().system_metrics_for_dpi ? dpi_api().system_metrics_for_dpi(index, dpi)
                                            : GetSystemMetrics(index);
}

// The rectangle goes in as the client area and is grown in place to the whole window's.
void adjust_for_dpi(RECT& frame, DWORD style, bool menu, DWORD ex_style, UINT dpi) {
    if (dpi_api().adjust_window_rect_for_dpi) {
        dpi_api().adjust_window_rect_for_dpi(&frame, style, menu, ex_style, dpi);
    } else {
        AdjustWindowRectEx(&frame, style, menu, ex_style);
    }
}

} // namespace kwarvex::win32
