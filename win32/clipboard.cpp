// The clipboard, as UTF-8 text.
#include "win32/form_window.hpp"
#include "win32/text.hpp"

#include <cstring>

namespace kwarvex::win32 {

bool form_window::put_on_clipboard(std::string_view text) {
    // Qualified, because the member's own name hides the free function.
    return win32::put_on_clipboard(hwnd_, text);
}

bool put_on_clipboard(HWND owner, std::string_view text) {
    const std::wstring wide_text = widen(text);
    // The terminating null is counted in: "ab" takes 3 × 2 = 6 bytes.
    const std::size_t bytes = (wide_text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) {
        return false;
    }
    void* locked = GlobalLock(memory);
    if (!locked) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(locked, wide_text.c_str(), bytes);
    GlobalUnlock(memory);
    // Opened only once the text is ready, so other programs are kept from the clipboard as briefly
    // as possible.
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    // Once the clipboard holds it, the memory is the system's; until then it is ours.
    const bool put = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!put) {
        GlobalFree(memory);
    }
    return put;
}

// An empty result can mean no text or a clipboard that would not open; the caller cannot tell
// which.
std::string clipboard_text(HWND owner) {
    std::string text;
    if (OpenClipboard(owner)) {
        // The handle stays the clipboard's: its text is copied out before closing, and it is
        // unlocked but not freed.
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = narrow(locked);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    return text;
}

} // namespace kwarvex::win32
