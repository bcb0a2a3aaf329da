#pragma once
// The per-monitor DPI functions of Windows 10, looked up at run time so that the program
// starts on Windows 7, 8 and 8.1 too; where they are missing it works at the system DPI,
// as a Windows 7 program does, and gets no WM_DPICHANGED.

#include <windows.h>

namespace kwarvex::win32 {

struct dpi_functions {
    UINT(WINAPI* dpi_for_window)(HWND) = nullptr;
    int(WINAPI* system_metrics_for_dpi)(int, UINT) = nullptr;
    BOOL(WINAPI* adjust_window_rect_for_dpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
};

// What user32 offers, looked up once; a test may empty it to be Windows 7.
dpi_functions& dpi_api();

UINT dpi_of(HWND window);
int metric_for_dpi(int index, UINT dpi);
void adjust_for_dpi(RECT& frame, DWORD style, bool menu, DWORD ex_style, UINT dpi);

} // namespace kwarvex::win32
