#pragma once
// The window description speaks UTF-8; the Windows API's W functions speak UTF-16. The
// conversion happens here and nowhere else, so no ANSI code page ever touches a text.

#include <string>
#include <string_view>
#include <windows.h>

namespace kwarvex::win32 {

inline std::wstring widen(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), n);
    return out;
}

inline std::string narrow(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

// A window's text, as UTF-8.
inline std::string window_text(HWND w) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
}

// Static controls break lines at CR LF.
inline std::wstring with_crlf(std::wstring text) {
    for (std::size_t i = 0; (i = text.find(L'\n', i)) != std::wstring::npos; i += 2) {
        text.insert(i, 1, L'\r');
    }
    return text;
}

} // namespace kwarvex::win32
