// Menus: the menu bar from the window's table, and a result box's context menu.
#include "win32/form_window.hpp"
#include "win32/text.hpp"
#include "win32/window_classes.hpp"

#include <algorithm>

namespace kwarvex::win32 {

// Walks the table once, in order, so a submenu's entry must come before its items: an item whose
// parent has not been met yet lands on the bar itself. It fills menu_ids_, through which
// on_command finds an item's action and menu_id its number.
HMENU form_window::build_menu() {
    if (form_.menus.empty()) {
        return nullptr;
    }
    HMENU bar = CreateMenu();
    std::vector<std::pair<std::string_view, HMENU>> popups;
    int id = first_menu_id;
    for (const ui::menu_item& item : form_.menus) {
        const bool has_items = std::any_of(form_.menus.begin(), form_.menus.end(),
                                           [&](const auto& m) { return m.parent == item.name; });
        HMENU parent = bar;
        for (const auto& [name, popup] : popups) {
            if (name == item.parent) {
                parent = popup;
            }
        }
        if (has_items) {
            HMENU popup = CreatePopupMenu();
            popups.emplace_back(item.name, popup);
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                        widen(item.caption).c_str());
        } else {
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(id), widen(item.caption).c_str());
        }
        // Popups use up an id too, though they send no command: a popup followed by two items
        // takes first_menu_id, and the items get the next two. The stored pointer refers into the
        // form's own table, which must outlive the window.
        menu_ids_.emplace_back(&item, id++);
    }
    return bar;
}

int form_window::menu_id(std::string_view name) const {
    for (const auto& [item, id] : menu_ids_) {
        if (item->name == name) {
            return id;
        }
    }
    return 0;
}

std::optional<ui::action> form_window::pop_up_menu(const ui::control& at,
                                                   std::span<const ui::menu_entry> entries) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ui::menu_entry& e = entries[i];
        if (e.does == ui::action::none) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring caption = widen(e.caption);
        if (!e.shortcut.empty()) {
            caption += L"\t" + widen(e.shortcut);
        }
        // Ids are the index plus one, since 0 means that nothing was chosen. Separators keep their
        // index: with a separator second of three entries, the last has id 3 and is read back as
        // entries[2].
        AppendMenuW(menu, MF_STRING | (e.enabled ? MF_ENABLED : MF_GRAYED), i + 1, caption.c_str());
    }
    POINT where = menu_at_;
    // Cleared once used, so that a later menu does not open at an old mouse position.
    menu_at_ = {-1, -1};
    if (where.x == -1 && where.y == -1) { // from the keyboard: at the control
        RECT r;
        GetWindowRect(control(at).hwnd, &r);
        where = {r.left, r.bottom};
    }
    // TPM_RETURNCMD hands the choice back here instead of sending WM_COMMAND, so these small ids
    // never reach on_command.
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, where.x, where.y, 0, hwnd_, nullptr));
    DestroyMenu(menu);
    if (chosen == 0 || chosen > entries.size()) {
        return std::nullopt;
    }
    return entries[chosen - 1].does;
}

} // namespace kwarvex::win32
