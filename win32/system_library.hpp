#pragma once
// A function of a system DLL, loaded from the system folder when it is first needed: the
// program does not pay at start-up for a DLL that only one action uses (the shell to open
// a mail link, COM for the screen readers' names). Null where the system lacks it.

#include <windows.h>

#include <cwchar>

namespace kwarvex::win32 {

inline HMODULE system_library(const wchar_t* dll) {
    wchar_t path[MAX_PATH];
    const UINT n = GetSystemDirectoryW(path, MAX_PATH);
    if (n == 0 || n + 1 + std::wcslen(dll) >= MAX_PATH) {
        return nullptr;
    }
    path[n] = L'\\';
    std::wcscpy(path + n + 1, dll);
    return LoadLibraryW(path);
}

// F is the function's type, as its header declares it: decltype(ShellExecuteW).
template <class F>
F* system_function(const wchar_t* dll, const char* name) {
    HMODULE module = system_library(dll);
    // A function pointer of the documented signature, from the untyped FARPROC.
    return module ? reinterpret_cast<F*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                  : nullptr;
}

} // namespace kwarvex::win32
