// The value finder's window without a toolkit: what each box says when it is wrong, the
// rows as a user reads and copies them, and the window's life.
#include "core/finder.hpp"
#include "finder_scenarios.hpp"
#include "tool_windows.hpp"
#include "ui/behaviour.hpp"
#include "ui/finder.hpp"
#include "ui/form.hpp"

#include <gtest/gtest.h>
#include <map>

namespace kwarvex::ui {
namespace {

namespace fw = ids::finder;

using test::resistors;

TEST(finder_window, each_box_says_what_is_wrong_with_it) {
    struct bad {
        const char* what;
        std::string finder_texts::*box;
        std::string typed;
        std::size_t message;
        std::string said;
    };
    for (const bad& c : std::vector<bad>{
             {"no value", &finder_texts::value, "", 0, "Wpisz rezystancję, np. 4k7 lub 100k"},
             {"zero", &finder_texts::value, "0", 0, "Musi być większe od zera"},
             {"too many digits", &finder_texts::value, "1234567890123456789", 0,
              "Za wiele cyfr (najwyżej 18)"},
             {"below a unit", &finder_texts::low, "0,5", 1, "Najmniej 1 Ω"},
             {"range upside down", &finder_texts::high, "100m", 2,
              "Musi być co najmniej tyle, ile najmniejsza"},
             {"range too wide", &finder_texts::high, "100G", 2,
              "Najwyżej 10 dekad od najmniejszej"},
             {"range below its start", &finder_texts::high, "0,9", 2,
              "Musi być co najmniej tyle, ile najmniejsza"},
             {"left out unreadable", &finder_texts::excluded, "10k; abc", 3,
              "Nie rozumiem: abc; oddziel wartości średnikiem"},
         }) {
        finder_texts t = resistors("37,4k");
        t.*c.box = c.typed;
        const finder_reading r = read_finder(t, ",");
        for (std::size_t i = 0; i < r.messages.size(); ++i) {
            if (i == c.message) {
                EXPECT_EQ(r.messages[i], c.said) << c.what;
            } else {
                EXPECT_EQ(r.messages[i], "") << c.what << ", box " << i;
            }
        }
        EXPECT_FALSE(r.request) << c.what;
        EXPECT_EQ(finder_list_of(r, ",").heading, "Popraw wartości opisane obok pól.") << c.what;
    }
    // Capacitors are typed in μF with their prefixes, and searched in pF; inductors in mH.
    finder_texts c;
    c.kind = 1;
    c.value = "1,5µ";
    c.low = "1p";
    c.high = "10m";
    const finder_reading caps = read_finder(c, ",");
    ASSERT_TRUE(caps.request);
    EXPECT_EQ(caps.request->value, (rational{1500000, 1}));
    EXPECT_EQ(caps.request->first_decade, 0);
    EXPECT_EQ(caps.request->last_decade, 9);
    finder_texts l;
    l.kind = 2;
    l.value = "33µH";
    l.low = "1n";
    l.high = "1 H";
    const finder_reading coils = read_finder(l, ",");
    ASSERT_TRUE(coils.request);
    EXPECT_EQ(coils.request->value, (rational{33000, 1}));
    EXPECT_EQ(coils.request->last_decade, 8);
    // Values left out, as a list; one of no series is simply never used.
    finder_texts x = resistors("37,4k");
    x.excluded = "10k; 4,7k 4k75, 1M";
    const finder_reading left_out = read_finder(x, ",");
    ASSERT_TRUE(left_out.request);
    EXPECT_EQ(left_out.request->excluded,
              (std::vector<standard_value>{{100, 4}, {470, 3}, {475, 3}, {100, 6}}));
}

TEST(finder_window, rows_are_the_searchs_ranking_worded) {
    const finder_list list = finder_list_of(read_finder(resistors("37,4k"), ","), ",");
    EXPECT_EQ(list.heading, "10 najbliższych z E24, do 3 części, dla 37,4 kΩ:");
    ASSERT_EQ(list.rows.size(), 10u);
    // Exactly, from three parts of two values.
    EXPECT_EQ(list.rows[0].network, "33 kΩ ─ 2,2 kΩ ─ 2,2 kΩ");
    EXPECT_EQ(list.rows[0].value, "37,4 kΩ (dokładnie)");
    EXPECT_EQ(list.rows[0].range, "35,53–39,27 kΩ");
    for (const finder_row& r : list.rows) {
        EXPECT_TRUE(r.sentence.starts_with(r.network + ": " + r.value)) << r.sentence;
        std::size_t parts = 0;
        for (std::size_t at = r.network.find("Ω"); at != std::string::npos;
             at = r.network.find("Ω", at + 1)) {
            ++parts;
        }
        EXPECT_EQ(r.marking.bands.size(), parts) << r.network; // each part's bands
    }
    const auto copied = test::cells_of(list.all);
    ASSERT_EQ(copied.size(), 12u);
    EXPECT_EQ(copied[0], (std::vector<std::string>{
                             "Dobór wartości", "Rodzaj", "rezystory", "Wartość", "37,4 kΩ",
                             "Szereg", "E24", "Najwięcej części", "3", "Od", "1 Ω", "Do", "10 MΩ",
                             "Bez wartości", "", "Także części o znikomym wpływie", "nie"}));
    EXPECT_EQ(copied[2],
              (std::vector<std::string>{"33 kΩ ─ 2,2 kΩ ─ 2,2 kΩ", "37400", "Ω", "0", "%", "35530",
                                        "Ω", "39270", "Ω", "3", "z 3: -73 ppm → dokładnie"}));
    // 4,99 kΩ of E24: ten exact three-part chains would fill the list; the best of two and
    // of one part stay in it, each saying what one more part buys.
    const finder_list odd = finder_list_of(read_finder(resistors("4k99"), ","), ",");
    ASSERT_EQ(odd.rows.size(), 10u);
    EXPECT_EQ(odd.rows[0].best, "z 3: +780 ppm → dokładnie");
    EXPECT_EQ(odd.rows[1].best, "");
    EXPECT_EQ(odd.rows[8].network, "5,1 kΩ || 240 kΩ");
    EXPECT_EQ(odd.rows[8].best, "z 2: +2,2 % → +780 ppm");
    EXPECT_TRUE(odd.rows[8].sentence.ends_with("; najlepszy z 2 części: +2,2 % → +780 ppm"));
    EXPECT_EQ(odd.rows[9].network, "5,1 kΩ");
    EXPECT_EQ(odd.rows[9].best, "z 1 części");
    // Capacitors: joined as they are wired, parallel adding up.
    finder_texts c;
    c.kind = 1;
    c.series = 1;
    c.value = "1,2µ";
    c.low = "1p";
    c.high = "10m";
    const finder_list caps = finder_list_of(read_finder(c, ","), ",");
    ASSERT_FALSE(caps.rows.empty());
    EXPECT_EQ(caps.rows[0].network, "100 nF || (2,2 μF ─ 2,2 μF)");
    EXPECT_TRUE(caps.rows[0].marking.bands.empty());
    EXPECT_NE(caps.rows[0].marking.text.find("kod 104"), std::string::npos);
    // Inductors are written from nH up, whatever the mH box.
    finder_texts l;
    l.kind = 2;
    l.series = 2;
    l.parts = 3;
    l.value = "50µH";
    l.low = "1n";
    l.high = "1 H";
    const finder_list coils = finder_list_of(read_finder(l, ","), ",");
    EXPECT_EQ(coils.heading, "10 najbliższych z E12, do 4 części, dla 50 μH:");
    EXPECT_EQ(coils.rows[0].network, "100 μH || 100 μH");
    EXPECT_EQ(coils.rows[2].network, "22 μH ─ (56 μH || 56 μH)");
    EXPECT_EQ(coils.rows[2].shape, "S(l,P(l,l))");
}

using test::fake_reader;
using test::searched;
using test::written;

// 3,19728 μF typed, capacitors of 1 pF to 10 mF from E6, up to three parts.
void type_capacitors(fake_reader& r) {
    r.texts[{window_id::finder, "txt_wartosc"}] = "3,19728µ";
    r.texts[{window_id::finder, "txt_od"}] = "1p";
    r.texts[{window_id::finder, "txt_do"}] = "10m";
    r.lists[fw::cmb_rodzaj.slot] = 1;
    r.lists[fw::cmb_szereg.slot] = 1;
    r.lists[fw::cmb_czesci.slot] = 2;
}

TEST(finder_window, opens_from_a_combinations_table_with_its_value_and_kind) {
    fake_reader r;
    r.texts[{window_id::main, "txt_p1"}] = "4u7";
    main_state state;
    // 4,7 μF and 10 μF in series: the table's value, capacitors.
    state.sel_pol = 0;
    state.sel_elem = 1;
    const effect computed = combination_effect(state, "4u7", "10", ",");
    ASSERT_TRUE(state.combination_notes);
    perform(act(main_do::combination_table), state, r);
    r.windows[window_id::table] = window_state::shown;
    const effect e = searched(
        perform(act(finder_do::open), state, r, {window_id::table, ids::table::cmd_dobor}), state);
    EXPECT_EQ(*e.first<open_window>(), (open_window{window_id::finder, true, false}));
    EXPECT_EQ(written(e, fw::cmb_rodzaj, property::selected), "1");
    EXPECT_EQ(written(e, fw::cmb_szereg, property::selected), "1"); // E6
    EXPECT_EQ(written(e, fw::lbl_jwartosc), "μF");
    EXPECT_EQ(written(e, fw::txt_od), "1 pF");
    EXPECT_EQ(written(e, fw::txt_wartosc), "3,19728 μF");
    EXPECT_EQ(written(e, fw::cmd_siec[0]), "4,7 μF ─ 10 μF");
    // At the table's value exactly, while the box shows it.
    EXPECT_EQ(written(e, fw::lbl_wynik[0]), "3,19728 μF (dokładnie)");
    EXPECT_EQ(written(e, fw::pic_schemat[0], property::shape), "S(c,c)"); // two plates each
    EXPECT_EQ(written(e, fw::lbl_wyniki), "10 najbliższych z E6, do 3 części, dla 3,19728 μF:");
    EXPECT_EQ(written(e, fw::cmd_siec[0], property::accessible_name), state.finder.copies[0]);
    // The menu opens it empty; an open one is only raised.
    main_state fresh;
    const effect menu = perform(act(finder_do::open), fresh, fake_reader{});
    EXPECT_FALSE(written(menu, fw::txt_wartosc));
    EXPECT_EQ(std::get<open_window>(menu.steps.back()),
              (open_window{window_id::finder, false, true}));

    // Its rows copy, and so does the list; the kind brings its units and defaults.
    r.windows[window_id::finder] = window_state::shown;
    r.texts[{window_id::finder, "cmd_siec"}] = "4,7 μF ─ 10 μF";
    const effect copy =
        perform(act(finder_do::copy_row), state, r, {window_id::finder, fw::cmd_siec[0]});
    EXPECT_EQ(copy.first<copy_text>()->text, state.finder.copies[0]);
    EXPECT_EQ(perform(act(finder_do::copy_all), state, r, {window_id::finder, {}})
                  .first<copy_text>()
                  ->text,
              state.finder.all);
    // Typed over, the box's text is what counts.
    type_capacitors(r);
    const effect typed =
        searched(perform(act(finder_do::compute), state, r, {window_id::finder, {}}), state);
    EXPECT_NE(written(typed, fw::lbl_wynik[0]), "3,19728 μF (dokładnie)");
    EXPECT_EQ(written(typed, fw::lbl_wyniki), "10 najbliższych z E6, do 3 części, dla 3,19728 μF:");
    r.lists[fw::cmb_rodzaj.slot] = 2;
    const effect kind =
        perform(act(finder_do::kind), state, r, {window_id::finder, fw::cmb_rodzaj});
    // The value's box has its unit beside it; the range's boxes hold theirs.
    EXPECT_EQ(written(kind, fw::lbl_jwartosc), "mH");
    EXPECT_EQ(written(kind, fw::txt_od), "1 nH");
    EXPECT_EQ(written(kind, fw::txt_do), "1 H");
    (void)computed;
}

// 4,7 μF and 10 μF in series, from E6 with up to three parts: by default no row holds a
// part that changes its value by less than 2 % (a tenth of E6's 20 %), where a picofarad in
// parallel with the exact pair would have filled the list; the box brings them back.
TEST(finder_window, rows_hold_parts_that_work_unless_every_part_is_asked_for) {
    fake_reader r;
    type_capacitors(r);
    main_state state;
    main_state every;
    const effect working =
        searched(perform(act(finder_do::compute), state, r, {window_id::finder, {}}), state);
    r.lists[fw::chk_znikome.slot] = 1;
    const effect all =
        searched(perform(act(finder_do::compute), every, r, {window_id::finder, {}}), every);
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string row = written(working, fw::cmd_siec[i]).value_or("");
        EXPECT_EQ(row.find("pF"), std::string::npos) << row;
    }
    EXPECT_NE(written(all, fw::cmd_siec[1]).value_or("").find("pF"), std::string::npos)
        << written(all, fw::cmd_siec[1]).value_or("");
}

} // namespace
} // namespace kwarvex::ui
