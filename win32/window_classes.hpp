#pragma once
// The program's own window classes and the id ranges of its controls and menu items.

#include <windows.h>

namespace kwarvex::win32 {

inline constexpr wchar_t form_class[] = L"kwarvex_form";
inline constexpr wchar_t container_class[] = L"kwarvex_container";
inline constexpr int first_control_id = 1000;
inline constexpr int first_menu_id = 100;

} // namespace kwarvex::win32
