#pragma once
// The windows as data: every control with its place in twips, its texts, font, colours,
// alignment, start state, tab position and action; the windows' captions, sizes, borders,
// menus and timers. A front-end walks these tables to make its own controls and holds no
// layout, wording or decision of its own.

#include "ui/action.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kwarvex::ui {

enum class control_kind : std::uint8_t {
    option,      // option (radio) button
    label,       // static text
    text_box,    // single-line entry
    result_box,  // read-only single-line result: selectable, not a Tab stop
    push_button, // push button
    drop_down,   // drop-down list without typing
    panel,       // borderless container that fills its background
    frame,       // captionless sunken frame
    picture,     // a bitmap at its own size, from the top-left corner, never scaled
    separator,   // etched horizontal line: `rect.width` long at `rect.top`
    bands,       // resistors drawn with their colour bands, side by side
    check_box,   // check box: read and set as a list of two, 1 checked
    text_area,   // multi-line entry: Enter starts a line, Tab leaves it; lines end in '\n'
};

// A box the user types in or reads a result from.
constexpr bool is_box(control_kind k) {
    return k == control_kind::text_box || k == control_kind::result_box;
}

// Named after the label right before it, as Windows' screen readers name an edit box or a
// list; its table names it too, for toolkits that do not look.
constexpr bool named_by_label(control_kind k) {
    return is_box(k) || k == control_kind::drop_down || k == control_kind::text_area;
}

// What a screen reader must be able to name once shown: what takes the focus or the
// click, and what shows a picture. Labels say their text; panels, frames and lines are
// only layout.
constexpr bool needs_name(control_kind k) {
    switch (k) {
    case control_kind::label:
    case control_kind::panel:
    case control_kind::frame:
    case control_kind::separator:
        return false;
    default:
        return true;
    }
}

// A system colour by its Windows index, followed wherever the theme changes it.
enum class system_colour : std::uint8_t { scroll_bar = 0, menu = 4, window = 5, window_text = 8 };

struct colour {
    enum class kind : std::uint8_t { none, system, fixed } is = kind::none;
    system_colour system = system_colour::window_text;
    std::uint32_t rgb = 0; // 0xRRGGBB when fixed

    static constexpr colour of(system_colour c) { return {kind::system, c, 0}; }
    static constexpr colour fixed_rgb(std::uint32_t rgb) {
        return {kind::fixed, system_colour::window_text, rgb};
    }
    bool operator==(const colour&) const = default;
};

// The colours a resistor's bands are painted in (0xRRGGBB), by IEC 60062's order: black,
// brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver; and its body.
inline constexpr std::array<std::uint32_t, 12> band_rgb{
    0x000000, 0x8B4513, 0xE00000, 0xFF8C00, 0xFFD700, 0x009A00,
    0x0050E0, 0x8A2BE2, 0x808080, 0xFFFFFF, 0xC8A02C, 0xC0C0C0,
};
inline constexpr std::uint32_t resistor_body_rgb = 0xE6D3A8;

// One rectangle of a drawing, in pixels of the control; `ink`: in the window text colour
// (leads and outlines), else in `rgb`.
struct painted_rect {
    int left = 0, top = 0, width = 0, height = 0;
    std::uint32_t rgb = 0;
    bool ink = false;
    bool operator==(const painted_rect&) const = default;
};
// Resistors side by side in a control of `width` × `height` pixels, each with its bands
// (0xRRGGBB) in order from the left, as both front-ends paint them.
std::vector<painted_rect> resistor_drawing(int width, int height,
                                           std::span<const std::vector<std::uint32_t>> parts);

// A network's shape as it is wired, in a control of `width` × `height` pixels: "p" a
// resistor, "c" a capacitor, "l" an inductor, "S(…)" its members in series, "P(…)" in
// parallel, members apart by commas ("S(p,P(p,p))"). Each part its symbol on its lead (a
// box, two plates, a filled box), parallel members between two bars; all in ink, never
// flattened past twice a part's shape.
std::vector<painted_rect> network_drawing(int width, int height, std::string_view shape);

// Under a high-contrast scheme the fixed colours yield to the user's: a text or a line
// drawn in one to the window text colour, a background to the window colour.
constexpr colour in_scheme(colour c, bool is_background, bool high_contrast) {
    if (!high_contrast || c.is != colour::kind::fixed) {
        return c;
    }
    return colour::of(is_background ? system_colour::window : system_colour::window_text);
}

// The contrast ratio of two colours (0xRRGGBB), from 1 to 21, as WCAG 2 defines it.
double contrast_ratio(std::uint32_t a, std::uint32_t b);
// A text colour reads on that background: a ratio of at least 4.5 : 1.
bool readable(std::uint32_t text, std::uint32_t background);
// The text colour itself where it reads, else the nearest of its lighter (on a dark
// background) or darker shades that does: an error stays red in a dark palette.
std::uint32_t legible(std::uint32_t text, std::uint32_t background);

inline constexpr colour blue = colour::fixed_rgb(0x0000FF);
inline constexpr colour black = colour::fixed_rgb(0x000000);
inline constexpr colour white = colour::fixed_rgb(0xFFFFFF);
inline constexpr colour grey = colour::fixed_rgb(0x808080);

// "Symbol" showed Ω and μ; the tables hold those characters, so a front-end may draw
// them in the dialog face.
enum class font_face : std::uint8_t { dialog, courier, symbol };

struct font {
    font_face face = font_face::dialog;
    double points = 8.25;
    bool underline = false;
    bool operator==(const font&) const = default;
};

enum class align : std::uint8_t { left, centre, right };

struct twips_rect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    bool operator==(const twips_rect&) const = default;
};

// 1440 twips an inch: at 96 dpi 15 twips a pixel, to the nearest; the same rule at any dpi.
constexpr int twips_to_pixels(int twips, int dpi = 96) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    return static_cast<int>((scaled + (scaled >= 0 ? 720 : -720)) / 1440);
}

struct control {
    std::string_view name;
    control_kind kind = control_kind::label;
    std::string_view parent; // empty: the window's client area
    twips_rect rect;
    std::string_view caption;
    std::string_view tooltip;
    std::string_view accessible_name; // for screen readers, where no caption says it
    int index = -1;                   // place in a control array (lbl_wybierz), else -1
    int tab = -1;                     // position in the tab order; -1: not a Tab stop
    font text_font;
    colour fore; // text; for a separator its one-pixel dark line
    colour back; // background; for a separator its two-pixel light line
    align alignment = align::left;
    bool visible = true;
    // Of a window with forms to choose from, the form it shows in; 0: every form.
    int form = 0;
    bool is_default = false;    // pressed by Enter when no other button has the focus
    bool pointing_hand = false; // the mouse pointer over it
    bool sunken = false;        // a sunken border (a frame always has one)
    std::string_view widened;   // why it is wider than the classic layout, if it is
    bool word_wrap = false;     // a label whose text may run onto the next line
    bool from_right = false;    // keeps its distance from the right edge as the window is sized
    bool from_bottom = false;   // and from the bottom edge
    action does = action::none; // clicked; an option: checked; a result box: its context menu

    constexpr control with_font(font f) const {
        return copy([&](control& c) { c.text_font = f; });
    }
    constexpr control with_fore(colour v) const {
        return copy([&](control& c) { c.fore = v; });
    }
    constexpr control with_back(colour v) const {
        return copy([&](control& c) { c.back = v; });
    }
    constexpr control aligned(align a) const {
        return copy([&](control& c) { c.alignment = a; });
    }
    constexpr control tab_stop(int t) const {
        return copy([&](control& c) { c.tab = t; });
    }
    constexpr control named(std::string_view n) const {
        return copy([&](control& c) { c.accessible_name = n; });
    }
    constexpr control hidden() const {
        return copy([](control& c) { c.visible = false; });
    }
    // Shown with the window's form `f` only; the first form is the one shown at first.
    constexpr control in_form(int f) const {
        return copy([&](control& c) {
            c.form = f;
            c.visible = f == 1;
        });
    }
    constexpr control at_index(int i) const {
        return copy([&](control& c) { c.index = i; });
    }
    constexpr control widened_for(std::string_view why, int width) const {
        return copy([&](control& c) {
            c.widened = why;
            c.rect.width = width;
        });
    }
    constexpr control wrapped() const {
        return copy([](control& c) { c.word_wrap = true; });
    }
    constexpr control anchored_bottom_right() const {
        return copy([](control& c) { c.from_right = c.from_bottom = true; });
    }
    constexpr control anchored_bottom() const {
        return copy([](control& c) { c.from_bottom = true; });
    }
    constexpr control default_button() const {
        return copy([](control& c) { c.is_default = true; });
    }
    constexpr control performs(action a) const {
        return copy([&](control& c) { c.does = a; });
    }
    constexpr control hand_pointer() const {
        return copy([](control& c) { c.pointing_hand = true; });
    }
    constexpr control sunken_border() const {
        return copy([](control& c) { c.sunken = true; });
    }

private:
    template <class F>
    constexpr control copy(F change) const {
        control c = *this;
        change(c);
        return c;
    }
};

struct menu_item {
    std::string_view name;
    std::string_view caption;
    std::string_view parent; // empty: the menu bar
    action does = action::none;
};

enum class border : std::uint8_t {
    sizable_minimize_only, // sizable, minimise button, no maximise
    fixed_dialog,          // fixed, no minimise or maximise, no task bar entry
};

// Two controls the layout lets overlap, and why.
struct overlap {
    std::string_view first, second, why;
};

struct timer {
    std::string_view name;
    action does = action::none;
    int interval_ms = 0; // 0: the window has none
};

struct form {
    window_id id = window_id::main;
    std::string_view name;
    std::string_view caption;
    int client_width = 0, client_height = 0; // twips
    border frame = border::fixed_dialog;
    int icon = 0;
    std::span<const control> controls; // a parent always comes before its children
    std::span<const menu_item> menus;
    std::span<const overlap> overlaps;
    action on_open = action::none; // run once the window is created, before it is shown
    timer ticks;                   // started once it is open, shown or hidden
    action on_close_box = action::none;
    action on_escape = action::none; // none: Esc does nothing
};

const form& form_of(window_id w);
// Every window's, in the order of their ids.
std::span<const form* const> every_form();

const form& main_form();
const form& about_form();
// The standard values next to a result, each copied with one click.
const form& table_form();
// The divider designed for the circuit it sits in, from up to four parts, ranked.
const form& designer_form();
// Any value from standard parts: the networks of up to four parts that come nearest it.
const form& finder_form();
const form& parts_form();

// The table window's rows: as many as the most a result can have (two series, each with
// two values and two pairs).
inline constexpr int table_row_count = 8;
// And a divider's designs from the series: E12, E24 and E96, of two and of three parts.
inline constexpr int design_row_count = 6;

// The table window's client area for this many rows, in twips: narrow for a combination,
// wide with the divider's columns and their footnote.
struct table_size {
    int width;
    int height;
};
table_size table_size_for(int rows, bool divider);

// The control of `f` with this name (and index, for a control array); null if none.
const control* find_control(const form& f, std::string_view name, int index = -1);

// The label a box or a list is named after: the one right before it in the table, on the
// same parent; null if none.
const control* label_before(const form& f, const control& c);

// Where a control of the client area stands when the window's client area is `width` ×
// `height` twips instead of the form's own size: an anchored one keeps its distance from
// that edge.
twips_rect placed(const form& f, const control& c, int width, int height);

// The controls in the order a front-end makes them, which is also their stacking order
// (the first made lies on top) and the order Tab and screen readers follow: each parent's
// children in the order of the first Tab stop they hold, a box's label right before its
// box (a screen reader names an edit box after the label before it), and a separator
// first, over the boxes of the labels it crosses. A parent comes before its children.
// Tab goes through the Tab stops in this order.
std::vector<const control*> creation_order(const form& f);

// A window's rectangle on the screen, in the front-end's pixels.
struct screen_rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const screen_rect&) const = default;
};
struct screen_point {
    int x = 0, y = 0;
    bool operator==(const screen_point&) const = default;
};

// The gap between an owned window and its owner, in pixels at 96 dpi.
inline constexpr int beside_owner_gap = 8;

// Where an owned window of `width` × `height` goes beside its owner: to its right, else to
// its left, `gap` apart with their tops level; where neither has room, at the work area's
// edge away from the owner. Always inside the work area (from its top left where larger);
// none without one.
std::optional<screen_point> beside_owner(screen_rect owner, int width, int height, screen_rect work,
                                         int gap);

} // namespace kwarvex::ui
