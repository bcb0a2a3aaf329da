// The layout rules, checked once on the tables for every front-end.
#include "ui/form.hpp"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace kwarvex::ui {
namespace {

// Each TEST_P below runs once for every form pointer in the INSTANTIATE_TEST_SUITE_P list, so a
// window's table is held to these rules only once it is listed there.
class form_rules : public testing::TestWithParam<const form*> {};

// The panel a control lies on (its topmost parent below the client area); empty for a
// control of the client area itself.
std::string_view panel_of(const form& f, const control& c) {
    const control* at = &c;
    // Climbs until the parent itself has no parent. A parent name the table lacks also ends the
    // climb and is returned as it stands. The climb ends because parents stand before their
    // children in the table, a rule checked separately below.
    while (!at->parent.empty()) {
        const control* parent = find_control(f, at->parent);
        if (!parent || parent->parent.empty()) {
            return at->parent;
        }
        at = parent;
    }
    return {};
}

// The character after '&' in a caption, upper-cased; 0 when there is none.
char accelerator(std::string_view caption) {
    const std::size_t amp = caption.find('&');
    // A caption ending in '&' has no letter to offer, so "end&" gives 0 like a caption without
    // one.
    if (amp == std::string_view::npos || amp + 1 >= caption.size()) {
        return 0;
    }
    // toupper is undefined for negative values, and bytes of accented letters can be negative as
    // plain char.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[amp + 1])));
}

std::string label(const control& c) {
    std::string s(c.name);
    // A negative index marks a control outside any array; array members print like "name(2)", so a
    // failure points at one element.
    if (c.index >= 0) {
        s += '(';
        s += std::to_string(c.index);
        s += ')';
    }
    return s;
}

// Matches by name in either order, so one table entry covers every element of a control array.
bool intended(const form& f, std::string_view a, std::string_view b) {
    for (const overlap& o : f.overlaps) {
        if ((o.first == a && o.second == b) || (o.first == b && o.second == a)) {
            return true;
        }
    }
    return false;
}

bool overlapping(const twips_rect& a, const twips_rect& b) {
    // The comparisons are strict: controls that merely share an edge, one's right equal to the
    // other's left, do not overlap.
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

TEST_P(form_rules, every_control_lies_inside_its_parent) {
    const form& f = *GetParam();
    for (const control& c : f.controls) {
        // A control's coordinates are relative to its parent, so the bounds start at 0,0 whatever
        // the parent's own position; the client area stands in when there is no parent.
        twips_rect parent{0, 0, f.client_width, f.client_height};
        if (!c.parent.empty()) {
            const control* p = find_control(f, c.parent);
            ASSERT_NE(p, nullptr) << label(c);
            // Comparing addresses compares table positions, because find_control points into the
            // same controls sequence that c comes from.
            ASSERT_LT(p, &c) << label(c) << " comes before its parent";
            parent = {0, 0, p->rect.width, p->rect.height};
        }
        EXPECT_GE(c.rect.left, 0) << label(c);
        EXPECT_GE(c.rect.top, 0) << label(c);
        EXPECT_LE(c.rect.right(), parent.right()) << label(c);
        EXPECT_LE(c.rect.bottom(), parent.bottom()) << label(c);
    }
}

TEST_P(form_rules, siblings_overlap_only_where_the_table_means_it) {
    const form& f = *GetParam();
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const control& a : f.controls) {
        for (const control& b : f.controls) {
            // Form 0 belongs to no particular form, so such a control is still checked against the
            // controls of every form.
            const bool other_forms = a.form != 0 && b.form != 0 && a.form != b.form;
            // The address test skips a control against itself and visits each pair once;
            // rectangles are comparable only under the same parent.
            if (&a >= &b || a.parent != b.parent || !overlapping(a.rect, b.rect) || other_forms) {
                continue; // the controls of two forms are never shown together
            }
            EXPECT_TRUE(intended(f, a.name, b.name)) << label(a) << " / " << label(b);
            // Both orders are stored because a table entry may name its pair either way round.
            seen.insert({a.name, b.name});
            seen.insert({b.name, a.name});
        }
    }
    // The reverse check: an exception whose controls have since moved apart fails, so it cannot
    // later excuse a new overlap unnoticed.
    for (const overlap& o : f.overlaps) {
        EXPECT_TRUE(seen.contains({o.first, o.second}))
            << o.first << " / " << o.second << " no longer overlap";
        EXPECT_FALSE(o.why.empty());
    }
}

// A 1024 × 600 screen holds the window with its frame and caption (8 pixels a side, a
// caption of 32 at most) at 100 %, and so every screen of as many pixels at its own scale.
TEST_P(form_rules, fits_a_1024_by_600_screen) {
    const form& f = *GetParam();
    EXPECT_LE(twips_to_pixels(f.client_width), 1024 - 16) << f.name;
    EXPECT_LE(twips_to_pixels(f.client_height), 600 - 8 - 32) << f.name;
}

TEST_P(form_rules, tab_order_is_complete_and_unique) {
    const form& f = *GetParam();
    std::set<int> stops;
    for (const control& c : f.controls) {
        const bool takes_keys =
            c.kind == control_kind::text_box || c.kind == control_kind::text_area ||
            c.kind == control_kind::push_button || c.kind == control_kind::drop_down ||
            c.kind == control_kind::option || c.kind == control_kind::check_box;
        EXPECT_EQ(c.tab >= 0, takes_keys) << label(c);
        if (c.tab >= 0) {
            EXPECT_TRUE(stops.insert(c.tab).second) << label(c) << " shares tab " << c.tab;
        }
    }
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(*stops.begin(), 0);
    EXPECT_EQ(*stops.rbegin(), static_cast<int>(stops.size()) - 1);
    // The order both front-ends make the controls in keeps the stops in the table's order.
    std::vector<int> walked;
    for (const control* c : creation_order(f)) {
        if (c->tab >= 0) {
            walked.push_back(c->tab);
        }
    }
    EXPECT_EQ(walked, std::vector<int>(stops.begin(), stops.end()));
}

TEST_P(form_rules, controls_are_made_once_each_and_parents_first) {
    const form& f = *GetParam();
    const std::vector<const control*> order = creation_order(f);
    ASSERT_EQ(order.size(), f.controls.size());
    std::set<std::string_view> made;
    for (const control* c : order) {
        // Checked before the control's own name goes in, so one naming itself as parent would fail
        // too.
        EXPECT_TRUE(c->parent.empty() || made.contains(c->parent)) << label(*c);
        made.insert(c->name);
    }
}

// Alt+letter must name one thing on the panel in view: its own controls, the window's
// own controls and the menu bar's items together.
TEST_P(form_rules, accelerators_are_unique_within_each_panel) {
    const form& f = *GetParam();
    std::map<std::string_view, std::map<char, std::string>> by_panel;
    std::map<char, std::string> window_level;
    for (const menu_item& m : f.menus) {
        // Only top-level menu items count here; those inside a menu have a parent and are skipped.
        if (m.parent.empty() && accelerator(m.caption) != 0) {
            EXPECT_TRUE(window_level.emplace(accelerator(m.caption), m.name).second) << m.name;
        }
    }
    for (const control& c : f.controls) {
        if (accelerator(c.caption) == 0) {
            continue;
        }
        const std::string_view panel = panel_of(f, c);
        // Must be a reference, so that the letter lands in the shared map. Two different panels
        // may use the same letter.
        auto& keys = panel.empty() ? window_level : by_panel[panel];
        EXPECT_TRUE(keys.emplace(accelerator(c.caption), label(c)).second) << label(c);
    }
    // A separate pass, since a window-level control may come later in the table than the panel
    // control it clashes with.
    for (const auto& [panel, keys] : by_panel) {
        for (const auto& [key, name] : keys) {
            EXPECT_FALSE(window_level.contains(key)) << name << " on " << panel;
        }
    }
}

TEST_P(form_rules, names_are_unique_except_within_an_array) {
    const form& f = *GetParam();
    std::set<std::pair<std::string_view, int>> names;
    for (const control& c : f.controls) {
        EXPECT_TRUE(names.insert({c.name, c.index}).second) << label(c);
        if (c.index >= 0) {
            EXPECT_EQ(find_control(f, c.name, c.index), &c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(windows, form_rules, testing::ValuesIn(every_form()),
                         [](const auto& info) { return std::string(info.param->name); });

struct beside_case {
    const char* name;
    screen_rect owner;
    // Empty means no place was found and the window stays where it is.
    std::optional<screen_point> at;
};

// A 200 × 100 window beside its owner on a 1000 × 700 work area at (0, 40), 8 apart.
TEST(form, an_owned_window_goes_right_of_its_owner_else_left_else_off_it_inside_the_work_area) {
    const screen_rect work{0, 40, 1000, 700};
    for (const beside_case& c : {
             beside_case{"room on the right", {100, 100, 300, 200}, screen_point{408, 100}},
             beside_case{"exactly to the edge", {400, 100, 392, 200}, screen_point{800, 100}},
             beside_case{"one pixel short: left", {400, 100, 393, 200}, screen_point{192, 100}},
             beside_case{"room on neither side", {150, 100, 700, 200}, screen_point{800, 100}},
             beside_case{"neither, owner on the right", {160, 100, 700, 200}, screen_point{0, 100}},
             beside_case{"too low for its height", {100, 641, 300, 99}, screen_point{408, 640}},
             beside_case{"above the work area", {100, 30, 300, 200}, screen_point{408, 40}},
         }) {
        EXPECT_EQ(beside_owner(c.owner, 200, 100, work, beside_owner_gap), c.at) << c.name;
    }
    // Larger than the work area: from its top left.
    EXPECT_EQ(beside_owner({100, 100, 300, 200}, 1200, 900, work, beside_owner_gap),
              (screen_point{0, 40}));
    EXPECT_EQ(beside_owner({100, 100, 300, 200}, 200, 100, {}, beside_owner_gap), std::nullopt);
}

TEST(form, colours_yield_to_the_users_where_they_must) {
    // WCAG's own end points and its threshold.
    EXPECT_DOUBLE_EQ(contrast_ratio(0x000000, 0xFFFFFF), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(0x808080, 0x808080), 1.0);
    EXPECT_TRUE(readable(0x0000FF, 0xEFEFEF));  // the clock's blue on a light face
    EXPECT_FALSE(readable(0x0000FF, 0x353535)); // on a dark palette's window
    EXPECT_FALSE(readable(0x767676 + 0x010101, 0xFFFFFF));
    EXPECT_TRUE(readable(0x767676, 0xFFFFFF)); // the lightest grey that passes on white
    // A colour that does not read becomes a shade of itself that does, on any background.
    EXPECT_EQ(legible(0xC00000, 0xF0F0F0), 0xC00000u);
    for (const std::uint32_t back : {0x000000u, 0x1E1E1Eu, 0x353535u, 0x606060u, 0x808080u,
                                     0xA0A0A0u, 0xFFFFFFu, 0x000080u, 0xC00000u}) {
        for (const std::uint32_t text : {0xC00000u, 0x0000FFu, 0x808080u, 0x000000u}) {
            EXPECT_TRUE(readable(legible(text, back), back)) << std::hex << text << " " << back;
        }
    }
    // High contrast: fixed colours become the scheme's; system ones stay.
    EXPECT_EQ(in_scheme(blue, false, true), colour::of(system_colour::window_text));
    EXPECT_EQ(in_scheme(white, true, true), colour::of(system_colour::window));
    EXPECT_EQ(in_scheme(blue, false, false), blue);
    EXPECT_EQ(in_scheme(colour::of(system_colour::menu), true, true),
              colour::of(system_colour::menu));
}

TEST(form, accelerator_is_the_letter_after_the_ampersand) {
    EXPECT_EQ(accelerator("&Oblicz"), 'O');
    EXPECT_EQ(accelerator("&kasuj"), 'K');
    EXPECT_EQ(accelerator("OK"), 0);
    EXPECT_EQ(accelerator("end&"), 0);
}

TEST(form, a_networks_shape_is_drawn_as_it_is_wired) {
    // Each part a box of four lines on its lead; in series side by side, in parallel one
    // over the other between two bars; all within the control.
    const auto lines_in_bounds = [](const std::vector<painted_rect>& rects) {
        for (const painted_rect& r : rects) {
            EXPECT_TRUE(r.ink);
            EXPECT_GE(r.left, -1);
            EXPECT_GE(r.top, -1);
            EXPECT_LE(r.left + r.width, 73);
            EXPECT_LE(r.top + r.height, 18);
        }
        return rects.size();
    };
    EXPECT_EQ(lines_in_bounds(network_drawing(72, 17, "p")), 6u);
    EXPECT_EQ(lines_in_bounds(network_drawing(72, 17, "S(p,p,p)")), 3 * 6u + 2);
    // Two leads and two bars; the part; the chain's two parts and its leads to the bars.
    EXPECT_EQ(lines_in_bounds(network_drawing(72, 17, "P(p,S(p,p))")), 4 + 6 + (2 * 6 + 2u));
    const auto stacked = network_drawing(72, 17, "P(p,p)");
    int above = 0, below = 0;
    for (const painted_rect& r : stacked) {
        (r.top + r.height / 2 < 17 / 2 ? above : below) += r.height == 1 && r.width > 5 ? 1 : 0;
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    // A capacitor's two plates and leads, an inductor's filled box and leads.
    EXPECT_EQ(lines_in_bounds(network_drawing(72, 17, "c")), 4u);
    EXPECT_EQ(lines_in_bounds(network_drawing(72, 17, "l")), 3u);
    // Three in parallel keep a part's shape: each box's two sides (short upright lines, the
    // bars being long) stand at most three times their height apart; stretched to the
    // width as before, they stood twelve times.
    std::map<int, std::vector<painted_rect>> sides; // by their top
    for (const painted_rect& r : network_drawing(72, 17, "P(p,p,p)")) {
        if (r.width == 1 && r.height > 1 && r.height < 5) {
            sides[r.top].push_back(r);
        }
    }
    ASSERT_EQ(sides.size(), 3u);
    for (const auto& [top, two] : sides) {
        ASSERT_EQ(two.size(), 2u) << top;
        EXPECT_LE(std::abs(two[1].left - two[0].left), 3 * two[0].height) << top;
    }
    for (const std::string_view bad : {"", "x", "S(", "S()", "P(p,p", "pp"}) {
        EXPECT_TRUE(network_drawing(72, 17, bad).empty()) << bad;
    }
}

TEST(form, twips_become_pixels_at_fifteen_to_one_rounded) {
    EXPECT_EQ(twips_to_pixels(0), 0);
    EXPECT_EQ(twips_to_pixels(7), 0);
    EXPECT_EQ(twips_to_pixels(8), 1);
    EXPECT_EQ(twips_to_pixels(5340), 356);
    EXPECT_EQ(twips_to_pixels(1575), 105);
    // The second argument is the dots per inch, with 1440 twips to the inch: 5340 × 192 / 1440 =
    // 712. Left out, it acts as 96, which gives the fifteen to one.
    EXPECT_EQ(twips_to_pixels(5340, 192), 712);
    EXPECT_EQ(twips_to_pixels(255, 144), 26); // 25.5 goes up
    // Rounds to nearest below zero as well: -8 / 15 is about -0.53, where adding a half and
    // truncating would give 0.
    EXPECT_EQ(twips_to_pixels(-8), -1);
}

TEST(form, the_panel_of_a_control_is_its_topmost_container) {
    // The lookups are dereferenced unchecked, so these names must exist in the main form's table.
    const form& f = main_form();
    EXPECT_EQ(panel_of(f, *find_control(f, "txt_uin")), "pic_dz");
    EXPECT_EQ(panel_of(f, *find_control(f, "cmb_pol")), "pic_po");
    EXPECT_EQ(panel_of(f, *find_control(f, "opt_dz")), "");
}

} // namespace
} // namespace kwarvex::ui
