/*
 * Drives the value finder's window from the menu, from a combination's table and from the
 * keyboard, and checks its rows, units, messages, copies and layout. Expected rows come from the
 * ui layer's own reading and wording of the same inputs, with a few literals beside them. The
 * search runs apart from the window, so tests wait for searched() before reading rows, while one
 * test deliberately acts during a search to see it replaced and then ended by closing. Leg tables
 * are kept between searches and shared by the tests, which matters where a search has to be slow.
 */
#include "core/legs.hpp"
#include "fixture.hpp"
#include "tests/ui/finder_scenarios.hpp"
#include "ui/finder.hpp"

#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using namespace kwarvex;
using namespace kwarvex::test;

// The private slots are the tests, run in the order declared.
class finder_test : public QObject {
    Q_OBJECT

private slots:
    void every_message_fits();
    void realises_the_table();
    void opens_from_a_combinations_table();
    void from_the_menu_by_keyboard();
    void named_laid_out_and_copied();
    void a_running_search_is_superseded_and_closed();
};

namespace {

// Waits for the window only, not for its search: a test that reads rows calls searched() itself.
// Gives nullptr when the window does not appear, which callers check, as QVERIFY cannot be used in
// a function that returns a value.
form_dialog* opened(fixture& f) {
    f.window->findChild<QAction*>("mnu_dobor")->trigger();
    form_dialog* d = f.window->finder_window();
    return d && QTest::qWaitForWindowExposed(d) ? d : nullptr;
}

} // namespace

void finder_test::realises_the_table() {
    fixture f;
    auto port = f.window->create_window(ui::window_id::finder);
    QWidget* d = static_cast<form_port&>(*port).window();
    check_window(ui::finder_form(), d, d);
    check_realises(ui::finder_form(), d);
}

void finder_test::opens_from_a_combinations_table() {
    fixture f;
    f.show();
    f.select_combination(0, 1); // capacitors in series
    f.type("txt_p1", "4u7");
    f.type("txt_p2", "10");
    f.click("cmd_obliczp");
    f.click("cmd_tabp");
    QWidget* table = f.window->table_window();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    f.click_in(table, "cmd_dobor");
    QVERIFY(f.searched(ui::window_id::finder));
    form_dialog* d = f.window->finder_window();
    QVERIFY(d && QTest::qWaitForWindowExposed(d));
    QCOMPARE(d->windowTitle(), QStringLiteral("Dobór wartości"));
    QCOMPARE(child<QComboBox>(d, "cmb_rodzaj")->currentText(), QStringLiteral("kondensatory"));
    QCOMPARE(child<QComboBox>(d, "cmb_szereg")->currentText(), QStringLiteral("E6"));
    QCOMPARE(child<QLabel>(d, "lbl_jwartosc")->text(), QStringLiteral("μF"));
    // The table's result becomes the wanted value: 4,7 × 10 / (4,7 + 10) = 3,19728 μF. Both parts
    // are E6 values, so the same pair comes first in the row below.
    QCOMPARE(child<QLineEdit>(d, "txt_wartosc")->text(), QStringLiteral("3,19728 μF"));
    QCOMPARE(child<QPushButton>(d, "cmd_siec", 0)->text(), QStringLiteral("4,7 μF ─ 10 μF"));
}

void finder_test::from_the_menu_by_keyboard() {
    fixture f;
    f.show();
    form_dialog* d = opened(f);
    QVERIFY(d);
    QCOMPARE(child<QLineEdit>(d, "txt_wartosc")->text(),
             QStringLiteral("4k99")); // computes at once
    // Tab walks the inputs, then the copy and the close; rows join once there are some.
    d->activateWindow();
    child<QLineEdit>(d, "txt_wartosc")->setFocus();
    // The first box is named again at the end to show that Tab goes round within the window.
    for (const char* name :
         {"txt_wartosc", "cmb_rodzaj", "cmb_szereg", "cmb_czesci", "txt_od", "txt_do", "txt_bez",
          "chk_znikome", "cmd_oblicz", "cmd_wszystko", "cmd_zamknij", "txt_wartosc"}) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    f.type_in(d, "txt_wartosc", "37,4k");
    QTest::keyClick(child<QLineEdit>(d, "txt_wartosc"), Qt::Key_Return);
    QVERIFY(f.searched(ui::window_id::finder));
    // Only the value is given here; the other fields must agree with what the window shows for
    // resistors by default, or the rows differ.
    const ui::finder_texts t = ui::test::resistors("37,4k");
    const ui::finder_list list = ui::finder_list_of(ui::read_finder(t, ","), ",");
    QCOMPARE(child<QLabel>(d, "lbl_wyniki")->text(), to_qstring(list.heading));
    for (int i = 0; i < 10; ++i) {
        const ui::finder_row& r = list.rows[static_cast<std::size_t>(i)];
        QCOMPARE(child<QPushButton>(d, "cmd_siec", i)->text(), to_qstring(r.network));
        QCOMPARE(child<QLabel>(d, "lbl_wynik", i)->text(), to_qstring(r.value));
        QCOMPARE(child<QPushButton>(d, "cmd_siec", i)->accessibleName(), to_qstring(r.sentence));
    }
    // The kind chosen from the keyboard brings its units and defaults.
    f.choose_in(d, "cmb_rodzaj", 2);
    QCOMPARE(child<QLabel>(d, "lbl_jwartosc")->text(), QStringLiteral("mH"));
    // The limits carry their unit in their own text, as "1 nH" below, so there must be no unit
    // label beside them.
    QVERIFY(!d->findChild<QLabel*>(QStringLiteral("lbl_jod")));
    QCOMPARE(child<QLineEdit>(d, "txt_od")->text(), QStringLiteral("1 nH"));
    QCOMPARE(child<QLineEdit>(d, "txt_do")->text(), QStringLiteral("1 H"));
    QCOMPARE(child<QComboBox>(d, "cmb_szereg")->currentText(), QStringLiteral("E6"));
    // A wrong value says so beside its box.
    f.type_in(d, "txt_wartosc", "x");
    QTest::keyClick(child<QLineEdit>(d, "txt_wartosc"), Qt::Key_Return);
    QVERIFY(f.searched(ui::window_id::finder));
    // The message is worded for the chosen kind, here an inductance with inductance examples.
    QCOMPARE(child<QLabel>(d, "lbl_bwartosc")->text(),
             QStringLiteral("Wpisz indukcyjność, np. 33μ lub 1m5"));
    QTest::keyClick(child<QLineEdit>(d, "txt_wartosc"), Qt::Key_Escape);
    QTRY_VERIFY(!f.window->finder_window());
}

void finder_test::named_laid_out_and_copied() {
    fixture f;
    f.show();
    form_dialog* d = opened(f);
    QVERIFY(d);
    f.type_in(d, "txt_wartosc", "37,4k");
    // Index 3 allows four parts, which gives the longest networks the rows have to hold, so it is
    // chosen before the layout is checked.
    f.choose_in(d, "cmb_czesci", 3);
    f.click_in(d, "cmd_oblicz");
    QVERIFY(f.searched(ui::window_id::finder));
    QCOMPARE(fixture::unnamed(d, ui::finder_form()).join(" "), QString());
    check_layout_rules(d, controls_of(d), intended_overlaps(ui::finder_form()));
    check_text_fits(d);
    QVERIFY(ui::twips_to_pixels(ui::finder_form().client_width) <= 1366 - 16);
    QVERIFY(ui::twips_to_pixels(ui::finder_form().client_height) <= 768 - 40 - 32);
    QApplication::clipboard()->clear();
    QTest::mouseClick(child<QPushButton>(d, "cmd_siec", 0), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             child<QPushButton>(d, "cmd_siec", 0)->accessibleName());
    QTest::mouseClick(child<QPushButton>(d, "cmd_wszystko"), Qt::LeftButton);
    // Line ends are counted, not lines, so the last row has to end with one too.
    QCOMPARE(QApplication::clipboard()->text().count('\n'),
             12); // the inputs, the columns, ten rows
}

// Capacitors from E192 with up to four parts, over ten decades: the longest search a user
// can ask for. While it runs the window is typed into, a new "Oblicz" supersedes it, and Esc
// closes the window; the main window computes on. From no tables, as a first search: with
// its table kept by an earlier test the search would answer at once.
void finder_test::a_running_search_is_superseded_and_closed() {
    kwarvex::detail::drop_leg_tables();
    fixture f;
    f.show();
    form_dialog* d = opened(f);
    QVERIFY(d);
    // The kind comes first: choosing it brings its own default series, which would replace a
    // series chosen before it.
    f.choose_in(d, "cmb_rodzaj", 1);
    f.choose_in(d, "cmb_szereg", 6);
    f.choose_in(d, "cmb_czesci", 3);
    f.type_in(d, "txt_wartosc", "4,3n");
    QTest::keyClick(child<QLineEdit>(d, "txt_wartosc"), Qt::Key_Return);
    // Holds only if the key press returns while the search still runs; a search made within the
    // key press would already be over.
    QVERIFY(f.window->session().searching(ui::window_id::finder));
    f.type_in(d, "txt_wartosc", "4,7n");
    QCOMPARE(child<QLineEdit>(d, "txt_wartosc")->text(), QStringLiteral("4,7n"));
    // The first search is not waited for: the second request takes its place, and the window must
    // still report a search running.
    QTest::keyClick(child<QLineEdit>(d, "txt_wartosc"), Qt::Key_Return);
    QVERIFY(f.window->session().searching(ui::window_id::finder));
    QTest::keyClick(child<QLineEdit>(d, "txt_wartosc"), Qt::Key_Escape);
    QTRY_VERIFY(!f.window->finder_window());
    // Closing has to end the search as well, or it would work on for a window that is gone.
    QVERIFY(!f.window->session().searching(ui::window_id::finder));
    f.type("txt_uin", "12");
    f.type("txt_uout", "5");
    f.type("txt_R1", "1000");
    f.click("cmd_obliczdz");
    // 1000 × 5 / (12 − 5) = 714,2857…, so the main window computes correctly after the search was
    // dropped.
    QCOMPARE(f.text("txt_R2"), QStringLiteral("714,285714285714"));
    // Opened again, as the user left it, it searches anew and shows its own rows.
    d = opened(f);
    QVERIFY(d);
    // The choices outlive the closed window: index 1 is capacitors and 6 is E192, as set before
    // Esc.
    QCOMPARE(child<QComboBox>(d, "cmb_rodzaj")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(d, "cmb_szereg")->currentIndex(), 6);
    // Back to resistors, for a search short enough to wait for. Again the kind is chosen before
    // the rest, because of its defaults.
    f.choose_in(d, "cmb_rodzaj", 0);
    f.choose_in(d, "cmb_czesci", 2);
    f.type_in(d, "txt_wartosc", "37,4k");
    QTest::keyClick(child<QLineEdit>(d, "txt_wartosc"), Qt::Key_Return);
    QVERIFY(f.searched(ui::window_id::finder));
    // Ohms in the first row show that it belongs to this search and not to the abandoned one for
    // capacitors.
    QVERIFY(child<QPushButton>(d, "cmd_siec", 0)->text().contains(QStringLiteral("kΩ")));
}

// Every message beside a box fits, for each kind.
void finder_test::every_message_fits() {
    fixture f;
    form_dialog* d = opened(f);
    QVERIFY(d);
    // Each kind words its messages differently, so a text that fits for resistors says nothing
    // about the other two.
    for (int kind = 0; kind < 3; ++kind) {
        f.choose_in(d, "cmb_rodzaj", kind);
        check_every_message_fits(f, d, ui::window_id::finder);
    }
}

// Supplies main() with a QApplication; the moc output is included after it because the class is
// declared in this source file.
QTEST_MAIN(finder_test)
#include "finder_test.moc"
