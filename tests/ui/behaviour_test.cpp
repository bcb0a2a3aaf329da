// The windows' behaviour without a toolkit: texts and choices in, writes and messages out.
#include "core/combination.hpp"
#include "core/divider.hpp"
#include "resources/resource_ids.hpp"
#include "ui/behaviour.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace kwarvex::ui {

std::ostream& operator<<(std::ostream& os, const text_write& w) {
    return os << w.control << "=[" << w.text << "]";
}

namespace {

using writes = std::vector<text_write>;

// "" when no message is shown, else its text (always an error box here).
std::string shown(const effect& e) {
    if (!e.shown) {
        return {};
    }
    EXPECT_EQ(e.shown->title, error_title);
    EXPECT_EQ(e.shown->icon, message_icon::warning);
    return e.shown->text;
}

struct divider_case {
    std::string_view name;
    std::array<std::string_view, 3> typed;
    std::string_view separator;
    writes expected;
    std::string message;
};

class divider_effects : public testing::TestWithParam<divider_case> {};

TEST_P(divider_effects, inputs_first_then_result_or_message) {
    const divider_case& c = GetParam();
    main_state state;
    const effect e = divider_effect(state, c.typed[0], c.typed[1], c.typed[2], c.separator);
    EXPECT_EQ(e.writes, c.expected);
    EXPECT_EQ(state.divider_notes.has_value(), c.message.empty());
    EXPECT_EQ(shown(e), c.message);
}

const std::string divider_warned(divider_warning);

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
                      {"lbl_stddz", "E24: 680 Ω → 4,857 V"}},
                     ""},
        divider_case{"english",
                     {"12", "5", "1000"},
                     ".",
                     {{"txt_uin", "12"},
                      {"txt_uout", "5"},
                      {"txt_R1", "1000"},
                      {"txt_R2", "714.285714285714"},
                      {"lbl_stddz", "E24: 680 Ω → 4.857 V"}},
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
                     "Uin: to nie jest liczba. Wpisz cyfry, ewentualnie ze znakiem i częścią "
                     "ułamkową po separatorze (przecinek), np. 12,5."},
        divider_case{"overflow",
                     {"20", "10", "300000000"},
                     ",",
                     {{"txt_uin", "20"}, {"txt_uout", "10"}, {"txt_R1", "300000000"}},
                     "Iloczyn Uout × R1 przekracza 2147483647. Wpisz mniejsze Uout lub R1."}),
    [](const auto& info) { return std::string(info.param.name); });

struct combination_case {
    std::string_view name;
    list_index pol, elem;
    std::array<std::string_view, 2> typed;
    writes expected;
    std::string message;
};

class combination_effects : public testing::TestWithParam<combination_case> {};

TEST_P(combination_effects, use_the_sampled_selection_and_its_names) {
    const combination_case& c = GetParam();
    main_state state;
    tick(state, {}, c.pol, c.elem);
    const effect e = combination_effect(state, c.typed[0], c.typed[1], ",");
    EXPECT_EQ(e.writes, c.expected);
    EXPECT_EQ(shown(e), c.message);
}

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
                          {"lbl_stdp", "E24: 6,2 Ω (+3,3 %)"}},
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
                         "znakiem i częścią ułamkową po separatorze (przecinek), np. 12,5."},
        combination_case{"failure_before_any_row",
                         -1,
                         -1,
                         {"x", "1"},
                         {{"txt_p1", "x"}, {"txt_p2", "1"}},
                         "Pierwszy element: to nie jest liczba. Wpisz cyfry, ewentualnie ze "
                         "znakiem i częścią ułamkową po separatorze (przecinek), np. 12,5."},
        combination_case{"result_too_large",
                         0,
                         2,
                         {"2000000000", "2000000000"},
                         {{"txt_p1", "2000000000"}, {"txt_p2", "2000000000"}},
                         "Wynik (Rx) przekracza 2147483647. Wpisz mniejsze wartości elementów."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(clearing, empties_each_panels_boxes_result_and_notes_included) {
    main_state state;
    divider_effect(state, "12", "5", "1000", ",");
    tick(state, {}, 1, 2);
    combination_effect(state, "10", "15", ",");
    ASSERT_TRUE(notes_for(state, "txt_R2"));
    ASSERT_TRUE(notes_for(state, "cmd_tabp"));
    EXPECT_EQ(
        clear_divider(state).writes,
        (writes{
            {"txt_uin", ""}, {"txt_uout", ""}, {"txt_R1", ""}, {"txt_R2", ""}, {"lbl_stddz", ""}}));
    EXPECT_FALSE(notes_for(state, "cmd_tabdz"));
    EXPECT_TRUE(notes_for(state, "txt_p3")); // the other panel keeps its own
    EXPECT_EQ(clear_combination(state).writes,
              (writes{{"txt_p1", ""}, {"txt_p2", ""}, {"txt_p3", ""}, {"lbl_stdp", ""}}));
    EXPECT_FALSE(notes_for(state, "txt_p3"));
    EXPECT_FALSE(clear_divider(state).shown);
}

TEST(notes, a_warning_keeps_the_last_result_notes_and_a_new_result_replaces_them) {
    main_state state;
    divider_effect(state, "12", "5", "1000", ",");
    const effect warned = divider_effect(state, "5", "5", "1", ",");
    EXPECT_EQ(warned.writes.size(), 3u); // the inputs only: result and notes untouched
    ASSERT_TRUE(state.divider_notes);
    EXPECT_EQ(state.divider_notes->with_unit, "714,285714285714 Ω");
    divider_effect(state, "10", "5", "100", ",");
    EXPECT_EQ(state.divider_notes->with_unit, "100 Ω");
}

TEST(notes, fill_the_table_window_row_by_row) {
    main_state state;
    divider_effect(state, "10", "5", "100", ",");
    const auto texts = table_texts(*state.divider_notes);
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[0], (indexed_write{"lbl_wynik", -1, "R2 = 100 Ω"}));
    EXPECT_EQ(texts[1], (indexed_write{"lbl_seria", 0, "E24 dokładnie"}));
    EXPECT_EQ(texts[2], (indexed_write{"cmd_wartosc", 0, "100 Ω"}));
    EXPECT_EQ(texts[3], (indexed_write{"lbl_opis", 0, "Uout 5 V (0 %)"}));
    EXPECT_EQ(texts[7], (indexed_write{"lbl_seria", 2, ""})); // two rows only
    EXPECT_EQ(texts[13], (indexed_write{"lbl_skopiowano", -1, ""}));
    EXPECT_EQ(copied("100 Ω"), "Skopiowano: 100 Ω");
}

TEST(panels, follow_the_checked_option) {
    EXPECT_TRUE(panels_for(true).divider);
    EXPECT_FALSE(panels_for(true).combination);
    EXPECT_TRUE(panels_for(false).combination);
    EXPECT_FALSE(panels_for(false).divider);
}

TEST(ticks, sample_the_lists_and_show_a_row_only_when_it_changes) {
    main_state state;
    const local_time t{2001, 1, 29, 9, 5, 30};
    tick_view v = tick(state, t, -1, 2);
    EXPECT_EQ(v.clock, "09:05:30");
    EXPECT_EQ(v.clock_tooltip, "Dzisiaj jest 29-01-2001");
    EXPECT_EQ(state.sel_pol, -1);
    EXPECT_EQ(state.sel_elem, 2);
    EXPECT_FALSE(v.panel); // one list without a choice: nothing to show yet

    v = tick(state, t, 1, 2);
    ASSERT_TRUE(v.panel);
    EXPECT_EQ(v.panel->bitmap, res::bitmap_parallel_resistors);
    EXPECT_EQ(v.panel->captions, (writes{{"lbl_p1", "R1"},
                                         {"lbl_f1", "Ω"},
                                         {"lbl_j1", ""},
                                         {"lbl_p2", "R2"},
                                         {"lbl_f2", "Ω"},
                                         {"lbl_j2", ""},
                                         {"lbl_p3", "Rx"},
                                         {"lbl_f3", "Ω"},
                                         {"lbl_j3", ""}}));
    EXPECT_EQ(v.panel->accessible_names,
              (writes{{"txt_p1", "R1"}, {"txt_p2", "R2"}, {"txt_p3", "Rx"}}));

    EXPECT_FALSE(tick(state, t, 1, 2).panel); // unchanged: nothing to redraw
    EXPECT_FALSE(tick(state, t, 2, 0).panel); // no such row: the panel keeps its row
    EXPECT_EQ(state.shown, presentation_for(combination_at(1, 2)));
    v = tick(state, t, 0, 1);
    ASSERT_TRUE(v.panel);
    EXPECT_EQ(v.panel->bitmap, res::bitmap_series_capacitors);
    EXPECT_EQ(v.panel->captions[1], (text_write{"lbl_f1", "μ"}));
    EXPECT_EQ(v.panel->captions[2], (text_write{"lbl_j1", "F"}));
}

TEST(presentation, one_row_per_combination_each_with_its_own_bitmap) {
    std::set<int> bitmaps;
    for (const combination c : all_combinations) {
        const presentation_row* row = presentation_for(c);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->which, c);
        bitmaps.insert(row->bitmap);
    }
    EXPECT_EQ(bitmaps.size(), all_combinations.size());
    EXPECT_EQ(presentation_for(std::nullopt), nullptr);
    EXPECT_EQ(presentation_for(combination_at(0, 0))->unit, "mH");
}

struct about_case {
    about_state now;
    about_step step;
};

TEST(about_window, lives_as_the_menu_and_its_buttons_say) {
    for (const about_case& c : {
             about_case{about_state::closed, {about_state::shown, true, true}},
             about_case{about_state::hidden, {about_state::shown, false, true}},
             about_case{about_state::shown, {about_state::shown, false, false}},
         }) {
        const about_step s = on_about_command(c.now);
        EXPECT_EQ(s.next, c.step.next);
        EXPECT_EQ(s.create, c.step.create);
        EXPECT_EQ(s.place_beside, c.step.place_beside);
    }
    EXPECT_EQ(on_about_closed(), about_state::closed);
    EXPECT_TRUE(blink(false));
    EXPECT_FALSE(blink(blink(false)));
}

struct cut_case {
    std::string_view text;
    int width;
    std::string shown;
};

class cuts : public testing::TestWithParam<cut_case> {};

// Every character one unit wide, the ellipsis too.
int units(std::string_view s) {
    int n = 0;
    for (const char c : s) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

TEST_P(cuts, keep_the_head_and_any_exponent) {
    const cut_case& c = GetParam();
    EXPECT_EQ(cut_to_fit(c.text, c.width, units), c.shown);
}

INSTANTIATE_TEST_SUITE_P(rows, cuts,
                         testing::Values(cut_case{"714,285714285714", 16, "714,285714285714"},
                                         cut_case{"14285714,2857143", 7, "142857…"},
                                         cut_case{"10000000", 7, "100000…"},
                                         cut_case{"3,0519440883843E-05", 9, "3,05…E-05"},
                                         cut_case{"3,0519440883843E-05", 5, "…E-05"},
                                         cut_case{"", 0, ""}));

TEST(result_tooltips, add_the_whole_value_only_when_cut) {
    EXPECT_EQ(result_tooltip("Wartość R2", "100", false), "Wartość R2");
    EXPECT_EQ(result_tooltip("Wartość R2", "14285714,2857143", true),
              "Wartość R2: 14285714,2857143");
    EXPECT_EQ(result_tooltip("", "10000000", true), "10000000");
}

} // namespace
} // namespace kwarvex::ui
