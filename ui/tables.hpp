#pragma once
// The windows' controls, menus and overlaps as constant tables: forms.cpp makes the windows
// of them, and ui/controls.hpp names each control for the compiler.

#include "resources/resource_ids.hpp"
#include "ui/form.hpp"
#include "ui/wording.hpp"

#include <array>

namespace kwarvex::ui::tables {

using enum control_kind;

constexpr control make(control_kind kind, std::string_view name, std::string_view parent,
                       twips_rect rect, std::string_view caption = {},
                       std::string_view tooltip = {}) {
    control c;
    c.name = name;
    c.kind = kind;
    c.parent = parent;
    c.rect = rect;
    c.caption = caption;
    c.tooltip = tooltip;
    return c;
}

// An etched line from `left` to `right` at `top`: two pixels high.
constexpr control line(std::string_view name, std::string_view parent, int left, int right, int top,
                       colour light, colour dark) {
    return make(separator, name, parent, {left, top, right - left, 30})
        .with_back(light)
        .with_fore(dark);
}

constexpr control entry(std::string_view name, std::string_view parent, twips_rect rect,
                        std::string_view tooltip, std::string_view accessible_name, int tab) {
    return make(text_box, name, parent, rect, {}, tooltip)
        .aligned(align::right)
        .named(accessible_name)
        .tab_stop(tab);
}

constexpr control result(std::string_view name, std::string_view parent, twips_rect rect,
                         std::string_view tooltip, std::string_view accessible_name) {
    return make(result_box, name, parent, rect, {}, tooltip)
        .aligned(align::right)
        .named(accessible_name)
        .with_back(colour::of(system_colour::menu))
        .performs(action::result_menu);
}

constexpr control calculator_panel(std::string_view name) {
    return make(panel, name, {}, {0, 480, 5295, 2895})
        .with_back(colour::of(system_colour::menu))
        .with_fore(colour::of(system_colour::window_text));
}

inline constexpr font courier_12{font_face::courier, 12};
inline constexpr font symbol_9{font_face::symbol, 9};
inline constexpr font symbol_825{font_face::symbol, 8.25};

inline constexpr std::string_view standard_tooltip = "Wartości znormalizowane";
inline constexpr std::string_view divider_schematic_name =
    "Schemat dzielnika napięcia: Uin na R1 i R2 w szeregu, Uout na R2";

inline constexpr std::string_view unit_width_reason =
    "\"mH\" needs a pixel more than the 255 twips the classic layout gave its unit labels";

inline constexpr std::array main_controls{
    make(option, "opt_dz", {}, {120, 0, 1575, 375}, "Dzielnik napięcia")
        .tab_stop(13)
        .performs(action::show_divider)
        .widened_for("this style's option mark and caption need a few pixels more; it may "
                     "reach to the next option",
                     1680),
    make(option, "opt_po", {}, {1800, 0, 1935, 375}, "Łączenie elementów")
        .tab_stop(14)
        .performs(action::show_combination),
    make(label, "godzina", {}, {3840, 0, 1455, 495})
        .with_font(courier_12)
        .with_fore(blue)
        .aligned(align::centre),

    calculator_panel("pic_dz"),
    make(picture, "img_dz", "pic_dz", {120, 0, 2925, 2880}, {}, "Schemat dzielnika połączeń")
        .named(divider_schematic_name),
    make(frame, "fme_valued", "pic_dz", {3120, 0, 2175, 2895}),
    make(label, "lbl_uin", "fme_valued", {240, 255, 375, 255}, "Uin", "Napięcie wejściowe"),
    entry("txt_uin", "fme_valued", {720, 240, 735, 285}, "Napięcie wejściowe", "Uin", 0),
    make(label, "lbl_V2", "fme_valued", {1500, 255, 375, 255}, "V"),
    make(label, "lbl_uout", "fme_valued", {240, 620, 375, 255}, "Uout", "Napięcie wyjściowe"),
    entry("txt_uout", "fme_valued", {720, 600, 735, 285}, "Napięcie wyjściowe", "Uout", 1),
    make(label, "lbl_V1", "fme_valued", {1500, 620, 375, 255}, "V"),
    make(label, "lbl_R1", "fme_valued", {240, 980, 375, 255}, "R1", "Wartość R1"),
    entry("txt_R1", "fme_valued", {720, 960, 735, 285}, "Wartośc R1", "R1", 2),
    make(label, "lbl_om1", "fme_valued", {1500, 980, 255, 255}, "Ω").with_font(symbol_9),
    line("Line1", "fme_valued", 120, 2040, 1440, white, colour::of(system_colour::window_text)),
    make(label, "lbl_R2", "fme_valued", {240, 1700, 375, 255}, "R2", "Wartość R2"),
    result("txt_R2", "fme_valued", {720, 1680, 735, 285}, "Wartość R2", "R2"),
    make(label, "lbl_om2", "fme_valued", {1500, 1680, 255, 255}, "Ω").with_font(symbol_9),
    make(push_button, "cmd_obliczdz", "fme_valued", {120, 2400, 855, 375}, "&Oblicz")
        .tab_stop(3)
        .performs(action::compute_divider),
    make(push_button, "cmd_cleardz", "fme_valued", {1200, 2400, 855, 375}, "&Kasuj", "Kasuj")
        .tab_stop(4)
        .performs(action::clear_divider),
    // What the result says beyond its box, in the free space between it and the buttons.
    make(label, "lbl_stddz", "fme_valued", {120, 1995, 1935, 390}).wrapped(),
    make(push_button, "cmd_tabdz", "fme_valued", {1800, 1680, 315, 285}, "&E", standard_tooltip)
        .named(standard_tooltip)
        .tab_stop(5)
        .performs(action::divider_table),

    calculator_panel("pic_po").hidden(),
    make(label, "lbl_wybierz", "pic_po", {360, 0, 1935, 255}, "Rodzaj połączenia:").at_index(0),
    make(drop_down, "cmb_pol", "pic_po", {360, 240, 1935, 315}, {}, "Wybierz rodzaj połączenia")
        .named("Rodzaj połączenia")
        .tab_stop(6),
    make(label, "lbl_wybierz", "pic_po", {2760, 0, 2535, 255}, "Rodzaj łączonych elementów:")
        .at_index(1),
    make(drop_down, "cmb_elem", "pic_po", {2760, 240, 1935, 315}, {},
         "Wybierz rodza łączonych elementów")
        .named("Rodzaj łączonych elementów")
        .tab_stop(7),
    make(picture, "pic_polaczenia", "pic_po", {120, 960, 2415, 1815}, {},
         "Schemat połączenie elementów")
        .named("Schemat połączenia elementów")
        .with_back(colour::of(system_colour::scroll_bar)),
    make(frame, "fme_valuep", "pic_po", {2880, 720, 2175, 1935}),
    make(label, "lbl_p1", "fme_valuep", {240, 260, 375, 255}),
    entry("txt_p1", "fme_valuep", {720, 240, 735, 285}, {}, "Pierwszy element", 8),
    make(label, "lbl_f1", "fme_valuep", {1560, 240, 135, 255}).with_font(symbol_825),
    make(label, "lbl_j1", "fme_valuep", {1680, 260, 255, 255}).widened_for(unit_width_reason, 300),
    make(label, "lbl_p2", "fme_valuep", {240, 620, 375, 255}),
    entry("txt_p2", "fme_valuep", {720, 600, 735, 285}, {}, "Drugi element", 9),
    make(label, "lbl_f2", "fme_valuep", {1560, 600, 135, 255}).with_font(symbol_825),
    make(label, "lbl_j2", "fme_valuep", {1680, 620, 255, 255}).widened_for(unit_width_reason, 300),
    line("Line2", "fme_valuep", 120, 2040, 960, colour::of(system_colour::window),
         colour::of(system_colour::window_text)),
    make(label, "lbl_p3", "fme_valuep", {240, 1100, 375, 255}),
    result("txt_p3", "fme_valuep", {720, 1080, 735, 285}, {}, "Wynik"),
    make(label, "lbl_f3", "fme_valuep", {1560, 1090, 135, 255}).with_font(symbol_825),
    make(label, "lbl_j3", "fme_valuep", {1680, 1100, 255, 255}).widened_for(unit_width_reason, 300),
    make(push_button, "cmd_obliczp", "fme_valuep", {120, 1440, 855, 375}, "&Oblicz")
        .tab_stop(10)
        .performs(action::compute_combination),
    make(push_button, "cmd_clearp", "fme_valuep", {1200, 1440, 855, 375}, "&Kasuj")
        .tab_stop(11)
        .performs(action::clear_combination),
    make(label, "lbl_stdp", "pic_po", {2880, 2655, 2055, 240}).wrapped(),
    make(push_button, "cmd_tabp", "pic_po", {4980, 2655, 315, 240}, "&E", standard_tooltip)
        .named(standard_tooltip)
        .tab_stop(12)
        .performs(action::combination_table),
};

inline constexpr std::string_view designer_caption = "Projektant dzielnika";

inline constexpr std::string_view finder_caption = "Dobór wartości";

inline constexpr std::array<menu_item, 6> main_menus{{
    {"mnu_plik", "&Plik", {}, action::none},
    {"mnu_end", "&Koniec", "mnu_plik", action::end},
    {"mnu_narzedzia", "&Narzędzia", {}, action::none},
    {"mnu_projektant", "&Projektant dzielnika…", "mnu_narzedzia", action::open_designer},
    {"mnu_dobor", "&Dobór wartości…", "mnu_narzedzia", action::open_finder},
    {"mnu_about", "&About", {}, action::about},
}};

inline constexpr std::array<overlap, 8> main_overlaps{{
    {"pic_dz", "pic_po", "the two panels share one place; one is shown at a time"},
    {"godzina", "pic_dz", "the clock reaches a pixel into the panel below it"},
    {"godzina", "pic_po", "the clock reaches a pixel into the panel below it"},
    {"cmb_pol", "lbl_wybierz", "the list's caption reaches a pixel into the list"},
    {"cmb_elem", "lbl_wybierz", "the list's caption reaches a pixel into the list"},
    {"lbl_f1", "lbl_j1", "the unit prefix touches its unit"},
    {"lbl_f2", "lbl_j2", "the unit prefix touches its unit"},
    {"lbl_f3", "lbl_j3", "the unit prefix touches its unit"},
}};

inline constexpr std::array about_controls{
    make(picture, "pic_icon", {}, {120, 120, 540, 540})
        .sunken_border()
        .named("Ikona programu Kwarvex"),
    make(label, "lbl_program", {}, {840, 120, 4365, 360}).with_font(courier_12).with_fore(blue),
    make(label, "lbl_copyright", {}, {840, 480, 4245, 225}),
    make(label, "lbl_rights", {}, {840, 720, 4215, 255}),
    line("Line3", {}, 120, 5280, 1080, colour::of(system_colour::window),
         colour::of(system_colour::window_text)),
    make(label, "lbl_opis", {}, {120, 1320, 2805, 450}).with_fore(black),
    make(label, "lbl_jeśli", {}, {120, 1800, 1455, 255}, "Jeśli tak, to pisz na:"),
    make(label, "lbl_email", {}, {1560, 1800, 1335, 375}, contact_address, "Mój e-mail")
        .with_font({font_face::dialog, 8.25, true})
        .with_fore(blue)
        .hand_pointer()
        .performs(action::write_mail)
        .widened_for("the classic 1335 twips held a shorter address", 1800),
    line("Line1", {}, 120, 5280, 2160, white, grey),
    make(push_button, "cmd_SysInfo", {}, {120, 2280, 1245, 345}, "&System Info...")
        .tab_stop(1)
        .performs(action::system_info),
    make(push_button, "cmd_OK", {}, {3960, 2280, 1260, 345}, "OK")
        .tab_stop(0)
        .default_button()
        .performs(action::close),
};

inline constexpr std::array<overlap, 2> about_overlaps{{
    {"lbl_email", "lbl_jeśli", "the link's box starts where the caption's ends"},
    {"Line1", "lbl_email", "the link's box is taller than its one line of text"},
}};

// Row `row` of the table window: which series and side, the value (a button that copies
// it), its resistors' colour bands, what it gives; for a divider also the output at the
// parts' tolerance and the load.
inline constexpr int table_row_top = 480;
inline constexpr int table_row_pitch = 360;
constexpr control table_row_label(std::string_view name, int row, int left, int width) {
    return make(label, name, {}, {left, table_row_top + row * table_row_pitch, width, 255})
        .at_index(row);
}
// The bands column moves the columns after the value right.
inline constexpr int bands_width = 1080;
constexpr control table_row_bands(int row) {
    return make(bands, "pic_paski", {},
                {3780, table_row_top + row * table_row_pitch, bands_width, 255})
        .at_index(row);
}
constexpr control table_row_value(int row) {
    return make(push_button, "cmd_wartosc", {}, {1680, 435 + row * table_row_pitch, 2040, 330})
        .at_index(row)
        .tab_stop(row)
        .performs(action::copy_value);
}

// The divider's design section under the rows: a heading, then one row per design: the
// series and the parts it takes, R1′ and R2′ (a button that copies the design), Uout′ with
// its range, and the load, each of two lines.
inline constexpr int design_top = table_row_top + table_row_count * table_row_pitch;
inline constexpr int design_row_pitch = 540;
inline constexpr int design_height = 360 + design_row_count * design_row_pitch;
constexpr control design_row_label(std::string_view name, int row, int left, int width) {
    return make(label, name, {}, {left, design_top + 360 + row * design_row_pitch, width, 480})
        .at_index(row)
        .wrapped()
        .anchored_bottom();
}
constexpr control design_row_bands(int row) {
    return make(bands, "pic_ppaski", {},
                {4980, design_top + 360 + row * design_row_pitch, bands_width, 255})
        .at_index(row)
        .anchored_bottom();
}
constexpr control design_row_value(int row) {
    return make(push_button, "cmd_projekt", {},
                {1680, design_top + 315 + row * design_row_pitch, 3240, 330})
        .at_index(row)
        .tab_stop(table_row_count + row)
        .performs(action::copy_value)
        .anchored_bottom();
}

// The narrow window shows the first three columns; a divider's table all five and its
// design section.
inline constexpr int table_narrow_width = 6120 + bands_width;
inline constexpr int table_wide_width = 11520 + bands_width;
inline constexpr int table_full_height = 4185 + design_height;
inline constexpr int table_footnote_height = 360;

inline constexpr auto table_controls = [] {
    std::array<control, 7 + 6 * table_row_count + 5 * design_row_count> out{};
    std::size_t at = 0;
    constexpr int shift = bands_width;
    out[at++] = make(label, "lbl_wynik", {}, {120, 120, 11280 + shift, 255});
    for (int row = 0; row < table_row_count; ++row) {
        out[at++] = table_row_label("lbl_seria", row, 120, 1500);
        out[at++] = table_row_value(row);
        out[at++] = table_row_bands(row);
        out[at++] = table_row_label("lbl_opis", row, 3840 + shift, 2160);
        out[at++] = table_row_label("lbl_tolerancja", row, 6120 + shift, 2280);
        out[at++] = table_row_label("lbl_obciazenie", row, 8520 + shift, 2880);
    }
    out[at++] = make(label, "lbl_projekt", {}, {120, design_top + 60, 11280 + shift, 255})
                    .anchored_bottom();
    for (int row = 0; row < design_row_count; ++row) {
        out[at++] = design_row_label("lbl_pseria", row, 120, 1500);
        out[at++] = design_row_value(row);
        out[at++] = design_row_bands(row);
        out[at++] = design_row_label("lbl_pwynik", row, 6120 + shift, 2280);
        out[at++] = design_row_label("lbl_pobciazenie", row, 8520 + shift, 2880);
    }
    out[at++] = make(label, "lbl_uwaga", {}, {120, 3420 + design_height, 11280 + shift, 255})
                    .anchored_bottom();
    out[at++] = make(push_button, "cmd_dobor", {}, {120, 3780 + design_height, 2160, 345},
                     "&Dobór wartości…", "Połączenia części szeregu, które dają tę wartość")
                    .tab_stop(table_row_count + design_row_count)
                    .performs(action::open_finder)
                    .anchored_bottom();
    out[at++] = make(label, "lbl_skopiowano", {}, {2400, 3840 + design_height, 6000, 255})
                    .anchored_bottom();
    out[at++] = make(push_button, "cmd_projektant", {},
                     {7440 + shift, 3780 + design_height, 2640, 345}, "&Projektant dzielnika…",
                     "Dzielnik dla układu, w którym pracuje: obciążenie, tolerancja Uin, skala")
                    .tab_stop(table_row_count + design_row_count + 1)
                    .performs(action::open_designer)
                    .anchored_bottom_right();
    out[at++] =
        make(push_button, "cmd_zamknij", {}, {10200 + shift, 3780 + design_height, 1200, 345}, "OK")
            .tab_stop(table_row_count + design_row_count + 2)
            .default_button()
            .performs(action::close)
            .anchored_bottom_right();
    if (at != out.size()) {
        throw "every control of the table window is filled in"; // fails the constant evaluation
    }
    return out;
}();

} // namespace kwarvex::ui::tables
