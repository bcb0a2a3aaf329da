#pragma once
// Functions looked up at run time: those newer than Windows 7, and those of a system DLL
// loaded from the system folder when first needed, so that start-up does not pay for a DLL
// that only one action uses (the shell to open a mail link, COM for the screen readers'
// names). Null where the system lacks them.

#include <cwchar>
#include <windows.h>

namespace kwarvex::sysinfo {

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

// A function of a loaded module as a pointer of its documented signature, from the untyped
// FARPROC; null if the module lacks it.
template <class Pointer>
Pointer function_in(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                  : nullptr;
}

// F is the function's type, as its header declares it: decltype(ShellExecuteW).
template <class F>
F* system_function(const wchar_t* dll, const char* name) {
    return function_in<F*>(system_library(dll), name);
}

} // namespace kwarvex::sysinfo
