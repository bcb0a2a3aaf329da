/*
 * Lays out the value finder's window at compile time: sizes and list texts first, then one array
 * of controls that a lambda builds from them. The column table drives both the headings and the
 * cells under them, so a change to a column moves both together. The lists' texts are tied by
 * position to the tables that the window's logic indexes, so their order matters as much as their
 * wording. Tab positions run from the boxes through the compute button and the ten rows to the two
 * buttons at the bottom.
 */
#pragma once
// The value finder's window as a constant table: the value, the kind of part, the series,
// the most parts, the range of parts and the values left out, each with its message; the
// ten networks; the copies.

#include "ui/designer_tables.hpp"

namespace kwarvex::ui::tables {

// Left edge and width come last, in twips. A column starts 60 after the one before it ends (120 +
// 4800 + 60 = 4980); the last ends at 10500 + 2700 = 13200, which leaves a right margin of 120
// within finder_width.
inline constexpr std::array<designer_column, 5> finder_columns{{
    {"cmd_siec", "Połączenie (kliknij, by skopiować wiersz)", {}, 120, 4800},
    {"pic_schemat", "Schemat", "Jak części są połączone", 4980, 1080},
    {"pic_czesci", "Paski", "Paski części, w kolejności zapisu", 6120, 1800},
    {"lbl_wynik", "Wartość", "Wartość połączenia i odchyłka od wymaganej", 7980, 2460},
    {"lbl_zakres", "W tolerancji", "Wartość z częściami na granicach tolerancji szeregu", 10500,
     2700},
}};
inline constexpr int finder_width = 13320;
inline constexpr int finder_rows = 10;
inline constexpr int finder_bottom = designer_row_top + finder_rows * designer_row_pitch + 240;
inline constexpr int finder_height = finder_bottom + 480;

// In the order of `kinds` in ui/finder_window.cpp, where the selected index picks the defaults.
inline constexpr std::array<std::string_view, 3> kind_items{"Rezystory", "Kondensatory", "Cewki"};
// The kinds' default series are stored as indices into this order: 3 for E24, 1 for E6.
inline constexpr std::array<std::string_view, 7> finder_series_items{"E3",  "E6",  "E12", "E24",
                                                                     "E48", "E96", "E192"};
// Item i allows i + 1 parts, so the default index 2 means up to three.
inline constexpr std::array<std::string_view, 4> finder_parts_items{"1", "2", "3", "4"};

inline constexpr std::string_view excluded_tooltip =
    "Wartości do pominięcia, oddzielone średnikiem lub spacją: 10k; 4k7";

inline constexpr auto finder_controls = [] {
    constexpr std::size_t cells = finder_columns.size();
    // 26 counts the controls made one by one below. With 5 headings and 10 × 5 cells the array
    // holds 81, so adding or removing a single control means changing this number.
    std::array<control, 26 + cells + finder_rows * cells> out{};
    std::size_t at = 0;
    out[at++] = input_label("lbl_wartosc", 0, 0, "Wartość");
    out[at++] = input_box("txt_wartosc", 0, 0, "Wartość wymagana", "Wartość", 0);
    out[at++] = input_unit("lbl_jwartosc", 0, 0, "Ω");
    out[at++] = input_message("lbl_bwartosc", 0, 0);
    out[at++] = input_label("lbl_rodzaj", 0, 1, "Rodzaj części");
    out[at++] = input_list("cmb_rodzaj", 0, 1, "Rodzaj części", 1).performs(action::finder_kind);
    out[at++] = input_label("lbl_szereg", 0, 2, "Szereg");
    out[at++] = input_list("cmb_szereg", 0, 2, "Szereg", 2);
    out[at++] = input_label("lbl_czesci", 0, 3, "Najwięcej części");
    out[at++] = input_list("cmb_czesci", 0, 3, "Najwięcej części", 3);
    out[at++] = input_label("lbl_od", 1, 0, "Części od");
    out[at++] = input_box("txt_od", 1, 0, "Najmniejsza część", "Części od", 4);
    out[at++] = input_unit("lbl_jod", 1, 0, "Ω");
    out[at++] = input_message("lbl_bod", 1, 0, 2280);
    out[at++] = input_label("lbl_do", 1, 1, "do");
    out[at++] = input_box("txt_do", 1, 1, "Największa część", "Części do", 5);
    out[at++] = input_unit("lbl_jdo", 1, 1, "Ω");
    out[at++] = input_message("lbl_bdo", 1, 1, 2280);
    out[at++] = input_label("lbl_bez", 1, 2, "Bez wartości", excluded_tooltip);
    out[at++] =
        input_box("txt_bez", 1, 2, excluded_tooltip, "Bez wartości", 6).aligned(align::left);
    out[at++] = input_message("lbl_bbez", 1, 2, 2280);
    out[at++] = make(push_button, "cmd_oblicz", {}, {9060, input_top + 3 * input_pitch, 1380, 375},
                     "&Oblicz")
                    .tab_stop(7)
                    .default_button()
                    .performs(action::compute_networks);
    out[at++] = make(label, "lbl_wyniki", {}, {120, results_top, finder_width - 240, 255});
    for (std::size_t c = 0; c < cells; ++c) {
        const designer_column& col = finder_columns[c];
        out[at++] = make(label, "lbl_kolumna", {}, {col.left, results_top + 300, col.width, 255},
                         col.heading, col.tooltip)
                        .at_index(static_cast<int>(c));
    }
    // A row's cells are all given Tab position 8 + row, so ten rows take 8 to 17, between the
    // compute button's 7 and the 18 written out below. Of the columns just cmd_siec starts with
    // "cmd", so that cell alone copies.
    for (int row = 0; row < finder_rows; ++row) {
        for (const designer_column& col : finder_columns) {
            out[at++] =
                designer_cell(col, row, designer_row_top + row * designer_row_pitch, 8 + row)
                    .performs(col.name.starts_with("cmd") ? action::copy_network : action::none);
        }
    }
    out[at++] = make(label, "lbl_skopiowano", {}, {120, finder_bottom + 60, 8280, 255});
    out[at++] = make(push_button, "cmd_wszystko", {},
                     {finder_width - 3120 - 1320, finder_bottom, 3000, 345}, "Kopiuj &wszystko",
                     "Kopiuje listę jako tekst z tabulatorami, dla arkusza")
                    .tab_stop(18)
                    .performs(action::copy_all_networks);
    out[at++] =
        make(push_button, "cmd_zamknij", {}, {finder_width - 1320, finder_bottom, 1200, 345}, "OK")
            .tab_stop(19)
            .performs(action::close);
    // A throw reached while a constant is computed stops the build, so too large a count fails
    // here. Too small a count fails earlier, at the write past the array's end.
    if (at != out.size()) {
        throw "every control of the value finder's window is filled in";
    }
    return out;
}();

} // namespace kwarvex::ui::tables
