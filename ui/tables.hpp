/*
 * Describes six windows as compile-time constants: each control's kind, name, parent, place in
 * twips, wording, Tab position and action. Small constexpr helpers make one control in a shared
 * style, larger ones add whole groups, and a table per window gathers them. The main and about
 * windows are listed literally, the table window is filled by a lambda, and the designer, finder
 * and parts windows go through control_list, which turns a wrong count into a compile error.
 * Places are largely derived from a few tops and pitches, so moving one constant shifts what lies
 * below it. A control is tied to behaviour by the action given to performs, and to its row by its
 * index.
 */
#pragma once
// The windows' controls, menus and overlaps as constant tables: forms.cpp makes the windows
// of them, and ui/controls.hpp names each control for the compiler.

#include "core/series.hpp"
#include "resources/resource_ids.hpp"
#include "ui/about_window.hpp"
#include "ui/designer.hpp"
#include "ui/finder.hpp"
#include "ui/form.hpp"
#include "ui/main_window.hpp"
#include "ui/parts_window.hpp"
#include "ui/table_window.hpp"
#include "ui/wording.hpp"

#include <array>
#include <span>

namespace kwarvex::ui::tables {

using enum control_kind;

// The base the other helpers build on. It sets the six basic fields and leaves the rest of control
// at its defaults; the chained calls such as aligned, named or tab_stop then add what differs. An
// empty parent puts the control directly on the window.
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
    // The width comes from the two ends, so a line from 120 to 2040 is 1920 wide. The light colour
    // travels as the background and the dark one as the foreground, since a separator has no
    // colour fields of its own here.
    return make(separator, name, parent, {left, top, right - left, 30})
        .with_back(light)
        .with_fore(dark);
}

// An input box, right-aligned for numbers. A caller that takes text instead, such as a name or a
// list of values, chains aligned(align::left) afterwards, and the later call replaces the
// alignment set here.
constexpr control entry(std::string_view name, std::string_view parent, twips_rect rect,
                        std::string_view tooltip, std::string_view accessible_name, int tab) {
    return make(text_box, name, parent, rect, {}, tooltip)
        .aligned(align::right)
        .named(accessible_name)
        .tab_stop(tab);
}

// A box that shows a computed value. It has the menu background to set it apart from an input,
// gets no Tab position here, and opens the result menu through its action.
constexpr control result(std::string_view name, std::string_view parent, twips_rect rect,
                         std::string_view tooltip, std::string_view accessible_name) {
    return make(result_box, name, parent, rect, {}, tooltip)
        .aligned(align::right)
        .named(accessible_name)
        .with_back(colour::of(system_colour::menu))
        .performs(act(main_do::result_menu));
}

// Both calculators use this one rectangle, so their panels cover each other exactly and one of
// them has to be hidden at a time. The children's places are measured from the panel's corner, not
// from the window's.
constexpr control calculator_panel(std::string_view name) {
    return make(panel, name, {}, {0, 480, 5295, 2895})
        .with_back(colour::of(system_colour::menu))
        .with_fore(colour::of(system_colour::window_text));
}

inline constexpr font courier_12{font_face::courier, 12};
inline constexpr font symbol_9{font_face::symbol, 9};
inline constexpr font symbol_825{font_face::symbol, 8.25};

// Serves as tooltip and as screen-reader name of both "E" buttons, whose one-letter caption says
// nothing when read aloud.
inline constexpr std::string_view standard_tooltip = "Wartości znormalizowane";
inline constexpr std::string_view divider_schematic_name =
    "Schemat dzielnika napięcia: Uin na R1 i R2 w szeregu, Uout na R2";

// Passed to widened_for by the three unit labels of the combination panel, which go from 255 to
// 300 twips. The classic width stays in the rectangle and the wider one is given beside its
// reason.
inline constexpr std::string_view unit_width_reason =
    "\"mH\" needs a pixel more than the 255 twips the classic layout gave its unit labels";

// Each parent is listed before its children. Tab positions run through both panels: 0 to 5 in the
// divider, 6 to 12 in the combination, then 13 and 14 for the two options, so a control added in
// the middle shifts the numbers after it. The two labels named lbl_wybierz are told apart by index
// 0 and 1. The "E" button of the divider ends at 1800 + 315 = 2115, inside its frame's 2175; that
// of the combination ends at 1995 + 315 = 2310, inside 2370.
inline constexpr std::array main_controls{
    make(option, "opt_dz", {}, {120, 0, 1575, 375}, "Dzielnik napięcia")
        .tab_stop(13)
        .performs(act(main_do::show_divider))
        .widened_for("this style's option mark and caption need a few pixels more; it may "
                     "reach to the next option",
                     1680),
    make(option, "opt_po", {}, {1800, 0, 1935, 375}, "Łączenie elementów")
        .tab_stop(14)
        .performs(act(main_do::show_combination)),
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
        .performs(act(main_do::compute_divider)),
    make(push_button, "cmd_cleardz", "fme_valued", {1200, 2400, 855, 375}, "&Kasuj", "Kasuj")
        .tab_stop(4)
        .performs(act(main_do::clear_divider)),
    // What the result says beyond its box, in the free space between it and the buttons.
    make(label, "lbl_stddz", "fme_valued", {120, 1995, 1935, 390}).wrapped(),
    make(push_button, "cmd_tabdz", "fme_valued", {1800, 1680, 315, 285}, "&E", standard_tooltip)
        .named(standard_tooltip)
        .tab_stop(5)
        .performs(act(main_do::divider_table)),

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
    // Wide enough to hold the result's "E" beside its unit, as the divider's frame holds its own.
    make(frame, "fme_valuep", "pic_po", {2880, 720, 2370, 1935}),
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
        .performs(act(main_do::compute_combination)),
    make(push_button, "cmd_clearp", "fme_valuep", {1200, 1440, 855, 375}, "&Kasuj")
        .tab_stop(11)
        .performs(act(main_do::clear_combination)),
    make(label, "lbl_stdp", "pic_po", {2880, 2655, 2370, 240}).wrapped(),
    make(push_button, "cmd_tabp", "fme_valuep", {1995, 1080, 315, 285}, "&E", standard_tooltip)
        .named(standard_tooltip)
        .tab_stop(12)
        .performs(act(main_do::combination_table)),
};

inline constexpr std::string_view designer_caption = "Projektant dzielnika";

inline constexpr std::string_view finder_caption = "Dobór wartości";

// Each entry holds a name, a caption, its parent's name and an action. An empty parent makes a
// top-level entry, and a parent stands before its children. The two entries that only open a
// submenu carry action::none, while "&About" is top-level and acts at once.
inline constexpr std::array<menu_item, 7> main_menus{{
    {"mnu_plik", "&Plik", {}, action::none},
    {"mnu_end", "&Koniec", "mnu_plik", act(main_do::end)},
    {"mnu_narzedzia", "&Narzędzia", {}, action::none},
    {"mnu_projektant", "&Projektant dzielnika…", "mnu_narzedzia", act(designer_do::open)},
    {"mnu_dobor", "&Dobór wartości…", "mnu_narzedzia", act(finder_do::open)},
    {"mnu_moje", "&Moje części…", "mnu_narzedzia", act(parts_do::open)},
    {"mnu_about", "&About", {}, act(about_do::open)},
}};

// Pairs that are meant to overlap, each with its reason. The clock, for example, ends at 495 and
// the panels start at 480, which is 15 twips or one pixel at 96 dpi. A pair names controls without
// an index, so lbl_wybierz stands for both of its labels.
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

// Tab order differs from the listing order: OK is 0 and the system information button is 1, so OK
// comes first for the keyboard and is also the default button. Labels without a caption here start
// empty. The address has an action and a hand pointer, which makes a plain label work as a link.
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
        .performs(act(about_do::write_mail))
        .widened_for("the classic 1335 twips held a shorter address", 1800),
    line("Line1", {}, 120, 5280, 2160, white, grey),
    make(push_button, "cmd_SysInfo", {}, {120, 2280, 1245, 345}, "&System Info...")
        .tab_stop(1)
        .performs(act(about_do::system_info)),
    make(push_button, "cmd_OK", {}, {3960, 2280, 1260, 345}, "OK")
        .tab_stop(0)
        .default_button()
        .performs(action::close),
};

// Both overlaps are one pixel: the caption ends at 120 + 1455 = 1575 while the link starts at
// 1560, and the link ends at 1800 + 375 = 2175 while the line lies at 2160.
inline constexpr std::array<overlap, 2> about_overlaps{{
    {"lbl_email", "lbl_jeśli", "the link's box starts where the caption's ends"},
    {"Line1", "lbl_email", "the link's box is taller than its one line of text"},
}};

// Row `row` of the table window: which series and side, the value (a button that copies
// it), its resistors' colour bands, what it gives; for a divider also the output at the
// parts' tolerance and the load.
inline constexpr int table_row_top = 480;
// The distance between two rows' tops. Labels are 255 high and the value buttons 330, so 30 twips
// stay free between one button and the next; a smaller pitch than 330 would make them overlap.
inline constexpr int table_row_pitch = 360;
// The row number sets both the place and the index, so controls of one name form an array: row 2
// stands at 480 + 2 * 360 = 1200 with index 2. The window's behaviour relies on the index matching
// the row of the notes.
constexpr control table_row_label(std::string_view name, int row, int left, int width) {
    return make(label, name, {}, {left, table_row_top + row * table_row_pitch, width, 255})
        .at_index(row);
}
// The bands column moves the columns after the value right.
inline constexpr int bands_width = 1080;
// Starts at 3780, which is 60 after the value button's end at 1680 + 2040 = 3720, and ends at
// 4860, before the detail column at 4920.
constexpr control table_row_bands(int row) {
    return make(bands, "pic_paski", {},
                {3780, table_row_top + row * table_row_pitch, bands_width, 255})
        .at_index(row);
}
// The button starts 45 twips above its row's labels, 435 against 480, so that its taller face is
// centred on their text. The 435 is a literal and has to follow table_row_top by hand. Tab
// positions start at 0 and equal the row.
constexpr control table_row_value(int row) {
    return make(push_button, "cmd_wartosc", {}, {1680, 435 + row * table_row_pitch, 2040, 330})
        .at_index(row)
        .tab_stop(row)
        .performs(act(table_do::copy_value));
}

// The divider's design section under the rows: a heading, then one row per design: the
// series and the parts it takes, R1′ and R2′ (a button that copies the design), Uout′ with
// its range, and the load, each of two lines.
inline constexpr int design_top = table_row_top + table_row_count * table_row_pitch;
// Larger than the rows' pitch above because a design's labels are 480 high, room for two lines,
// which leaves 60 twips between designs.
inline constexpr int design_row_pitch = 540;
// The first 360 twips hold the section's heading. The controls below the designs and the full
// window height add this value, so another design row pushes them down by 540 without further
// edits.
inline constexpr int design_height = 360 + design_row_count * design_row_pitch;
// The wrapped label gives a design its two lines. It is anchored to the bottom, unlike the result
// rows, so the section keeps its distance from the lower edge when the window's height is set for
// fewer rows.
constexpr control design_row_label(std::string_view name, int row, int left, int width) {
    return make(label, name, {}, {left, design_top + 360 + row * design_row_pitch, width, 480})
        .at_index(row)
        .wrapped()
        .anchored_bottom();
}
// One line high although the design takes two: the bands stand beside the button, from 4980, 60
// after its end at 1680 + 3240 = 4920.
constexpr control design_row_bands(int row) {
    return make(bands, "pic_ppaski", {},
                {4980, design_top + 360 + row * design_row_pitch, bands_width, 255})
        .at_index(row)
        .anchored_bottom();
}
// Set 45 twips above the labels, 315 against 360, as in the result rows. Its Tab position
// continues after them: design 0 gets table_row_count, design 1 the next. The action is the one
// the value buttons have, so the handler tells the two kinds apart by the control pressed.
constexpr control design_row_value(int row) {
    return make(push_button, "cmd_projekt", {},
                {1680, design_top + 315 + row * design_row_pitch, 3240, 330})
        .at_index(row)
        .tab_stop(table_row_count + row)
        .performs(act(table_do::copy_value))
        .anchored_bottom();
}

// The narrow window shows the first three columns; a divider's table all five and its
// design section.
inline constexpr int table_narrow_width = 6120 + bands_width;
// The last column ends at 8520 + 1080 + 2880 = 12480, which leaves a margin of 120 in 12600. The
// narrow width, 7200, is exactly where the tolerance column begins, so that column and the load
// lie outside the narrow window.
inline constexpr int table_wide_width = 11520 + bands_width;
// The bottom buttons end at 3780 + 345 = 4125 plus design_height, so 4185 leaves 60 below them.
// This number and the tops of the bottom controls are literals that don't follow table_row_count;
// a change of that count has to be carried into them.
inline constexpr int table_full_height = 4185 + design_height;
inline constexpr int table_footnote_height = 360;

// Filled by a lambda that runs during compilation, because the rows are repeated by index.
inline constexpr auto table_controls = [] {
    // Seven single controls, six per result row and five per design. A control added to a loop or
    // to the single ones needs the matching number changed here.
    std::array<control, 7 + 6 * table_row_count + 5 * design_row_count> out{};
    std::size_t at = 0;
    // Added to what stands right of the bands, and to the width of the long labels; the series,
    // value and bands columns keep their places.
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
    // A design has no detail column, so its output goes under the tolerance column and its load
    // under the rows' load column, at the same left edges.
    for (int row = 0; row < design_row_count; ++row) {
        out[at++] = design_row_label("lbl_pseria", row, 120, 1500);
        out[at++] = design_row_value(row);
        out[at++] = design_row_bands(row);
        out[at++] = design_row_label("lbl_pwynik", row, 6120 + shift, 2280);
        out[at++] = design_row_label("lbl_pobciazenie", row, 8520 + shift, 2880);
    }
    // The controls from here down take their Tab positions after the rows and designs: the
    // finder's button first, then the designer's, then OK. The copied message from 2400 to 8400
    // fits between the finder's button, which ends at 2280, and the designer's, which starts at
    // 8520.
    out[at++] = make(label, "lbl_uwaga", {}, {120, 3420 + design_height, 11280 + shift, 255})
                    .anchored_bottom();
    out[at++] = make(push_button, "cmd_dobor", {}, {120, 3780 + design_height, 2160, 345},
                     "&Dobór wartości…", "Połączenia części szeregu, które dają tę wartość")
                    .tab_stop(table_row_count + design_row_count)
                    .performs(act(finder_do::open))
                    .anchored_bottom();
    out[at++] = make(label, "lbl_skopiowano", {}, {2400, 3840 + design_height, 6000, 255})
                    .anchored_bottom();
    out[at++] = make(push_button, "cmd_projektant", {},
                     {7440 + shift, 3780 + design_height, 2640, 345}, "&Projektant dzielnika…",
                     "Dzielnik dla układu, w którym pracuje: obciążenie, tolerancja Uin, skala")
                    .tab_stop(table_row_count + design_row_count + 1)
                    .performs(act(designer_do::open))
                    .anchored_bottom_right();
    out[at++] =
        make(push_button, "cmd_zamknij", {}, {10200 + shift, 3780 + design_height, 1200, 345}, "OK")
            .tab_stop(table_row_count + design_row_count + 2)
            .default_button()
            .performs(action::close)
            .anchored_bottom_right();
    // Catches too few controls, which would otherwise leave default ones at the end of the array.
    // Too many fail earlier, since a write past the array isn't allowed in a constant evaluation.
    if (at != out.size()) {
        throw "every control of the table window is filled in"; // fails the constant evaluation
    }
    return out;
}();

// The tool windows, the divider designer and the value finder: their inputs in two columns,
// a list of ten rows, and the copies.

// The inputs in two columns, a row each: a label, the box or list, its unit and, beside
// them, what is wrong with what was typed.
inline constexpr int input_top = 120;
// Leaves 390 - 315 = 75 twips between two drop-down lists, the tallest control used in consecutive
// rows.
inline constexpr int input_pitch = 390;
inline constexpr colour message_red = colour::fixed_rgb(0xC00000);

// Turns a column and row into a rectangle, with offset counted from the column's left edge.
// Controls of the text height, 255, sit 20 lower than taller ones so their text lines up: in row 1
// of the left column a label gives top 120 + 390 + 20 = 530, and a box of height 285 gives 510.
// Any column other than 0 counts as the right one.
constexpr twips_rect input_at(int column, int row, int offset, int width, int height = 255) {
    const int left = column == 0 ? 120 : 7440;
    return {left + offset, input_top + row * input_pitch + (height > 255 ? 0 : 20), width, height};
}
// Takes the first 1560 twips of its column, which leaves 60 before the box at 1620.
constexpr control input_label(std::string_view name, int column, int row, std::string_view caption,
                              std::string_view tooltip = {}) {
    return make(label, name, {}, input_at(column, row, 0, 1560), caption, tooltip);
}
// Spans 1620 to 3000 within its column, so the unit at 3060 fits beside it.
constexpr control input_box(std::string_view name, int column, int row, std::string_view tooltip,
                            std::string_view accessible_name, int tab) {
    return entry(name, {}, input_at(column, row, 1620, 1380, 285), tooltip, accessible_name, tab);
}
// Ends at 3420, before the message at 3480. A row with a list has no room for a unit, because the
// list covers this place.
constexpr control input_unit(std::string_view name, int column, int row, std::string_view unit) {
    return make(label, name, {}, input_at(column, row, 3060, 360), unit);
}
// With its default width it ends at 120 + 3480 + 3780 = 7380 in the left column, 60 before the
// right column starts. A wider message there would run under the right column's labels.
constexpr control input_message(std::string_view name, int column, int row, int width = 3780) {
    return make(label, name, {}, input_at(column, row, 3480, width)).with_fore(message_red);
}
// Wider than a box: it ends at 3480, where a message would begin. It sets no action, so a caller
// that must react to a new choice chains performs.
constexpr control input_list(std::string_view name, int column, int row,
                             std::string_view accessible_name, int tab) {
    return make(drop_down, name, {}, input_at(column, row, 1620, 1860, 315))
        .named(accessible_name)
        .tab_stop(tab);
}

// The rule the tool windows' lists keep by default, and the box that lifts it.
inline constexpr std::string_view working_parts_tooltip =
    "Każda część działa: pominięta (zwarta w szeregu, usunięta z równoległego) zmienia "
    "wartość o co najmniej dziesiątą część tolerancji szeregu";
// The caller gives the action because each tool window recomputes its own list. The default place
// is row 4 of the left column, 6600 wide; a window laid out otherwise passes its own rectangle.
constexpr control every_part_box(int tab, action recompute,
                                 twips_rect at = input_at(0, 4, 0, 6600, 285)) {
    return make(check_box, "chk_znikome", {}, at, "Także części o &znikomym wpływie",
                "Pokazuje też połączenia z częściami, które prawie nie zmieniają wartości")
        .named("Także części o znikomym wpływie")
        .tab_stop(tab)
        .performs(recompute);
}

// A window's controls, added in its table's order by the named steps that make it.
template <std::size_t n>
struct control_list {
    // Exactly n default controls at the start; `at` counts those already replaced and is also the
    // index of the next one.
    std::array<control, n> items{};
    std::size_t at = 0;
    // Appends in call order, so the order of the calls is the order of the table. The test comes
    // before the write, which gives a readable message in place of an out-of-range index.
    constexpr void add(const control& c) {
        if (at == n) {
            throw "more controls than the window's table holds"; // fails the constant evaluation
        }
        items[at++] = c;
    }
    // To be called last, as it hands out the array only when it is full. A step left out, or a
    // count raised without its control, stops the compilation here and leaves no blank control in
    // a window.
    constexpr std::array<control, n> done() const {
        if (at != n) {
            throw "every control of the window's table is filled in";
        }
        return items;
    }
};

// A column of a tool window's rows: its control array, its heading and where it stands. The
// button is what copies the row.
struct result_column {
    // Shared by the column's cells in each row; the row number, given as index, tells them apart.
    std::string_view name;
    // Decides how result_cell builds the cell: a push_button gets an action and a Tab position,
    // other kinds only a place and an index.
    control_kind kind;
    std::string_view heading;
    std::string_view tooltip;
    int left;
    int width;
};

inline constexpr std::string_view designer_legs_tooltip =
    "─ w szeregu, || równolegle; pogrubiony: najlepszy z tą liczbą części, bliższy od każdego "
    "z mniejszą";
// The designer's rows: R1 and R2, the parts' bands, Uout with its deviation, its range, the
// current, the powers and the output impedance.
inline constexpr std::array<result_column, 7> designer_columns{{
    {"cmd_dzielnik", push_button, "R1 i R2 (kliknij, by skopiować wiersz)", designer_legs_tooltip,
     120, 4080},
    {"pic_czesci", bands, "Paski", "Paski części: R1, potem R2", 4260, 1800},
    {"lbl_wyjscie", label, "Uout", "Uout z obciążeniem i odchyłka od wymaganego", 6120, 1740},
    {"lbl_zakres", label, "Uout w tolerancji",
     "Uout z częściami na granicach tolerancji szeregu i Uin na granicach swojej", 7920, 1740},
    {"lbl_prad", label, "Prąd", "Prąd pobierany z Uin", 9720, 1020},
    {"lbl_moc", label, "Moc w częściach", "Moc w każdej części: R1, potem R2; ! – ponad 0,25 W",
     10800, 2940},
    {"lbl_rwy", label, "Rwy", "Impedancja wyjściowa: R1 || R2 || RL", 13800, 1080},
}};
// The last column ends at 13800 + 1080 = 14880, which leaves a margin of 120. A wider column has
// to be paid for here or by its neighbours.
inline constexpr int designer_width = 15000;

// The default top for add_results. It clears the finder's lowest input, which ends at 120 + 4 *
// 390 + 285 = 1965; the designer needs more rows and passes a top of its own.
inline constexpr int results_top = 2400;
// Also the index of the user's own divider: the list takes 0 to 9, and its row, built from the
// same columns, takes 10.
inline constexpr int designer_rows = 10;
// Equal to the height of a row's button, so consecutive buttons touch without overlapping. The
// finder's rows use it too.
inline constexpr int designer_row_pitch = 300;
// The designer's inputs take more rows: its two forms and the feedback's eight. It is laid
// out to fit a 1024 × 600 screen with its frame and caption.
inline constexpr int designer_results_top = input_top + 8 * input_pitch + 60;
// The 600 has to match the offset add_results puts between its top and the first row: 300 to the
// column headings and 300 more to the rows. With a results top of 120 + 8 * 390 + 60 = 3300 this
// gives 3900.
inline constexpr int designer_row_top = designer_results_top + 600;
// Ten rows of 300 after 3900 end at 6900, and the line above the user's divider stands 120 lower,
// at 7020.
inline constexpr int own_top = designer_row_top + designer_rows * designer_row_pitch + 120;
// Leaves room for the line and the boxes for R1 and R2, which end at 7020 + 130 + 285 = 7435; the
// row's button starts at 7500 - 30 = 7470.
inline constexpr int own_row_top = own_top + 480;
inline constexpr int designer_bottom = own_row_top + 420;
// Comes to 7500 + 420 + 450 = 8370 twips, or 558 pixels at 96 dpi, which leaves 42 of a 600-pixel
// screen for the caption and frame.
inline constexpr int designer_height = designer_bottom + 450;

// One row's control of a column, at `top`; the button copies the row.
constexpr control result_cell(const result_column& c, int index, int top, int tab, action copy) {
    if (c.kind == push_button) {
        return make(push_button, c.name, {}, {c.left, top - 30, c.width, 300})
            .at_index(index)
            .tab_stop(tab)
            .performs(copy);
    }
    return make(c.kind, c.name, {}, {c.left, top, c.width, 255}).at_index(index);
}

// The heading of a list, its columns' headings and `rows` rows, the first row's button
// `first_tab` in the Tab order.
template <std::size_t n, std::size_t columns>
constexpr void add_results(control_list<n>& l, const std::array<result_column, columns>& cols,
                           int width, int rows, int first_tab, action copy, int top = results_top) {
    // Adds 1 heading, one label per column and rows times columns cells, the numbers a window's
    // control_list size has to include. The heading's text is empty here; its tooltip explains
    // which rows the list leaves out by default.
    l.add(make(label, "lbl_wyniki", {}, {120, top, width - 240, 255}, {}, working_parts_tooltip));
    for (std::size_t c = 0; c < cols.size(); ++c) {
        l.add(make(label, "lbl_kolumna", {}, {cols[c].left, top + 300, cols[c].width, 255},
                   cols[c].heading, cols[c].tooltip)
                  .at_index(static_cast<int>(c)));
    }
    // Cells are added row by row. The whole row is given the Tab position first_tab + row, but
    // only its button uses it, so Tab moves down the list one row at a time. With a top of 2400,
    // row 2 stands at 2400 + 600 + 600 = 3600.
    for (int row = 0; row < rows; ++row) {
        for (const result_column& col : cols) {
            l.add(
                result_cell(col, row, top + 600 + row * designer_row_pitch, first_tab + row, copy));
        }
    }
}

// What was copied, "Kopiuj wszystko" and OK along the bottom.
template <std::size_t n>
constexpr void add_copies(control_list<n>& l, int width, int bottom, int said_width, int first_tab,
                          action copy_all) {
    // The message stands 60 below the buttons' top to line up with their captions. said_width has
    // to end before width - 4440, where the copy button starts: in the designer the message ends
    // at 10200 and the button starts at 10560.
    l.add(make(label, "lbl_skopiowano", {}, {120, bottom + 60, said_width, 255}));
    l.add(make(push_button, "cmd_wszystko", {}, {width - 3120 - 1320, bottom, 3000, 345},
               "Kopiuj &wszystko", "Kopiuje listę jako tekst z tabulatorami, dla arkusza")
              .tab_stop(first_tab)
              .performs(copy_all));
    // Ends 120 before the window's edge and takes the Tab position after the copy button. It isn't
    // the default button, because in both windows that use it "&Oblicz" is.
    l.add(make(push_button, "cmd_zamknij", {}, {width - 1320, bottom, 1200, 345}, "OK")
              .tab_stop(first_tab + 1)
              .performs(action::close));
}

inline constexpr std::array<std::string_view, 4> scale_items{"R1", "R1 + R2", "prąd z Uin",
                                                             "R1 || R2 (|| RL)"};
// The series the tool windows list, each with its name: the finder and the sets from E3, the
// designer from E6.
inline constexpr std::array<e_series, 7> listed_series{e_series::e3,  e_series::e6,  e_series::e12,
                                                       e_series::e24, e_series::e48, e_series::e96,
                                                       e_series::e192};
// Runs parallel to listed_series: entry i names series i. A series added to one has to be added to
// the other at the same place, or a choice would stand for a different series.
inline constexpr std::array<std::string_view, 7> finder_series_items{"E3",  "E6",  "E12", "E24",
                                                                     "E48", "E96", "E192"};
// A view that skips the first entry, E3, without copying. The designer's index i is therefore i +
// 1 in listed_series: its 0 is E6, its 2 is E24.
inline constexpr std::span<const e_series, 6> designer_series =
    std::span(listed_series).subspan<1>();
// Skips the same first entry as designer_series, which keeps names and series in step.
inline constexpr std::span<const std::string_view, 6> designer_series_items =
    std::span(finder_series_items).subspan<1>();
// Starts at 2, as a divider takes at least R1 and R2. Index 0 means two parts here, while in
// finder_parts_items it means one.
inline constexpr std::array<std::string_view, 3> parts_items{"2", "3", "4"};

inline constexpr std::string_view load_tooltip = "Rezystancja obciążenia; puste: bez obciążenia";
inline constexpr std::string_view scale_tooltip =
    "Projekty trzymają tę wielkość od połowy do dwukrotności wpisanej wartości, a prąd dzielnika "
    "stabilizatora od wpisanej wartości do czterokrotnej";
inline constexpr std::string_view own_tooltip = "Część albo dwie: 4k7+220 (szeregowo), "
                                                "10k||22k (równolegle)";

// In the order of the form numbers below: the divider's inputs are put in form 1 and the
// regulator's in form 2.
inline constexpr std::array<std::string_view, 2> form_items{"dzielnik z zasilania",
                                                            "sprzężenie stabilizatora"};
inline constexpr std::array<std::string_view, 2> feedback_scale_items{"prąd dzielnika", "R2"};
inline constexpr std::array<std::string_view, 2> across_items{"R2 (wyprowadzenie FB)",
                                                              "R1 (wyprowadzenie ADJ)"};
// The kinds of regulator whose figures the form fills in, worded by their figures.
inline constexpr std::array<std::string_view, 5> regulator_kind_items{
    "własne wartości", "stabilizator trójkońcówkowy, 1,25 V, Iadj 50 μA (maks. 100 μA)",
    "sprzężenie 0,8 V", "sprzężenie 0,6 V", "bocznikowy 2,495 V, Iref 2 μA (maks. 4 μA)"};
// The box accepts a percentage or two limits in volts, so the "%" beside it applies to the first
// way of writing.
inline constexpr std::string_view spread_tooltip =
    "Rozrzut Vref: ± w procentach albo granice w woltach, np. 1,2–1,3";
inline constexpr std::string_view pin_tooltip =
    "Prąd wyprowadzenia: FB – z węzła do wyprowadzenia, ADJ – z wyprowadzenia do węzła; "
    "w drugą stronę ujemny";

// A row of inputs by its controls' names: the label with its caption and tooltip, the box
// with its tooltip and name for screen readers, the unit, and the message beside them.
struct input_row {
    // Four control names, which have to be unique in the window because these controls get no
    // index.
    std::string_view label, box, unit, message;
    // caption_tooltip belongs to the label and tooltip to the box; the first may be empty, as it
    // is for Uin.
    std::string_view caption, caption_tooltip, tooltip, name, unit_text;
};

// The rows from `first_row` down, Tab from `first_tab`, all in one form.
template <std::size_t n, std::size_t rows>
constexpr void add_input_rows(control_list<n>& l, const std::array<input_row, rows>& r,
                              int first_row, int first_tab, int form) {
    // Place and Tab position advance together. The circuit's call starts at row 1 and Tab 1, so
    // its fourth entry, RL, lands in row 4 with Tab 4. The four controls added per entry count
    // towards the window's total.
    for (std::size_t i = 0; i < rows; ++i) {
        const input_row& b = r[i];
        const int row = first_row + static_cast<int>(i);
        l.add(input_label(b.label, 0, row, b.caption, b.caption_tooltip).in_form(form));
        l.add(input_box(b.box, 0, row, b.tooltip, b.name, first_tab + static_cast<int>(i))
                  .in_form(form));
        l.add(input_unit(b.unit, 0, row, b.unit_text).in_form(form));
        l.add(input_message(b.message, 0, row).in_form(form));
    }
}

// The circuit: Uin and its tolerance, Uout and the load; the first form's, a row down from
// the choice of form.
template <std::size_t n>
constexpr void add_circuit_inputs(control_list<n>& l) {
    // The choice of form belongs to neither form, so it has no in_form and stays in place when the
    // form changes. It takes row 0 and Tab 0; the inputs that change start one row lower.
    l.add(input_label("lbl_uklad", 0, 0, "Układ"));
    l.add(make(drop_down, "cmb_uklad", {}, input_at(0, 0, 1620, 3000, 315))
              .named("Układ")
              .tab_stop(0)
              .performs(act(designer_do::form)));
    constexpr std::array<input_row, 4> rows{{
        {"lbl_uin", "txt_uin", "lbl_juin", "lbl_buin", "Uin", {}, "Napięcie wejściowe", "Uin", "V"},
        {"lbl_tol",
         "txt_tol",
         "lbl_jtol",
         "lbl_btol",
         "Tolerancja Uin ±",
         {},
         "Tolerancja napięcia wejściowego",
         "Tolerancja Uin",
         "%"},
        {"lbl_uout",
         "txt_uout",
         "lbl_juout",
         "lbl_buout",
         "Uout",
         {},
         "Napięcie wyjściowe wymagane",
         "Uout",
         "V"},
        {"lbl_rl", "txt_rl", "lbl_jrl", "lbl_brl", "Obciążenie RL", load_tooltip, load_tooltip,
         "Obciążenie RL", "Ω"},
    }};
    // First row 1, first Tab 1, form 1. The second form uses the same rows from 1 down, so the
    // number of the form is what keeps the two sets apart.
    add_input_rows(l, rows, 1, 1, 1);
}

// A regulator's feedback: a kind to fill the figures in, Vout, the reference and its
// spread, the pin's current typical and at most, the resistor the reference is across, and
// the schematic that names them; the second form's.
template <std::size_t n>
constexpr void add_feedback_inputs(control_list<n>& l) {
    // Stands in row 1, the place of Uin in the first form. The two are never meant to be seen
    // together, which is why each control here has to carry in_form(2).
    l.add(input_label("lbl_rodzaj", 0, 1, "Rodzaj").in_form(2));
    // Its 5640 twips reach from 1740 to 7380, across the places of unit and message, because the
    // kinds are worded by their figures. Row 1 of this form has neither. Tab 5 continues after the
    // first form's 1 to 4.
    l.add(make(drop_down, "cmb_rodzaj", {}, input_at(0, 1, 1620, 5640, 315))
              .named("Rodzaj stabilizatora")
              .tab_stop(5)
              .performs(act(designer_do::feedback_kind))
              .in_form(2));
    constexpr std::string_view vout_tooltip = "Napięcie wyjściowe stabilizatora",
                               vref_tooltip = "Napięcie odniesienia, typowe",
                               most_tooltip = "Prąd wyprowadzenia, największy";
    constexpr std::array<input_row, 5> rows{{
        {"lbl_vout", "txt_vout", "lbl_jvout", "lbl_bvout", "Vout", vout_tooltip, vout_tooltip,
         "Vout", "V"},
        {"lbl_vref", "txt_vref", "lbl_jvref", "lbl_bvref", "Vref", vref_tooltip, vref_tooltip,
         "Vref", "V"},
        {"lbl_rozrzut", "txt_rozrzut", "lbl_jrozrzut", "lbl_brozrzut", "Rozrzut Vref ±",
         spread_tooltip, spread_tooltip, "Rozrzut Vref", "%"},
        {"lbl_ipin", "txt_ipin", "lbl_jipin", "lbl_bipin", "Prąd wyprow.", pin_tooltip, pin_tooltip,
         "Prąd wyprowadzenia, typowy", "μA"},
        {"lbl_imax", "txt_imax", "lbl_jimax", "lbl_bimax", "Prąd maks.", most_tooltip, most_tooltip,
         most_tooltip, "μA"},
    }};
    // Rows 2 to 6 with Tab 6 to 10, so the list below continues with row 7 and Tab 11.
    add_input_rows(l, rows, 2, 6, 2);
    l.add(input_label("lbl_vrefna", 0, 7, "Vref na").in_form(2));
    // Ends at 1740 + 3000 = 4740, before the save button at 120 + 4740 = 4860 in the same row.
    l.add(make(drop_down, "cmb_vrefna", {}, input_at(0, 7, 1620, 3000, 315))
              .named("Vref na")
              .tab_stop(11)
              .performs(act(designer_do::feedback_across))
              .in_form(2));
    // Beside the figures it keeps, under a name the user gives.
    l.add(make(push_button, "cmd_zapiszreg", {}, input_at(0, 7, 4740, 1740, 345), "Zapisz &jako…",
               "Zapisz te wartości jako własny stabilizator")
              .tab_stop(12)
              .performs(act(designer_do::save_regulator))
              .in_form(2));
    // Fills the space right of the search inputs. Its top, 120 + 780 - 15 = 885, clears the
    // message in row 1, which ends at 785, and its bottom, 3285, stays above the list's heading at
    // 3300.
    l.add(make(picture, "pic_uklad", {}, {11160, input_top + 2 * input_pitch - 15, 3600, 2400}, {},
               "Schemat sprzężenia: R1 od wyjścia do węzła, R2 od węzła do masy")
              .named("Schemat sprzężenia")
              .in_form(2));
}

// The search: the scale and its value, the series, the most parts, and "&Oblicz".
template <std::size_t n>
constexpr void add_search_inputs(control_list<n>& l) {
    // These controls are in no form, so the same search serves both circuits. They stand in the
    // right column and take Tab 13 to 18, after the inputs of either form.
    l.add(input_label("lbl_skala", 1, 0, "Skala"));
    l.add(input_list("cmb_skala", 1, 0, "Skala", 13).performs(act(designer_do::scale)));
    l.add(input_label("lbl_wartosc", 1, 1, "Wartość skali", scale_tooltip));
    l.add(input_box("txt_skala", 1, 1, scale_tooltip, "Wartość skali", 14));
    l.add(input_unit("lbl_jskala", 1, 1, "Ω"));
    l.add(input_message("lbl_bskala", 1, 1));
    l.add(input_label("lbl_szereg", 1, 2, "Szereg"));
    l.add(input_list("cmb_szereg", 1, 2, "Szereg", 15).performs(act(designer_do::parts)));
    l.add(input_label("lbl_czesci", 1, 3, "Najwięcej części"));
    l.add(input_list("cmb_czesci", 1, 3, "Najwięcej części", 16).performs(act(designer_do::parts)));
    // Its left edge, 9060, is that of the right column's boxes: 7440 + 1620. As the default button
    // it makes Enter compute from any input box.
    l.add(make(push_button, "cmd_oblicz", {}, {9060, input_top + 4 * input_pitch, 1380, 375},
               "&Oblicz")
              .tab_stop(18)
              .default_button()
              .performs(act(designer_do::compute)));
    // Passes its own place because row 4 of the left column holds inputs here. The width of 3540
    // ends it at 10980, before the schematic at 11160; the default 6600 would run beneath it.
    l.add(every_part_box(17, act(designer_do::compute), input_at(1, 5, 0, 3540, 285)));
}

// The user's own divider: R1 and R2 as on the board, each with its message, and its row.
template <std::size_t n>
constexpr void add_own_divider(control_list<n>& l) {
    // This block is placed from own_top and not on the input grid, since it lies under the list.
    // Boxes are at 130 and labels at 150, the same 20 twips of difference that input_at gives.
    l.add(line("Line1", {}, 120, designer_width - 120, own_top, white, grey));
    l.add(make(label, "lbl_wlasny", {}, {120, own_top + 150, 1800, 255}, "Twój dzielnik:"));
    l.add(make(label, "lbl_wr1", {}, {1980, own_top + 150, 360, 255}, "R1"));
    // Left-aligned, against what entry sets, because it takes an expression such as "4k7+220" and
    // not a plain number.
    l.add(entry("txt_wr1", {}, {2340, own_top + 130, 1740, 285}, own_tooltip,
                "R1 twojego dzielnika", 29)
              .aligned(align::left));
    l.add(make(label, "lbl_bwr1", {}, {4140, own_top + 150, 3120, 255}).with_fore(message_red));
    l.add(make(label, "lbl_wr2", {}, {7440, own_top + 150, 360, 255}, "R2"));
    l.add(entry("txt_wr2", {}, {7800, own_top + 130, 1740, 285}, own_tooltip,
                "R2 twojego dzielnika", 30)
              .aligned(align::left));
    l.add(make(label, "lbl_bwr2", {}, {9600, own_top + 150, 5280, 255}).with_fore(message_red));
    // Built from the list's own columns, so it lines up under them. Index 10 follows the list's 0
    // to 9 under the same names, and the same action copies it, which lets one handler serve both.
    for (const result_column& col : designer_columns) {
        l.add(result_cell(col, designer_rows, own_row_top, 31, act(designer_do::copy_row)));
    }
}

// The groups are added from top to bottom. Tab positions are passed by hand: inputs to 18, rows 19
// to 28, the own divider 29 to 31, copies 32 and 33. A change in designer_rows therefore also
// shifts the later numbers.
inline constexpr auto designer_controls = [] {
    constexpr std::size_t cells = designer_columns.size();
    // The 68 are 18 controls of the circuit, 26 of the feedback, 12 of the search, 8 of the own
    // divider, 3 of the copies and the list's heading. One set of cells is the column headings,
    // and eleven are the ten rows and the user's own: 68 + 7 + 77 = 152.
    control_list<68 + cells + (designer_rows + 1) * cells> l;
    add_circuit_inputs(l);
    add_feedback_inputs(l);
    add_search_inputs(l);
    add_results(l, designer_columns, designer_width, designer_rows, 19, act(designer_do::copy_row),
                designer_results_top);
    add_own_divider(l);
    add_copies(l, designer_width, designer_bottom, 10080, 32, act(designer_do::copy_all));
    return l.done();
}();

// The value finder: a row of each network, its shape, its parts' bands, its value and range.
inline constexpr std::string_view best_of_count_tooltip =
    "Najlepszy wiersz z tą liczbą części, bliższy od każdego z mniejszą; za strzałką: co daje "
    "część więcej";
// The bands kind is used twice, for the schematic and for the colour bands, so each row has two
// pictures under different names. The first column is the row's one button, and its tooltip
// explains the notation of a network.
inline constexpr std::array<result_column, 6> finder_columns{{
    {"cmd_siec", push_button, "Połączenie (kliknij, by skopiować wiersz)", join_legend, 120, 4080},
    {"pic_schemat", bands, "Schemat", "Jak części są połączone", 4260, 1080},
    {"pic_czesci", bands, "Paski", "Paski części, w kolejności zapisu", 5400, 1800},
    {"lbl_wynik", label, "Wartość", "Wartość połączenia i odchyłka od wymaganej", 7260, 2460},
    {"lbl_zakres", label, "W tolerancji", "Wartość z częściami na granicach tolerancji szeregu",
     9780, 2700},
    {"lbl_najlepszy", label, "Najlepszy", best_of_count_tooltip, 12540, 2400},
}};
// The last column ends at 12540 + 2400 = 14940, which leaves a margin of 120. The right column's
// message width is derived from this value.
inline constexpr int finder_width = 15060;
inline constexpr int finder_rows = 10;
// 2400 + 600 + 3000 + 240 = 6240. The 600 is again the offset of the first row inside add_results.
inline constexpr int finder_bottom = results_top + 600 + finder_rows * designer_row_pitch + 240;
inline constexpr int finder_height = finder_bottom + 480;

inline constexpr std::array<std::string_view, 3> kind_items{"rezystory", "kondensatory", "cewki"};
// Starts at 1, since a single part may already give the value; index i means i + 1 parts.
inline constexpr std::array<std::string_view, 4> finder_parts_items{"1", "2", "3", "4"};

inline constexpr std::string_view range_box_tooltip =
    "Część z jednostką (1 Ω, 1 pF, 1 nH) albo liczba w jednostce wartości";
inline constexpr std::string_view excluded_tooltip =
    "Wartości do pominięcia, oddzielone średnikiem lub spacją: 10k; 4k7";

// The value, the kind, the series and the most parts; the range of parts and the values
// left out; "&Oblicz". The right column's messages run to the window's margin.
inline constexpr int right_message_width = finder_width - 120 - (7440 + 3480);
template <std::size_t n>
constexpr void add_finder_inputs(control_list<n>& l) {
    // The value takes one full row of label, box, unit and message. The lists below have no
    // message, as a choice from a list can't be mistyped.
    l.add(input_label("lbl_wartosc", 0, 0, "Wartość"));
    l.add(input_box("txt_wartosc", 0, 0, "Wartość wymagana", "Wartość", 0));
    l.add(input_unit("lbl_jwartosc", 0, 0, "Ω"));
    l.add(input_message("lbl_bwartosc", 0, 0));
    l.add(input_label("lbl_rodzaj", 0, 1, "Rodzaj części"));
    l.add(input_list("cmb_rodzaj", 0, 1, "Rodzaj części", 1).performs(act(finder_do::kind)));
    l.add(input_label("lbl_szereg", 0, 2, "Szereg"));
    // Wide enough for a set's name ("moje: Kondensatory SMD"): nothing lies to its right.
    l.add(make(drop_down, "cmb_szereg", {}, input_at(0, 2, 1620, 3780, 315))
              .named("Szereg")
              .tab_stop(2)
              .performs(act(finder_do::parts)));
    l.add(input_label("lbl_czesci", 0, 3, "Najwięcej części"));
    l.add(input_list("cmb_czesci", 0, 3, "Najwięcej części", 3).performs(act(finder_do::parts)));
    l.add(input_label("lbl_od", 1, 0, "Części od"));
    // The three boxes of this column share right_message_width, 15060 - 120 - 10920 = 4020, which
    // is wider than the default because no further column follows.
    l.add(input_box("txt_od", 1, 0, range_box_tooltip, "Części od", 4));
    l.add(input_message("lbl_bod", 1, 0, right_message_width));
    l.add(input_label("lbl_do", 1, 1, "do"));
    l.add(input_box("txt_do", 1, 1, range_box_tooltip, "Części do", 5));
    l.add(input_message("lbl_bdo", 1, 1, right_message_width));
    l.add(input_label("lbl_bez", 1, 2, "Bez wartości", excluded_tooltip));
    // Left-aligned because it holds a list of values and not one number.
    l.add(input_box("txt_bez", 1, 2, excluded_tooltip, "Bez wartości", 6).aligned(align::left));
    l.add(input_message("lbl_bbez", 1, 2, right_message_width));
    // Uses the default place, row 4 of the left column, which is free here, with Tab 7 after the
    // last box.
    l.add(every_part_box(7, act(finder_do::compute)));
    l.add(make(push_button, "cmd_oblicz", {}, {9060, input_top + 3 * input_pitch, 1380, 375},
               "&Oblicz")
              .tab_stop(8)
              .default_button()
              .performs(act(finder_do::compute)));
}

inline constexpr auto finder_controls = [] {
    constexpr std::size_t cells = finder_columns.size();
    // 21 inputs, the list's heading and 3 controls of the copies make 25; then 6 column headings
    // and 10 rows of 6 cells, 91 in total.
    control_list<25 + cells + finder_rows * cells> l;
    add_finder_inputs(l);
    // Given no top, so the list starts at results_top. Tab 9 to 18 go to the ten rows, and the
    // copies continue with 19.
    add_results(l, finder_columns, finder_width, finder_rows, 9, act(finder_do::copy_row));
    add_copies(l, finder_width, finder_bottom, 8280, 19, act(finder_do::copy_all));
    return l.done();
}();

// The user's sets of parts: which set, its name, kind, tolerance and values; a series over a
// range added to them; a file imported or the set exported; the sets saved.
inline constexpr std::string_view parts_caption = "Moje części";
// The right-hand controls end at 8820, which leaves a margin of 180.
inline constexpr int parts_width = 9000;
inline constexpr int parts_height = 6900;
// A copy of the finder's names, so an index chosen in this window also matches listed_series.
inline constexpr std::array<std::string_view, 7> parts_series_items = finder_series_items;
inline constexpr std::string_view parts_values_tooltip =
    "Wartości części, jedna w wierszu albo oddzielone średnikiem lub spacją: 4k7; 10k; 100n";

// Adds 30 to the given top, so a caller passes the top of the box beside it and the texts line up.
// With left 120 the label ends at 1320, before the boxes at 1380.
constexpr control parts_label(std::string_view name, int left, int top, std::string_view caption) {
    return make(label, name, {}, {left, top + 30, 1200, 255}, caption);
}
// No default button is set here; the one that needs it chains default_button on the result.
constexpr control parts_button(std::string_view name, int left, int top, int width,
                               std::string_view caption, int tab, action does) {
    return make(push_button, name, {}, {left, top, width, 375}, caption)
        .tab_stop(tab)
        .performs(does);
}

// The left part of the window: choosing a set and editing it, with Tab 0 to 7. It adds 14 of the
// window's 27 controls.
template <std::size_t n>
constexpr void add_parts_set(control_list<n>& l) {
    l.add(parts_label("lbl_zestaw", 120, 180, "Zestaw"));
    l.add(make(drop_down, "cmb_zestaw", {}, {1380, 180, 3600, 315})
              .named("Zestaw")
              .tab_stop(0)
              .performs(act(parts_do::pick)));
    l.add(parts_button("cmd_nowy", 5160, 150, 1140, "&Nowy", 1, act(parts_do::add)));
    l.add(parts_button("cmd_powiel", 6420, 150, 1140, "&Powiel", 2, act(parts_do::copy)));
    l.add(parts_button("cmd_usun", 7680, 150, 1140, "&Usuń", 3, act(parts_do::remove)));
    l.add(parts_label("lbl_nazwa", 120, 660, "Nazwa"));
    // The name, the tolerance and the values share one action, parts_do::edited, so the handler
    // learns of a change in any of them. The kind's list below has no action and has to be read
    // when it is needed.
    l.add(entry("txt_nazwa", {}, {1380, 660, 3600, 285}, "Nazwa zestawu", "Nazwa", 4)
              .aligned(align::left)
              .performs(act(parts_do::edited)));
    l.add(parts_label("lbl_rodzajm", 120, 1080, "Rodzaj"));
    l.add(make(drop_down, "cmb_rodzajm", {}, {1380, 1080, 2100, 315}).named("Rodzaj").tab_stop(5));
    // Made directly, not with parts_label, whose width of 1200 would reach 4860, where the box
    // starts. The top of 1110 keeps the 30 twips of difference by hand.
    l.add(make(label, "lbl_tolerancja", {}, {3660, 1110, 1140, 255}, "Tolerancja ±"));
    l.add(entry("txt_tolerancja", {}, {4860, 1080, 720, 285}, "Tolerancja części zestawu",
                "Tolerancja", 6)
              .performs(act(parts_do::edited)));
    l.add(make(label, "lbl_jtolerancja", {}, {5640, 1110, 300, 255}, "%"));
    l.add(parts_label("lbl_wartosci", 120, 1500, "Wartości"));
    l.add(make(text_area, "txt_wartosci", {}, {1380, 1500, 4560, 3720}, {}, parts_values_tooltip)
              .named("Wartości")
              .tab_stop(7)
              .performs(act(parts_do::edited)));
}

// The right part and the bottom of the window, 13 controls with Tab 8 to 15. The series, its range
// and the button that adds it stand together because the button works on those three inputs.
template <std::size_t n>
constexpr void add_parts_tools(control_list<n>& l) {
    l.add(make(label, "lbl_szeregm", {}, {6180, 1530, 720, 255}, "Szereg"));
    l.add(make(drop_down, "cmb_szeregm", {}, {6960, 1500, 1860, 315}).named("Szereg").tab_stop(8));
    l.add(make(label, "lbl_odm", {}, {6180, 1950, 720, 255}, "od"));
    l.add(entry("txt_odm", {}, {6960, 1920, 1860, 285}, "Najmniejsza wartość szeregu", "od", 9));
    l.add(make(label, "lbl_dom", {}, {6180, 2370, 720, 255}, "do"));
    l.add(entry("txt_dom", {}, {6960, 2340, 1860, 285}, "Największa wartość szeregu", "do", 10));
    l.add(parts_button("cmd_dodaj", 6180, 2760, 2640, "&Dodaj szereg", 11,
                       act(parts_do::add_series)));
    l.add(parts_button("cmd_importuj", 6180, 3480, 2640, "&Importuj…", 12,
                       act(parts_do::import_file)));
    l.add(parts_button("cmd_eksportuj", 6180, 3960, 2640, "&Eksportuj…", 13,
                       act(parts_do::export_file)));
    l.add(make(label, "lbl_komunikat", {}, {120, 5340, 5820, 900}).wrapped());
    // The default button in this window is the one that saves, unlike the tool windows, where it
    // computes.
    l.add(parts_button("cmd_zapisz", 6180, 5340, 1260, "&Zapisz", 14, act(parts_do::save))
              .default_button());
    // Closes through the window's own action and not through action::close as the other windows
    // do, so its handler takes part in closing.
    l.add(parts_button("cmd_zamknij", 7560, 5340, 1260, "Zamknij", 15, act(parts_do::close)));
    l.add(make(label, "lbl_plik", {}, {120, 6360, 8700, 255}));
}

// 14 controls of the set and 13 of the tools make 27; adding one to either step means raising this
// number, or the compilation stops.
inline constexpr auto parts_controls = [] {
    control_list<27> l;
    add_parts_set(l);
    add_parts_tools(l);
    return l.done();
}();

} // namespace kwarvex::ui::tables
