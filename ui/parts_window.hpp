#pragma once
// The window "Moje części": its own state, the user's sets as it edits them, and their file.

#include "core/part_sets.hpp"
#include "ui/action.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex::ui {

// The sets' window's own actions.
enum class parts_do : std::uint8_t {
    open = 1,    // from the menu
    load,        // once created: its lists
    pick,        // a set chosen: what was typed kept, the set shown
    edited,      // its name, tolerance or values typed: the status cleared, a name offered
    add,         // "&Nowy"
    copy,        // "&Powiel"
    remove,      // "&Usuń": asked first
    add_series,  // a series over a range added to the values
    import_file, // "&Importuj…": a file chosen; while one is read, that stopped
    export_file, // "&Eksportuj…": a file chosen
    save,        // "&Zapisz"
    close,       // "Zamknij" or the close box: asked first where anything is unsaved
    escape,      // Esc: a file being read stopped, else as "Zamknij"
    session_end, // the desktop's session ends: asked as at the program's end
};
constexpr window_id window_of(parts_do) {
    return window_id::parts;
}

// The largest file an import reads: a whole board's bill of materials is far smaller.
inline constexpr std::uint64_t import_limit_bytes = std::uint64_t{32} << 20;

// The file of the user's sets, in their folder.
inline constexpr std::string_view sets_file_name = "moje-czesci.txt";

// The user's sets as the window edits them, and the file as this copy last read or saved it.
struct sets_state {
    bool read = false;                   // the file was read once
    part_sets sets;                      // as saved, or as last taken from the window
    std::vector<std::string> boxes;      // each set's values as typed
    std::vector<std::string> tolerances; // and its tolerance
    std::optional<std::string> as_read;  // the file's bytes when read or saved; none: no file
    std::size_t shown = 0;               // the set the window shows
    std::string where;                   // the file's path, as shown
    std::string saved_view;              // the window's sets as read or last saved
    bool read_failed = false;            // the file was there but could not be read
};

} // namespace kwarvex::ui
