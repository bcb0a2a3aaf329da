// The windows' behaviour without a toolkit: texts and choices in, steps out.
#include "core/combination.hpp"
#include "resources/resource_ids.hpp"
#include "ui/behaviour.hpp"
#include "ui/form.hpp"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace kwarvex::ui {
namespace {

using writes = std::vector<std::pair<std::string_view, std::string>>;

// The windows' texts and the lists' choices as a test sets them.
struct fake_reader final : reader {
    // Keyed by the control's table name and its index: -1 for a control that stands alone, as
    // {"txt_uin", -1}, and 0 upwards in an array, as {"cmd_wartosc", 0}.
    std::map<std::pair<std::string, int>, std::string> texts;
    // -1 is a list without a choice, so both lists start unchosen until a test sets them.
    list_index pol = -1, elem = -1;
    // Month, hour and minute have one digit here, so the expected "09:05:30" and "29-01-2001" also
    // show the padding with zeros.
    local_time time{2001, 1, 29, 9, 5, 30};
    // Held as a string because separator() hands out a view of it; a view taken earlier must not
    // be used once a test assigns a new one.
    std::string sep = ",";

    std::string text(control_id control) const override {
        // The id is turned back into name and index, so tests can write readable keys. The window
        // is not part of the key: two windows' controls with the same name and index would share
        // one text.
        const ui::control& c = control_at(control);
        const auto found = texts.find({std::string(c.name), c.index});
        // A control the test never set reads as an empty box, not as an error.
        return found == texts.end() ? std::string() : found->second;
    }
    list_index selected(control_id list) const override {
        // Any list other than cmb_pol is answered with elem, so a third list would need its own
        // case here.
        return list == ids::main::cmb_pol ? pol : elem;
    }
    // The text carries the id, so a test can tell which resource was asked for without loading
    // any: the about window's load is checked this way.
    std::string resource_string(int id) const override { return "string " + std::to_string(id); }
    local_time now() const override { return time; }
    std::string_view separator() const override { return sep; }
    // Only windows that are open or hidden need an entry; one that is missing counts as closed.
    std::map<window_id, window_state> windows;
    window_state window(window_id w) const override {
        const auto found = windows.find(w);
        return found == windows.end() ? window_state::closed : found->second;
    }
    bool searching(window_id) const override { return false; }
    std::string sets_folder() const override { return {}; }
};

// "" when no message is shown, else its text (always an error box here).
std::string shown(const effect& e) {
    // An effect without a message gives a null pointer here, which becomes the empty string the
    // case tables compare with.
    const message* m = e.shown();
    if (!m) {
        return {};
    }
    // Title and icon are checked on the way, so each test that calls this checks them too. A
    // mismatch fails the test but the text is still returned and compared.
    EXPECT_EQ(m->title, error_title);
    EXPECT_EQ(m->icon, message_icon::warning);
    return m->text;
}

// The changes of one property, as (control, text or value) pairs.
writes of(const effect& e, property what) {
    // Steps are kept in their order and repeated writes are kept too, so a comparison with the
    // result also fixes the order of the writes.
    writes out;
    for (const step& s : e.steps) {
        // A step holds one of several kinds; get_if gives null for anything but a change, and such
        // steps are passed over.
        if (const auto* c = std::get_if<change>(&s); c && c->what == what) {
            // Three properties carry text, the rest a number: a panel made visible comes out as
            // {"pic_dz", "1"}. Only the name is given, without the index, so members of a control
            // array look alike here; shown_on tells them apart.
            out.emplace_back(control_at(c->control).name, what == property::text ||
                                                                  what == property::tooltip ||
                                                                  what == property::accessible_name
                                                              ? c->text
                                                              : std::to_string(c->value));
        }
    }
    return out;
}

// What a control shows once the effect is applied: the last text (or value) written to
// it; none when the effect leaves it as it was.
std::optional<std::string> shown_on(const effect& e, control_id control,
                                    property what = property::text) {
    // Stays empty until a write is found, which keeps "not touched" (nullopt) apart from "written
    // as empty" ("").
    std::optional<std::string> out;
    for (const step& s : e.steps) {
        // The whole id is compared, window and slot included, so lbl_seria[0] and lbl_seria[2] are
        // different controls here.
        if (const auto* c = std::get_if<change>(&s);
            c && c->control == control && c->what == what) {
            // Each match overwrites the one before, so the last write wins. Only `visible` is read
            // as a number; for other numeric properties, such as picture or bold, use of().
            out = what == property::visible ? std::to_string(c->value) : c->text;
        }
    }
    return out;
}

// One calculation of the divider panel: what is typed, and the writes and message it must give.
// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct divider_case {
    std::string_view name;
    // In the order Uin, Uout, R1.
    std::array<std::string_view, 3> typed;
    std::string_view separator;
    // Every text write in order, the inputs written back first; a row without txt_R2 therefore
    // also says that the old result is left alone.
    writes expected;
    // Empty means that the calculation succeeds, and then the state must hold notes as well.
    std::string message;
};

// Needs no set-up of its own; it only ties the rows below to the test body.
class divider_effects : public testing::TestWithParam<divider_case> {};

TEST_P(divider_effects, inputs_first_then_result_or_message) {
    const divider_case& c = GetParam();
    // A fresh state has no notes, so any found afterwards come from this one calculation.
    main_state state;
    fake_reader r;
    r.sep = c.separator;
    r.texts = {{{"txt_uin", -1}, std::string(c.typed[0])},
               {{"txt_uout", -1}, std::string(c.typed[1])},
               {{"txt_R1", -1}, std::string(c.typed[2])}};
    const effect e = perform(act(main_do::compute_divider), state, r);
    EXPECT_EQ(e.texts(), c.expected);
    // Notes exist exactly when there is no message: a warning or a failure must not leave notes
    // behind in a fresh state.
    EXPECT_EQ(state.divider_notes.has_value(), c.message.empty());
    EXPECT_EQ(shown(e), c.message);
}

const std::string divider_warned(divider_warning);

// The first row gives R2 = 5 · 1000 / (12 − 5) = 714,2857…, and 750 Ω || 15 kΩ = 11250000 / 15750
// is the same value, hence 5 V again. Three empties become 0, so Uin − Uout is 0 and the warning
// comes instead of a result. In "overflow" R2 itself would be 300000000, which fits, but the
// product 10 · 300000000 = 3000000000 is over 2147483647 and is refused.
INSTANTIATE_TEST_SUITE_P(
    rows, divider_effects,
    testing::Values(
        divider_case{"result",
                     {"12", "5", "1000"},
                     ",",
                     {{"txt_uin", "12"},
                      {"txt_uout", "5"},
                      {"txt_R1", "1000"},
                      {"txt_R2", "714,285714285714"},
                      {"lbl_stddz", "E24: 750 Ω || 15 kΩ →\u00A05\u00A0V"}},
                     ""},
        divider_case{"english",
                     {"12", "5", "1000"},
                     ".",
                     {{"txt_uin", "12"},
                      {"txt_uout", "5"},
                      {"txt_R1", "1000"},
                      {"txt_R2", "714.285714285714"},
                      {"lbl_stddz", "E24: 750 Ω || 15 kΩ →\u00A05\u00A0V"}},
                     ""},
        divider_case{"empties_become_zero",
                     {"", "", ""},
                     ",",
                     {{"txt_uin", "0"}, {"txt_uout", "0"}, {"txt_R1", "0"}},
                     divider_warned},
        divider_case{"failure_keeps_r2",
                     {"abc", "", ""},
                     ",",
                     {{"txt_uin", "abc"}, {"txt_uout", "0"}, {"txt_R1", "0"}},
                     "Uin: to nie jest liczba. Wpisz cyfry, ewentualnie ze znakiem, częścią "
                     "ułamkową po separatorze (przecinek) i przedrostkiem, np. 12,5, 500m, "
                     "1,5 kV lub 1k5."},
        divider_case{"overflow",
                     {"20", "10", "300000000"},
                     ",",
                     {{"txt_uin", "20"}, {"txt_uout", "10"}, {"txt_R1", "300000000"}},
                     "Iloczyn Uout × R1 przekracza 2147483647. Wpisz mniejsze Uout lub R1."}),
    [](const auto& info) { return std::string(info.param.name); });

// One calculation of the combination panel, with the choice in each list; the name is part of the
// test's name, as in divider_case.
struct combination_case {
    std::string_view name;
    // Indices into the lists, -1 for no choice: pol 0 is series and 1 parallel; elem 0 is coils, 1
    // capacitors and 2 resistors.
    list_index pol, elem;
    std::array<std::string_view, 2> typed;
    writes expected;
    std::string message;
};

// Ties the rows below to the test body, with no set-up of its own.
class combination_effects : public testing::TestWithParam<combination_case> {};

TEST_P(combination_effects, use_the_sampled_selection_and_its_names) {
    const combination_case& c = GetParam();
    main_state state;
    fake_reader r;
    r.pol = c.pol;
    r.elem = c.elem;
    // The tick copies the lists' choice into the state. It has to come before the calculation,
    // which takes the connection, the element and their names from there.
    perform(act(main_do::tick), state, r);
    // Assigned as a whole, so the two boxes below are the only ones with text.
    r.texts = {{{"txt_p1", -1}, std::string(c.typed[0])},
               {{"txt_p2", -1}, std::string(c.typed[1])}};
    const effect e = perform(act(main_do::compute_combination), state, r);
    EXPECT_EQ(e.texts(), c.expected);
    EXPECT_EQ(shown(e), c.message);
}

// Two resistors in parallel: 10 · 15 / (10 + 15) = 6, met exactly by 3 Ω + 3 Ω. The rows without a
// choice fix the order of the checks: a bad number or an empty box is reported first, and only
// with good inputs does the missing choice end the action silently. With a row shown, the failing
// element is named as its label is (C2). In the last row each input fits, but the sum 4000000000
// is over 2147483647.
INSTANTIATE_TEST_SUITE_P(
    rows, combination_effects,
    testing::Values(
        combination_case{"parallel_resistors",
                         1,
                         2,
                         {"10", "15"},
                         {{"txt_p1", "10"},
                          {"txt_p2", "15"},
                          {"txt_p3", "6"},
                          {"lbl_stdp", "E24: 3 Ω ─ 3 Ω (0 %)"}},
                         ""},
        combination_case{
            "no_choice_does_nothing", -1, 2, {"2", "3"}, {{"txt_p1", "2"}, {"txt_p2", "3"}}, ""},
        combination_case{"warning_before_the_choice",
                         -1,
                         -1,
                         {"", "3"},
                         {{"txt_p1", "0"}, {"txt_p2", "3"}},
                         std::string(combination_warning)},
        combination_case{"failure_named_as_shown",
                         0,
                         1,
                         {"1", "x"},
                         {{"txt_p1", "1"}, {"txt_p2", "x"}},
                         "Drugi element (C2): to nie jest liczba. Wpisz cyfry, ewentualnie ze "
                         "znakiem, częścią ułamkową po separatorze (przecinek) i przedrostkiem, "
                         "np. 4,7, 2200n, 4,7 μF lub 4u7."},
        combination_case{"failure_before_any_row",
                         -1,
                         -1,
                         {"x", "1"},
                         {{"txt_p1", "x"}, {"txt_p2", "1"}},
                         "Pierwszy element: to nie jest liczba. Wpisz cyfry, ewentualnie ze "
                         "znakiem, częścią ułamkową po separatorze (przecinek) i przedrostkiem, "
                         "np. 12,5, 4,7k lub 4k7."},
        combination_case{"result_too_large",
                         0,
                         2,
                         {"2000000000", "2000000000"},
                         {{"txt_p1", "2000000000"}, {"txt_p2", "2000000000"}},
                         "Wynik (Rx) przekracza 2147483647. Wpisz mniejsze wartości elementów."}),
    [](const auto& info) { return std::string(info.param.name); });

// A main state with a result in each panel: 12 V, 5 V, 1000 Ω; 10 || 15 Ω.
main_state with_results(fake_reader& r) {
    main_state state;
    // Called with the texts directly, so the reader's boxes stay empty; a test that needs a box's
    // text must set it in r.texts itself.
    divider_effect(state, "12", "5", "1000", ",");
    r.pol = 1;
    r.elem = 2;
    // combination_effect gets no reader, so the choice of parallel resistors must already be in
    // the state; without this tick there would be no result of 6 Ω.
    perform(act(main_do::tick), state, r);
    combination_effect(state, "10", "15", ",");
    return state;
}

TEST(clearing, empties_each_panels_boxes_result_and_notes_included) {
    fake_reader r;
    // Both panels have a result, which lets the test see that clearing one leaves the other alone.
    main_state state = with_results(r);
    // Boxes and result labels are written as empty texts, and the whole list is compared, so a
    // write to the other panel would fail here.
    EXPECT_EQ(
        perform(act(main_do::clear_divider), state, r).texts(),
        (writes{
            {"txt_uin", ""}, {"txt_uout", ""}, {"txt_R1", ""}, {"txt_R2", ""}, {"lbl_stddz", ""}}));
    // The notes must go with the result: menus, copies and the table are offered from them, and
    // would otherwise still work on a cleared panel.
    EXPECT_FALSE(notes_for(state, ids::main::txt_R2));
    EXPECT_TRUE(notes_for(state, ids::main::txt_p3)); // the other panel keeps its own
    const effect e = perform(act(main_do::clear_combination), state, r);
    EXPECT_EQ(e.texts(),
              (writes{{"txt_p1", ""}, {"txt_p2", ""}, {"txt_p3", ""}, {"lbl_stdp", ""}}));
    EXPECT_FALSE(notes_for(state, ids::main::txt_p3));
    // Clearing asks nothing and reports nothing.
    EXPECT_FALSE(e.shown());
}

TEST(notes, a_warning_keeps_the_last_result_notes_and_a_new_result_replaces_them) {
    main_state state;
    divider_effect(state, "12", "5", "1000", ",");
    // Uin equals Uout, so the divisor Uin − Uout is 0: a warning and no new result.
    const effect warned = divider_effect(state, "5", "5", "1", ",");
    // The inputs only: the result and its note stay as they were.
    EXPECT_EQ(shown_on(warned, ids::main::txt_uin), "5");
    // nullopt, not "": the result box must not be written at all, or the user would lose the value
    // still described by the notes.
    EXPECT_EQ(shown_on(warned, ids::main::txt_R2), std::nullopt);
    EXPECT_EQ(shown_on(warned, ids::main::lbl_stddz), std::nullopt);
    ASSERT_TRUE(state.divider_notes);
    // Still the first calculation's value, 5 · 1000 / 7.
    EXPECT_EQ(state.divider_notes->with_unit, "714,285714285714 Ω");
    // 5 · 100 / (10 − 5) = 100, and its notes take the place of the old ones.
    divider_effect(state, "10", "5", "100", ",");
    EXPECT_EQ(state.divider_notes->with_unit, "100 Ω");
}

TEST(table, opens_once_with_the_panels_notes_and_shows_only_the_rows_it_has) {
    fake_reader r;
    main_state state;
    const effect none = perform(act(main_do::divider_table), state, r);
    // Without a message an empty one is compared, so the check fails instead of following a null
    // pointer.
    EXPECT_EQ(none.shown() ? *none.shown() : message{}, nothing_to_compare());
    EXPECT_FALSE(none.first<open_window>());

    // Uin 10 V, Uout 5 V and R1 100 Ω give R2 = 100 Ω; the figures below follow from these.
    divider_effect(state, "10", "5", "100", ",");
    const effect e = perform(act(main_do::divider_table), state, r);
    // Fatal, since the next check follows the pointer.
    ASSERT_TRUE(e.first<open_window>());
    // Made (if it must be) hidden, filled, sized to its rows, then shown.
    EXPECT_EQ(*e.first<open_window>(), (open_window{window_id::table, false, false}));
    // Two rows for this result: the window must be sized to them and not to the form's full
    // height.
    const table_size two_rows = table_size_for(2, true);
    ASSERT_TRUE(e.first<size_window>());
    EXPECT_EQ(*e.first<size_window>(),
              (size_window{window_id::table, two_rows.width, two_rows.height}));
    // The showing must be the very last step, so that the user never sees the window half filled
    // or at its old size.
    EXPECT_EQ(std::get<open_window>(e.steps.back()), (open_window{window_id::table, false, true}));
    EXPECT_LT(two_rows.height, table_form().client_height);
    // With all its rows the table has just the height the form was drawn with; fewer rows only
    // take away from it.
    EXPECT_EQ(table_size_for(table_row_count, true).height, table_form().client_height);
    // With false as second argument the window is narrower than the form.
    EXPECT_LT(table_size_for(8, false).width, table_form().client_width);

    namespace t = ids::table;
    // The current is 10 V / 200 Ω = 50 mA and each resistor takes 0,05² · 100 = 250 mW. At ±5 %
    // the ends are 10 · 95 / 200 = 4,75 V and 10 · 105 / 200 = 5,25 V. Unused rows must be written
    // as empty, not skipped, as they may hold an earlier result's texts.
    const std::pair<control_id, std::string> seen[] = {
        {t::lbl_wynik, "R2 = 100 Ω"},
        {t::lbl_seria[0], "E24 dokładnie"},
        {t::cmd_wartosc[0], "100 Ω"},
        {t::lbl_opis[0], "Uout 5 V (0 %)"},
        {t::lbl_tolerancja[0], "4,75–5,25 V przy ±5 %"},
        {t::lbl_obciazenie[0], "I 50 mA, P1 250 mW, P2 250 mW"}, // at the rating, not over it
        {t::lbl_seria[2], ""},                                   // two rows only
        {t::cmd_wartosc[2], ""},
        {t::lbl_uwaga, std::string(divider_footnote)},
        {t::lbl_skopiowano, ""},
    };
    for (const auto& [control, text] : seen) {
        // The slot is printed too, because members of an array share one name.
        EXPECT_EQ(shown_on(e, control), text) << control_at(control).name << control.slot;
    }
    // Rows past the second are hidden as well as emptied.
    for (std::size_t row = 0; row < table_row_count; ++row) {
        EXPECT_EQ(shown_on(e, t::cmd_wartosc[row], property::visible), row < 2 ? "1" : "0");
        EXPECT_EQ(shown_on(e, t::lbl_tolerancja[row], property::visible), row < 2 ? "1" : "0");
    }

    // The fake reader does not apply effects, so the caption the table has just been given must be
    // put here by hand before it can be copied.
    r.texts[{"cmd_wartosc", 0}] = "100 Ω";
    // The source says which button was pressed; one action serves all the value buttons.
    const effect copy = perform(act(table_do::copy_value), state, r,
                                {window_id::table, ids::table::cmd_wartosc[0]});
    EXPECT_EQ(copy.first<copy_text>()->text, "100 Ω");
    EXPECT_EQ(copy.texts(window_id::table), (writes{{"lbl_skopiowano", "Skopiowano: 100 Ω"}}));
}

TEST(results, offer_their_copies_and_table_once_there_is_a_result) {
    fake_reader r;
    main_state state;
    // Opens the menu as if on the given box. It captures by reference, so later changes to the
    // state and the reader show in the next call.
    const auto menu = [&](control_id box) {
        return perform(act(main_do::result_menu), state, r, {window_id::main, box})
            .first<pop_up_menu>()
            ->entries;
    };
    // No result yet: an entry may be enabled only if it does nothing, which is the separator.
    for (const menu_entry& e : menu(ids::main::txt_R2)) {
        EXPECT_EQ(e.enabled, e.does == action::none) << e.caption; // all but the separator off
    }
    state = with_results(r);
    // with_results leaves the boxes empty in the reader, and copying needs the text the box shows.
    r.texts[{"txt_R2", -1}] = "714,285714285714";
    const std::vector<menu_entry> entries = menu(ids::main::txt_R2);
    // Fatal, since the entries are then taken by index.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], (menu_entry{copy_item, "Ctrl+C", act(main_do::copy_result), true}));
    EXPECT_EQ(entries[1], (menu_entry{copy_with_unit_item, "Ctrl+Shift+C",
                                      act(main_do::copy_result_with_unit), true}));
    EXPECT_EQ(entries[3].does, act(main_do::result_table));
    // The state does hold 6 Ω for this box, so notes alone are not enough to enable the copy: the
    // box must show a text.
    EXPECT_FALSE(menu(ids::main::txt_p3)[0].enabled); // its box shows nothing here

    const source r2{window_id::main, ids::main::txt_R2};
    EXPECT_EQ(perform(act(main_do::copy_result), state, r, r2).first<copy_text>()->text,
              "714,285714285714");
    // The plain copy gives what the box shows; this one adds the unit.
    EXPECT_EQ(perform(act(main_do::copy_result_with_unit), state, r, r2).first<copy_text>()->text,
              "714,285714285714 Ω");
    // The same action opens the table of the panel its source box belongs to; the first text
    // written there is the heading, here 10 · 15 / 25 = 6.
    EXPECT_EQ(perform(act(main_do::result_table), state, r, {window_id::main, ids::main::txt_p3})
                  .texts(window_id::table)[0]
                  .second,
              "Rx = 6 Ω");
}

// One press of the copy key in a result box. With Shift the value is copied with its unit,
// whatever is selected.
struct copy_case {
    bool shift;
    bool selected;                     // part of the box's text
    std::optional<std::string> copied; // none: the box copies its selection itself
};

TEST(results, copy_keys_copy_the_value_unless_part_of_it_is_selected) {
    fake_reader r;
    main_state state = with_results(r);
    r.texts[{"txt_R2", -1}] = "714,285714285714";
    // All four pairs of Shift and selection.
    for (const copy_case& c : {
             copy_case{false, false, "714,285714285714"},
             copy_case{false, true, std::nullopt},
             copy_case{true, false, "714,285714285714 Ω"},
             copy_case{true, true, "714,285714285714 Ω"},
         }) {
        // Stays empty when copy_key gives no action, which is how the box is left to copy its own
        // selection.
        std::optional<std::string> copied;
        if (const std::optional<action> a = copy_key(c.shift, c.selected)) {
            copied = perform(*a, state, r, {window_id::main, ids::main::txt_R2})
                         .first<copy_text>()
                         ->text;
        }
        EXPECT_EQ(copied, c.copied) << c.shift << c.selected;
    }
}

TEST(panels, follow_the_checked_option) {
    fake_reader r;
    main_state state;
    // Both panels are written each time, one shown and the other hidden, so the outcome does not
    // depend on which was shown before.
    EXPECT_EQ(of(perform(act(main_do::show_divider), state, r), property::visible),
              (writes{{"pic_dz", "1"}, {"pic_po", "0"}}));
    EXPECT_EQ(of(perform(act(main_do::show_combination), state, r), property::visible),
              (writes{{"pic_dz", "0"}, {"pic_po", "1"}}));
}

TEST(start, shows_the_divider_with_empty_lists_and_the_about_window_made_hidden) {
    fake_reader r;
    main_state state;
    const effect e = perform(act(main_do::start), state, r);
    // A picture is given as its resource number; the front-end does the loading.
    EXPECT_EQ(of(e, property::picture), (writes{{"img_dz", std::to_string(res::bitmap_divider)}}));
    // The option is checked with its panel, as data.
    EXPECT_EQ(of(e, property::checked), (writes{{"opt_dz", "0"}}));
    EXPECT_EQ(of(e, property::visible), (writes{{"pic_dz", "1"}, {"pic_po", "0"}}));
    // Lists are filled by their own kind of step, which of() passes over, so they are gathered by
    // hand.
    std::vector<list_items> lists;
    for (const step& s : e.steps) {
        if (const auto* l = std::get_if<list_items>(&s)) {
            lists.push_back(*l);
        }
    }
    // The order of the items is a rule, not a matter of looks: the choices are read back as
    // indices, so 1 must stay parallel and 2 must stay resistors.
    EXPECT_EQ(lists, (std::vector<list_items>{
                         {ids::main::cmb_pol, {"szeregowe", "równoległe"}},
                         {ids::main::cmb_elem, {"cewki", "kondensatory", "rezystory"}}}));
    EXPECT_EQ(of(e, property::focus), (writes{{"txt_uin", "0"}}));
    // The last false means made but not shown; the user opens it later from the menu.
    EXPECT_EQ(*e.first<open_window>(), (open_window{window_id::about, false, false}));
}

TEST(lists, name_a_combination_only_with_a_choice_in_each) {
    std::size_t found = 0;
    // Both loops go one step past each end of their list, -1 to 2 and -1 to 3, to try the indices
    // that name nothing.
    for (list_index pol = -1; pol <= 2; ++pol) {
        for (list_index elem = -1; elem <= 3; ++elem) {
            const auto c = combination_at(pol, elem);
            if (pol < 0 || pol > 1 || elem < 0 || elem > 2) {
                EXPECT_FALSE(c) << pol << "," << elem;
                continue;
            }
            // Fatal, since the next lines look inside it.
            ASSERT_TRUE(c);
            EXPECT_EQ(c->connection, connection_items[static_cast<std::size_t>(pol)].kind);
            EXPECT_EQ(c->element, element_items[static_cast<std::size_t>(elem)].kind);
            ++found;
        }
    }
    // 2 connections times 3 elements: every combination is reached by some pair of choices.
    EXPECT_EQ(found, all_combinations.size());
}

TEST(ticks, sample_the_lists_and_show_a_row_only_when_it_changes) {
    main_state state;
    fake_reader r;
    r.pol = -1;
    r.elem = 2;
    // The first tick, with only the element chosen.
    effect e = perform(act(main_do::tick), state, r);
    EXPECT_EQ(e.texts(), (writes{{"godzina", "09:05:30"}}));
    EXPECT_EQ(of(e, property::tooltip), (writes{{"godzina", "Dzisiaj jest 29-01-2001"}}));
    // The choice is sampled even when it is incomplete.
    EXPECT_EQ(state.sel_pol, -1);
    EXPECT_EQ(state.sel_elem, 2);
    EXPECT_TRUE(of(e, property::picture).empty()); // one list without a choice: nothing yet

    // Now both lists have a choice, so this tick shows the row for parallel resistors.
    r.pol = 1;
    e = perform(act(main_do::tick), state, r);
    EXPECT_EQ(of(e, property::picture),
              (writes{{"pic_polaczenia", std::to_string(res::bitmap_parallel_resistors)}}));
    // The clock comes first, then the labels of the three boxes. For resistors the unit stands in
    // lbl_f and lbl_j is emptied; capacitors, at the end of this test, use both, "μ" and "F".
    EXPECT_EQ(e.texts(), (writes{{"godzina", "09:05:30"},
                                 {"lbl_p1", "R1"},
                                 {"lbl_f1", "Ω"},
                                 {"lbl_j1", ""},
                                 {"lbl_p2", "R2"},
                                 {"lbl_f2", "Ω"},
                                 {"lbl_j2", ""},
                                 {"lbl_p3", "Rx"},
                                 {"lbl_f3", "Ω"},
                                 {"lbl_j3", ""}}));
    // The boxes are named as their labels now read, the schematic by what it shows.
    EXPECT_EQ(of(e, property::accessible_name),
              (writes{{"txt_p1", "R1"},
                      {"txt_p2", "R2"},
                      {"txt_p3", "Rx"},
                      {"pic_polaczenia", "Schemat: rezystory połączone równolegle"}}));

    // The same choice again, then one that names no row: the panel keeps what it shows, and
    // the clock goes on.
    EXPECT_EQ(shown_on(perform(act(main_do::tick), state, r), ids::main::lbl_p1), std::nullopt);
    // The clock is written on a tick that changes nothing else.
    EXPECT_EQ(shown_on(perform(act(main_do::tick), state, r), ids::main::godzina), "09:05:30");
    // One past the last connection, so it names no row.
    r.pol = 2;
    r.elem = 0;
    EXPECT_EQ(shown_on(perform(act(main_do::tick), state, r), ids::main::lbl_p1), std::nullopt);
    // The state still points to the row for parallel resistors, so the panel and later
    // calculations agree on the names shown.
    EXPECT_EQ(state.shown, presentation_for(combination_at(1, 2)));
    r.pol = 0;
    r.elem = 1;
    e = perform(act(main_do::tick), state, r);
    EXPECT_EQ(of(e, property::picture),
              (writes{{"pic_polaczenia", std::to_string(res::bitmap_series_capacitors)}}));
    // Index 0 is the clock and 1 is lbl_p1, so the unit's two labels follow at 2 and 3.
    EXPECT_EQ(e.texts()[2], (std::pair<std::string_view, std::string>{"lbl_f1", "μ"}));
    EXPECT_EQ(e.texts()[3], (std::pair<std::string_view, std::string>{"lbl_j1", "F"}));
}

TEST(presentation, one_row_per_combination_each_with_its_own_bitmap) {
    // A set drops duplicates, so a bitmap shared by two rows would make it smaller than the number
    // of combinations.
    std::set<int> bitmaps;
    for (const combination c : all_combinations) {
        const presentation_row* row = presentation_for(c);
        // Fatal, since the row is then read.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->which, c);
        bitmaps.insert(row->bitmap);
    }
    EXPECT_EQ(bitmaps.size(), all_combinations.size());
    // No combination gives a null pointer, which callers must check for.
    EXPECT_EQ(presentation_for(std::nullopt), nullptr);
    EXPECT_EQ(presentation_for(combination_at(0, 0))->unit, "mH");
}

TEST(about_window, lives_as_the_menu_and_its_buttons_say) {
    fake_reader r;
    main_state state;
    // Returns a copy, because the effect it is taken from is gone at the end of the line.
    const auto about = [&] { return *perform(act(about_do::open), state, r).first<open_window>(); };
    // Closed or hidden: put beside the main window and shown; shown: only raised, where
    // the user left it.
    EXPECT_EQ(about(), (open_window{window_id::about, true}));
    // Hidden is treated as closed: the window is placed afresh.
    r.windows[window_id::about] = window_state::hidden;
    EXPECT_EQ(about(), (open_window{window_id::about, true}));
    // The false is what keeps a window the user has moved where it is.
    r.windows[window_id::about] = window_state::shown;
    EXPECT_EQ(about(), (open_window{window_id::about, false}));
}

TEST(about_window, is_loaded_blinks_and_closes_with_the_main_window) {
    fake_reader r;
    main_state state;
    perform(act(main_do::start), state, r);
    // The empty control in the source means that the window itself, not one of its controls,
    // started the action.
    const effect load = perform(act(about_do::load), state, r, {window_id::about, {}});
    EXPECT_EQ(load.texts(window_id::about)[0],
              (std::pair<std::string_view, std::string>{
                  "lbl_program", "string " + std::to_string(res::string_program)}));
    // Each call is one blink and changes the state, so the order of the calls below matters.
    const auto bold = [&] {
        return perform(act(about_do::blink), state, r, {window_id::about, {}}).steps;
    };
    EXPECT_EQ(bold(), (std::vector<step>{change{ids::about::lbl_program, property::bold, {}, 1}}));
    // The second blink takes the bold away again.
    EXPECT_EQ(std::get<change>(bold()[0]).value, 0);

    // Closed, it starts plain again when it is next loaded.
    EXPECT_EQ(perform(action::close, state, r, {window_id::about, {}}).steps,
              (std::vector<step>{close_window{window_id::about}}));
    EXPECT_EQ(std::get<change>(bold()[0]).value, 1);

    // The end closes the owned windows that exist, shown or hidden, then the main one.
    r.windows = {{window_id::about, window_state::hidden}};
    // A window missing from the map gets no step, so the table is not mentioned; the main window
    // comes last because it owns the others.
    EXPECT_EQ(perform(act(main_do::end), state, r).steps,
              (std::vector<step>{close_window{window_id::about}, close_window{window_id::main}}));
    r.windows = {{window_id::table, window_state::shown}};
    // Closing without a source means the main window, and does the same as its end action.
    EXPECT_EQ(perform(action::close, state, r).steps,
              (std::vector<step>{close_window{window_id::table}, close_window{window_id::main}}));
}

TEST(about_window, asks_for_the_mail_program_and_system_information) {
    fake_reader r;
    main_state state;
    // The action only asks: the step is a request the front-end carries out, so no program is
    // started by this test.
    EXPECT_EQ(perform(act(about_do::write_mail), state, r).steps,
              (std::vector<step>{request::open_mail}));
    EXPECT_EQ(perform(act(about_do::system_info), state, r).steps,
              (std::vector<step>{request::start_system_info}));
}

// Every control an action writes to is in its window's table, so no front-end meets a
// name it cannot find.
TEST(effects, name_only_controls_of_their_windows) {
    fake_reader r;
    // Valid numbers for both panels, so the calculations get as far as writing their results and
    // more controls are checked.
    r.texts = {{{"txt_uin", -1}, "12"},
               {{"txt_uout", -1}, "5"},
               {{"txt_R1", -1}, "1000"},
               {{"txt_p1", -1}, "10"},
               {{"txt_p2", -1}, "15"}};
    r.pol = 1;
    r.elem = 2;
    main_state state;
    // Counts the changes seen, so that the test cannot pass by checking nothing.
    std::size_t checked = 0;
    const auto check = [&](const effect& e) {
        for (const step& s : e.steps) {
            if (const auto* c = std::get_if<change>(&s)) {
                // The slot is the control's place in its window's table, so it must be below the
                // table's size.
                EXPECT_LT(c->control.slot, form_of(c->control.window).controls.size());
                ++checked;
            } else if (const auto* l = std::get_if<list_items>(&s)) {
                EXPECT_LT(l->control.slot, form_of(l->control.window).controls.size());
            } else if (const auto* m = std::get_if<pop_up_menu>(&s)) {
                EXPECT_LT(m->control.slot, form_of(m->control.window).controls.size());
            }
        }
    };
    check(perform(act(main_do::start), state, r));
    check(perform(act(about_do::load), state, r, {window_id::about, {}}));
    // Each control's action is run with that control as its source, on one state carried through
    // them all, so results of earlier actions are there for later ones.
    for (const form* f : every_form()) {
        for (const control& c : f->controls) {
            // Left out are controls that do nothing and those that close a window or end the
            // program.
            if (c.does != action::none && c.does != action::close && c.does != act(main_do::end)) {
                check(perform(c.does, state, r, {f->id, id_of(*f, c)}));
            }
        }
        check(perform(f->ticks.does, state, r, {f->id, {}}));
    }
    // Clearing drops the divider's notes, so a check that needs its result belongs before this
    // line.
    check(perform(act(main_do::clear_divider), state, r));
    EXPECT_GT(checked, 40u);
}

// A result's text, the room for it and what must be shown in that room.
struct cut_case {
    std::string_view text;
    // In the units of the measuring function, here characters.
    int width;
    std::string shown;
};

class cuts : public testing::TestWithParam<cut_case> {};

// Every character one unit wide, the ellipsis too.
int units(std::string_view s) {
    // Counts characters in UTF-8: bytes of the form 10xxxxxx continue a character and are not
    // counted, so the three bytes of "…" make 1.
    int n = 0;
    for (const char c : s) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

TEST_P(cuts, keep_the_head_and_any_exponent) {
    const cut_case& c = GetParam();
    // The measure is passed in, so the cutting is tested without a font.
    EXPECT_EQ(cut_to_fit(c.text, c.width, units), c.shown);
}

// The first text has exactly 16 characters and stays whole. 14285714,2857143 in 9 cannot keep its
// whole part with comma and ellipsis (10), so it becomes "1,42…E+07", its digits cut and not
// rounded. 10000000 loses nothing as "1E+07" and gets no ellipsis. "…E+03" is 5 wide in a room of
// 4: the exponent is kept even when it does not fit.
INSTANTIATE_TEST_SUITE_P(rows, cuts,
                         testing::Values(cut_case{"714,285714285714", 16, "714,285714285714"},
                                         cut_case{"3333,33333333333", 7, "3333,3…"},
                                         cut_case{"3333,33333333333", 6, "3333,…"},
                                         // The whole part would not fit: its size in the
                                         // exponent form, never "3333…".
                                         cut_case{"3333,33333333333", 4, "…E+03"},
                                         cut_case{"3333,33333333333", 9, "3333,333…"},
                                         cut_case{"14285714,2857143", 9, "1,42…E+07"},
                                         cut_case{"10000000", 7, "1E+07"},
                                         cut_case{"-21474836", 8, "-2,…E+07"},
                                         cut_case{"3,0519440883843E-05", 9, "3,05…E-05"},
                                         cut_case{"3,0519440883843E-05", 5, "…E-05"},
                                         cut_case{"", 0, ""}));

TEST(result_tooltips, add_the_whole_value_only_when_cut) {
    // The value is passed but left out, as the box already shows all of it.
    EXPECT_EQ(result_tooltip("Wartość R2", "100", false), "Wartość R2");
    EXPECT_EQ(result_tooltip("Wartość R2", "14285714,2857143", true),
              "Wartość R2: 14285714,2857143");
    // Without a text of its own the tooltip is the bare value, with no colon before it.
    EXPECT_EQ(result_tooltip("", "10000000", true), "10000000");
}

} // namespace
} // namespace kwarvex::ui
