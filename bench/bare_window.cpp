// The floor for kwarv.exe's start-up under Wine: a bare Win32 window of the same client
// size with as many plain controls, a menu bar, and a clock label set by a 500 ms timer,
// and nothing else. Built twice: plain, and themed (KWARVEX_THEMED: kwarv.exe's manifest
// and the common controls it loads). Run by bench/windows-startup.sh.
#include <windows.h>
#ifdef KWARVEX_THEMED
#include <commctrl.h>
#endif

namespace {

HWND clock_label = nullptr;

LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_TIMER) {
        SYSTEMTIME t;
        GetLocalTime(&t);
        wchar_t text[16], shown[16] = {};
        wsprintfW(text, L"%02d:%02d:%02d", t.wHour, t.wMinute, t.wSecond);
        GetWindowTextW(clock_label, shown, 16);
        if (lstrcmpW(text, shown) != 0) {
            SetWindowTextW(clock_label, text);
        }
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

HMENU menu_bar() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 1, L"&Koniec");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&Plik");
    AppendMenuW(bar, MF_STRING, 2, L"&About");
    return bar;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
#ifdef KWARVEX_THEMED
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
#endif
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
                              menu_bar(), instance, nullptr);
    for (int i = 0; i < 44; ++i) {
        CreateWindowW(i % 2 ? L"STATIC" : L"EDIT", L"Uin", WS_CHILD | WS_VISIBLE, 4 + (i % 6) * 58,
                      4 + (i / 6) * 28, 54, 22, hwnd, nullptr, instance, nullptr);
    }
    clock_label = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 256, 0, 97, 22, hwnd,
                                nullptr, instance, nullptr);
    SetTimer(hwnd, 1, 500, nullptr);
    ShowWindow(hwnd, show);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
