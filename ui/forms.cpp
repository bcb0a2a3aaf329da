/*
 * Holds the windows' constant records and the arithmetic a front-end needs to lay them out and
 * paint them, with no state that changes. Each record points into its control table through a
 * span, so a control's address gives its slot, and lookup, label naming and creation order all
 * rest on the order of that table. The drawing functions return rectangles that must be painted in
 * list order; a network's text is first parsed into a measured tree, which a painter then walks.
 * The contrast functions share one luminance formula.
 */
#include "ui/controls.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace kwarvex::ui {
namespace {

using namespace tables;

// The values fill `form` by position, so a field added or moved in that struct shifts the
// initialiser of each window here. The last one is none: Esc does nothing in this window, while
// its close box runs an action of its own.
const form main{window_id::main,
                "frm_kwarv",
                "Kwarvex ",
                5340,
                3480,
                border::sizable_minimize_only,
                res::icon_omega,
                main_controls,
                main_menus,
                main_overlaps,
                act(main_do::start),
                {"Timer1", act(main_do::tick), 500},
                act(main_do::end),
                action::none};

// Declared at its largest, with the divider's columns and all rows; table_size_for gives the
// smaller sizes. The empty braces for the timer leave its interval at 0, which means no timer.
const form table{window_id::table,
                 "frm_tabela",
                 standard_tooltip,
                 table_wide_width,
                 table_full_height,
                 border::fixed_dialog,
                 res::icon_omega,
                 table_controls,
                 {},
                 {},
                 action::none,
                 {},
                 action::close,
                 action::close};

const form designer{window_id::designer,
                    "frm_projektant",
                    designer_caption,
                    designer_width,
                    designer_height,
                    border::fixed_dialog,
                    res::icon_omega,
                    designer_controls,
                    {},
                    {},
                    act(designer_do::load),
                    {},
                    action::close,
                    action::close};

const form finder{window_id::finder,
                  "frm_dobor",
                  finder_caption,
                  finder_width,
                  finder_height,
                  border::fixed_dialog,
                  res::icon_omega,
                  finder_controls,
                  {},
                  {},
                  act(finder_do::load),
                  {},
                  action::close,
                  action::close};

// The close box and Esc run two separate actions of this window instead of the plain
// action::close, so a change to one does not reach the other.
const form parts{window_id::parts,
                 "frm_moje",
                 parts_caption,
                 parts_width,
                 parts_height,
                 border::fixed_dialog,
                 res::icon_omega,
                 parts_controls,
                 {},
                 {},
                 act(parts_do::load),
                 {},
                 act(parts_do::close),
                 act(parts_do::escape)};

const form about{window_id::about,
                 "frm_about",
                 "About",
                 5385,
                 2670,
                 border::fixed_dialog,
                 res::icon_omega,
                 about_controls,
                 {},
                 about_overlaps,
                 act(about_do::load),
                 {"Timer1", act(about_do::blink), 1000},
                 action::close,
                 action::close};

} // namespace

const form& main_form() {
    return main;
}

const form& about_form() {
    return about;
}

const form& table_form() {
    return table;
}

const form& designer_form() {
    return designer;
}

const form& finder_form() {
    return finder;
}

const form& parts_form() {
    return parts;
}

table_size table_size_for(int rows, bool divider) {
    // The height is the full one less the rows not used: 3 rows take off 5 row pitches. More than
    // table_row_count rows take off nothing, so the window never grows past its full size.
    const int missing = std::max(0, table_row_count - rows) * table_row_pitch;
    return {divider ? table_wide_width : table_narrow_width,
            table_full_height - missing - (divider ? 0 : table_footnote_height + design_height)};
}

// The inverse of id_of: the slot is a plain position in the window's table and is not checked, so
// an id must come from the same tables.
const control& control_at(control_id id) {
    return form_of(id.window).controls[id.slot];
}

// `c` must be the element inside f.controls itself: the slot is the distance from the table's
// start, and a copy of the control has no place there. label_before has the same need.
control_id id_of(const form& f, const control& c) {
    return {f.id, static_cast<std::uint16_t>(&c - f.controls.data())};
}

const control* find_control(const form& f, std::string_view name, int index) {
    for (const control& c : f.controls) {
        // A negative index matches any member of a control array, so the first in table order is
        // returned.
        if (c.name == name && (index < 0 || c.index == index)) {
            return &c;
        }
    }
    return nullptr;
}

const control* label_before(const form& f, const control& c) {
    // The first control has nothing before it; without that test `at - 1` would wrap around.
    const auto at = static_cast<std::size_t>(&c - f.controls.data());
    if (!named_by_label(c.kind) || at == 0) {
        return nullptr;
    }
    const control& before = f.controls[at - 1];
    return before.kind == control_kind::label && before.parent == c.parent ? &before : nullptr;
}

twips_rect placed(const form& f, const control& c, int width, int height) {
    twips_rect r = c.rect;
    // Only controls directly on the client area move, by as much as the window has grown: 600
    // twips wider shifts a from_right one 600 to the right, and a smaller window shifts it back.
    // Sizes stay as they are, and a child keeps its rectangle.
    if (c.parent.empty()) {
        r.left += c.from_right ? width - f.client_width : 0;
        r.top += c.from_bottom ? height - f.client_height : 0;
    }
    return r;
}

std::optional<screen_point> beside_owner(screen_rect owner, int width, int height, screen_rect work,
                                         int gap) {
    if (work.width <= 0 || work.height <= 0) {
        return std::nullopt;
    }
    const int right = work.left + work.width;
    // Level with the owner unless that would run off the bottom: with a work area from 0 to 1040,
    // a height of 400 and an owner at 900 it gives 640. The outer max comes last so that a window
    // taller than the work area starts at its top.
    const int top = std::max(work.top, std::min(owner.top, work.top + work.height - height));
    for (const int left : {owner.left + owner.width + gap, owner.left - gap - width}) {
        if (left >= work.left && left + width <= right) {
            return screen_point{left, top};
        }
    }
    // Neither side has room: the work area's edge away from the owner, so that the owner
    // stays as visible as it can.
    const bool owner_left = 2 * owner.left + owner.width <= 2 * work.left + work.width;
    return screen_point{owner_left ? std::max(work.left, right - width) : work.left, top};
}

std::vector<const control*> creation_order(const form& f) {
    const std::size_t n = f.controls.size();
    // One sort key for each table slot. The large start value puts a control that holds no Tab
    // stop after those that do.
    std::vector<int> key(n, 1 << 20);
    for (const control& stop : f.controls) {
        if (stop.tab < 0) {
            continue;
        }
        // The stop counts for its control and every container it lies in.
        for (const control* at = &stop; at;
             at = at->parent.empty() ? nullptr : find_control(f, at->parent)) {
            int& k = key[static_cast<std::size_t>(at - f.controls.data())];
            k = std::min(k, stop.tab);
        }
    }
    for (std::size_t i = 1; i < n; ++i) {
        const control& c = f.controls[i];
        // The label takes its box's key, and the stable sort then keeps their table order, label
        // first. This must follow the loop above, which settles the boxes' keys.
        if (label_before(f, c)) {
            key[i - 1] = key[i];
        }
        if (c.kind == control_kind::separator) {
            key[i] = -1;
        }
    }
    std::vector<const control*> order;
    // Walks the tree depth first, so a parent is listed before its children. Names must not be
    // empty, since an empty name means the client area and the walk would start over without end;
    // a name shared by several controls would list its children once for each.
    const std::function<void(std::string_view)> children_of = [&](std::string_view parent) {
        std::vector<std::size_t> children;
        for (std::size_t i = 0; i < n; ++i) {
            if (f.controls[i].parent == parent) {
                children.push_back(i);
            }
        }
        std::stable_sort(children.begin(), children.end(),
                         [&](std::size_t a, std::size_t b) { return key[a] < key[b]; });
        for (const std::size_t i : children) {
            order.push_back(&f.controls[i]);
            children_of(f.controls[i].name);
        }
    };
    children_of({});
    return order;
}

std::vector<painted_rect> resistor_drawing(int width, int height,
                                           std::span<const std::vector<std::uint32_t>> parts) {
    std::vector<painted_rect> out;
    if (parts.empty() || width <= 0 || height <= 0) {
        return out;
    }
    // Whole pixels throughout. One part with four bands in 120 × 30 gives a lead of 2, a body 80
    // wide from 20, and stripes of 8 at 28, 44, 60 and 76; what the division leaves over stays at
    // the right end.
    const int slot = width / static_cast<int>(parts.size());
    const int lead = std::max(1, height / 12);
    const int top = std::max(1, height / 5);
    const int tall = height - 2 * top;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int x = static_cast<int>(i) * slot;
        const int body = slot * 2 / 3;
        const int left = x + (slot - body) / 2;
        // Order matters: the lead runs the whole slot, the ink block covers its middle, and the
        // body, one pixel smaller on each side, leaves that block showing as an outline.
        out.push_back({x + 1, (height - lead) / 2, slot - 2, lead, 0, true});
        out.push_back({left - 1, top - 1, body + 2, tall + 2, 0, true});
        out.push_back({left, top, body, tall, resistor_body_rgb, false});
        // The bands evenly apart, a band's width between them and at the ends.
        const auto n = static_cast<int>(parts[i].size());
        const int stripe = std::max(1, body / (2 * n + 1));
        for (int b = 0; b < n; ++b) {
            out.push_back({left + stripe * (2 * b + 1), top, stripe, tall,
                           parts[i][static_cast<std::size_t>(b)], false});
        }
    }
    return out;
}

namespace {

// A tree of the parsed shape. A leaf measures 1 × 1; a group's size is worked out from its members
// when it is parsed.
struct shape_node {
    bool leaf = true;
    char part = 'p'; // 'p' a resistor's box, 'c' a capacitor's plates, 'l' an inductor's filled box
    bool series = true;
    std::vector<shape_node> members;
    double width = 1, height = 1; // in parts
};

// A parallel join's bars stand this far in from its ends.
constexpr double bar_inset = 0.25;

// Recursive descent that eats what it reads from the front of `s`, so the caller can tell from the
// rest whether the whole text was one shape. After a failure `s` is left part-way.
std::optional<shape_node> parse_shape(std::string_view& s) {
    if (s.empty()) {
        return std::nullopt;
    }
    shape_node n;
    if (s.front() == 'p' || s.front() == 'c' || s.front() == 'l') {
        n.part = s.front();
        s.remove_prefix(1);
        return n;
    }
    if (s.size() < 2 || (s.front() != 'S' && s.front() != 'P') || s[1] != '(') {
        return std::nullopt;
    }
    n.leaf = false;
    n.series = s.front() == 'S';
    s.remove_prefix(2);
    while (!s.empty() && s.front() != ')') {
        auto m = parse_shape(s);
        if (!m) {
            return std::nullopt;
        }
        n.members.push_back(std::move(*m));
        if (!s.empty() && s.front() == ',') {
            s.remove_prefix(1);
        }
    }
    // A group with no closing bracket or no members fails, so draw can count on a first member.
    if (s.empty() || n.members.empty()) {
        return std::nullopt;
    }
    s.remove_prefix(1);
    n.width = 0;
    n.height = 0;
    // Series adds widths and takes the tallest, parallel the reverse plus room for its bars. For
    // "S(p,P(p,p))" the inner group is 1.5 × 2 and the whole 2.5 × 2.
    for (const shape_node& m : n.members) {
        n.width = n.series ? n.width + m.width : std::max(n.width, m.width);
        n.height = n.series ? std::max(n.height, m.height) : n.height + m.height;
    }
    if (!n.series) {
        n.width += 2 * bar_inset;
    }
    return n;
}

// Takes coordinates in parts and turns them into pixels: `sx` and `sy` are pixels per part,
// `thick` the line width in pixels. `out` is the caller's list, which must outlive the painter.
struct shape_painter {
    double sx, sy;
    int thick;
    std::vector<painted_rect>& out;

    void box(double x0, double y0, double x1, double y1) {
        // Both edges are rounded, not the size, so shapes that share an edge meet without a gap.
        const int left = static_cast<int>(std::lround(x0 * sx));
        const int top = static_cast<int>(std::lround(y0 * sy));
        out.push_back({left, top, std::max(thick, static_cast<int>(std::lround(x1 * sx)) - left),
                       std::max(thick, static_cast<int>(std::lround(y1 * sy)) - top), 0, true});
    }

    void line(double x0, double y0, double x1, double y1) {
        const int left = static_cast<int>(std::lround(x0 * sx));
        const int top = static_cast<int>(std::lround(y0 * sy));
        const int right = static_cast<int>(std::lround(x1 * sx));
        const int bottom = static_cast<int>(std::lround(y1 * sy));
        // Lines are level or upright only. The exact comparison works because callers pass the
        // same value for both ends of a level line.
        if (y0 == y1) {
            out.push_back({left, top - thick / 2, std::max(thick, right - left), thick, 0, true});
        } else {
            out.push_back({left - thick / 2, top, thick, std::max(thick, bottom - top), 0, true});
        }
    }

    // The node in the box from (x, y), `w` × `h` parts, its lead along the middle.
    void draw(const shape_node& n, double x, double y, double w, double h) {
        const double middle = y + h / 2;
        if (n.leaf && n.part == 'c') {
            // Two plates a narrow gap apart, each as thick as two leads.
            const double gap = 0.08 + 2.0 * thick / sx;
            const double left = x + w / 2 - gap / 2, right = x + w / 2 + gap / 2;
            line(x, middle, left, middle);
            line(right, middle, x + w, middle);
            for (const double at : {left, right}) {
                box(at - thick / sx, middle - 0.3, at + thick / sx, middle + 0.3);
            }
            return;
        }
        if (n.leaf) {
            // The body is measured from the centre at a fixed size, so a wider box only lengthens
            // the leads.
            const double left = x + w / 2 - 0.3, right = x + w / 2 + 0.3;
            const double top = middle - 0.22, bottom = middle + 0.22;
            line(x, middle, left, middle);
            line(right, middle, x + w, middle);
            if (n.part == 'l') {
                box(left, top, right, bottom);
                return;
            }
            line(left, top, right, top);
            line(left, bottom, right, bottom);
            line(left, top, left, bottom);
            line(right, top, right, bottom);
            return;
        }
        if (n.series) {
            // A stretched chain keeps its members' sizes and leads to both ends.
            const double spare = (w - n.width) / 2;
            line(x, middle, x + spare, middle);
            line(x + w - spare, middle, x + w, middle);
            double at = x + spare;
            for (const shape_node& m : n.members) {
                draw(m, at, middle - m.height / 2, m.width, m.height);
                at += m.width;
            }
            return;
        }
        const double left = x + bar_inset, right = x + w - bar_inset;
        line(x, middle, left, middle);
        line(right, middle, x + w, middle);
        double at = middle - n.height / 2;
        // The bars run from the first member's lead to the last one's, not over the full height:
        // two resistors from 0 to 2 give bars from 0.5 to 1.5.
        const double first = at + n.members.front().height / 2;
        double last = first;
        for (const shape_node& m : n.members) {
            // Each member gets the whole span between the bars, so the narrower ones reach them
            // with longer leads.
            draw(m, left, at, right - left, m.height);
            last = at + m.height / 2;
            at += m.height;
        }
        line(left, first, left, last);
        line(right, first, right, last);
    }
};

// Relative luminance from 0 for black to 1 for white: each sRGB channel is made linear before
// weighting. The mask drops the higher channels that the shifts leave in.
double luminance(std::uint32_t rgb) {
    const auto channel = [](std::uint32_t v) {
        const double c = static_cast<double>(v & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

} // namespace

std::vector<painted_rect> network_drawing(int width, int height, std::string_view shape) {
    std::vector<painted_rect> out;
    auto root = parse_shape(shape);
    // Text left over after the first complete shape makes the whole input invalid, and nothing is
    // drawn.
    if (!root || !shape.empty() || width <= 0 || height <= 0) {
        return out;
    }
    // Never flatter than twice as wide as high, so that three parts side by side in parallel
    // keep their shape: smaller, centred, their leads stretched to the ends.
    const double sy = height / root->height;
    const double sx = std::min(width / root->width, 2 * sy);
    shape_painter painter{sx, sy, std::max(1, static_cast<int>(std::min(sx, sy) / 12)), out};
    // The width is passed back in parts, which exceeds the root's own once `sx` is capped:
    // "P(p,p,p)" in 300 × 60 has sy 20 and sx 40, so it is drawn 7.5 parts wide instead of 1.5.
    painter.draw(*root, 0, 0, width / sx, root->height);
    return out;
}

double contrast_ratio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool readable(std::uint32_t text, std::uint32_t background) {
    return contrast_ratio(text, background) >= 4.5;
}

std::uint32_t legible(std::uint32_t text, std::uint32_t background) {
    if (readable(text, background)) {
        return text;
    }
    // Towards white on a dark background, towards black on a light one, in sixteenths,
    // until it reads; at the end of the way it is white or black, which always read.
    const std::uint32_t end = luminance(background) < 0.18 ? 0xFFFFFF : 0x000000;
    const auto mix = [&](int shift, int step) {
        const int a = static_cast<int>((text >> shift) & 0xFF);
        const int b = static_cast<int>((end >> shift) & 0xFF);
        // Signed arithmetic, as b - a is negative on the way to black. Each step starts from the
        // original text colour, so rounding does not add up: blue 0x0000FF towards white is
        // 0x3F3FFF at step 4.
        return static_cast<std::uint32_t>(a + (b - a) * step / 16) << shift;
    };
    for (int step = 1; step < 16; ++step) {
        const std::uint32_t c = mix(16, step) | mix(8, step) | mix(0, step);
        if (readable(c, background)) {
            return c;
        }
    }
    return end;
}

} // namespace kwarvex::ui
