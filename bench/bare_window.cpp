// The floor for kwarv.exe's start-up under Wine: a bare Win32 window of the same client
// size with as many plain controls, and nothing else. Run by bench/windows-startup.sh.
#include <windows.h>

namespace {

LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSW cls{};
    cls.lpfnWndProc = proc;
    cls.hInstance = instance;
    cls.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    cls.lpszClassName = L"bare";
    RegisterClassW(&cls);
    RECT frame{0, 0, 356, 232};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
    HWND hwnd = CreateWindowW(L"bare", L"bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr,
                              CreateMenu(), instance, nullptr);
    for (int i = 0; i < 45; ++i) {
        CreateWindowW(i % 2 ? L"STATIC" : L"EDIT", L"Uin", WS_CHILD | WS_VISIBLE, 4 + (i % 6) * 58,
                      4 + (i / 6) * 28, 54, 22, hwnd, nullptr, instance, nullptr);
    }
    ShowWindow(hwnd, show);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
