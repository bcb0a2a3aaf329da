#pragma once
// The window "Moje części": its table, its controls' handles, its own state (the user's
// sets as it edits them) and their file.

#include "core/part_sets.hpp"
#include "ui/controls.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex::ui {
namespace tables {

// The user's sets of parts: which set, its name, kind, tolerance and values; a series over a
// range added to them; a file imported or the set exported; the sets saved.
inline constexpr std::string_view parts_caption = "Moje części";
inline constexpr int parts_width = 9000;
inline constexpr int parts_height = 6900;
inline constexpr std::array<std::string_view, 7> parts_series_items = finder_series_items;
inline constexpr std::string_view parts_values_tooltip =
    "Wartości części, jedna w wierszu albo oddzielone średnikiem lub spacją: 4k7; 10k; 100n";

constexpr control parts_label(std::string_view name, int left, int top, std::string_view caption) {
    return make(label, name, {}, {left, top + 30, 1200, 255}, caption);
}
constexpr control parts_button(std::string_view name, int left, int top, int width,
                               std::string_view caption, int tab, action does) {
    return make(push_button, name, {}, {left, top, width, 375}, caption)
        .tab_stop(tab)
        .performs(does);
}

template <std::size_t n>
constexpr void add_parts_set(control_list<n>& l) {
    l.add(parts_label("lbl_zestaw", 120, 180, "Zestaw"));
    l.add(make(drop_down, "cmb_zestaw", {}, {1380, 180, 3600, 315})
              .named("Zestaw")
              .tab_stop(0)
              .performs(action::parts_pick));
    l.add(parts_button("cmd_nowy", 5160, 150, 1140, "&Nowy", 1, action::parts_new));
    l.add(parts_button("cmd_powiel", 6420, 150, 1140, "&Powiel", 2, action::parts_copy));
    l.add(parts_button("cmd_usun", 7680, 150, 1140, "&Usuń", 3, action::parts_delete));
    l.add(parts_label("lbl_nazwa", 120, 660, "Nazwa"));
    l.add(entry("txt_nazwa", {}, {1380, 660, 3600, 285}, "Nazwa zestawu", "Nazwa", 4)
              .aligned(align::left)
              .performs(action::parts_edited));
    l.add(parts_label("lbl_rodzajm", 120, 1080, "Rodzaj"));
    l.add(make(drop_down, "cmb_rodzajm", {}, {1380, 1080, 2100, 315}).named("Rodzaj").tab_stop(5));
    l.add(make(label, "lbl_tolerancja", {}, {3660, 1110, 1140, 255}, "Tolerancja ±"));
    l.add(entry("txt_tolerancja", {}, {4860, 1080, 720, 285}, "Tolerancja części zestawu",
                "Tolerancja", 6)
              .performs(action::parts_edited));
    l.add(make(label, "lbl_jtolerancja", {}, {5640, 1110, 300, 255}, "%"));
    l.add(parts_label("lbl_wartosci", 120, 1500, "Wartości"));
    l.add(make(text_area, "txt_wartosci", {}, {1380, 1500, 4560, 3720}, {}, parts_values_tooltip)
              .named("Wartości")
              .tab_stop(7)
              .performs(action::parts_edited));
}

template <std::size_t n>
constexpr void add_parts_tools(control_list<n>& l) {
    l.add(make(label, "lbl_szeregm", {}, {6180, 1530, 720, 255}, "Szereg"));
    l.add(make(drop_down, "cmb_szeregm", {}, {6960, 1500, 1860, 315}).named("Szereg").tab_stop(8));
    l.add(make(label, "lbl_odm", {}, {6180, 1950, 720, 255}, "od"));
    l.add(entry("txt_odm", {}, {6960, 1920, 1860, 285}, "Najmniejsza wartość szeregu", "od", 9));
    l.add(make(label, "lbl_dom", {}, {6180, 2370, 720, 255}, "do"));
    l.add(entry("txt_dom", {}, {6960, 2340, 1860, 285}, "Największa wartość szeregu", "do", 10));
    l.add(
        parts_button("cmd_dodaj", 6180, 2760, 2640, "&Dodaj szereg", 11, action::parts_add_series));
    l.add(parts_button("cmd_importuj", 6180, 3480, 2640, "&Importuj…", 12, action::parts_import));
    l.add(parts_button("cmd_eksportuj", 6180, 3960, 2640, "&Eksportuj…", 13, action::parts_export));
    l.add(make(label, "lbl_komunikat", {}, {120, 5340, 5820, 900}).wrapped());
    l.add(parts_button("cmd_zapisz", 6180, 5340, 1260, "&Zapisz", 14, action::parts_save)
              .default_button());
    l.add(parts_button("cmd_zamknij", 7560, 5340, 1260, "Zamknij", 15, action::parts_close));
    l.add(make(label, "lbl_plik", {}, {120, 6360, 8700, 255}));
}

inline constexpr auto parts_controls = [] {
    control_list<27> l;
    add_parts_set(l);
    add_parts_tools(l);
    return l.done();
}();

} // namespace tables

namespace ids::parts {
KWARVEX_CONTROL(parts, cmb_zestaw);
KWARVEX_CONTROL(parts, txt_nazwa);
KWARVEX_CONTROL(parts, cmb_rodzajm);
KWARVEX_CONTROL(parts, txt_tolerancja);
KWARVEX_CONTROL(parts, txt_wartosci);
KWARVEX_CONTROL(parts, cmb_szeregm);
KWARVEX_CONTROL(parts, txt_odm);
KWARVEX_CONTROL(parts, txt_dom);
KWARVEX_CONTROL(parts, lbl_komunikat);
KWARVEX_CONTROL(parts, lbl_plik);
} // namespace ids::parts

const form& parts_form();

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
