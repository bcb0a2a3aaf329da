/*
 * Works out, as constants, the rectangles, captions, tab order and actions of the designer
 * window's controls. The input helpers turn a column and a row into places on a two-column grid,
 * designer_columns and designer_cell do the same for the result rows, and a chain of vertical
 * constants hangs the lower sections under the upper ones down to designer_height. The lambda
 * behind designer_controls calls these in turn and fills consecutive slots, the positions that
 * control_id handles refer to. Labels for results and messages are given no caption here, as their
 * text depends on what is typed.
 */
#pragma once
// The divider designer's window as a constant table: its inputs, each with the message
// beside it, the ten designs, the user's own divider, and the copies.

#include "ui/tables.hpp"

namespace kwarvex::ui::tables {

// The inputs in two columns, a row each: a label, the box or list, its unit and, beside
// them, what is wrong with what was typed.
inline constexpr int input_top = 120;
inline constexpr int input_pitch = 420;
inline constexpr colour message_red = colour::fixed_rgb(0xC00000);

// The offset counts from the column's left edge. Controls up to 255 high sink by 20 to line up
// with the taller boxes and lists beside them: in row 1 a label's top is 120 + 420 + 20 = 560,
// while a box 285 high starts at 540.
constexpr twips_rect input_at(int column, int row, int offset, int width, int height = 255) {
    const int left = column == 0 ? 120 : 7440;
    return {left + offset, input_top + row * input_pitch + (height > 255 ? 0 : 20), width, height};
}
constexpr control input_label(std::string_view name, int column, int row, std::string_view caption,
                              std::string_view tooltip = {}) {
    return make(label, name, {}, input_at(column, row, 0, 1560), caption, tooltip);
}
constexpr control input_box(std::string_view name, int column, int row, std::string_view tooltip,
                            std::string_view accessible_name, int tab) {
    return entry(name, {}, input_at(column, row, 1620, 1380, 285), tooltip, accessible_name, tab);
}
constexpr control input_unit(std::string_view name, int column, int row, std::string_view unit) {
    return make(label, name, {}, input_at(column, row, 3060, 360), unit);
}
// At the default width a message in column 0 covers 3600 to 7380, stopping 60 short of column 1 at
// 7440; a wider one would run into the second column's labels.
constexpr control input_message(std::string_view name, int column, int row, int width = 3780) {
    return make(label, name, {}, input_at(column, row, 3480, width)).with_fore(message_red);
}
// A list is wider than a box and ends at offset 3480, over the place of input_unit and right where
// input_message begins, so a list's row has no room for a unit.
constexpr control input_list(std::string_view name, int column, int row,
                             std::string_view accessible_name, int tab) {
    return make(drop_down, name, {}, input_at(column, row, 1620, 1860, 315))
        .named(accessible_name)
        .tab_stop(tab);
}

// The columns of a design's row: R1 and R2 (a button that copies the row), the parts' bands,
// Uout with its deviation, its range, the current, the powers and the output impedance.
struct designer_column {
    std::string_view name;
    std::string_view heading;
    std::string_view tooltip;
    int left;
    int width;
};
// Each column starts 60 after the previous one ends (120 + 4080 + 60 = 4260), so widening one
// means moving those to its right. The prefix of the name also matters: designer_cell picks the
// kind of control by it.
inline constexpr std::array<designer_column, 7> designer_columns{{
    {"cmd_dzielnik", "R1 i R2 (kliknij, by skopiować wiersz)", {}, 120, 4080},
    {"pic_czesci", "Paski", "Paski części: R1, potem R2", 4260, 1800},
    {"lbl_wyjscie", "Uout", "Uout z obciążeniem i odchyłka od wymaganego", 6120, 1740},
    {"lbl_zakres", "Uout w tolerancji",
     "Uout z częściami na granicach tolerancji szeregu "
     "i Uin na granicach swojej",
     7920, 1740},
    {"lbl_prad", "Prąd", "Prąd pobierany z Uin", 9720, 1020},
    {"lbl_moc", "Moc w częściach", "Moc w każdej części: R1, potem R2; ! – ponad 0,25 W", 10800,
     2940},
    {"lbl_rwy", "Rwy", "Impedancja wyjściowa: R1 ∥ R2 ∥ RL", 13800, 1080},
}};
// The last column ends at 13800 + 1080 = 14880, which leaves on the right the same 120 margin as
// on the left.
inline constexpr int designer_width = 15000;

inline constexpr int results_top = 2400;
inline constexpr int designer_rows = 10;
// With ten rows the chain gives rows from 3000, own_top 6480, own_row_top 7020, designer_bottom
// 7560 and a height of 8040. Another row moves all that lies below the list down by 330.
inline constexpr int designer_row_top = results_top + 600;
inline constexpr int designer_row_pitch = 330;
inline constexpr int own_top = designer_row_top + designer_rows * designer_row_pitch + 180;
inline constexpr int own_row_top = own_top + 540;
inline constexpr int designer_bottom = own_row_top + 540;
inline constexpr int designer_height = designer_bottom + 480;

// One row's controls: index `row`, or the user's own divider at `top`.
constexpr control designer_cell(const designer_column& c, int index, int top, int tab) {
    // The button is as high as the row pitch and starts 45 above the row's labels, so buttons of
    // neighbouring rows touch without overlapping. All rows share one action; the control passed
    // with it tells them apart by its index.
    if (c.name.starts_with("cmd")) {
        return make(push_button, c.name, {}, {c.left, top - 45, c.width, 330})
            .at_index(index)
            .tab_stop(tab)
            .performs(action::copy_design);
    }
    // Only the button takes the tab number; for pictures and labels the argument is ignored.
    const control_kind k = c.name.starts_with("pic") ? bands : label;
    return make(k, c.name, {}, {c.left, top, c.width, 255}).at_index(index);
}

// The order here and in the next two lists is what a list_index means: the defaults in
// designer_texts, 0, 2 and 1, pick R1, E24 and 3 parts. Inserting an item before these would
// silently change the defaults.
inline constexpr std::array<std::string_view, 4> scale_items{"R1", "R1 + R2", "Prąd z Uin",
                                                             "R1 ∥ R2 (∥ RL)"};
inline constexpr std::array<std::string_view, 6> designer_series_items{"E6",  "E12", "E24",
                                                                       "E48", "E96", "E192"};
inline constexpr std::array<std::string_view, 3> parts_items{"2", "3", "4"};

inline constexpr std::string_view load_tooltip = "Rezystancja obciążenia; puste: bez obciążenia";
inline constexpr std::string_view scale_tooltip =
    "Projekty trzymają tę wielkość od połowy do dwukrotności wpisanej wartości";
inline constexpr std::string_view own_tooltip = "Część albo dwie: 4k7+220 (szeregowo), "
                                                "10k||22k (równolegle)";

inline constexpr auto designer_controls = [] {
    constexpr std::size_t cells = designer_columns.size();
    // 39 counts the controls written out singly; the column headings add 7, and the ten designs
    // with the user's own divider add 11 × 7 = 77, making 123. Adding or removing a single control
    // means changing the 39.
    std::array<control, 39 + cells + (designer_rows + 1) * cells> out{};
    std::size_t at = 0;
    out[at++] = input_label("lbl_uin", 0, 0, "Uin");
    out[at++] = input_box("txt_uin", 0, 0, "Napięcie wejściowe", "Uin", 0);
    out[at++] = input_unit("lbl_juin", 0, 0, "V");
    out[at++] = input_message("lbl_buin", 0, 0);
    out[at++] = input_label("lbl_tol", 0, 1, "Tolerancja Uin ±");
    out[at++] = input_box("txt_tol", 0, 1, "Tolerancja napięcia wejściowego", "Tolerancja Uin", 1);
    out[at++] = input_unit("lbl_jtol", 0, 1, "%");
    out[at++] = input_message("lbl_btol", 0, 1);
    out[at++] = input_label("lbl_uout", 0, 2, "Uout");
    out[at++] = input_box("txt_uout", 0, 2, "Napięcie wyjściowe wymagane", "Uout", 2);
    out[at++] = input_unit("lbl_juout", 0, 2, "V");
    out[at++] = input_message("lbl_buout", 0, 2);
    out[at++] = input_label("lbl_rl", 0, 3, "Obciążenie RL", load_tooltip);
    out[at++] = input_box("txt_rl", 0, 3, load_tooltip, "Obciążenie RL", 3);
    out[at++] = input_unit("lbl_jrl", 0, 3, "Ω");
    out[at++] = input_message("lbl_brl", 0, 3);
    out[at++] = input_label("lbl_skala", 1, 0, "Skala");
    out[at++] = input_list("cmb_skala", 1, 0, "Skala", 4).performs(action::designer_scale);
    out[at++] = input_label("lbl_wartosc", 1, 1, "Wartość skali", scale_tooltip);
    out[at++] = input_box("txt_skala", 1, 1, scale_tooltip, "Wartość skali", 5);
    // Ω suits the scale chosen at first, R1; scale_unit gives the unit for the other choices.
    out[at++] = input_unit("lbl_jskala", 1, 1, "Ω");
    out[at++] = input_message("lbl_bskala", 1, 1);
    out[at++] = input_label("lbl_szereg", 1, 2, "Szereg");
    out[at++] = input_list("cmb_szereg", 1, 2, "Szereg", 6);
    out[at++] = input_label("lbl_czesci", 1, 3, "Najwięcej części");
    out[at++] = input_list("cmb_czesci", 1, 3, "Najwięcej części", 7);
    out[at++] = make(push_button, "cmd_oblicz", {}, {9060, input_top + 4 * input_pitch, 1380, 375},
                     "&Oblicz")
                    .tab_stop(8)
                    .default_button()
                    .performs(action::compute_designs);
    out[at++] = make(label, "lbl_wyniki", {}, {120, results_top, designer_width - 240, 255});
    for (std::size_t c = 0; c < cells; ++c) {
        const designer_column& col = designer_columns[c];
        out[at++] = make(label, "lbl_kolumna", {}, {col.left, results_top + 300, col.width, 255},
                         col.heading, col.tooltip)
                        .at_index(static_cast<int>(c));
    }
    // Rows take indices 0 to 9 and tab numbers 9 to 18, following the inputs' 0 to 8. The indices
    // must run without gaps, since find_ids looks up each one from 0 to the count.
    for (int row = 0; row < designer_rows; ++row) {
        for (const designer_column& col : designer_columns) {
            out[at++] =
                designer_cell(col, row, designer_row_top + row * designer_row_pitch, 9 + row);
        }
    }
    out[at++] = line("Line1", {}, 120, designer_width - 120, own_top, white, grey);
    out[at++] = make(label, "lbl_wlasny", {}, {120, own_top + 150, 1800, 255}, "Twój dzielnik:");
    out[at++] = make(label, "lbl_wr1", {}, {1980, own_top + 150, 360, 255}, "R1");
    out[at++] = entry("txt_wr1", {}, {2340, own_top + 130, 1740, 285}, own_tooltip,
                      "R1 twojego dzielnika", 19)
                    .aligned(align::left);
    out[at++] =
        make(label, "lbl_bwr1", {}, {4140, own_top + 150, 3120, 255}).with_fore(message_red);
    out[at++] = make(label, "lbl_wr2", {}, {7440, own_top + 150, 360, 255}, "R2");
    out[at++] = entry("txt_wr2", {}, {7800, own_top + 130, 1740, 285}, own_tooltip,
                      "R2 twojego dzielnika", 20)
                    .aligned(align::left);
    out[at++] =
        make(label, "lbl_bwr2", {}, {9600, own_top + 150, 5280, 255}).with_fore(message_red);
    // The own divider's cells continue the same control arrays at index 10, so a handle array such
    // as cmd_dzielnik has 11 elements, the last being this row.
    for (const designer_column& col : designer_columns) {
        out[at++] = designer_cell(col, designer_rows, own_row_top, 21);
    }
    out[at++] = make(label, "lbl_skopiowano", {}, {120, designer_bottom + 60, 10080, 255});
    out[at++] = make(push_button, "cmd_wszystko", {},
                     {designer_width - 3120 - 1320, designer_bottom, 3000, 345}, "Kopiuj &wszystko",
                     "Kopiuje listę jako tekst z tabulatorami, dla arkusza")
                    .tab_stop(22)
                    .performs(action::copy_all_designs);
    out[at++] = make(push_button, "cmd_zamknij", {},
                     {designer_width - 1320, designer_bottom, 1200, 345}, "OK")
                    .tab_stop(23)
                    .performs(action::close);
    // Too few controls reach this throw and too many write past the array; either ends the
    // constant evaluation, so a wrong count does not compile.
    if (at != out.size()) {
        throw "every control of the designer's window is filled in";
    }
    return out;
}();

} // namespace kwarvex::ui::tables
