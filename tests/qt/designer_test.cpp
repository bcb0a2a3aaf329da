/*
 * Drives the designer window as a user does, with typed boxes, key presses, mouse clicks and the
 * clipboard, and compares its labels and buttons with the list the ui layer words for the same
 * inputs. Each test builds its own fixture; most type a divider in the main window, open the
 * designer from its menu and change boxes there. Results come from a search that may end after the
 * key press, so a test waits for searched() before it reads a row or a message. A few rows are
 * also pinned as literal text, so that an error shared by the window and the wording would still
 * show.
 */
#include "fixture.hpp"
#include "tests/ui/designer_scenarios.hpp"
#include "ui/designer.hpp"

#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using namespace kwarvex;
using namespace kwarvex::test;

// Qt Test runs the private slots as tests, in the order declared; a test function declared outside
// that section would compile and not be run.
class designer_test : public QObject {
    Q_OBJECT

private slots:
    void every_message_fits();
    void realises_the_table();
    void opens_from_the_menu_filled_from_the_divider();
    void enter_computes_the_ranking_and_the_own_divider();
    void keyboard_and_copies();
    void a_regulators_feedback_from_the_keyboard();
    void opens_from_the_dividers_table();
    void named_laid_out_and_in_the_users_colours();
};

namespace {

// The main window shown with a divider typed, then the designer opened from its menu.
void typed_divider(fixture& f, const char* uin, const char* uout, const char* r1) {
    f.show();
    f.type("txt_uin", uin);
    f.type("txt_uout", uout);
    f.type("txt_R1", r1);
}

// Waits until the window is exposed and its first search has ended, so rows can be read at once.
// Gives nullptr on failure because QVERIFY returns without a value and cannot be used here; the
// callers check the pointer themselves. With the designer already open it gives that same window.
form_dialog* opened(fixture& f) {
    f.window->findChild<QAction*>("mnu_projektant")->trigger();
    form_dialog* d = f.window->designer_window();
    if (d && (!QTest::qWaitForWindowExposed(d) || !f.searched(ui::window_id::designer))) {
        return nullptr;
    }
    return d;
}

// Indices 0 to 9 are the ranking, best first; index 10 is the user's own divider, present only
// when its two legs are typed.
QString row(QWidget* d, int i) {
    return child<QPushButton>(d, "cmd_dzielnik", i)->text();
}

// The rows the description words for these inputs.
ui::designer_list expected(const ui::designer_texts& t) {
    // The comma is passed twice, once as the decimal mark for reading the boxes and once for
    // wording the rows.
    return ui::designer_list_of(ui::read_designer(t, ","), ",");
}

} // namespace

void designer_test::realises_the_table() {
    fixture f;
    auto port = f.window->create_window(ui::window_id::designer);
    // The cast is not checked at run time: it relies on this main window making its windows as
    // form_port.
    QWidget* d = static_cast<form_port&>(*port).window();
    check_window(ui::designer_form(), d, d);
    check_realises(ui::designer_form(), d);
}

// Uin, Uout and R1 are carried over from the main window, R1 as the scale; the tolerance, series
// and part count start at the designer's own defaults. The texts built below leave the other
// fields at their defaults, so those must agree with what the window starts with.
void designer_test::opens_from_the_menu_filled_from_the_divider() {
    fixture f;
    typed_divider(f, "5", "1,8", "4k7");
    form_dialog* d = opened(f);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Projektant dzielnika"));
    QCOMPARE(child<QLineEdit>(d, "txt_uin")->text(), QStringLiteral("5"));
    QCOMPARE(child<QLineEdit>(d, "txt_uout")->text(), QStringLiteral("1,8"));
    QCOMPARE(child<QLineEdit>(d, "txt_skala")->text(), QStringLiteral("4k7"));
    QCOMPARE(child<QLineEdit>(d, "txt_tol")->text(), QStringLiteral("0"));
    QCOMPARE(child<QComboBox>(d, "cmb_szereg")->currentText(), QStringLiteral("E24"));
    QCOMPARE(child<QComboBox>(d, "cmb_czesci")->currentText(), QStringLiteral("3"));
    ui::designer_texts t;
    t.uin = "5";
    t.uout = "1,8";
    t.tolerance = "0";
    t.scale_value = "4k7";
    const ui::designer_list list = expected(t);
    QCOMPARE(child<QLabel>(d, "lbl_wyniki")->text(), to_qstring(list.heading));
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(row(d, i), to_qstring(list.rows[static_cast<std::size_t>(i)].legs));
    }
    // No own divider was typed, so its row stays hidden.
    QVERIFY(!child<QPushButton>(d, "cmd_dzielnik", 10)->isVisible());
    // One at a time: the menu again raises the same window, as the user left it.
    child<QLineEdit>(d, "txt_uin")->setText("6");
    // The main window still holds 5, so a designer filled anew would show 5 and fail the next
    // check.
    QCOMPARE(opened(f), d);
    QCOMPARE(child<QLineEdit>(d, "txt_uin")->text(), QStringLiteral("6"));
}

// The boxes set here and the texts from loaded_divider() have to describe the same request; change
// one without the other and the heading or the rows differ.
void designer_test::enter_computes_the_ranking_and_the_own_divider() {
    fixture f;
    typed_divider(f, "12", "3,3", "10k");
    form_dialog* d = opened(f);
    QVERIFY(d);
    f.type_in(d, "txt_tol", "5");
    f.type_in(d, "txt_rl", "100k");
    // The argument is an index in the list, not a part count: with index 2 the first row below
    // already uses four parts.
    f.choose_in(d, "cmb_czesci", 2);
    f.type_in(d, "txt_wr1", "10k");
    f.type_in(d, "txt_wr2", "3k3");
    QTest::keyClick(child<QLineEdit>(d, "txt_wr2"), Qt::Key_Return);
    QVERIFY(f.searched(ui::window_id::designer));
    const ui::designer_texts t = ui::test::loaded_divider();
    const ui::designer_list list = expected(t);
    QCOMPARE(child<QLabel>(d, "lbl_wyniki")->text(), to_qstring(list.heading));
    for (int i = 0; i < 10; ++i) {
        const ui::designer_row& r = list.rows[static_cast<std::size_t>(i)];
        QCOMPARE(row(d, i), to_qstring(r.legs));
        QCOMPARE(child<QLabel>(d, "lbl_wyjscie", i)->text(), to_qstring(r.output));
        QCOMPARE(child<QLabel>(d, "lbl_zakres", i)->text(), to_qstring(r.range));
        QCOMPARE(child<QPushButton>(d, "cmd_dzielnik", i)->accessibleName(),
                 to_qstring(r.sentence));
        // The best of each part count in bold, and said in its tooltip.
        auto* button = child<QPushButton>(d, "cmd_dzielnik", i);
        QCOMPARE(button->font().bold(), !r.best.empty());
        QCOMPARE(button->toolTip().startsWith(QStringLiteral("Najlepszy z ")), !r.best.empty());
    }
    // Exact under load: 12 kΩ || 150 kΩ is 11,111 kΩ, and 4,4 kΩ with the 100 kΩ load across it is
    // 4,2146 kΩ, which gives 12 V × 0,275 = 3,3 V.
    QCOMPARE(row(d, 0), QStringLiteral("R1 12 kΩ || 150 kΩ, R2 2,2 kΩ ─ 2,2 kΩ"));
    QCOMPARE(row(d, 10), QStringLiteral("R1 10 kΩ, R2 3,3 kΩ"));
    // The load counts for the own divider too: 3,3 kΩ || 100 kΩ is 3,1946 kΩ, so 12 × 3,1946 /
    // 13,1946 = 2,90536 V, 12,0 % below the 3,3 V asked for.
    QCOMPARE(child<QLabel>(d, "lbl_wyjscie", 10)->text(), QStringLiteral("2,90536 V (-12,0 %)"));
    // Without the load, at 12 V: 2,977 V and its range at E24's 5 % and Uin's.
    f.type_in(d, "txt_rl", "");
    // Key_Enter is the keypad's key and Key_Return the main one; Qt tells them apart, and both
    // must compute.
    QTest::keyClick(child<QLineEdit>(d, "txt_rl"), Qt::Key_Enter);
    QVERIFY(f.searched(ui::window_id::designer));
    QCOMPARE(child<QLabel>(d, "lbl_wyjscie", 10)->text(), QStringLiteral("2,97744 V (-9,8 %)"));
    // Each end takes the worst case of all three: 11,4 × 3,135 / (3,135 + 10,5) = 2,621 V with Uin
    // and R2 low and R1 high, and 12,6 × 3,465 / (3,465 + 9,5) = 3,367 V the other way round.
    QCOMPARE(child<QLabel>(d, "lbl_zakres", 10)->text(), QStringLiteral("2,621–3,367 V"));
    // A wrong box says so beside it and leaves the list with a word.
    f.type_in(d, "txt_uout", "13");
    QTest::keyClick(child<QLineEdit>(d, "txt_uout"), Qt::Key_Return);
    QVERIFY(f.searched(ui::window_id::designer));
    QCOMPARE(child<QLabel>(d, "lbl_buout")->text(),
             QStringLiteral("Uout musi być mniejsze od Uin"));
    // The old rows must go, or they would stand beside the message as if they answered the new
    // input.
    QVERIFY(!child<QPushButton>(d, "cmd_dzielnik", 0)->isVisible());
}

void designer_test::keyboard_and_copies() {
    fixture f;
    typed_divider(f, "12", "5", "10k");
    form_dialog* d = opened(f);
    QVERIFY(d);
    // QApplication::focusWidget() is null while no window of the program is active, and the loop
    // below dereferences it.
    d->activateWindow();
    child<QLineEdit>(d, "txt_uin")->setFocus();
    // Each name is checked before Tab is pressed, so the first entry is where the focus was set
    // and the last is reached from "cmd_oblicz": the results follow the inputs.
    const QStringList order{"txt_uin",     "txt_tol",    "txt_uout",    "txt_rl",
                            "cmb_skala",   "txt_skala",  "cmb_szereg",  "cmb_czesci",
                            "chk_znikome", "cmd_oblicz", "cmd_dzielnik"};
    for (const QString& name : order) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The unit follows the scale chosen from the keyboard.
    f.choose_in(d, "cmb_skala", 2);
    QCOMPARE(child<QLabel>(d, "lbl_jskala")->text(), QStringLiteral("A"));
    f.choose_in(d, "cmb_skala", 3);
    QCOMPARE(child<QLabel>(d, "lbl_jskala")->text(), QStringLiteral("Ω"));

    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QTest::mouseClick(child<QPushButton>(d, "cmd_dzielnik", 1), Qt::LeftButton);
    // A row copies its whole sentence, the one a screen reader is given, and not the shorter text
    // on the button.
    QCOMPARE(QApplication::clipboard()->text(),
             child<QPushButton>(d, "cmd_dzielnik", 1)->accessibleName());
    QVERIFY(child<QLabel>(d, "lbl_skopiowano")->text().startsWith("Skopiowano: R1 "));
    QTest::mouseClick(child<QPushButton>(d, "cmd_wszystko"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 12); // the inputs, the columns, ten rows
    QVERIFY(lines[0].startsWith("Projektant dzielnika\tUkład\t"));
    QVERIFY(lines[1].startsWith("R1\tR2\tUout\tjednostka\t"));
    // As many tabs in a row as in the column headings, so that a pasted table keeps its columns
    // aligned.
    QCOMPARE(lines[2].count('\t'), lines[1].count('\t'));
    // Esc closes it.
    QTest::keyClick(child<QLineEdit>(d, "txt_uin"), Qt::Key_Escape);
    // Retried while events are processed, since the window may go only after the key press has
    // returned.
    QTRY_VERIFY(!f.window->designer_window());
}

// The second form reached and filled from the keyboard: its Tab order, a kind, Enter.
void designer_test::a_regulators_feedback_from_the_keyboard() {
    fixture f;
    typed_divider(f, "12", "5", "10k");
    form_dialog* d = opened(f);
    QVERIFY(d);
    d->activateWindow();
    QVERIFY(!child<QLabel>(d, "pic_uklad")->isVisible());
    // The second layout swaps the divider's boxes for the regulator's in the same window, so both
    // sides are checked: the picture appears and the Uin box is hidden.
    f.choose_in(d, "cmb_uklad", 1);
    QVERIFY(child<QLabel>(d, "pic_uklad")->isVisible());
    QVERIFY(!child<QLineEdit>(d, "txt_uin")->isVisible());
    const QStringList order{"cmb_uklad",     "cmb_rodzaj", "txt_vout", "txt_vref",
                            "txt_rozrzut",   "txt_ipin",   "txt_imax", "cmb_vrefna",
                            "cmd_zapiszreg", "cmb_skala",  "txt_skala"};
    child<QComboBox>(d, "cmb_uklad")->setFocus();
    for (const QString& name : order) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Choosing a kind fills in its figures, among them Vref and the leg it lies across.
    f.choose_in(d, "cmb_rodzaj", 1);
    QCOMPARE(child<QLineEdit>(d, "txt_vref")->text(), QStringLiteral("1,25"));
    QCOMPARE(child<QComboBox>(d, "cmb_vrefna")->currentIndex(), 1);
    f.choose_in(d, "cmb_czesci", 1);
    f.type_in(d, "txt_vout", "5");
    QTest::keyClick(child<QLineEdit>(d, "txt_vout"), Qt::Key_Return);
    QVERIFY(f.searched(ui::window_id::designer));
    // Has to describe the same request as the boxes above, as loaded_divider() does for the
    // divider.
    const ui::designer_texts t = ui::test::adjustable_regulator();
    const ui::designer_list list = expected(t);
    QCOMPARE(child<QLabel>(d, "lbl_wyniki")->text(), to_qstring(list.heading));
    for (int i = 0; i < 10; ++i) {
        const ui::designer_row& r = list.rows[static_cast<std::size_t>(i)];
        QCOMPARE(row(d, i), to_qstring(r.legs));
        QCOMPARE(child<QLabel>(d, "lbl_wyjscie", i)->text(), to_qstring(r.output));
        QCOMPARE(child<QLabel>(d, "lbl_prad", i)->text(), to_qstring(r.current));
    }
    // Vref lies across R1 here: 390 Ω || 75 kΩ is about 388 Ω, and 1,25 × (1 + 388 / 130) is 4,98
    // V before the pin's current is added. Across R2 the same legs would give only about 1,67 V.
    QCOMPARE(row(d, 0), QStringLiteral("R1 130 Ω, R2 390 Ω || 75 kΩ"));
    QCOMPARE(child<QLabel>(d, "lbl_kolumna", 2)->text(), QStringLiteral("Vout"));
    // A wrong box of this form says so beside it.
    f.type_in(d, "txt_vout", "1");
    // 1 V is below the 1,25 V reference, which no pair of legs can give.
    QTest::keyClick(child<QLineEdit>(d, "txt_vout"), Qt::Key_Return);
    QVERIFY(f.searched(ui::window_id::designer));
    QCOMPARE(child<QLabel>(d, "lbl_bvout")->text(),
             QStringLiteral("Vout musi być większe od Vref"));
    // Its figures kept under a name the user gives: offered after the built-in kinds, in
    // this run and the next.
    f.type_in(d, "txt_vref", "1,24");
    // Set before the click, because the name is asked for while the click is handled. Vout still
    // holds the refused 1; saving does not depend on it.
    f.typed_answer = "Mój 317";
    QTest::mouseClick(child<QPushButton>(d, "cmd_zapiszreg"), Qt::LeftButton);
    QCOMPARE(f.text_questions.size(), std::size_t{1});
    auto* kinds = child<QComboBox>(d, "cmb_rodzaj");
    QCOMPARE(kinds->currentText(), QStringLiteral("moje: Mój 317"));
    QVERIFY(child<QLabel>(d, "lbl_skopiowano")->text().startsWith("Zapisano stabilizator"));
    fixture next;
    // The second fixture stands for the next run, and the configuration is what passes between the
    // two. It is handed over before the designer opens, so that the list of kinds can include the
    // saved one.
    next.config = f.config;
    form_dialog* again = opened(next);
    QVERIFY(again);
    next.choose_in(again, "cmb_uklad", 1);
    auto* kept = child<QComboBox>(again, "cmb_rodzaj");
    QCOMPARE(kept->count(), kinds->count());
    // The user's regulators come after the built-in kinds, so the only one saved is the last
    // entry.
    next.choose_in(again, "cmb_rodzaj", kept->count() - 1);
    // 1,24 and not the built-in 1,25: the edited figure was saved, together with the leg it lies
    // across.
    QCOMPARE(child<QLineEdit>(again, "txt_vref")->text(), QStringLiteral("1,24"));
    QCOMPARE(child<QComboBox>(again, "cmb_vrefna")->currentIndex(), 1);
}

void designer_test::opens_from_the_dividers_table() {
    fixture f;
    typed_divider(f, "24", "5", "47k");
    f.click("cmd_obliczdz");
    f.click("cmd_tabdz");
    QWidget* table = f.window->table_window();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QVERIFY(table->findChild<QPushButton*>("cmd_projektant")->isVisible());
    // This button takes the place of the menu, so opened() is not used and the waits are made
    // here.
    f.click_in(table, "cmd_projektant");
    QVERIFY(f.searched(ui::window_id::designer));
    form_dialog* d = f.window->designer_window();
    QVERIFY(d && QTest::qWaitForWindowExposed(d));
    QCOMPARE(child<QLineEdit>(d, "txt_uin")->text(), QStringLiteral("24"));
    QCOMPARE(child<QLineEdit>(d, "txt_skala")->text(), QStringLiteral("47k"));
    QVERIFY(row(d, 0).startsWith("R1 "));
    // A combination's table has no divider to design.
    f.click("opt_po");
    f.select_combination(1, 2);
    f.type("txt_p1", "10");
    f.type("txt_p2", "15");
    f.click("cmd_obliczp");
    f.click("cmd_tabp");
    // The window is asked for again rather than taken from the pointer above, since the second
    // table may be another window. The button has to exist and be hidden; a missing one would give
    // a null pointer.
    QVERIFY(!f.window->table_window()->findChild<QPushButton*>("cmd_projektant")->isVisible());
}

void designer_test::named_laid_out_and_in_the_users_colours() {
    fixture f;
    typed_divider(f, "12", "3,3", "10k");
    form_dialog* d = opened(f);
    QVERIFY(d);
    f.choose_in(d, "cmb_czesci", 2);
    // A wrong tolerance brings up its message, so that the names are checked with a message shown,
    // and below once more with the results.
    f.type_in(d, "txt_tol", "x");
    f.type_in(d, "txt_wr1", "4k7+220");
    f.type_in(d, "txt_wr2", "10k||22k");
    f.click_in(d, "cmd_oblicz");
    QVERIFY(f.searched(ui::window_id::designer));
    // Joined into one string, so that a failure prints the controls concerned.
    QCOMPARE(fixture::unnamed(d, ui::designer_form()).join(" "), QString());
    f.type_in(d, "txt_tol", "5");
    f.click_in(d, "cmd_oblicz");
    QVERIFY(f.searched(ui::window_id::designer));
    QCOMPARE(fixture::unnamed(d, ui::designer_form()).join(" "), QString());
    check_layout_rules(d, controls_of(d), intended_overlaps(ui::designer_form()));
    check_text_fits(d);
    // Within a 1366 × 768 screen at 100 %, with room for its frame and a task bar.
    QVERIFY(ui::twips_to_pixels(ui::designer_form().client_width) <= 1366 - 16);
    QVERIFY(ui::twips_to_pixels(ui::designer_form().client_height) <= 768 - 40 - 32);
    // A message's red gives way on a dark palette, where it would not read.
    f.type_in(d, "txt_tol", "x");
    f.click_in(d, "cmd_oblicz");
    QVERIFY(f.searched(ui::window_id::designer));
    auto* message = child<QLabel>(d, "lbl_btol");
    // The palette belongs to the whole application. The colour is copied and the palette put back
    // before anything is checked, because a failing QVERIFY leaves the function at once and later
    // tests would run in the dark palette.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(220, 210, 200));
    QApplication::setPalette(dark);
    // Lets the palette change reach the widgets before the message's colour is read.
    QCoreApplication::processEvents();
    const QColor on_dark = message->palette().color(QPalette::WindowText);
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    // Still red, light enough to read: 4,5 : 1 at least.
    QVERIFY(ui::readable(on_dark.rgb() & 0xFFFFFF, 0x282828));
    QVERIFY(on_dark.red() > on_dark.green() + 0x40 && on_dark.green() == on_dark.blue());
    // Back on the original palette the message must return to its usual red, not keep the lighter
    // one.
    QCOMPARE(message->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
}

// Every message beside a box fits, in both forms.
void designer_test::every_message_fits() {
    fixture f;
    form_dialog* d = opened(f);
    QVERIFY(d);
    check_every_message_fits(f, d, ui::window_id::designer);
    // The regulator's layout has boxes and messages of its own, so the check is repeated after the
    // switch.
    f.choose_in(d, "cmb_uklad", 1);
    check_every_message_fits(f, d, ui::window_id::designer);
}

// Supplies main() with a QApplication. The class is declared in a source file, so the moc output
// has to be included after it.
QTEST_MAIN(designer_test)
#include "designer_test.moc"
