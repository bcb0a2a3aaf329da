/*
 * Exercises the main window as a user would, by typing, clicking, pressing keys and changing
 * lists, then compares its widgets with the form tables and with the effects that the shared ui
 * functions give for the same input. A slot ending in _data fills rows, which QtTest feeds one by
 * one to the slot of the same name through QFETCH. Calculations use the list choices as the last
 * tick sampled them, so a test that changes a list calls tick() before it expects new names or
 * results. The palette and the clipboard belong to the application and outlive a fixture, so the
 * tests that use them set or restore them.
 */
#include "fixture.hpp"
#include "qt/widgets.hpp"
#include "resources/resources.hpp"
#include "ui/standard.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
// The heap figure comes from glibc's mallinfo2, so it is taken only where that allocator serves
// the program. AddressSanitizer puts its own allocator in place, and the count would then say
// nothing about the window.
#define KWARVEX_HEAP_COUNT 1
#endif

using namespace kwarvex;
using namespace kwarvex::test;

namespace {

// Walks the form table and gathers the widgets that carry its names. The controls of an array
// share one name, and findChildren returns them together, so a name is looked up once; without
// `seen` an array of three would be added three times over, nine entries in place of three.
QList<QWidget*> all_named(const frm_kwarv& w) {
    QList<QWidget*> out;
    QSet<QString> seen;
    for (const ui::control& c : ui::main_form().controls) {
        const QString name = to_qstring(c.name);
        if (!seen.contains(name)) {
            seen.insert(name);
            out += w.centralWidget()->findChildren<QWidget*>(name);
        }
    }
    return out;
}

// The colour of a line's top row and of the row beneath it, as painted now.
QPair<QColor, QColor> line_colours(QWidget* line) {
    // The grabbed image is in device pixels, while the line is drawn in logical ones. At a pixel
    // ratio of 2, image rows 0 and 1 are both the first logical row, so the row beneath starts at
    // row 2, which is `dpr`. The middle column keeps clear of the line's ends.
    const QImage image = line->grab().toImage();
    const int dpr = qRound(line->devicePixelRatioF());
    return {image.pixelColor(image.width() / 2, 0), image.pixelColor(image.width() / 2, dpr)};
}

} // namespace

// QtTest finds its tests through the meta-object and runs the private slots in the order declared
// here, so a new test needs its declaration in this list as well as a body. A slot ending in _data
// is not run as a test of its own. Because Q_OBJECT stands in a .cpp file, the generated .moc must
// be included at the end, or the class has no meta-object to link with.
class forms_test : public QObject {
    Q_OBJECT

private slots:
    void realises_the_table();
    void tab_order();
    void layout_rules();
    void text_fits();
    void start_up_state();
    void panels_keep_their_texts();
    void divider_command_data();
    void divider_command();
    void divider_keeps_r2_on_warning();
    void combination_command_data();
    void combination_command();
    void combination_uses_the_sampled_selection();
    void tick_with_a_fixed_clock();
    void presentation_data();
    void presentation();
    void presentation_waits_for_both_lists();
    void clearing();
    void ending_closes_the_window();
    void long_results_are_never_misread_data();
    void long_results_are_never_misread();
    void result_boxes_can_be_copied_not_tabbed_to();
    void option_pair_is_one_tab_stop();
    void mnemonics_data();
    void mnemonics();
    void panels_follow_the_checked_option();
    void boxes_are_named_for_screen_readers();
    void every_shown_control_is_named();
    void separator_follows_a_locale_change();
    void colours_follow_a_theme_change();
    void schematics_follow_the_pixel_ratio();
    void standard_values_follow_the_result();
    void results_copy_and_open_their_table();
    void fixed_colours_give_way_where_they_would_not_read();
    void combination_at_the_values_as_typed();
    void long_run_of_ticks_leaks_nothing();
};

// The window is not shown here: the check asks isVisibleTo the parent, which holds for a window
// still closed. It has to run on a fresh fixture, since check_behaviour also demands that the line
// edits are empty.
void forms_test::realises_the_table() {
    fixture f;
    check_window(ui::main_form(), f.window.get(), f.window->centralWidget());
    check_realises(ui::main_form(), f.window->centralWidget());
}

// Follows the focus with real Tab presses through both panels. The window must be shown and active
// first, because focusWidget() is null without an active window.
void forms_test::tab_order() {
    fixture f;
    f.show();
    // Compares the focused control before each press, so a list names the stops in order, the
    // starting one included. Each list ends with the name it began with, which proves that the
    // ring closes and that no further stop hides behind the last one.
    const auto walk = [&](QStringList expected) {
        for (const QString& name : expected) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    };
    // The result box txt_R2 is missing because it takes focus by click only, and opt_po because
    // the option pair is a single stop, held by the checked option.
    walk({"txt_uin", "txt_uout", "txt_R1", "cmd_obliczdz", "cmd_cleardz", "cmd_tabdz", "opt_dz",
          "txt_uin"});
    f.click("opt_po");
    // The click on the option moves the focus, so the second walk sets its own starting point.
    f.find<QWidget>("cmb_pol")->setFocus();
    walk({"cmb_pol", "cmb_elem", "txt_p1", "txt_p2", "cmd_obliczp", "cmd_clearp", "cmd_tabp",
          "opt_po", "cmb_pol"});
}

// Works on pixel geometry after rounding from twips, where two controls that only touch in the
// table could come to overlap. Overlaps that the table declares are passed in as pairs and let
// through.
void forms_test::layout_rules() {
    fixture f;
    QWidget* client = f.window->centralWidget();
    check_layout_rules(client, all_named(*f.window), intended_overlaps(ui::main_form()));
}

// The tick comes before the first check because check_text_fits skips empty labels, and the clock
// has no text until then. After that the 2 connections and 3 elements give 6 pairs, each of which
// puts its own names, prefix and unit into the combination panel.
void forms_test::text_fits() {
    fixture f;
    f.window->show();
    f.window->tick(); // the clock's text
    check_text_fits(f.window.get());
    for (int pol = 0; pol < 2; ++pol) {
        for (int elem = 0; elem < 3; ++elem) {
            f.select_combination(pol, elem);
            check_text_fits(f.window->centralWidget());
        }
    }
}

void forms_test::start_up_state() {
    fixture f;
    f.show();
    QVERIFY(!f.window->windowIcon().isNull());
    QVERIFY(!(f.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(f.find<QRadioButton>("opt_dz")->isChecked());
    QVERIFY(f.find<QWidget>("pic_dz")->isVisible());
    QVERIFY(!f.find<QWidget>("pic_po")->isVisible());
    // An index of -1 means that nothing is chosen yet. The lists are not editable, so a choice can
    // only be one of the items.
    for (const char* list : {"cmb_pol", "cmb_elem"}) {
        QCOMPARE(f.find<QComboBox>(list)->currentIndex(), -1);
        QCOMPARE(f.find<QComboBox>(list)->isEditable(), false);
    }
    // Compares count and order as well as the texts, because the calculations take the list index,
    // not the text, as the choice.
    const auto items = [&](const char* list, const auto& expected) {
        auto* combo = f.find<QComboBox>(list);
        QCOMPARE(combo->count(), qsizetype(expected.size()));
        for (int i = 0; i < combo->count(); ++i) {
            QCOMPARE(combo->itemText(i), to_qstring(expected[static_cast<std::size_t>(i)].text));
        }
    };
    items("cmb_pol", ui::connection_items);
    items("cmb_elem", ui::element_items);
    for (const char* box :
         {"txt_uin", "txt_uout", "txt_R1", "txt_R2", "txt_p1", "txt_p2", "txt_p3"}) {
        QVERIFY(f.text(box).isEmpty());
    }
    QVERIFY(f.find<QLabel>("godzina")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.box("txt_uin"));
    const ui::timer& ticks = ui::main_form().ticks;
    const auto* timer = f.window->findChild<QTimer*>(to_qstring(ticks.name));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), ticks.interval_ms);
    // The sampled selection starts at 0 and 0 although both lists stand at -1. The two agree only
    // after the first tick, and combination_uses_the_sampled_selection depends on this starting
    // pair.
    QCOMPARE(f.window->state().sel_pol, 0);
    QCOMPARE(f.window->state().sel_elem, 0);
    // The size is compared in device independent pixels, so that the test holds on a screen of any
    // pixel ratio; the pixmap itself may hold more pixels than its nominal size.
    const QPixmap schematic = f.find<QLabel>("img_dz")->pixmap();
    QCOMPARE(schematic.deviceIndependentSize().toSize(), res::nominal_size(res::bitmap_divider));
    QVERIFY(!f.find<QLabel>("img_dz")->hasScaledContents());
}

// Switching panels only hides one and shows the other. A text typed in either must still be there
// after a switch away, so neither panel may be rebuilt or cleared on the way.
void forms_test::panels_keep_their_texts() {
    fixture f;
    f.show();
    f.type("txt_uin", "12");
    f.show_combination_panel();
    QVERIFY(f.find<QWidget>("pic_po")->isVisible());
    QVERIFY(!f.find<QWidget>("pic_dz")->isVisible());
    f.type("txt_p1", "7");
    f.click("opt_dz");
    QVERIFY(f.find<QWidget>("pic_dz")->isVisible());
    QVERIFY(!f.find<QWidget>("pic_po")->isVisible());
    QCOMPARE(f.text("txt_uin"), QStringLiteral("12"));
    QCOMPARE(f.text("txt_p1"), QStringLiteral("7"));
}

// Typed into the real boxes and clicked: the window must show exactly the effect the shared
// behaviour gives for those texts. The values themselves are checked in the ui tests.
void forms_test::divider_command_data() {
    // Each row gives the decimal separator in force and the texts for Uin, Uout and R1, in that
    // order. No expected result is listed, because divider_command asks the shared function for
    // it.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("result, comma") << "," << QStringList{"12", "5", "1000"};
    QTest::newRow("result, point") << "." << QStringList{"12", "5", "1000"};
    QTest::newRow("whole volts") << "," << QStringList{"12,4", "4,5", "100"};
    QTest::newRow("R1 as marked") << "," << QStringList{"12", "5", "4k7"};
    QTest::newRow("R1 with prefix and unit") << "," << QStringList{"12", "5", "4,7 kΩ"};
    QTest::newRow("all empty") << "," << QStringList{"", "", ""};
    // Uin equals Uout, so the difference that R2 = R1 · Uout / (Uin - Uout) divides by is zero.
    QTest::newRow("warning") << "," << QStringList{"5", "5", "1"};
    QTest::newRow("not a number") << "," << QStringList{"abc", "", ""};
    // The comma in "4,5" is not the separator in force here, which is the point.
    QTest::newRow("other separator") << "." << QStringList{"12", "4,5", "1"};
    QTest::newRow("blanks only") << "," << QStringList{"12", " ", "1"};
    // 40000 lies above 32767, the largest signed 16-bit number, which another row in this file
    // uses as an accepted voltage.
    QTest::newRow("out of range") << "," << QStringList{"40000", "5", "1"};
    // The quotient would be 300000000, which fits in 32 bits, but the product R1 · Uout on the way
    // to it is 3000000000 and passes the signed limit of 2147483647.
    QTest::newRow("overflow") << "," << QStringList{"20", "10", "300000000"};
}

// The same three texts go two ways, through the widgets and straight into divider_effect, and both
// must end in the same texts and message. The separator has to be handed to the fixture and to the
// function alike.
void forms_test::divider_command() {
    QFETCH(QString, separator);
    QFETCH(QStringList, typed);
    fixture f(separator);
    f.show();
    const char* boxes[] = {"txt_uin", "txt_uout", "txt_R1"};
    for (int i = 0; i < 3; ++i) {
        f.type(boxes[i], typed[i]);
    }
    f.click("cmd_obliczdz");
    // A new state stands for the window's own, which is as fresh, since this is the first command
    // given to it.
    ui::main_state state;
    const ui::effect expected =
        ui::divider_effect(state, typed[0].toStdString(), typed[1].toStdString(),
                           typed[2].toStdString(), separator.toStdString());
    f.check_shows(expected, "txt_R2");
}

// A command that ends in a warning leaves the earlier result standing. The first run gives 100 · 5
// / (10 - 5) = 100; then Uout is emptied, is read as 0 and written back as "0", and R2 still shows
// 100. The single message shows that the first run raised none.
void forms_test::divider_keeps_r2_on_warning() {
    fixture f;
    f.show();
    f.type("txt_uin", "10");
    f.type("txt_uout", "5");
    f.type("txt_R1", "100");
    // Alt+O presses "&Oblicz", which clicks itself a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(f.text("txt_R2"), QStringLiteral("100"));
    f.type("txt_uout", "");
    f.click("cmd_obliczdz");
    QCOMPARE(f.text("txt_uout"), QStringLiteral("0"));
    QCOMPARE(f.text("txt_R2"), QStringLiteral("100"));
    QCOMPARE(f.messages.size(), 1);
}

void forms_test::combination_command_data() {
    // In these rows pol is 0 for series and 1 for parallel, elem is 0 for L, 1 for C and 2 for R,
    // and -1 leaves a list without a choice.
    QTest::addColumn<int>("pol");
    QTest::addColumn<int>("elem");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("series R") << 0 << 2 << QStringList{"2", "3"};
    // 5 · 5 / (5 + 5) is 2,5, exactly halfway between two whole numbers, so this row catches a
    // window that rounds a tie differently from the shared function.
    QTest::newRow("parallel R tie") << 1 << 2 << QStringList{"5", "5"};
    QTest::newRow("series C") << 0 << 1 << QStringList{"2", "2"};
    QTest::newRow("parallel L") << 1 << 0 << QStringList{"2", "2"};
    QTest::newRow("fraction") << 0 << 2 << QStringList{"2,5", "3"};
    QTest::newRow("no choice") << -1 << 2 << QStringList{"2", "3"};
    QTest::newRow("first empty") << -1 << -1 << QStringList{"", "3"};
    QTest::newRow("negative") << 1 << 2 << QStringList{"-5", "5"};
    QTest::newRow("not a number, named") << 1 << 2 << QStringList{"1", "x"};
    QTest::newRow("not a number, no name yet") << -1 << -1 << QStringList{"x", "1"};
    // Each value fits in a signed 32-bit number, but their sum, 4000000000, is above 2147483647.
    QTest::newRow("sum too large") << 0 << 2 << QStringList{"2000000000", "2000000000"};
}

void forms_test::combination_command() {
    QFETCH(int, pol);
    QFETCH(int, elem);
    QFETCH(QStringList, typed);
    fixture f;
    f.show();
    // For an index of -1 choose() presses no key, as a fresh list already stands there. The tick
    // inside this helper then samples -1 and replaces the starting 0.
    f.select_combination(pol, elem);
    f.type("txt_p1", typed[0]);
    f.type("txt_p2", typed[1]);
    f.click("cmd_obliczp");
    // Rebuilds by hand what the tick left in the window: the two sampled indices and the
    // presentation that belongs to them. All three must be set, or the expected effect would be
    // worked out for another panel than the one in view.
    ui::main_state state;
    state.sel_pol = static_cast<ui::list_index>(pol);
    state.sel_elem = static_cast<ui::list_index>(elem);
    state.shown = ui::presentation_for(ui::combination_at(state.sel_pol, state.sel_elem));
    const ui::effect expected =
        ui::combination_effect(state, typed[0].toStdString(), typed[1].toStdString(), ",");
    f.check_shows(expected, "txt_p3");
}

// Shows that a result belongs to the pair sampled by the last tick and not to what the lists show
// at the click. With 10 and 15, series gives 10 + 15 = 25 and parallel gives 10 · 15 / 25 = 6, so
// the number tells which pair was used.
void forms_test::combination_uses_the_sampled_selection() {
    fixture f;
    f.show();
    f.show_combination_panel();
    f.type("txt_p1", "10");
    f.type("txt_p2", "15");
    // Before the first tick the sample is (0, 0): inductors in series.
    f.choose("cmb_pol", 1);
    f.choose("cmb_elem", 2);
    f.click("cmd_obliczp");
    QCOMPARE(f.text("txt_p3"), QStringLiteral("25"));
    f.window->tick();
    f.click("cmd_obliczp");
    QCOMPARE(f.text("txt_p3"), QStringLiteral("6"));
    // A change of list waits for the next tick; the panel and the result still agree.
    f.choose("cmb_pol", 0);
    f.click("cmd_obliczp");
    QCOMPARE(f.text("txt_p3"), QStringLiteral("6"));
    // Without a tick the label still names a resistor result, just as the 6 is still the parallel
    // one, so what is named and what is computed change together.
    QCOMPARE(f.find<QLabel>("lbl_p3")->text(), QStringLiteral("Rx"));
    f.window->tick();
    f.click("cmd_obliczp");
    QCOMPARE(f.text("txt_p3"), QStringLiteral("25"));
}

// The window reads the time through the fixture's `now` at each tick, so changing that field is
// enough to move the clock. The two times have single-digit parts, 9 and 5 in one and 9 in the
// other, to prove the padding with zeros.
void forms_test::tick_with_a_fixed_clock() {
    fixture f;
    f.window->tick();
    QCOMPARE(f.find<QLabel>("godzina")->text(), QStringLiteral("09:05:30"));
    QCOMPARE(f.find<QLabel>("godzina")->toolTip(),
             to_qstring(ui::date_tooltip({2001, 1, 29, 9, 5, 30})));
    f.now = QDateTime(QDate(2026, 12, 3), QTime(23, 59, 9));
    f.window->tick();
    QCOMPARE(f.find<QLabel>("godzina")->text(), QStringLiteral("23:59:09"));
    QCOMPARE(f.find<QLabel>("godzina")->toolTip(),
             to_qstring(ui::date_tooltip({2026, 12, 3, 23, 59, 9})));
    // The selection is sampled while the divider panel is shown too.
    f.find<QComboBox>("cmb_elem")->setCurrentIndex(1);
    f.window->tick();
    QCOMPARE(f.window->state().sel_elem, 1);
    // cmb_pol was not touched, so the ticks have replaced the starting 0 with the list's own -1.
    QCOMPARE(f.window->state().sel_pol, -1);
}

// Makes one row for each member of all_combinations. The enum values double as list indices, so
// the enums must keep the order of the items in the two lists.
void forms_test::presentation_data() {
    QTest::addColumn<int>("pol");
    QTest::addColumn<int>("elem");
    for (const combination c : all_combinations) {
        const int pol = static_cast<int>(c.connection);
        const int elem = static_cast<int>(c.element);
        QTest::addRow("%d,%d", pol, elem) << pol << elem;
    }
}

void forms_test::presentation() {
    QFETCH(int, pol);
    QFETCH(int, elem);
    fixture f;
    f.show();
    f.select_combination(pol, elem);
    const ui::presentation_row* row = ui::presentation_for(
        ui::combination_at(static_cast<ui::list_index>(pol), static_cast<ui::list_index>(elem)));
    // Each pair in all_combinations must have a presentation; this also guards the reads through
    // `row` below.
    QVERIFY(row);
    for (std::size_t i = 0; i < 3; ++i) {
        // The labels are numbered from 1 and the names in the row from 0, so i = 0 checks lbl_p1,
        // lbl_f1 and lbl_j1. Names differ from box to box, while the prefix and the unit are
        // shared by the three.
        const QByteArray n = QByteArray::number(static_cast<int>(i) + 1);
        QCOMPARE(f.find<QLabel>("lbl_p" + n)->text(), to_qstring(row->names[i]));
        QCOMPARE(f.find<QLabel>("lbl_f" + n)->text(), to_qstring(row->prefix));
        QCOMPARE(f.find<QLabel>("lbl_j" + n)->text(), to_qstring(row->unit));
    }
    auto* picture = f.find<QLabel>("pic_polaczenia");
    // One bitmap's nominal size serves for each pair, so the schematics must share that size; a
    // larger one would not fit the place the table gives the picture.
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(),
             res::nominal_size(res::bitmap_parallel_resistors));
    // Compares the pixels with the bitmap loaded for the label's own pixel ratio. One loaded for
    // another ratio would differ even where the schematic is right.
    QCOMPARE(picture->pixmap().toImage(),
             res::load_bitmap(row->bitmap, picture->devicePixelRatioF()).toImage());
}

// With only one list chosen there is no pair to present, so a tick must leave the picture and the
// names empty. The next tick after the second choice fills them in.
void forms_test::presentation_waits_for_both_lists() {
    fixture f;
    f.show();
    f.show_combination_panel();
    f.choose("cmb_pol", 1);
    f.window->tick();
    QVERIFY(f.find<QLabel>("pic_polaczenia")->pixmap().isNull());
    QVERIFY(f.find<QLabel>("lbl_p1")->text().isEmpty());
    f.choose("cmb_elem", 2);
    f.window->tick();
    QCOMPARE(f.find<QLabel>("lbl_p1")->text(),
             to_qstring(ui::presentation_for(ui::combination_at(1, 2))->names[0]));
}

void forms_test::clearing() {
    fixture f;
    f.show();
    for (const char* box : {"txt_uin", "txt_uout", "txt_R1", "txt_p1", "txt_p2"}) {
        f.type(box, "7");
    }
    // The result boxes are read-only, so keys would not fill them and the text is set directly.
    f.box("txt_R2")->setText("1");
    f.box("txt_p3")->setText("2");
    f.click("cmd_cleardz");
    for (const char* box : {"txt_uin", "txt_uout", "txt_R1", "txt_R2"}) {
        QVERIFY(f.text(box).isEmpty());
    }
    // Each clear button empties only its own panel's boxes, and the one for combinations leaves
    // the choice in the list as it was.
    QCOMPARE(f.text("txt_p1"), QStringLiteral("7"));
    f.show_combination_panel();
    f.choose("cmb_pol", 1);
    f.click("cmd_clearp");
    for (const char* box : {"txt_p1", "txt_p2", "txt_p3"}) {
        QVERIFY(f.text(box).isEmpty());
    }
    QCOMPARE(f.find<QComboBox>("cmb_pol")->currentIndex(), 1);
}

// Either way of ending must close the window and let the application's event loop return 0, as it
// does when the last window closes.
void forms_test::ending_closes_the_window() {
    for (const bool from_menu : {true, false}) {
        fixture f;
        f.show();
        // A timer of 0 ms fires once exec() has started its loop. Closing the window before that
        // would leave exec() with nothing to end it.
        QTimer::singleShot(0, f.window.get(), [&] {
            if (from_menu) {
                f.window->findChild<QAction*>("mnu_end")->trigger();
            } else {
                f.window->close(); // what the close control does
            }
        });
        // Turns a window that fails to end the program into a failed comparison with exit code 1,
        // where the test would otherwise hang.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!f.window->isVisible());
    }
}

// Typed into the divider or the combination panel (series resistors), as a user would.
void forms_test::long_results_are_never_misread_data() {
    QTest::addColumn<QStringList>("divider"); // Uin, Uout, R1; empty: the combination
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown_ends"); // how the cut text ends
    // Its whole part does not fit: the exponent form keeps its size.
    QTest::newRow("long R2") << QStringList{"12", "5", "20000000"} << QStringList{} << "txt_R2"
                             << "14285714,2857143"
                             << "…E+07";
    // 1 · 1 / (32767 - 1) is about 0,0000305, a value that already carries an exponent, so the cut
    // must fall in the digits and spare the "E-05".
    QTest::newRow("exponent R2") << QStringList{"32767", "1", "1"} << QStringList{} << "txt_R2"
                                 << "3,0519440883843E-05"
                                 << "…E-05";
    // 5000000 + 5000000 is a 1 followed by seven zeros, so the exponent form drops no digits and
    // the expected ending has no "…".
    QTest::newRow("eight digits") << QStringList{} << QStringList{"5000000", "5000000"} << "txt_p3"
                                  << "10000000"
                                  << "E+07";
}

void forms_test::long_results_are_never_misread() {
    QFETCH(QStringList, divider);
    QFETCH(QStringList, elements);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, shown_ends);
    fixture f;
    f.show();
    auto* result = f.find<result_box>(qPrintable(box));
    // Place and tooltip are kept from before the command: a long value must not widen the box, and
    // the box's own tooltip must return once a value fits again.
    const QRect place = result->geometry();
    const QString tooltip = result->toolTip();
    if (!divider.isEmpty()) {
        f.type("txt_uin", divider[0]);
        f.type("txt_uout", divider[1]);
        f.type("txt_R1", divider[2]);
        f.click("cmd_obliczdz");
    } else {
        f.select_combination(0, 2);
        f.type("txt_p1", elements[0]);
        f.type("txt_p2", elements[1]);
        f.click("cmd_obliczp");
    }
    QCOMPARE(result->text(), value);
    // Too wide for the box: drawn visibly cut, or in the exponent form that keeps its size,
    // never as a shorter number.
    const QString shown = result->shown_text();
    QVERIFY2(shown.endsWith(shown_ends) && shown.size() < value.size(), qPrintable(shown));
    // Digits before the "…" must be the first digits of the value. That can be asked only where
    // both texts have the same form: a whole number such as 14285714,2857143 shown with an
    // exponent has its comma moved, so its digits no longer match the start of the value, and the
    // check is passed over.
    if (!shown.contains(QLatin1Char('E')) || value.contains(QLatin1Char('E'))) {
        QVERIFY(value.startsWith(shown.left(shown.indexOf(QChar(0x2026)))));
    }
    QVERIFY2(result->fontMetrics().horizontalAdvance(shown) <= result->contentsRect().width(),
             qPrintable(shown));
    QVERIFY2(result->toolTip().contains(value), qPrintable(result->toolTip()));
    QCOMPARE(result->geometry(), place);
    // So is an entry written back: "20000000" is not shown as its last seven digits.
    for (auto* input : result->parentWidget()->findChildren<QLineEdit*>()) {
        QCOMPARE(input->cursorPosition(), 0);
    }
    // A value that fits is shown whole, under the box's own tooltip.
    f.click(divider.isEmpty() ? "cmd_clearp" : "cmd_cleardz");
    result->show_value(QStringLiteral("100"));
    QCOMPARE(result->shown_text(), QStringLiteral("100"));
    QCOMPARE(result->toolTip(), tooltip);
}

// Uses a value too long for its box, so that copying is proved to take the full text and not the
// shortened one that is drawn.
void forms_test::result_boxes_can_be_copied_not_tabbed_to() {
    fixture f;
    f.show();
    f.type("txt_uin", "12");
    f.type("txt_uout", "5");
    f.type("txt_R1", "20000000");
    f.click("cmd_obliczdz");
    auto* r2 = f.find<result_box>("txt_R2");
    QVERIFY(r2->isEnabled());
    QVERIFY(r2->isReadOnly());
    QCOMPARE(r2->focusPolicy(), Qt::ClickFocus);
    // The box has the window's colour as its base, which sets it apart from the boxes that can be
    // typed in.
    QCOMPARE(r2->palette().color(QPalette::Base), r2->palette().color(QPalette::Window));
    QTest::mouseClick(r2, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), r2);
    // The keys scroll through the whole value and select it.
    QTest::keyClick(r2, Qt::Key_End);
    QCOMPARE(r2->cursorPosition(), r2->text().size());
    QTest::keyClick(r2, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(r2->selectedText(), QStringLiteral("14285714,2857143"));
    // Emptied first, so that the comparison cannot pass on something copied earlier.
    QApplication::clipboard()->clear();
    QTest::keyClick(r2, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("14285714,2857143"));
    // createStandardContextMenu hands the menu to the caller, who must delete it.
    const std::unique_ptr<QMenu> menu(r2->createStandardContextMenu());
    const auto action = [&](const char* start) -> QAction* {
        for (QAction* a : menu->actions()) {
            // Only the start is compared, as Qt may put the shortcut behind the item's text.
            if (a->text().startsWith(QLatin1String(start))) {
                return a;
            }
        }
        return nullptr;
    };
    QVERIFY(action("&Copy") && action("&Copy")->isEnabled());
    QVERIFY(!action("&Paste")); // read-only: nothing to paste into
}

void forms_test::option_pair_is_one_tab_stop() {
    fixture f;
    f.show();
    const auto focus = [] { return QApplication::focusWidget()->objectName(); };
    // Sends the key to whatever holds the focus now, so each press starts where the one before it
    // ended. Going back is tried both as Backtab and as Tab with Shift, since either form can
    // arrive from a platform.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // From start-up on, both ways round, the stop is the checked option.
    press(Qt::Key_Backtab);
    QCOMPARE(focus(), QStringLiteral("opt_dz"));
    press(Qt::Key_Tab);
    QCOMPARE(focus(), QStringLiteral("txt_uin"));
    f.box("txt_uin")->setFocus();
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focus(), QStringLiteral("opt_dz"));
    // This button is the last stop before the ring closes, so Tab from here must reach the checked
    // option.
    f.find<QWidget>("cmd_tabdz")->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(focus(), QStringLiteral("opt_dz"));
    // The arrow keys move within the pair, and the panel follows.
    press(Qt::Key_Right);
    QCOMPARE(focus(), QStringLiteral("opt_po"));
    QVERIFY(f.find<QRadioButton>("opt_po")->isChecked());
    QVERIFY(f.find<QWidget>("pic_po")->isVisible());
    press(Qt::Key_Tab);
    QCOMPARE(focus(), QStringLiteral("cmb_pol"));
    press(Qt::Key_Backtab);
    QCOMPARE(focus(), QStringLiteral("opt_po"));
    f.find<QWidget>("cmd_tabp")->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(focus(), QStringLiteral("opt_po"));
}

void forms_test::mnemonics_data() {
    // Alt+O in the divider panel has no row, because divider_keeps_r2_on_warning already presses
    // it.
    QTest::addColumn<bool>("combination");
    QTest::addColumn<int>("key");
    QTest::newRow("Alt+K divider") << false << int(Qt::Key_K);
    QTest::newRow("Alt+K combination") << true << int(Qt::Key_K);
    QTest::newRow("Alt+O combination") << true << int(Qt::Key_O);
}

// Each mnemonic presses the button of the panel in view, never the hidden one's twin.
void forms_test::mnemonics() {
    QFETCH(bool, combination);
    QFETCH(int, key);
    fixture f;
    f.show();
    if (combination) {
        f.select_combination(1, 2);
    }
    const char* first = combination ? "txt_p1" : "txt_uin";
    f.type(first, "10");
    f.type(combination ? "txt_p2" : "txt_uout", "5");
    if (!combination) {
        f.type("txt_R1", "100");
    }
    const char* name = key == Qt::Key_K ? (combination ? "cmd_clearp" : "cmd_cleardz")
                                        : (combination ? "cmd_obliczp" : "cmd_obliczdz");
    const char* twin = key == Qt::Key_K ? (combination ? "cmd_cleardz" : "cmd_clearp")
                                        : (combination ? "cmd_obliczdz" : "cmd_obliczp");
    // Both spies must be connected before the key goes out. The press clicks the button a little
    // later, hence the waiting comparison; by the time it succeeds, a click on the twin would have
    // been counted too.
    QSignalSpy pressed(f.find<QAbstractButton>(name), &QAbstractButton::clicked);
    QSignalSpy hidden(f.find<QAbstractButton>(twin), &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
    QTRY_COMPARE(pressed.size(), 1);
    QCOMPARE(hidden.size(), 0);
    if (key == Qt::Key_K) {
        QVERIFY(f.text(first).isEmpty());
    } else {
        // Resistors in parallel: 10 · 5 / (10 + 5) = 3,33, shown as the whole number 3.
        QCOMPARE(f.text("txt_p3"), QStringLiteral("3"));
    }
}

// The panels must follow the checked state and not the click. setChecked emits toggled but not
// clicked, so a switch tied to clicks would leave the old panel in view when code changes the
// option.
void forms_test::panels_follow_the_checked_option() {
    fixture f;
    f.show();
    auto* opt_po = f.find<QRadioButton>("opt_po");
    auto* opt_dz = f.find<QRadioButton>("opt_dz");
    // A screen reader's "toggle".
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(opt_po);
    QVERIFY(a && a->actionInterface());
    QVERIFY(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(opt_po->isChecked());
    QVERIFY(f.find<QWidget>("pic_po")->isVisible());
    QVERIFY(!f.find<QWidget>("pic_dz")->isVisible());
    // Code.
    opt_dz->setChecked(true);
    QVERIFY(f.find<QWidget>("pic_dz")->isVisible());
    QVERIFY(!f.find<QWidget>("pic_po")->isVisible());
}

void forms_test::boxes_are_named_for_screen_readers() {
    fixture f;
    f.show();
    // Reads the box's own accessible name. fixture::name_of would put a related label's text first
    // and could hide a missing name.
    const auto name = [&](const char* box) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.box(box));
        return a ? a->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name("txt_uin"), QStringLiteral("Uin"));
    QCOMPARE(name("txt_uout"), QStringLiteral("Uout"));
    QCOMPARE(name("txt_R1"), QStringLiteral("R1"));
    QCOMPARE(name("txt_R2"), QStringLiteral("R2"));
    QCOMPARE(name("txt_p1"), QStringLiteral("Pierwszy element"));
    QCOMPARE(name("txt_p3"), QStringLiteral("Wynik"));
    // A tick that brings a new pair renames the boxes as well, from the general names to C1, C2
    // and Cx, so that what is read aloud agrees with the labels.
    f.select_combination(0, 1);
    QCOMPARE(name("txt_p1"), QStringLiteral("C1"));
    QCOMPARE(name("txt_p2"), QStringLiteral("C2"));
    QCOMPARE(name("txt_p3"), QStringLiteral("Cx"));
    f.select_combination(1, 0);
    QCOMPARE(name("txt_p1"), QStringLiteral("L1"));
}

// What a screen reader meets in both panels and in the table: nothing it cannot name.
void forms_test::every_shown_control_is_named() {
    fixture f;
    f.show();
    // Joining the list and comparing it with an empty string makes a failure print the controls
    // that lack a name.
    QCOMPARE(fixture::unnamed(f.window.get(), ui::main_form()).join(" "), QString());
    f.type("txt_uin", "5");
    f.type("txt_uout", "1,8");
    f.type("txt_R1", "4k7");
    f.click("cmd_obliczdz");
    f.click("cmd_tabdz");
    QDialog* table = f.window->table_window();
    QVERIFY(table && table->isVisible());
    QCOMPARE(fixture::unnamed(table, ui::table_form()).join(" "), QString());
    // One target: the table speaks of 1,8 V as typed, not the 2 V the box computed with.
    const auto shown = [&](const char* name, int index = -1) {
        return static_cast<QLabel*>(
                   widget_of(*ui::find_control(ui::table_form(), name, index), table))
            ->text();
    };
    // 4700 · 1,8 / (5 - 1,8) = 2643,75 Ω, shown as 2,644 kΩ. With 2 V it would have been 4700 · 2
    // / 3, about 3,133 kΩ, so the text tells which voltage was used.
    QCOMPARE(shown("lbl_wynik"), QStringLiteral("R2 = 2,644 kΩ, dla Uin 5 V, Uout 1,8 V"));
    // The deviation is measured from the typed voltage: (1,69 - 1,8) / 1,8 is about -6,1 %.
    QCOMPARE(shown("lbl_opis", 0), QStringLiteral("Uout 1,69 V (-6,1 %)"));
    table->close();
    f.window->session().perform(ui::window_id::main, ui::act(ui::about_do::open));
    QCOMPARE(fixture::unnamed(f.window->about_window(), ui::about_form()).join(" "), QString());
    f.show_combination_panel();
    QCOMPARE(fixture::unnamed(f.window.get(), ui::main_form()).join(" "), QString());
    f.select_combination(1, 2);
    QCOMPARE(fixture::unnamed(f.window.get(), ui::main_form()).join(" "), QString());
    const auto name = [&](const char* control) { return fixture::name_of(f.find(control)); };
    QCOMPARE(name("cmb_pol"), QStringLiteral("Rodzaj połączenia:"));
    QCOMPARE(name("cmb_elem"), QStringLiteral("Rodzaj łączonych elementów:"));
    QCOMPARE(f.find("cmb_pol")->accessibleName(), QStringLiteral("Rodzaj połączenia"));
    QCOMPARE(name("pic_polaczenia"), QStringLiteral("Schemat: rezystory połączone równolegle"));
    QCOMPARE(name("cmd_tabp"), QStringLiteral("Wartości znormalizowane"));
    // The label beside a list is its buddy, as screen readers relate them.
    for (QLabel* l : f.window->findChildren<QLabel*>(QStringLiteral("lbl_wybierz"))) {
        QVERIFY(qobject_cast<QComboBox*>(l->buddy()));
    }
}

// The user changes the number format while the program runs: the next result follows it.
void forms_test::separator_follows_a_locale_change() {
    fixture f;
    f.show();
    f.separator =
        std::string(1, '.'); // GCC 12 mistakes assigning a literal for an overlapping copy
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(f.window.get(), &change);
    f.type("txt_uin", "12");
    f.type("txt_uout", "5");
    f.type("txt_R1", "1000");
    f.click("cmd_obliczdz");
    // 1000 · 5 / (12 - 5), written with the new point; the fixture started with a comma.
    QCOMPARE(f.text("txt_R2"), QStringLiteral("714.285714285714"));
}

void forms_test::colours_follow_a_theme_change() {
    fixture f;
    f.show();
    f.show_combination_panel();
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    // Window, base and text get three different colours, so that a widget painted with the wrong
    // role cannot pass by chance.
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(20, 30, 40));
    dark.setColor(QPalette::WindowText, QColor(220, 210, 200));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents(); // the change reaches the widgets as posted events
    auto* line2 = f.find<QWidget>("Line2");
    const auto colours = line_colours(line2);
    auto* p3 = f.find<QLineEdit>("txt_p3");
    const QColor p3_base = p3->palette().color(QPalette::Base);
    f.window->about_window()->show();
    QCoreApplication::processEvents();
    const auto about_colours = line_colours(f.window->about_window()->findChild<QWidget*>("Line3"));
    // The original palette is put back before the first comparison. A failing QCOMPARE returns at
    // once, and the dark colours would otherwise stay for the tests that follow; this is why the
    // colours are gathered into variables above.
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    QCOMPARE(colours.first, QColor(220, 210, 200));
    QCOMPARE(colours.second, QColor(20, 30, 40));
    QCOMPARE(about_colours.first, QColor(220, 210, 200));
    QCOMPARE(about_colours.second, QColor(20, 30, 40));
    // The result box takes the window's colour as its base in the dark palette too, so it must
    // show 40, 40, 40 and not the 20, 30, 40 of an ordinary box.
    QCOMPARE(p3_base, QColor(40, 40, 40));
}

void forms_test::schematics_follow_the_pixel_ratio() {
    fixture f;
    f.show();
    f.select_combination(1, 2);
    auto* img_dz = f.find<QLabel>("img_dz");
    auto* picture = f.find<QLabel>("pic_polaczenia");
    const qreal ratio = f.window->devicePixelRatioF();
    QCOMPARE(picture->pixmap().toImage(),
             res::load_bitmap(res::bitmap_parallel_resistors, ratio).toImage());
    // Moved to a screen with another pixel ratio: both drawn anew for it.
    const qreal other = ratio * 1.5;
    f.window->port().show_pictures(other);
    QCOMPARE(img_dz->pixmap().devicePixelRatio(), other);
    QCOMPARE(img_dz->pixmap().toImage(), res::load_bitmap(res::bitmap_divider, other).toImage());
    QCOMPARE(picture->pixmap().toImage(),
             res::load_bitmap(res::bitmap_parallel_resistors, other).toImage());
    // Back, by the next tick, which also follows a change of pair.
    f.choose("cmb_pol", 0);
    f.window->tick();
    QCOMPARE(img_dz->pixmap().devicePixelRatio(), ratio);
    QCOMPARE(picture->pixmap().toImage(),
             res::load_bitmap(res::bitmap_series_resistors, ratio).toImage());
}

// The line beside a result: with it, replaced by the next one, kept across a switch of
// panels, gone with Kasuj; its texts come from the shared notes.
void forms_test::standard_values_follow_the_result() {
    fixture f;
    f.show();
    const auto line = [&] { return f.find<QLabel>("lbl_stddz")->text(); };
    QVERIFY(line().isEmpty());
    f.type("txt_uin", "12");
    f.type("txt_uout", "5");
    f.type("txt_R1", "1000");
    f.click("cmd_obliczdz");
    // The kwarvex:: is needed: inside this class the plain name divider_command means the test
    // slot, which hides the free function. The same holds for combination_command.
    QCOMPARE(
        line(),
        to_qstring(ui::divider_notes(kwarvex::divider_command("12", "5", "1000", ","), ",")->line));
    f.type("txt_uin", "12,4");
    f.type("txt_uout", "4,5");
    f.type("txt_R1", "100");
    f.click("cmd_obliczdz");
    QCOMPARE(
        line(),
        to_qstring(
            ui::divider_notes(kwarvex::divider_command("12,4", "4,5", "100", ","), ",")->line));
    QVERIFY(line().contains(QLatin1Char('\n'))); // the rounding notice, on its own line
    f.select_combination(0, 1);
    f.type("txt_p1", "1");
    f.type("txt_p2", "1");
    f.click("cmd_obliczp");
    QCOMPARE(f.find<QLabel>("lbl_stdp")->text(),
             to_qstring(ui::combination_notes(
                            kwarvex::combination_command("1", "1", ui::combination_at(0, 1), ","),
                            ui::combination_at(0, 1), ",")
                            ->line));
    f.click("opt_dz");
    QVERIFY(!line().isEmpty());
    f.click("cmd_cleardz");
    QVERIFY(line().isEmpty());
    f.click("opt_po");
    QVERIFY(!f.find<QLabel>("lbl_stdp")->text().isEmpty());
    check_text_fits(f.window->centralWidget());
}

void forms_test::results_copy_and_open_their_table() {
    fixture f;
    f.show();
    f.click("cmd_tabdz"); // nothing to compare yet
    f.check_message(ui::nothing_to_compare());
    f.messages.clear();
    f.type("txt_uin", "12");
    f.type("txt_uout", "5");
    f.type("txt_R1", "1000");
    f.click("cmd_obliczdz");
    // The optional is dereferenced because this input has a result, and its notes serve as the
    // expected values for the copying and for the table below.
    const ui::result_notes notes =
        *ui::divider_notes(kwarvex::divider_command("12", "5", "1000", ","), ",");
    QCOMPARE(f.find<QLabel>("lbl_stddz")->toolTip(), to_qstring(notes.whole));
    check_text_fits(f.window->centralWidget());
    auto* r2 = f.find<QLineEdit>("txt_R2");
    // Items are chosen by position in this test: 0 copies the value, 1 copies it with its unit, 3
    // opens the table. Moving a menu item means changing these numbers.
    const auto items = f.use_menu(r2, 0);
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0], (QPair<QString, bool>(to_qstring(ui::copy_item), true)));
    QCOMPARE(QApplication::clipboard()->text(), r2->text());
    QCOMPARE(items[1].first, to_qstring(ui::copy_with_unit_item));
    f.use_menu(r2, 1);
    QCOMPARE(QApplication::clipboard()->text(), to_qstring(notes.with_unit));
    QVERIFY(!f.use_menu(f.find("txt_p3"), -1)[0].second); // no result there yet
    // Ctrl+C and Ctrl+Shift+C in the focused box.
    QApplication::clipboard()->clear();
    QTest::mouseClick(r2, Qt::LeftButton);
    QTest::keyClick(r2, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), r2->text());
    QTest::keyClick(r2, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), to_qstring(notes.with_unit));
    // The table, from the menu: every value a button that copies it.
    f.use_menu(r2, 3);
    QDialog* table = f.window->table_window();
    QVERIFY(table && table->isVisible());
    QVERIFY(!QTest::currentTestFailed());
    // Every standard row of this result, and its designs, of which E96 needs no third part.
    QCOMPARE(notes.table.size(), 8u);
    QCOMPARE(notes.design.size(), 5u);
    // The table has controls for more design rows than a result may need. With 5 designs the rows
    // with index 0 to 4 must be shown and later ones hidden. The index is tested for being at
    // least 0 first, since -1 marks a control outside any array and would become a huge number in
    // the cast.
    check_realises(ui::table_form(), table, -1, -1, [&](const ui::control& c) {
        const bool design_row =
            c.index >= 0 && (c.name.starts_with("lbl_p") || c.name.starts_with("cmd_p") ||
                             c.name.starts_with("pic_pp"));
        return !design_row || static_cast<std::size_t>(c.index) < notes.design.size();
    });
    // The index of a control in its array is also the row in notes.table and notes.markings, so
    // button 1 must show, mark and copy the entries with index 1.
    auto* value = static_cast<QPushButton*>(
        widget_of(*ui::find_control(ui::table_form(), "cmd_wartosc", 1), table));
    QCOMPARE(value->text(), to_qstring(notes.table[1].value));
    QCOMPARE(value->toolTip(), to_qstring(notes.markings[1].text)); // as the part is marked
    // Its resistor drawn with its bands beside it, which a screen reader names in order.
    auto* bands = widget_of(*ui::find_control(ui::table_form(), "pic_paski", 1), table);
    QVERIFY(!notes.markings[1].band_names.empty());
    QCOMPARE(bands->accessibleName(), to_qstring(notes.markings[1].band_names));
    const QImage drawn = bands->grab().toImage();
    const auto body =
        ui::resistor_drawing(bands->width(), bands->height(), notes.markings[1].bands);
    const ui::painted_rect& first_band = body[3]; // lead, outline, body, then the bands
    // The drawing is laid out in logical pixels and the grabbed image in device pixels, so the
    // point is scaled by the image's ratio before it is read.
    const QPoint at = QPoint(first_band.left, first_band.top + 1) * drawn.devicePixelRatio();
    // QRgb keeps the alpha in its top byte and the drawing's colours have none, so the mask leaves
    // only red, green and blue to compare.
    QCOMPARE(drawn.pixelColor(at).rgb() & 0xFFFFFF, first_band.rgb);
    QTest::mouseClick(value, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), to_qstring(notes.table[1].value));
    QCOMPARE(table->findChild<QLabel*>("lbl_skopiowano")->text(),
             to_qstring(ui::copied(notes.table[1].value)));
    // A design copies its whole line, as a person pastes it into a note.
    QTest::mouseClick(widget_of(*ui::find_control(ui::table_form(), "cmd_projekt", 2), table),
                      Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), to_qstring(notes.design[2].copy));
    // This pair gives 12 · 1,3 / (1,8 + 1,3), about 5,03 V, close to the 5 V asked for.
    QVERIFY(QApplication::clipboard()->text().startsWith(
        QStringLiteral("R1 = 1,8 kΩ, R2 = 1,3 kΩ: Uout ")));
    check_text_fits(table);

    // A combination's table has no divider columns: narrower, and as tall as its rows.
    f.show_combination_panel();
    f.choose("cmb_pol", 0);
    f.choose("cmb_elem", 1);
    f.window->tick();
    f.type("txt_p1", "1");
    f.type("txt_p2", "1");
    f.click("cmd_obliczp");
    f.click("cmd_tabp");
    const ui::result_notes caps = *ui::combination_notes(
        kwarvex::combination_command("1", "1", ui::combination_at(0, 1), ","),
        ui::combination_at(0, 1), ",");
    // The size depends on the number of rows; `false` asks for the layout without the divider's
    // columns. The dialog opened earlier is reused, so it must shrink from its former size.
    const ui::table_size narrow = ui::table_size_for(static_cast<int>(caps.table.size()), false);
    QCOMPARE(table->size(),
             QSize(ui::twips_to_pixels(narrow.width), ui::twips_to_pixels(narrow.height)));
    const auto* port = static_cast<form_port*>(f.window->session().window_of(ui::window_id::table));
    for (const auto& [c, w] : port->controls().all()) {
        // Places are worked out again from the narrower size, which shows that the controls moved
        // with the window and did not keep the divider table's layout.
        QCOMPARE(w->geometry(),
                 to_pixels(ui::placed(ui::table_form(), *c, narrow.width, narrow.height)));
        if (c->name == "lbl_tolerancja" || c->name == "lbl_obciazenie") {
            QVERIFY(!w->isVisibleTo(table)); // the divider's columns only
        }
    }
    QCOMPARE(static_cast<QPushButton*>(
                 widget_of(*ui::find_control(ui::table_form(), "cmd_wartosc", 3), table))
                 ->text(),
             to_qstring(caps.table[3].value));
    QVERIFY(!table->findChild<QLabel*>("lbl_uwaga")->isVisibleTo(table));
    check_text_fits(table);
}

void forms_test::long_run_of_ticks_leaks_nothing() {
    fixture f;
    f.show();
    f.show_combination_panel();
    f.choose("cmb_pol", 1);
    f.choose("cmb_elem", 2);
    // A few ticks first, so that whatever is made once, on the first use, is already there when
    // the counting starts.
    for (int i = 0; i < 10; ++i) {
        f.window->tick();
    }
    // processEvents does not carry out deleteLater requests here, so they are sent explicitly.
    // Objects waiting to be deleted would otherwise count as live, before the run or after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const qsizetype objects = f.window->findChildren<QObject*>().size();
#ifdef KWARVEX_HEAP_COUNT
    // uordblks is the number of bytes in use. The allowance of 4 MiB, spread over 10000 ticks, is
    // about 419 bytes a tick, which leaves room for ordinary variation.
    const auto heap_before = mallinfo2().uordblks;
#endif
    for (int i = 0; i < 10000; ++i) {
        f.window->tick();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(f.window->findChildren<QObject*>().size(), objects);
#ifdef KWARVEX_HEAP_COUNT
    // One schematic is about 80 kB; a leak of one per tick would be 800 MB.
    QVERIFY(mallinfo2().uordblks < heap_before + 4 * 1024 * 1024);
#endif
}

// Supplies main() with a QApplication and runs the class. It needs only the class declaration, so
// slots defined further down run as well.
QTEST_MAIN(forms_test)

// The clock's blue reads on a light window; on a dark palette it gives way to the
// palette's text colour, and comes back with a light one.
void forms_test::fixed_colours_give_way_where_they_would_not_read() {
    fixture f;
    f.show();
    const auto clock = [&] {
        return f.find<QLabel>("godzina")->palette().color(QPalette::WindowText);
    };
    const QPalette light = QApplication::palette();
    QCOMPARE(clock(), QColor(Qt::blue));
    QPalette dark = light;
    // The three background roles are darkened together, so that the clock stands on the dark
    // colour whichever of them lies behind it.
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(role, QColor(0x35, 0x35, 0x35));
    }
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents(); // the change reaches the widgets as posted events
    // A lighter blue, which reads on the dark background and still says what blue says.
    const QColor on_dark = clock();
    QVERIFY(ui::readable(on_dark.rgb() & 0xFFFFFF, 0x353535));
    // Full blue with equal red and green is a blue mixed with white. A colour such as 80 80 FF
    // passes, while plain white fails because its red is not below C0.
    QVERIFY(on_dark.blue() == 0xFF && on_dark.red() < 0xC0 && on_dark.red() == on_dark.green());
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    QCOMPARE(clock(), QColor(Qt::blue));
}

// 4,7 μF and 2,2 μF in series as typed, not the 5 and 2 μF the box computes with; and
// values that whole μF read as 0 named under the warning.
void forms_test::combination_at_the_values_as_typed() {
    fixture f;
    f.show();
    f.select_combination(0, 1);
    f.type("txt_p1", "4u7");
    f.type("txt_p2", "2200n");
    f.click("cmd_obliczp");
    // The line names the rounded values but gives the exact result of the typed ones: 4,7 · 2,2 /
    // 6,9 is about 1,499 μF, where 5 and 2 would give 10 / 7, about 1,429.
    QCOMPARE(f.find<QLabel>("lbl_stdp")->text(),
             QStringLiteral("dla C1 5 μF, C2 2 μF; dokładnie: 1,499 μF"));
    QVERIFY(f.messages.isEmpty());
    f.type("txt_p1", "100n");
    f.type("txt_p2", "220n");
    f.click("cmd_obliczp");
    QCOMPARE(f.messages.size(), 1);
    // 100 · 220 / (100 + 220) = 68,75 nF. Both values are under half a μF, so the command ends in
    // its warning, and this line still gives the answer for what was typed.
    QCOMPARE(f.find<QLabel>("lbl_stdp")->text(),
             QStringLiteral("100 nF i 220 nF to mniej niż pół μF; dokładnie: 68,75 nF"));
}

#include "main_window_test.moc"
