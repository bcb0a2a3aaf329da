// The divider designer's window without a toolkit: what each box says when it is wrong, the
// rows as a user reads and copies them, and the window's life.
#include "core/designer.hpp"
#include "designer_scenarios.hpp"
#include "resources/resource_ids.hpp"
#include "tool_windows.hpp"
#include "ui/behaviour.hpp"
#include "ui/designer.hpp"
#include "ui/form.hpp"
#include "ui/part_words.hpp"

#include <gtest/gtest.h>
#include <map>

namespace kwarvex::ui {
namespace {

namespace dw = ids::designer;

// The loaded divider without the user's own.
designer_texts typical() {
    // False leaves both boxes of the user's own divider empty, so a list made from these texts
    // holds only what the search found. A test that needs an own divider fills own_r1 and own_r2
    // itself; one box alone is refused.
    return test::loaded_divider(false);
}

using test::adjustable_regulator;

// One wrong entry typed over a scenario that is otherwise valid, so the message can only come from
// that entry. Both tables of cases below use it.
struct bad_case {
    const char* what;
    // A pointer to a string member, so a row of the table can name the box it spoils. The choices
    // in lists, such as scale and series, are not strings and cannot be named here; the tests set
    // them by hand.
    std::string designer_texts::*box;
    std::string typed;
    // An index into messages for the divider's cases and into feedback_messages for the
    // regulator's, where the order is Vout, Vref, spread, typical pin current, greatest pin
    // current.
    std::size_t message; // which of the five boxes says it
    std::string said;
};

// Cases are chosen at the limits: 50,1 % lies just past the widest tolerance, Uout of 12 just
// reaches Uin, and the overlong Uin has 20 digits where 18 are allowed.
TEST(designer_window, each_box_says_what_is_wrong_with_it) {
    const std::vector<bad_case> cases{
        {"no Uin", &designer_texts::uin, "", 0, "Wpisz napięcie, np. 12 lub 3,3"},
        {"Uin not a number", &designer_texts::uin, "12 V x", 0, "Wpisz napięcie, np. 12 lub 3,3"},
        {"Uin zero", &designer_texts::uin, "0", 0, "Musi być większe od zera"},
        {"Uin too many digits", &designer_texts::uin, "1234567890,1234567891", 0,
         "Za wiele cyfr (najwyżej 18)"},
        {"tolerance not a number", &designer_texts::tolerance, "pięć", 1,
         "Wpisz procent, np. 5 lub 2,5"},
        {"tolerance negative", &designer_texts::tolerance, "-1", 1, "Tolerancja od 0 do 50 %"},
        {"tolerance too wide", &designer_texts::tolerance, "50,1", 1, "Tolerancja od 0 do 50 %"},
        {"Uout at Uin", &designer_texts::uout, "12", 2, "Uout musi być mniejsze od Uin"},
        {"Uout above Uin", &designer_texts::uout, "12,000001", 2, "Uout musi być mniejsze od Uin"},
        {"Uout negative", &designer_texts::uout, "-3", 2, "Musi być większe od zera"},
        {"load not a resistance", &designer_texts::load, "100kV", 3,
         "Wpisz rezystancję, np. 4k7 lub 100k"},
        {"load zero", &designer_texts::load, "0R", 3, "Musi być większe od zera"},
        {"scale not a resistance", &designer_texts::scale_value, "10 mA", 4,
         "Wpisz rezystancję, np. 4k7 lub 100k"},
        {"scale zero", &designer_texts::scale_value, "0k", 4, "Musi być większe od zera"},
    };
    for (const bad_case& c : cases) {
        // A new copy for each case, so the text spoiled by one case does not reach the next.
        designer_texts t = typical();
        t.*c.box = c.typed;
        const designer_reading r = read_designer(t, ",");
        // Goes over all the messages, not only the expected one: a wrong box must not make another
        // complain. Uout typed as 12 is reported at Uout, and Uin, against which it was compared,
        // stays silent.
        for (std::size_t i = 0; i < r.messages.size(); ++i) {
            EXPECT_EQ(r.messages[i], i == c.message ? c.said : "") << c.what << ", box " << i;
        }
        // A single message is enough to withhold the request, so nothing is searched from
        // half-read inputs.
        EXPECT_FALSE(r.request) << c.what;
        // A reading without a request may still be passed to designer_list_of, which then answers
        // with this heading instead of rows.
        EXPECT_EQ(designer_list_of(r, ",").heading, "Popraw wartości opisane obok pól.") << c.what;
    }
    // A current is typed in amperes, with the user's separator in the example.
    designer_texts t = typical();
    // In this form the scale's index 0 means R1 and 2 a current. The regulator's form counts
    // differently, with 0 for the current, so an index means nothing without the form.
    t.scale = 2;
    t.scale_value = "1 kΩ";
    // The separator passed in shapes the example too: 1.5m here, where a comma would give 1,5m.
    // Only box 4 is checked, because the other texts still carry decimal commas.
    EXPECT_EQ(read_designer(t, ".").messages[4], "Wpisz prąd, np. 100μ lub 1.5m");
    t.scale_value = "100µ";
    // 100 µA is 100/1 000 000 A, held exactly as 1/10000. Values are rationals, so these
    // comparisons need no margin for rounding.
    EXPECT_EQ(read_designer(t, ",").request->scale_value, (rational{1, 10000}));
    // An empty tolerance is none, an empty load no load.
    t = typical();
    // Starts from typical() again because the scale was left on a current above. The two empty
    // boxes read differently: the tolerance becomes the number 0, while the load stays absent,
    // since a load of 0 Ω would be an error.
    t.tolerance = t.load = "";
    const designer_reading plain = read_designer(t, ",");
    EXPECT_EQ(plain.conditions->uin_tolerance, (rational{0, 1}));
    EXPECT_FALSE(plain.request->load);
}

// The same check for the regulator's form. Several boxes here are judged against another one: Vout
// and the spread against Vref, and the greatest pin current against the typical one.
TEST(designer_window, each_feedback_box_says_what_is_wrong_with_it) {
    // With Vref empty there is nothing to compare Vout or the spread with, and both must stay
    // silent. The greatest current must also flow the same way as the typical one, so -100 is
    // refused beside 50 although its magnitude is larger.
    const std::vector<bad_case> cases{
        {"Vout at Vref", &designer_texts::vout, "1,25", 0, "Vout musi być większe od Vref"},
        {"no Vref", &designer_texts::vref, "", 1, "Wpisz napięcie, np. 12 lub 3,3"},
        {"spread too wide", &designer_texts::spread, "51", 2, "Tolerancja od 0 do 50 %"},
        {"spread past Vref", &designer_texts::spread, "1,26–1,3", 2,
         "Vref musi leżeć w tych granicach"},
        {"spread's edge no voltage", &designer_texts::spread, "1,2..x", 2,
         "Wpisz napięcie, np. 12 lub 3,3"},
        {"pin no number", &designer_texts::pin, "dużo", 3, "Wpisz prąd w μA, np. 50 lub -2,5"},
        {"most below typical", &designer_texts::pin_most, "40", 4,
         "Co najmniej tyle, co prąd typowy"},
        {"most the other way", &designer_texts::pin_most, "-100", 4,
         "Co najmniej tyle, co prąd typowy"},
    };
    for (const bad_case& c : cases) {
        designer_texts t = adjustable_regulator();
        t.*c.box = c.typed;
        const designer_reading r = read_designer(t, ",");
        for (std::size_t i = 0; i < r.feedback_messages.size(); ++i) {
            EXPECT_EQ(r.feedback_messages[i], i == c.message ? c.said : "") << c.what << ", " << i;
        }
        EXPECT_FALSE(r.request) << c.what;
    }
    // Read: the spread as its edges or ± %, the currents in µA, signed; empty ones none.
    designer_reading r = read_designer(adjustable_regulator(), ",");
    // Stops the test here if either is absent, since the lines below dereference both.
    ASSERT_TRUE(r.request && r.feedback);
    // 1,25 V is 5/4 and 50 µA is 50/1 000 000, or 1/20000 A. Index 1 of the across list puts the
    // reference on the upper resistor, R1.
    EXPECT_EQ(r.request->regulator, (feedback{{5, 4}, {1, 20000}, reference_across::upper}));
    EXPECT_EQ(r.request->scale, scale_kind::current);
    EXPECT_EQ(r.feedback->vref_low, (rational{6, 5}));
    EXPECT_EQ(r.feedback->pin_most, (rational{1, 10000}));
    designer_texts t = adjustable_regulator();
    // A lone number is a ± percentage, unlike the pair of edges in the scenario.
    t.spread = "2";
    t.pin = "-3";
    // Left empty, the greatest pin current takes the typical value with its sign, which is why -3
    // µA is expected below.
    t.pin_most = "";
    t.across = 0;
    // Index 1 is R2 as the scale; the value must change with it, as 5m is not what the R2 scale is
    // meant to hold.
    t.scale = 1;
    t.scale_value = "10k";
    r = read_designer(t, ",");
    ASSERT_TRUE(r.request);
    // 2 % above 1,25 V: 5/4 · 102/100 = 51/40, or 1,275 V.
    EXPECT_EQ(r.feedback->vref_high, (rational{51, 40}));
    EXPECT_EQ(r.feedback->pin_most, (rational{-3, 1'000'000}));
    EXPECT_EQ(r.request->scale, scale_kind::r2);
    EXPECT_EQ(r.request->regulator->across, reference_across::lower);
}

// Compares the worded list with a search run directly on the same request, so a change in ranking
// shows up apart from a change in wording.
TEST(designer_window, feedback_rows_are_the_searchs_ranking_worded) {
    const designer_reading r = read_designer(adjustable_regulator(), ",");
    const designer_list list = designer_list_of(r, ",");
    // The 5 mA typed as the scale is the lower end of the range searched, and the upper end is
    // four times that, 20 mA. A resistance scale instead runs from half the value to twice it.
    EXPECT_EQ(list.heading, "10 najlepszych z E24, do 3 części, dla Vout 5 V, Vref 1,25 V na R1, "
                            "prąd ADJ 50 μA, prąd dzielnika od 5 mA do 20 mA:");
    const designer_result found = design_dividers(*r.request);
    // An ASSERT, because rows[0] is read straight after and would not exist in an empty list.
    ASSERT_EQ(list.rows.size(), 10u);
    EXPECT_EQ(list.rows[0].legs, "R1 " + leg_text(found.designs[0].r1, ",") + ", R2 " +
                                     leg_text(found.designs[0].r2, ","));
    // This form gives no output resistance; the field stays empty in the rows and Rwy is left out
    // of the sentence checked below.
    EXPECT_TRUE(list.rows[0].impedance.empty());
    const auto copied = test::cells_of(list.all);
    EXPECT_EQ(copied[0][0], "Projektant dzielnika");
    EXPECT_EQ(copied[0][2], "sprzężenie stabilizatora");
    EXPECT_EQ(copied[0][4], "5 V"); // Vout as asked
    // The least load is a floor: no design draws less, so none is marked.
    for (const designer_row& row : list.rows) {
        EXPECT_EQ(row.current.find('!'), std::string::npos) << row.sentence;
    }
    // The user's own divider drawing less is marked, and its sentence says why.
    designer_texts t = adjustable_regulator();
    // Across R1 the reference drives 1,25 V / 270 Ω = 4,63 mA, below the 5 mA floor. The search
    // would not offer this divider, but the user's own is still shown, with a mark.
    t.own_r1 = "270";
    t.own_r2 = "820";
    const designer_list own = designer_list_of(read_designer(t, ","), ",");
    ASSERT_TRUE(own.own);
    EXPECT_EQ(own.own->current, "4,63 mA !");
    EXPECT_NE(own.own->sentence.find(
                  "prąd 4,63 mA – mniej niż najmniejsze obciążenie stabilizatora, 5 mA"),
              std::string::npos)
        << own.own->sentence;
    // The first term is 5,0463 V; the 41 mV is the pin's 50 µA through 820 Ω. The sum is 1,7 %
    // above the 5 V asked for.
    EXPECT_EQ(own.own->output, "5,0873 V (+1,7 %)"); // 1,25 · 1090/270 + 41 mV
    EXPECT_EQ(own.own->sentence.find("Rwy"), std::string::npos);
}

// In an own resistor + joins parts in series and || in parallel. Half a divider is an error
// reported at the empty box, not at the filled one.
TEST(designer_window, own_divider_is_read_as_on_the_board) {
    designer_texts t = typical();
    t.own_r1 = "4k7+220";
    t.own_r2 = "";
    designer_reading r = read_designer(t, ",");
    EXPECT_EQ(r.own_messages[0], "");
    EXPECT_EQ(r.own_messages[1], "Wpisz też ten opornik");
    EXPECT_FALSE(r.own);
    // One bar is not the parallel sign, so the whole entry is refused with an example rather than
    // read as one of its parts.
    t.own_r2 = "10k|22k";
    EXPECT_EQ(read_designer(t, ",").own_messages[1], "Np. 4k7, 4k7+220 lub 10k||22k");
    t.own_r2 = "10k||0";
    EXPECT_EQ(read_designer(t, ",").own_messages[1], "Każda część musi być większa od zera");
    // Wrong inputs above do not keep the user's own divider from being checked.
    t.scale_value = "x";
    t.own_r2 = "10k||22k";
    r = read_designer(t, ",");
    ASSERT_TRUE(r.own);
    EXPECT_TRUE(designer_list_of(r, ",").own);
}

TEST(designer_window, rows_are_the_searchs_ranking_worded) {
    const designer_reading r = read_designer(typical(), ",");
    const designer_list list = designer_list_of(r, ",");
    EXPECT_EQ(list.heading,
              "10 najlepszych z E24, do 4 części, dla Uin 12 V ±5 %, Uout 3,3 V, RL 100 kΩ:");
    // Searching again gives the same designs in the same order, so the number of rows can be
    // checked against it.
    const designer_result found = design_dividers(*r.request);
    ASSERT_EQ(list.rows.size(), found.designs.size());
    ASSERT_EQ(list.rows.size(), 10u);
    // As a user reads the first three.
    EXPECT_EQ(list.rows[0].legs, "R1 12 kΩ || 150 kΩ, R2 2,2 kΩ ─ 2,2 kΩ");
    // Exact with the load counted: R1 is 11,111 kΩ, R2 4,4 kΩ beside 100 kΩ is 4,2146 kΩ, and 12 V
    // · 4,2146 / 15,3257 = 3,3 V.
    EXPECT_EQ(list.rows[0].output, "3,3 V (dokładnie)");
    // The extremes take Uin and the parts at their limits together, with the load held at its
    // value. The top is 12,6 V with R1 5 % low and R2 5 % high, giving 3,716 V.
    EXPECT_EQ(list.rows[0].range, "2,917–3,716 V");
    EXPECT_EQ(list.rows[0].current, "783 μA");
    EXPECT_EQ(list.rows[0].impedance, "3,06 kΩ");
    EXPECT_EQ(list.rows[0].sentence,
              "R1 12 kΩ || 150 kΩ, R2 2,2 kΩ ─ 2,2 kΩ: Uout 3,3 V (dokładnie), w tolerancji "
              "2,917–3,716 V, prąd 783 μA, moc 6,31 mW, 505 μW; 1,24 mW, 1,24 mW, Rwy 3,06 kΩ; "
              "najlepszy z 4 części: +19 ppm → dokładnie");
    // The best of two and of three parts are among the rows too, each saying what one
    // more part buys.
    std::vector<std::string> bests;
    // Gathers the marks in the order of the rows, so the checks below also fix which number of
    // parts ranks first.
    for (const designer_row& row : list.rows) {
        if (!row.best.empty()) {
            bests.push_back(row.best);
        }
    }
    ASSERT_EQ(bests.size(), 3u);
    // Reads as the gain over the best of three parts: the error falls from +19 ppm to none.
    EXPECT_EQ(bests[0], "z 4: +19 ppm → dokładnie");
    EXPECT_TRUE(bests[1].starts_with("z 3: ")) << bests[1];
    // No gain is given for two parts: a divider needs one in each leg, so there is no smaller one
    // to compare with.
    EXPECT_EQ(bests[2], "z 2 części");
    // Each part's bands, in the order the row writes them.
    EXPECT_EQ(list.rows[0].marking.bands.size(), 4u);
    EXPECT_NE(list.rows[0].marking.text.find("12 kΩ: SMD 123"), std::string::npos);
    // The copy for a spreadsheet: the inputs, the columns, then a row each, with every
    // quantity a number in its SI unit followed by the unit.
    const auto copied = test::cells_of(list.all);
    // One line of inputs, one of column names and ten rows; there is no own divider here to add
    // another.
    ASSERT_EQ(copied.size(), 12u);
    EXPECT_EQ(copied[0], (std::vector<std::string>{"Projektant dzielnika",
                                                   "Układ",
                                                   "dzielnik z zasilania",
                                                   "Uin",
                                                   "12 V",
                                                   "Tolerancja Uin",
                                                   "±5 %",
                                                   "Uout",
                                                   "3,3 V",
                                                   "RL",
                                                   "100 kΩ",
                                                   "Skala",
                                                   "R1",
                                                   "Wartość skali",
                                                   "10 kΩ",
                                                   "Szereg",
                                                   "E24",
                                                   "Najwięcej części",
                                                   "4",
                                                   "Także części o znikomym wpływie",
                                                   "nie"}));
    EXPECT_EQ(copied[1], (std::vector<std::string>{
                             "R1", "R2", "Uout", "jednostka", "Odchyłka", "jednostka", "Uout min",
                             "jednostka", "Uout max", "jednostka", "Prąd", "jednostka",
                             "Moc w częściach", "Rwy", "jednostka", "Części", "Najlepszy"}));
    // Numbers are written more finely than in the window, 2,91729 against 2,917, and in base
    // units, so 783 μA becomes 0,000783 A. The powers remain one cell of text because their count
    // varies with the parts.
    EXPECT_EQ(copied[2],
              (std::vector<std::string>{"12 kΩ || 150 kΩ", "2,2 kΩ ─ 2,2 kΩ", "3,3", "V", "0", "%",
                                        "2,91729", "V", "3,71648", "V", "0,000783", "A",
                                        "6,31 mW, 505 μW; 1,24 mW, 1,24 mW", "3055,56", "Ω", "4",
                                        "z 4: +19 ppm → dokładnie"}));
    for (const auto& row : copied) {
        // The line of inputs has its own width, a title followed by pairs of label and value. The
        // others must match the column names or the cells would shift under wrong headings.
        if (&row != &copied[0]) {
            EXPECT_EQ(row.size(), copied[1].size());
        }
    }
}

// No tolerance and no load are given, so the figures follow from the two resistors alone: 12 V ·
// 3,3 / 13,3 = 2,97744 V, and 12 V / 13,3 kΩ = 902 μA.
TEST(designer_window, own_divider_gets_the_same_figures) {
    designer_texts t;
    t.uin = "12";
    t.uout = "3";
    t.scale_value = "10k";
    t.own_r1 = "10k";
    t.own_r2 = "3k3";
    const designer_list list = designer_list_of(read_designer(t, ","), ",");
    ASSERT_TRUE(list.own);
    EXPECT_EQ(list.own->legs, "R1 10 kΩ, R2 3,3 kΩ");
    EXPECT_EQ(list.own->output, "2,97744 V (-0,8 %)");
    EXPECT_EQ(list.own->range, "2,759–3,207 V"); // E24's 5 %
    EXPECT_EQ(list.own->current, "902 μA");
    EXPECT_EQ(list.own->powers, "8,14 mW; 2,69 mW");
    EXPECT_EQ(list.own->impedance, "2,48 kΩ");
    // A value outside the series is written as typed and still drawn, in five bands.
    t.own_r2 = "3k31+1,5";
    // The figures are not limited to the series: 3,31 kΩ is kept as typed and not rounded to a
    // neighbouring E24 value.
    const designer_list odd = designer_list_of(read_designer(t, ","), ",");
    EXPECT_EQ(odd.own->legs, "R1 10 kΩ, R2 3,31 kΩ ─ 1,5 Ω");
    ASSERT_EQ(odd.own->marking.bands.size(), 3u);    // every part
    // Index 1 is the first part of R2, as the bands run through R1's parts and then R2's.
    EXPECT_EQ(odd.own->marking.bands[1].size(), 5u); // 3,31 kΩ: three digits
}

TEST(designer_window, says_why_nothing_fits) {
    designer_texts t = typical();
    // R1 would have to be at least 50 MΩ. Of four parts one must be R2, and three of 10 MΩ in
    // series make only 30 MΩ.
    t.scale_value = "100M"; // no part reaches 50 MΩ
    EXPECT_EQ(designer_list_of(read_designer(t, ","), ",").heading,
              "Brak dzielnika z części od 1 Ω do 10 MΩ, który trzyma skalę od połowy do "
              "dwukrotności wartości.");
    t = typical();
    // Twelve digits pass the box's limit of 18 but not the search's limit of 9, so the refusal
    // appears in the heading and not beside a box.
    t.uin = "12,0000000001";
    EXPECT_EQ(designer_list_of(read_designer(t, ","), ",").heading,
              "Brak dzielnika: za wiele cyfr w Uin, Uout lub RL (najwyżej 9).");
}

// The designer's boxes and lists as a test sets them, and the main window's divider.
using test::fake_reader;
using test::searched;
using test::written;

// The effects are only lists of steps: perform returns them, and they are passed through searched
// wherever rows are read afterwards. The same state goes through the whole test, as it would while
// the program runs.
TEST(designer_window, opens_filled_from_the_main_windows_divider) {
    fake_reader r;
    r.texts[{window_id::main, "txt_uin"}] = "5";
    r.texts[{window_id::main, "txt_uout"}] = "1,8";
    r.texts[{window_id::main, "txt_R1"}] = "4k7";
    main_state state;
    effect e = searched(perform(act(designer_do::open), state, r), state);
    ASSERT_TRUE(e.first<open_window>());
    // Opening takes two open_window steps, this one and another at the very end; the boxes are
    // written in between.
    EXPECT_EQ(*e.first<open_window>(), (open_window{window_id::designer, true, false}));
    EXPECT_EQ(written(e, dw::txt_uin), "5");
    EXPECT_EQ(written(e, dw::txt_uout), "1,8");
    EXPECT_EQ(written(e, dw::txt_skala), "4k7");
    EXPECT_EQ(written(e, dw::cmb_skala, property::selected), "0");
    EXPECT_EQ(written(e, dw::lbl_wyniki),
              "10 najlepszych z E24, do 3 części, dla Uin 5 V, Uout 1,8 V, bez obciążenia:");
    EXPECT_EQ(written(e, dw::cmd_dzielnik[0], property::visible), "1");
    EXPECT_EQ(written(e, dw::cmd_dzielnik[9], property::visible), "1");
    EXPECT_EQ(written(e, dw::cmd_dzielnik[10], property::visible), "0"); // no own divider
    // Eleven even without an own divider: its place is kept, so a button's index is also the index
    // of its copy.
    EXPECT_EQ(state.designer.copies.size(), 11u);
    // Shown last, once filled.
    EXPECT_EQ(std::get<open_window>(e.steps.back()),
              (open_window{window_id::designer, false, true}));

    // Open: the menu only raises it, with what the user typed in it since; the divider's
    // table fills it again.
    r.windows[window_id::designer] = window_state::shown;
    e = perform(act(designer_do::open), state, r);
    EXPECT_FALSE(written(e, dw::txt_uin));
    r.texts[{window_id::main, "txt_uin"}] = "12";
    // The last argument tells which control asked. Uin in the main window has changed from 5 to 12
    // meanwhile, so the check below can tell a refill from the old text.
    e = searched(
        perform(act(designer_do::open), state, r, {window_id::table, ids::table::cmd_projektant}),
        state);
    EXPECT_EQ(written(e, dw::txt_uin), "12");

    // Without a divider typed in the main window, it opens on a common case and says
    // nothing until asked; its first Enter computes.
    fake_reader empty;
    e = perform(act(designer_do::open), state, empty);
    // The label is not written at all, which differs from being written empty, as it is after the
    // first computation below.
    EXPECT_FALSE(written(e, dw::lbl_buin));
    EXPECT_EQ(written(e, dw::txt_uin), "12");
    EXPECT_EQ(written(e, dw::txt_uout), "3,3");
    EXPECT_EQ(written(e, dw::txt_skala), "10k");
    EXPECT_FALSE(e.first<start_search>());
    for (const control_id box : {dw::txt_uin, dw::txt_uout, dw::txt_skala}) {
        // Effects do not change the fake reader, so what the window was told to show is fed back
        // by hand before it is read again.
        empty.texts[{window_id::designer, std::string(control_at(box).name)}] = *written(e, box);
    }
    empty.texts[{window_id::designer, "txt_tol"}] = "0";
    e = searched(perform(act(designer_do::compute), state, empty, {window_id::designer, {}}),
                 state);
    EXPECT_EQ(written(e, dw::lbl_buin), "");
    EXPECT_EQ(written(e, dw::cmd_dzielnik[0], property::visible), "1");
}

// The second form as a user reaches it: chosen in "Układ", a kind picked, computed; and back.
TEST(designer_window, switches_to_a_regulators_feedback_and_back) {
    fake_reader r;
    r.windows[window_id::designer] = window_state::shown;
    main_state state;
    // Made: the first form shown, the kinds' list on 0,8 V with its figures filled in.
    effect e = perform(act(designer_do::load), state, r, {window_id::designer, {}});
    EXPECT_EQ(written(e, dw::cmb_rodzaj, property::selected), "2");
    EXPECT_EQ(written(e, dw::txt_vref), "0,8");
    EXPECT_EQ(written(e, dw::lbl_rozrzut), "Rozrzut Vref ±");
    EXPECT_EQ(written(e, dw::lbl_jrozrzut), "%");
    EXPECT_EQ(written(e, dw::txt_vout), "3,3");
    EXPECT_EQ(written(e, dw::pic_uklad, property::picture),
              std::to_string(res::bitmap_feedback_lower));

    // The choice must be in the reader before perform, which finds the newly picked item there;
    // the action itself only says that the list changed.
    r.lists[dw::cmb_uklad.slot] = 1;
    e = searched(perform(act(designer_do::form), state, r, {window_id::designer, dw::cmb_uklad}),
                 state);
    EXPECT_EQ(written(e, dw::txt_vout, property::visible), "1");
    EXPECT_EQ(written(e, dw::txt_uin, property::visible), "0");
    EXPECT_EQ(written(e, dw::pic_uklad, property::visible), "1");
    EXPECT_EQ(written(e, dw::lbl_jskala), "A");
    // The scale's text is replaced along with its unit, as a resistance such as 10k would be wrong
    // in a box read in amperes.
    EXPECT_EQ(written(e, dw::txt_skala), "100μ");
    EXPECT_EQ(written(e, dw::lbl_kolumna[2]), "Vout");
    EXPECT_EQ(written(e, dw::lbl_kolumna[6]), "");
    EXPECT_EQ(written(e, dw::lbl_wyniki), ""); // the other form's list is gone
    EXPECT_EQ(written(e, dw::cmd_dzielnik[0], property::visible), "0");

    // The three-terminal kind: its figures, the reference across R1, its schematic.
    r.lists[dw::cmb_rodzaj.slot] = 1;
    e = perform(act(designer_do::feedback_kind), state, r, {window_id::designer, dw::cmb_rodzaj});
    EXPECT_EQ(written(e, dw::txt_vref), "1,25");
    EXPECT_EQ(written(e, dw::txt_rozrzut), "1,2–1,3");
    // Edges in volts are labelled as such, never under a % sign.
    EXPECT_EQ(written(e, dw::lbl_rozrzut), "Vref od–do");
    EXPECT_EQ(written(e, dw::lbl_jrozrzut), "V");
    EXPECT_EQ(written(e, dw::txt_imax), "100");
    EXPECT_EQ(written(e, dw::txt_skala), "5m");
    EXPECT_EQ(written(e, dw::cmb_vrefna, property::selected), "1");
    EXPECT_EQ(written(e, dw::pic_uklad, property::picture),
              std::to_string(res::bitmap_feedback_upper));
    // The list can be changed apart from the kind, and the schematic must follow it: 0 draws the
    // reference across R2.
    r.lists[dw::cmb_vrefna.slot] = 0;
    e = perform(act(designer_do::feedback_across), state, r, {window_id::designer, dw::cmb_vrefna});
    EXPECT_EQ(written(e, dw::pic_uklad, property::picture),
              std::to_string(res::bitmap_feedback_lower));

    // Computed from the boxes as typed: the rows of the regulator's feedback.
    const designer_texts typed = adjustable_regulator();
    // The first pair is spelt out to fix the element type; the braces after it convert to that
    // type.
    for (const auto& [box, text] : {std::pair{"txt_vout", typed.vout},
                                    {"txt_vref", typed.vref},
                                    {"txt_rozrzut", typed.spread},
                                    {"txt_ipin", typed.pin},
                                    {"txt_imax", typed.pin_most},
                                    {"txt_skala", typed.scale_value}}) {
        r.texts[{window_id::designer, box}] = text;
    }
    // These indices repeat across, scale, series and parts of adjustable_regulator(). If they
    // drift apart, the heading expected below no longer describes what was computed.
    r.lists[dw::cmb_vrefna.slot] = 1;
    r.lists[dw::cmb_skala.slot] = 0;
    r.lists[dw::cmb_szereg.slot] = 2;
    r.lists[dw::cmb_czesci.slot] = 1;
    e = searched(perform(act(designer_do::compute), state, r, {window_id::designer, {}}), state);
    EXPECT_EQ(written(e, dw::lbl_wyniki), designer_list_of(read_designer(typed, ","), ",").heading);
    // R2 is 387,98 Ω. Through it flow 1,25 V / 130 Ω = 9,615 mA and the pin's 50 µA, making 3,75
    // V, and with the reference 5 V exactly.
    EXPECT_EQ(written(e, dw::cmd_dzielnik[0]), "R1 130 Ω, R2 390 Ω || 75 kΩ");
    EXPECT_EQ(written(e, dw::lbl_wyjscie[0]), "5 V (dokładnie)");
    EXPECT_EQ(written(e, dw::lbl_prad[1]), "15,6 mA"); // 4,95 mA is below the floor

    // Back to a divider from Uin.
    r.lists[dw::cmb_uklad.slot] = 0;
    e = searched(perform(act(designer_do::form), state, r, {window_id::designer, dw::cmb_uklad}),
                 state);
    EXPECT_EQ(written(e, dw::txt_uin, property::visible), "1");
    EXPECT_EQ(written(e, dw::txt_vout, property::visible), "0");
    EXPECT_EQ(written(e, dw::lbl_kolumna[6]), "Rwy");
    // The 5m typed for the regulator must not stay behind, since the scale here is a resistance
    // again.
    EXPECT_EQ(written(e, dw::txt_skala), "10k");
}

// Follows one window from the first computation to closing, with the texts and lists of
// loaded_divider() given box by box through the reader.
TEST(designer_window, computes_copies_and_follows_its_lists) {
    fake_reader r;
    r.windows[window_id::designer] = window_state::shown;
    // Holds r by reference, so a later call changes what the next perform reads.
    const auto type = [&](std::string_view box, std::string text) {
        r.texts[{window_id::designer, std::string(box)}] = std::move(text);
    };
    type("txt_uin", "12");
    type("txt_tol", "5");
    type("txt_uout", "3,3");
    type("txt_rl", "100k");
    type("txt_skala", "10k");
    type("txt_wr1", "10k");
    type("txt_wr2", "3k3");
    r.lists[dw::cmb_skala.slot] = 0;
    r.lists[dw::cmb_szereg.slot] = 2;
    r.lists[dw::cmb_czesci.slot] = 2;
    main_state state;
    effect e =
        searched(perform(act(designer_do::compute), state, r, {window_id::designer, {}}), state);
    EXPECT_EQ(written(e, dw::cmd_dzielnik[0]), "R1 12 kΩ || 150 kΩ, R2 2,2 kΩ ─ 2,2 kΩ");
    EXPECT_EQ(written(e, dw::cmd_dzielnik[10]), "R1 10 kΩ, R2 3,3 kΩ");
    // The 100 kΩ load brings R2 down to 3,195 kΩ, hence less than the 2,97744 V the same pair
    // gives without it.
    EXPECT_EQ(written(e, dw::lbl_wyjscie[10]), "2,90536 V (-12,0 %)");
    // Read to a screen reader as one sentence.
    EXPECT_EQ(written(e, dw::cmd_dzielnik[1], property::accessible_name), state.designer.copies[1]);
    EXPECT_TRUE(written(e, dw::pic_czesci[0], property::accessible_name)->starts_with("brązowy"));

    // The confirmation repeats the button's caption, so the reader must be given one. The text put
    // on the clipboard comes from the state instead.
    type("cmd_dzielnik", "R1 12 kΩ || 150 kΩ, R2 2,2 kΩ ─ 2,2 kΩ");
    e = perform(act(designer_do::copy_row), state, r, {window_id::designer, dw::cmd_dzielnik[0]});
    ASSERT_TRUE(e.first<copy_text>());
    EXPECT_EQ(e.first<copy_text>()->text, state.designer.copies[0]);
    EXPECT_EQ(written(e, dw::lbl_skopiowano), "Skopiowano: R1 12 kΩ || 150 kΩ, R2 2,2 kΩ ─ 2,2 kΩ");
    e = perform(act(designer_do::copy_all), state, r, {window_id::designer, {}});
    EXPECT_EQ(e.first<copy_text>()->text, state.designer.all);
    // One line end each for the inputs, the column names, the ten rows and the user's own divider.
    EXPECT_EQ(std::count(state.designer.all.begin(), state.designer.all.end(), '\n'), 13);

    r.lists[dw::cmb_skala.slot] = 2;
    e = perform(act(designer_do::scale), state, r, {window_id::designer, dw::cmb_skala});
    EXPECT_EQ(written(e, dw::lbl_jskala), "A");
    // Esc closes it.
    EXPECT_EQ(designer_form().on_escape, action::close);
    // Closing also drops the results kept in the state, which is why copying right after it finds
    // nothing.
    e = perform(action::close, state, r, {window_id::designer, {}});
    EXPECT_EQ(*e.first<close_window>(), close_window{window_id::designer});

    // Nothing computed since it was made: nothing to copy, and it says so.
    e = perform(act(designer_do::copy_all), state, r, {window_id::designer, {}});
    EXPECT_FALSE(e.first<copy_text>());
    EXPECT_EQ(written(e, dw::lbl_skopiowano), "Nie ma czego kopiować: najpierw Oblicz.");
}

} // namespace
} // namespace kwarvex::ui
