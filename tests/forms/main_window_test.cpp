/*
 * Drives the real main window through simulated keys, clicks and clock ticks, and checks its
 * structure, layout, arithmetic, messages, focus order, accessibility, colours and memory use.
 * Test functions build a fresh fixture, which supplies the window, a settable clock, the decimal
 * separator and a record of the messages shown. Functions ending in _data hold the rows that the
 * function of the same stem fetches and plays through the window. In the combination panel a
 * choice in the two lists takes effect only when tick() samples it, so tests that change a list
 * must tick before they expect new labels, pictures or results. Palette and clipboard belong to
 * the whole application, so the tests using them restore or clear them.
 */
#include "fixture.hpp"
#include "resources/resources.hpp"

#include "forms/layout.hpp"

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
// The heap counter comes from glibc's mallinfo2(), and the address sanitizer replaces that
// allocator, so the count is compiled in only where it means something. __GLIBC__ is defined by
// the C library's own headers, so this check has to stay below the includes that pull them in.
#define KWARVEX_HEAP_COUNT 1
#endif

using namespace kwarvex;
using namespace kwarvex::test;

namespace {

// The object names that layout_rules() checks. "lbl_wybierz" stands here once although two labels
// carry it, because all_named() collects every widget that matches a name.
QStringList named_controls() {
    return {"opt_dz",   "opt_po",         "godzina",     "pic_dz",   "img_dz",      "fme_valued",
            "lbl_uin",  "txt_uin",        "lbl_V2",      "lbl_uout", "txt_uout",    "lbl_V1",
            "lbl_R1",   "txt_R1",         "lbl_om1",     "Line1",    "lbl_R2",      "txt_R2",
            "lbl_om2",  "cmd_obliczdz",   "cmd_cleardz", "pic_po",   "lbl_wybierz", "cmb_pol",
            "cmb_elem", "pic_polaczenia", "fme_valuep",  "lbl_p1",   "txt_p1",      "lbl_f1",
            "lbl_j1",   "lbl_p2",         "txt_p2",      "lbl_f2",   "lbl_j2",      "Line2",
            "lbl_p3",   "txt_p3",         "lbl_f3",      "lbl_j3",   "cmd_obliczp", "cmd_clearp"};
}

// Gathers the widgets by object name, at any depth below the central widget. A name that matches
// nothing adds nothing and raises no error, so a shorter result passes silently here; structure()
// is where a missing control shows up for the names that have a row.
QList<QWidget*> all_named(const frm_kwarv& w) {
    QList<QWidget*> out;
    for (const QString& name : named_controls()) {
        out += w.centralWidget()->findChildren<QWidget*>(name);
    }
    return out;
}

// The colour of a line's top row and of the row beneath it, as painted now.
QPair<QColor, QColor> line_colours(QWidget* line) {
    // The grabbed image is measured in device pixels while the line is laid out in logical ones.
    // The second sample is therefore taken one logical row down: at a pixel ratio of 2 the rows
    // read are 0 and 2, at a ratio of 1 they are 0 and 1.
    const QImage image = line->grab().toImage();
    const int dpr = qRound(line->devicePixelRatioF());
    return {image.pixelColor(image.width() / 2, 0), image.pixelColor(image.width() / 2, dpr)};
}

} // namespace

// Qt Test runs these private slots in the order they are declared and calls a slot named x_data
// first to fill the table for x. Since a new window is built for each table row, a row may leave
// its window in any state.
class forms_test : public QObject {
    Q_OBJECT

private slots:
    void structure_data();
    void structure();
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
    void colours_follow_a_theme_change();
    void schematics_follow_the_pixel_ratio();
    void long_run_of_ticks_leaks_nothing();
    void screenshots();
};

void forms_test::structure_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("enabled");
    // Adds one expected control. Whatever a row leaves out is itself an expectation: no text, no
    // tooltip, enabled.
    const auto row = [](const char* name, const char* parent, const char* kind,
                        const QString& text = {}, const QString& tooltip = {},
                        bool enabled = true) {
        // The row's tag is the control's object name, and structure() looks the widget up by that
        // tag, so renaming a row changes which widget is tested.
        QTest::newRow(name) << QString::fromLatin1(parent) << QString::fromLatin1(kind) << text
                            << tooltip << enabled;
    };
    row("opt_dz", "client", "QRadioButton", "Dzielnik napięcia");
    row("opt_po", "client", "QRadioButton", "Łączenie elementów");
    row("godzina", "client", "QLabel", "", "");
    row("pic_dz", "client", "QWidget");
    row("img_dz", "pic_dz", "QLabel", "", "Schemat dzielnika połączeń");
    row("fme_valued", "pic_dz", "QFrame");
    row("lbl_uin", "fme_valued", "QLabel", "Uin", "Napięcie wejściowe");
    row("txt_uin", "fme_valued", "QLineEdit", "", "Napięcie wejściowe");
    row("lbl_V2", "fme_valued", "QLabel", "V");
    row("lbl_uout", "fme_valued", "QLabel", "Uout", "Napięcie wyjściowe");
    row("txt_uout", "fme_valued", "QLineEdit", "", "Napięcie wyjściowe");
    row("lbl_V1", "fme_valued", "QLabel", "V");
    row("lbl_R1", "fme_valued", "QLabel", "R1", "Wartość R1");
    row("txt_R1", "fme_valued", "QLineEdit", "", "Wartośc R1");
    row("lbl_om1", "fme_valued", "QLabel", "Ω");
    row("Line1", "fme_valued", "kwarvex::etched_line");
    row("lbl_R2", "fme_valued", "QLabel", "R2", "Wartość R2");
    row("txt_R2", "fme_valued", "kwarvex::result_box", "", "Wartość R2");
    row("lbl_om2", "fme_valued", "QLabel", "Ω");
    row("cmd_obliczdz", "fme_valued", "QPushButton", "&Oblicz");
    row("cmd_cleardz", "fme_valued", "QPushButton", "&Kasuj", "Kasuj");
    row("pic_po", "client", "QWidget");
    row("cmb_pol", "pic_po", "QComboBox", "", "Wybierz rodzaj połączenia");
    row("cmb_elem", "pic_po", "QComboBox", "", "Wybierz rodza łączonych elementów");
    row("pic_polaczenia", "pic_po", "QLabel", "", "Schemat połączenie elementów");
    row("fme_valuep", "pic_po", "QFrame");
    // These captions, prefixes and units are expected to be empty at first; they get their texts
    // once a tick has sampled a choice in both lists.
    for (const char* name : {"lbl_p1", "lbl_f1", "lbl_j1", "lbl_p2", "lbl_f2", "lbl_j2", "lbl_p3",
                             "lbl_f3", "lbl_j3"}) {
        row(name, "fme_valuep", "QLabel");
    }
    row("txt_p1", "fme_valuep", "QLineEdit");
    row("txt_p2", "fme_valuep", "QLineEdit");
    row("txt_p3", "fme_valuep", "kwarvex::result_box");
    row("cmd_obliczp", "fme_valuep", "QPushButton", "&Oblicz");
    row("cmd_clearp", "fme_valuep", "QPushButton", "&Kasuj");
}

void forms_test::structure() {
    QFETCH(QString, parent);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QFETCH(bool, enabled);
    fixture f;
    const auto found = f.window->centralWidget()->findChildren<QWidget*>(
        QString::fromLatin1(QTest::currentDataTag()));
    // Exactly one match is required, so a missing control and a duplicated name both fail. That is
    // why "lbl_wybierz", which two labels share, has no row and is checked in tab_order() instead.
    QCOMPARE(found.size(), 1);
    QWidget* w = found.front();
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // The class name is compared exactly, so a plain QLineEdit in place of a kwarvex::result_box
    // fails, although the cast to QLineEdit further down would accept either.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
    QCOMPARE(w->toolTip(), tooltip);
    QCOMPARE(w->isEnabled(), enabled);
    // The text column counts for labels, buttons and line edits. For the other kinds, such as
    // frames and combo boxes, it is fetched but not compared.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(button->text(), text);
    } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(box->text(), text);
        // The mask drops the vertical part of the alignment, so numbers must be right-aligned
        // whatever their vertical placement.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
}

void forms_test::tab_order() {
    fixture f;
    // The two "lbl_wybierz" captions, in their order, and the menus.
    const auto captions =
        f.window->centralWidget()->findChildren<QLabel*>(QStringLiteral("lbl_wybierz"));
    QCOMPARE(captions.size(), 2);
    QCOMPARE(captions[0]->text(), QStringLiteral("Rodzaj połączenia:"));
    QCOMPARE(captions[1]->text(), QStringLiteral("Rodzaj łączonych elementów:"));
    QCOMPARE(f.window->findChild<QMenu*>("mnu_plik")->title(), QStringLiteral("&Plik"));
    QCOMPARE(f.window->findChild<QAction*>("mnu_end")->text(), QStringLiteral("&Koniec"));
    QCOMPARE(f.window->findChild<QAction*>("mnu_about")->text(), QStringLiteral("&About"));
    QVERIFY(!f.window->findChild<QAction*>("mnu_about")->menu());

    f.show();
    // Checks where the focus is and then presses Tab, so the key is also pressed after the last
    // name. Ending a list with its first name proves that the ring closes. A failed QCOMPARE in
    // here leaves the lambda but not the test; the failure is still recorded.
    const auto walk = [&](QStringList expected) {
        for (const QString& name : expected) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    };
    // The result box txt_R2 and the option that isn't checked are missing from the list on
    // purpose: neither is a Tab stop.
    walk({"txt_uin", "txt_uout", "txt_R1", "cmd_obliczdz", "cmd_cleardz", "opt_dz", "txt_uin"});
    f.click("opt_po");
    // The click on the option leaves the focus elsewhere than the next walk starts, so the
    // starting point is set by hand.
    f.find<QWidget>("cmb_pol")->setFocus();
    walk({"cmb_pol", "cmb_elem", "txt_p1", "txt_p2", "cmd_obliczp", "cmd_clearp", "opt_po",
          "cmb_pol"});
}

void forms_test::layout_rules() {
    fixture f;
    QWidget* client = f.window->centralWidget();
    // At 96 dots per inch a pixel is 15 twips: 5340 / 15 = 356 and 3480 / 15 = 232.
    QCOMPARE(client->size(), QSize(356, 232)); // 5340 x 3480 twips
    // Pairs the layout overlaps on purpose: the two panels share one place, the clock
    // and the list captions reach a pixel into what lies below them, and each unit
    // prefix touches its unit.
    check_layout_rules(client, all_named(*f.window),
                       {{"pic_dz", "pic_po"},
                        {"godzina", "pic_dz"},
                        {"godzina", "pic_po"},
                        {"cmb_pol", "lbl_wybierz"},
                        {"cmb_elem", "lbl_wybierz"},
                        {"lbl_f1", "lbl_j1"},
                        {"lbl_f2", "lbl_j2"},
                        {"lbl_f3", "lbl_j3"}});
}

void forms_test::text_fits() {
    fixture f;
    f.window->show();
    f.window->tick(); // the clock's text
    check_text_fits(f.window.get());
    for (int pol = 0; pol < 2; ++pol) {
        for (int elem = 0; elem < 3; ++elem) {
            // Goes straight to the panel for each of the 2 x 3 pairs, without choosing in the
            // lists or waiting for a tick, so that each set of names and units has its width
            // checked.
            f.window->refresh_combination_panel(pol, elem);
            check_text_fits(f.window->centralWidget());
        }
    }
}

void forms_test::start_up_state() {
    fixture f;
    f.show();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Kwarvex "));
    QVERIFY(!f.window->windowIcon().isNull());
    QVERIFY(!(f.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(f.find<QRadioButton>("opt_dz")->isChecked());
    QVERIFY(f.find<QWidget>("pic_dz")->isVisible());
    QVERIFY(!f.find<QWidget>("pic_po")->isVisible());
    for (const char* list : {"cmb_pol", "cmb_elem"}) {
        // An index of -1 means nothing is chosen yet. The sampled values checked further down
        // start at 0 all the same, and the two differ until the first tick.
        QCOMPARE(f.find<QComboBox>(list)->currentIndex(), -1);
        QCOMPARE(f.find<QComboBox>(list)->isEditable(), false);
    }
    const auto items = [&](const char* list) {
        QStringList out;
        for (int i = 0; i < f.find<QComboBox>(list)->count(); ++i) {
            out << f.find<QComboBox>(list)->itemText(i);
        }
        return out;
    };
    // The order of the items matters as much as their wording: the tests pass these positions as
    // pol and elem, so (0, 2) is resistors in series and (1, 0) is coils in parallel.
    QCOMPARE(items("cmb_pol"), QStringList({"szeregowe", "równoległe"}));
    QCOMPARE(items("cmb_elem"), QStringList({"cewki", "kondensatory", "rezystory"}));
    for (const char* box :
         {"txt_uin", "txt_uout", "txt_R1", "txt_R2", "txt_p1", "txt_p2", "txt_p3"}) {
        QVERIFY(f.text(box).isEmpty());
    }
    QVERIFY(f.find<QLabel>("godzina")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.box("txt_uin"));
    // The search goes through the children at any depth, which is how it finds the timer although
    // its direct parent is pic_polaczenia.
    const auto* timer = f.window->centralWidget()->findChild<QTimer*>("Timer1");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 500);
    QCOMPARE(timer->parent()->objectName(), QStringLiteral("pic_polaczenia"));
    // Until the first tick the sample is (0, 0) and not the (-1, -1) of the lists.
    // combination_uses_the_sampled_selection() relies on this: a calculation before any tick
    // counts as coils in series.
    QCOMPARE(f.window->sampled_pol(), 0);
    QCOMPARE(f.window->sampled_elem(), 0);
    const QPixmap schematic = f.find<QLabel>("img_dz")->pixmap();
    // The size is in logical pixels, so the figure holds at any pixel ratio. Scaled contents must
    // stay off, or the label would stretch the bitmap that was rendered for the current ratio.
    QCOMPARE(schematic.deviceIndependentSize().toSize(), QSize(191, 185));
    QVERIFY(!f.find<QLabel>("img_dz")->hasScaledContents());
}

// Switching panels must only hide and show them. A text is typed in each panel and has to survive
// the switch to the other and back.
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

// Each row gives the separator, the three entries Uin, Uout and R1, what those boxes hold after
// the command, the result, and how the message begins. An empty r2 together with a message says
// that the calculation was refused.
void forms_test::divider_command_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("r2");
    QTest::addColumn<QString>("message"); // the start of it; empty when none is shown

    const QString warn = QStringLiteral("Uin musi być większe od Uout i Uin, Uout, R1>0!!!");
    // The result is R1 x Uout / (Uin - Uout): 1000 x 5 / (12 - 5) = 714,285714285714. The next row
    // expects the same digits with a point in place of the comma.
    QTest::newRow("polish") << "," << QStringList{"12", "5", "1000"}
                            << QStringList{"12", "5", "1000"} << "714,285714285714"
                            << "";
    QTest::newRow("english") << "." << QStringList{"12", "5", "1000"}
                             << QStringList{"12", "5", "1000"} << "714.285714285714"
                             << "";
    // Voltages are calculated as whole numbers while the boxes keep what was typed: 12,4 counts as
    // 12 and 4,5 as 4, so R2 = 100 x 4 / (12 - 4) = 50. With the fractions kept it would be about
    // 56,96.
    QTest::newRow("whole volts") << "," << QStringList{"12,4", "4,5", "100"}
                                 << QStringList{"12,4", "4,5", "100"} << "50"
                                 << "";
    // Empty boxes are filled with 0 before the values are judged. 0 is not greater than 0, so the
    // warning follows.
    QTest::newRow("all empty") << "," << QStringList{"", "", ""} << QStringList{"0", "0", "0"} << ""
                               << warn;
    QTest::newRow("equal") << "," << QStringList{"5", "5", "1"} << QStringList{"5", "5", "1"} << ""
                           << warn;
    // The wrong entry stays as typed so the user can correct it, yet the two empty boxes still
    // turn into 0: the filling happens even when the command ends in a message.
    QTest::newRow("not a number") << "," << QStringList{"abc", "", ""}
                                  << QStringList{"abc", "0", "0"} << ""
                                  << "Uin: to nie jest liczba. Wpisz cyfry, ewentualnie ze znakiem "
                                     "i częścią ułamkową po separatorze (przecinek), np. 12,5.";
    // With a point as separator "4,5" is refused as not a number; it must not be taken for 45 or
    // 4.
    QTest::newRow("other separator")
        << "." << QStringList{"12", "4,5", "1"} << QStringList{"12", "4,5", "1"} << ""
        << "Uout: to nie jest liczba. Wpisz cyfry, ewentualnie ze "
           "znakiem i częścią ułamkową po separatorze (kropka), "
           "np. 12.5.";
    // A blank is not the same as empty: it is neither replaced by 0 nor accepted as a number.
    QTest::newRow("blanks only") << "," << QStringList{"12", " ", "1"}
                                 << QStringList{"12", " ", "1"} << ""
                                 << "Uout: to nie jest liczba.";
    // Voltages have the range of a signed 16-bit integer and R1 in the next row that of a signed
    // 32-bit one, so 40000 is too much for Uin but would be accepted for R1.
    QTest::newRow("voltage range")
        << "," << QStringList{"40000", "5", "1"} << QStringList{"40000", "5", "1"} << ""
        << "Uin: wartość poza zakresem. Dozwolone są liczby od -32768 "
           "do 32767.";
    QTest::newRow("resistance range")
        << "," << QStringList{"12", "5", "9999999999"} << QStringList{"12", "5", "9999999999"} << ""
        << "R1: wartość poza zakresem. Dozwolone są liczby od "
           "-2147483648 do 2147483647.";
    // The limit applies to the intermediate product: 10 x 300000000 = 3000000000 exceeds
    // 2147483647, although R2 itself would be 300000000 x 10 / (20 - 10) = 300000000 and would
    // fit.
    QTest::newRow("overflow") << "," << QStringList{"20", "10", "300000000"}
                              << QStringList{"20", "10", "300000000"} << ""
                              << "Iloczyn Uout × R1 przekracza 2147483647. Wpisz mniejsze Uout "
                                 "lub R1.";
}

void forms_test::divider_command() {
    QFETCH(QString, separator);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, r2);
    QFETCH(QString, message);
    // The separator goes in when the fixture is built, before anything is typed, so that reading
    // the entries and writing the result use the same one.
    fixture f(separator);
    f.show();
    const char* boxes[] = {"txt_uin", "txt_uout", "txt_R1"};
    for (int i = 0; i < 3; ++i) {
        f.type(boxes[i], typed[i]);
    }
    f.click("cmd_obliczdz");
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.text(boxes[i]), after[i]);
    }
    QCOMPARE(f.text("txt_R2"), r2);
    QCOMPARE(f.box("txt_R2")->cursorPosition(), 0); // the leading digits are the ones in view
    f.check_warning(message);
}

// The first calculation gives 100 x 5 / (10 - 5) = 100. The second is refused because the emptied
// Uout becomes 0, and the old result must stay in its box.
void forms_test::divider_keeps_r2_on_warning() {
    fixture f;
    f.show();
    f.type("txt_uin", "10");
    f.type("txt_uout", "5");
    f.type("txt_R1", "100");
    // Alt+O presses "&Oblicz", which clicks itself a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // The comparison is retried because the click comes after the key event has been handled; an
    // immediate check would still find the box empty.
    QTRY_COMPARE(f.text("txt_R2"), QStringLiteral("100"));
    f.type("txt_uout", "");
    f.click("cmd_obliczdz");
    QCOMPARE(f.text("txt_uout"), QStringLiteral("0"));
    QCOMPARE(f.text("txt_R2"), QStringLiteral("100"));
    // The count covers both commands, so it also proves that the successful first one showed no
    // message.
    QCOMPARE(f.messages.size(), 1);
}

// pol and elem are positions in the two lists, with -1 for no choice. An empty p3 together with an
// empty message means that the command did nothing visible.
void forms_test::combination_command_data() {
    QTest::addColumn<int>("pol");
    QTest::addColumn<int>("elem");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("p3");
    QTest::addColumn<QString>("message");

    const QString warn = QStringLiteral("Wartości elementów muszą być dodatnie!!!");
    QTest::newRow("series R") << 0 << 2 << QStringList{"2", "3"} << QStringList{"2", "3"} << "5"
                              << "";
    // Two resistors in parallel give 10 x 15 / (10 + 15) = 6.
    QTest::newRow("parallel R") << 1 << 2 << QStringList{"10", "15"} << QStringList{"10", "15"}
                                << "6"
                                << "";
    // 5 x 5 / (5 + 5) is 2,5 and the expected result is 2, so a tie must not go up to 3.
    QTest::newRow("parallel R tie")
        << 1 << 2 << QStringList{"5", "5"} << QStringList{"5", "5"} << "2"
        << "";
    // Capacitors swap the two formulas: in series they use product over sum, 2 x 2 / (2 + 2) = 1,
    // just as inductors do in parallel in the next row.
    QTest::newRow("series C") << 0 << 1 << QStringList{"2", "2"} << QStringList{"2", "2"} << "1"
                              << "";
    QTest::newRow("parallel L") << 1 << 0 << QStringList{"2", "2"} << QStringList{"2", "2"} << "1"
                                << "";
    // Elements are calculated as whole numbers too: 2,5 counts as 2, and 2 + 3 = 5.
    QTest::newRow("fraction") << 0 << 2 << QStringList{"2,5", "3"} << QStringList{"2,5", "3"} << "5"
                              << "";
    // Valid values without a full choice give neither a result nor a message.
    QTest::newRow("no choice") << -1 << 2 << QStringList{"2", "3"} << QStringList{"2", "3"} << ""
                               << "";
    // Nothing is chosen here either, yet the empty box becomes 0 and the warning appears: the
    // values are checked before the choice is.
    QTest::newRow("first empty") << -1 << -1 << QStringList{"", "3"} << QStringList{"0", "3"} << ""
                                 << warn;
    // The sum of -5 and 5 is 0, which would be the divisor for resistors in parallel; the warning
    // has to come before the division.
    QTest::newRow("negative") << 1 << 2 << QStringList{"-5", "5"} << QStringList{"-5", "5"} << ""
                              << warn;
    // The message names the element by its current caption, here R2. The next row has no pair
    // chosen, so the captions are empty and the name in brackets is left out.
    QTest::newRow("not a number") << 1 << 2 << QStringList{"1", "x"} << QStringList{"1", "x"} << ""
                                  << "Drugi element (R2): to nie jest liczba.";
    QTest::newRow("no name yet") << -1 << -1 << QStringList{"x", "1"} << QStringList{"x", "1"} << ""
                                 << "Pierwszy element: to nie jest liczba.";
    QTest::newRow("range") << 0 << 0 << QStringList{"3000000000", "1"}
                           << QStringList{"3000000000", "1"} << ""
                           << "Pierwszy element (L1): wartość poza zakresem. Dozwolone są "
                              "liczby od -2147483648 do 2147483647.";
    // Each value is in range, but their sum of 4000000000 is above 2147483647, so it is the result
    // that is refused.
    QTest::newRow("sum too large") << 0 << 2 << QStringList{"2000000000", "2000000000"}
                                   << QStringList{"2000000000", "2000000000"} << ""
                                   << "Wynik (Rx) przekracza 2147483647. Wpisz mniejsze wartości "
                                      "elementów.";
}

void forms_test::combination_command() {
    QFETCH(int, pol);
    QFETCH(int, elem);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, p3);
    QFETCH(QString, message);
    fixture f;
    f.show();
    // After this call the pair is already sampled, so the command can be clicked without a tick of
    // its own.
    f.select_combination(pol, elem);
    f.type("txt_p1", typed[0]);
    f.type("txt_p2", typed[1]);
    f.click("cmd_obliczp");
    QCOMPARE(f.text("txt_p1"), after[0]);
    QCOMPARE(f.text("txt_p2"), after[1]);
    QCOMPARE(f.text("txt_p3"), p3);
    f.check_warning(message);
}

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
    // 10 + 15 = 25, although the lists already say parallel resistors; those would give 150 / 25 =
    // 6, which appears after the tick.
    QCOMPARE(f.text("txt_p3"), QStringLiteral("25"));
    f.window->tick();
    f.click("cmd_obliczp");
    QCOMPARE(f.text("txt_p3"), QStringLiteral("6"));
    // A change of list waits for the next tick; the panel and the result still agree.
    f.choose("cmb_pol", 0);
    f.click("cmd_obliczp");
    QCOMPARE(f.text("txt_p3"), QStringLiteral("6"));
    QCOMPARE(f.find<QLabel>("lbl_p3")->text(), QStringLiteral("Rx"));
    f.window->tick();
    f.click("cmd_obliczp");
    QCOMPARE(f.text("txt_p3"), QStringLiteral("25"));
}

void forms_test::tick_with_a_fixed_clock() {
    fixture f;
    f.window->tick();
    QCOMPARE(f.find<QLabel>("godzina")->text(), QStringLiteral("09:05:30"));
    QCOMPARE(f.find<QLabel>("godzina")->toolTip(), QStringLiteral("Dzisiaj jest 29-01-2001"));
    // tick() reads the fixture's clock afresh, so a new value here shows at the next tick. The
    // digits are chosen to prove the padding: 9 seconds must read 09, and the day comes before the
    // month.
    f.now = QDateTime(QDate(2026, 12, 3), QTime(23, 59, 9));
    f.window->tick();
    QCOMPARE(f.find<QLabel>("godzina")->text(), QStringLiteral("23:59:09"));
    QCOMPARE(f.find<QLabel>("godzina")->toolTip(), QStringLiteral("Dzisiaj jest 03-12-2026"));
    // The selection is sampled while the divider panel is shown too.
    f.find<QComboBox>("cmb_elem")->setCurrentIndex(1);
    f.window->tick();
    QCOMPARE(f.window->sampled_elem(), 1);
    // Nobody touched this list, so its -1 replaces the starting sample of 0: a tick copies the
    // lists as they are, "no choice" included.
    QCOMPARE(f.window->sampled_pol(), -1);
}

// The bitmap numbers follow 306 - 2 x elem + pol. For capacitors in parallel that is 306 - 2 + 1 =
// 305. Note that the ohm sign stands in the prefix column, with an empty unit, while mH stands in
// the unit column with an empty prefix.
void forms_test::presentation_data() {
    QTest::addColumn<int>("pol");
    QTest::addColumn<int>("elem");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("bitmap"); // as rendered by the resource set

    QTest::newRow("series inductors") << 0 << 0 << QStringList{"L1", "L2", "Lx"} << ""
                                      << "mH" << 306;
    QTest::newRow("series capacitors") << 0 << 1 << QStringList{"C1", "C2", "Cx"} << "μ"
                                       << "F" << 304;
    QTest::newRow("series resistors") << 0 << 2 << QStringList{"R1", "R2", "Rx"} << "Ω"
                                      << "" << 302;
    QTest::newRow("parallel inductors") << 1 << 0 << QStringList{"L1", "L2", "Lx"} << ""
                                        << "mH" << 307;
    QTest::newRow("parallel capacitors") << 1 << 1 << QStringList{"C1", "C2", "Cx"} << "μ"
                                         << "F" << 305;
    QTest::newRow("parallel resistors") << 1 << 2 << QStringList{"R1", "R2", "Rx"} << "Ω"
                                        << "" << 303;
}

void forms_test::presentation() {
    QFETCH(int, pol);
    QFETCH(int, elem);
    QFETCH(QStringList, names);
    QFETCH(QString, prefix);
    QFETCH(QString, unit);
    QFETCH(int, bitmap);
    fixture f;
    f.show();
    f.select_combination(pol, elem);
    for (int i = 0; i < 3; ++i) {
        // Builds the names of the three label rows: for i = 0 these are lbl_p1, lbl_f1 and lbl_j1.
        const QByteArray n = QByteArray::number(i + 1);
        QCOMPARE(f.find<QLabel>("lbl_p" + n)->text(), names[i]);
        QCOMPARE(f.find<QLabel>("lbl_f" + n)->text(), prefix);
        QCOMPARE(f.find<QLabel>("lbl_j" + n)->text(), unit);
    }
    auto* picture = f.find<QLabel>("pic_polaczenia");
    const QImage shown = picture->pixmap().toImage();
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(151, 131));
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!picture->hasScaledContents());
    // The expected image is rendered at the label's own pixel ratio; at another ratio the two
    // would differ in size and never match.
    QCOMPARE(shown, res::load_bitmap(bitmap, picture->devicePixelRatioF()).toImage());

    // An unsupported pair leaves everything as it was.
    f.window->refresh_combination_panel(2, elem);
    f.window->refresh_combination_panel(pol, 3);
    QCOMPARE(f.find<QLabel>("lbl_p1")->text(), names[0]);
    QCOMPARE(picture->pixmap().toImage(), shown);
}

void forms_test::presentation_waits_for_both_lists() {
    fixture f;
    f.show();
    f.show_combination_panel();
    f.choose("cmb_pol", 1);
    f.window->tick();
    // One list is at 1 and the other still at -1, and half a choice must not fill in labels or a
    // picture.
    QVERIFY(f.find<QLabel>("pic_polaczenia")->pixmap().isNull());
    QVERIFY(f.find<QLabel>("lbl_p1")->text().isEmpty());
    f.choose("cmb_elem", 2);
    f.window->tick();
    QCOMPARE(f.find<QLabel>("lbl_p1")->text(), QStringLiteral("R1"));
}

void forms_test::clearing() {
    fixture f;
    f.show();
    for (const char* box : {"txt_uin", "txt_uout", "txt_R1", "txt_p1", "txt_p2"}) {
        f.type(box, "7");
    }
    // The result boxes are read-only, so their texts are set from code instead of being typed.
    f.box("txt_R2")->setText("1");
    f.box("txt_p3")->setText("2");
    f.click("cmd_cleardz");
    for (const char* box : {"txt_uin", "txt_uout", "txt_R1", "txt_R2"}) {
        QVERIFY(f.text(box).isEmpty());
    }
    // Each clear button is confined to its own panel. The list choice checked at the end must
    // survive as well: clearing empties the boxes, not the combination.
    QCOMPARE(f.text("txt_p1"), QStringLiteral("7"));
    f.show_combination_panel();
    f.choose("cmb_pol", 1);
    f.click("cmd_clearp");
    for (const char* box : {"txt_p1", "txt_p2", "txt_p3"}) {
        QVERIFY(f.text(box).isEmpty());
    }
    QCOMPARE(f.find<QComboBox>("cmb_pol")->currentIndex(), 1);
}

void forms_test::ending_closes_the_window() {
    for (const bool from_menu : {true, false}) {
        fixture f;
        f.show();
        // Queued before exec() starts, so it runs inside the event loop, where closing the last
        // window can end it. With the window as context, the call is dropped if the window goes
        // first.
        QTimer::singleShot(0, f.window.get(), [&] {
            if (from_menu) {
                f.window->findChild<QAction*>("mnu_end")->trigger();
            } else {
                f.window->close(); // what the close control does
            }
        });
        // If the window fails to end the loop, this ends it with code 1, so the comparison below
        // fails instead of the test run hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!f.window->isVisible());
    }
}

// Typed into the divider or the combination panel (series resistors), as a user would.
void forms_test::long_results_are_never_misread_data() {
    // An empty list here is what sends long_results_are_never_misread() down the branch for the
    // combination panel, where the values come from the second column.
    QTest::addColumn<QStringList>("divider"); // Uin, Uout, R1; empty: the combination
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown_ends"); // how the cut text ends
    // 20000000 x 5 / 7 = 14285714,2857143, which is cut at the end.
    QTest::newRow("long R2") << QStringList{"12", "5", "20000000"} << QStringList{} << "txt_R2"
                             << "14285714,2857143" << "…";
    // 1 x 1 / (32767 - 1) is about 0,00003. Cut at the end it would read as a little over 3, so
    // the exponent has to stay in view behind the ellipsis.
    QTest::newRow("exponent R2") << QStringList{"32767", "1", "1"} << QStringList{} << "txt_R2"
                                 << "3,0519440883843E-05" << "…E-05";
    // 5000000 + 5000000 has eight digits. Losing even one of them unmarked would show a tenth of
    // the value.
    QTest::newRow("eight digits") << QStringList{} << QStringList{"5000000", "5000000"} << "txt_p3"
                                  << "10000000" << "…";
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
    // Position and tooltip are noted before the calculation, because a long result must leave the
    // first alone and change the second only for as long as it is shown.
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
    // Too wide for the box: drawn visibly cut, never as a shorter number.
    const QString shown = result->shown_text();
    QVERIFY2(shown.endsWith(shown_ends) && shown.size() < value.size(), qPrintable(shown));
    // U+2026 is the ellipsis. What stands before it must be the true leading digits of the value,
    // with nothing rounded or dropped in between.
    QVERIFY(value.startsWith(shown.left(shown.indexOf(QChar(0x2026)))));
    QVERIFY2(result->fontMetrics().horizontalAdvance(shown) <= result->contentsRect().width(),
             qPrintable(shown));
    // The tooltip is where the user can read the whole number while the box shows it cut.
    QVERIFY2(result->toolTip().contains(value), qPrintable(result->toolTip()));
    QCOMPARE(result->geometry(), place);
    // So is an entry written back: "20000000" is not shown as its last seven digits.
    for (auto* input : result->parentWidget()->findChildren<QLineEdit*>()) {
        QCOMPARE(input->cursorPosition(), 0);
    }
    // A value that fits is shown whole, under the box's own tooltip.
    f.click(divider.isEmpty() ? "cmd_clearp" : "cmd_cleardz");
    // Given directly to the box, so the test doesn't depend on a calculation that happens to give
    // a short result. The tooltip must return to the one noted at the start.
    result->show_value(QStringLiteral("100"));
    QCOMPARE(result->shown_text(), QStringLiteral("100"));
    QCOMPARE(result->toolTip(), tooltip);
}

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
    // Click focus lets the mouse put the cursor in the box for copying but keeps it out of the Tab
    // order that tab_order() checks.
    QCOMPARE(r2->focusPolicy(), Qt::ClickFocus);
    // The background takes the window's colour, which marks the box as not for typing although it
    // is enabled.
    QCOMPARE(r2->palette().color(QPalette::Base), r2->palette().color(QPalette::Window));
    QTest::mouseClick(r2, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), r2);
    // The keys scroll through the whole value and select it.
    QTest::keyClick(r2, Qt::Key_End);
    QCOMPARE(r2->cursorPosition(), r2->text().size());
    // The cursor is at the end from the key before, so Shift+Home selects back over the whole
    // value, including the part that the box cuts off when it has no focus.
    QTest::keyClick(r2, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(r2->selectedText(), QStringLiteral("14285714,2857143"));
    // Emptied first, so a text left from elsewhere can't make the comparison pass.
    QApplication::clipboard()->clear();
    QTest::keyClick(r2, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("14285714,2857143"));
    // createStandardContextMenu() hands ownership to the caller, so the menu has to be deleted
    // here.
    const std::unique_ptr<QMenu> menu(r2->createStandardContextMenu());
    const auto action = [&](const char* start) -> QAction* {
        for (QAction* a : menu->actions()) {
            // Only the start is compared because Qt may append the shortcut to an action's text.
            // No match gives a null pointer, which the checks below use as "not in the menu".
            if (a->text().startsWith(QLatin1String(start))) {
                return a;
            }
        }
        return nullptr;
    };
    // Copy is enabled because the value is still selected from the steps above.
    QVERIFY(action("&Copy") && action("&Copy")->isEnabled());
    QVERIFY(!action("&Paste")); // read-only: nothing to paste into
}

void forms_test::option_pair_is_one_tab_stop() {
    fixture f;
    f.show();
    const auto focus = [] { return QApplication::focusWidget()->objectName(); };
    // The receiver is looked up at each press, so every key goes to the widget that the previous
    // one moved the focus to.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // From start-up on, both ways round, the stop is the checked option.
    press(Qt::Key_Backtab);
    QCOMPARE(focus(), QStringLiteral("opt_dz"));
    press(Qt::Key_Tab);
    QCOMPARE(focus(), QStringLiteral("txt_uin"));
    f.box("txt_uin")->setFocus();
    // The same step back as before, sent this time as Tab with Shift instead of as Backtab; both
    // forms must stop at the checked option.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focus(), QStringLiteral("opt_dz"));
    f.find<QWidget>("cmd_cleardz")->setFocus();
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
    f.find<QWidget>("cmd_clearp")->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(focus(), QStringLiteral("opt_po"));
}

// The key is stored as a plain int and cast back when it is pressed. Alt+O in the divider panel
// has no row because divider_keeps_r2_on_warning() already presses it.
void forms_test::mnemonics_data() {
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
    // Both panels have a button for each letter. name is the one in the visible panel and twin its
    // counterpart in the hidden one.
    const char* name = key == Qt::Key_K ? (combination ? "cmd_clearp" : "cmd_cleardz")
                                        : (combination ? "cmd_obliczp" : "cmd_obliczdz");
    const char* twin = key == Qt::Key_K ? (combination ? "cmd_cleardz" : "cmd_clearp")
                                        : (combination ? "cmd_obliczdz" : "cmd_obliczp");
    QSignalSpy pressed(f.find<QAbstractButton>(name), &QAbstractButton::clicked);
    QSignalSpy hidden(f.find<QAbstractButton>(twin), &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
    // The button clicks itself some time after the key, hence the wait. The hidden twin is checked
    // only afterwards, since earlier its count of 0 would prove nothing.
    QTRY_COMPARE(pressed.size(), 1);
    QCOMPARE(hidden.size(), 0);
    if (key == Qt::Key_K) {
        QVERIFY(f.text(first).isEmpty());
    } else {
        // 10 x 5 / (10 + 5) is 3,33..., which is expected as the whole number 3.
        QCOMPARE(f.text("txt_p3"), QStringLiteral("3"));
    }
}

void forms_test::panels_follow_the_checked_option() {
    fixture f;
    f.show();
    auto* opt_po = f.find<QRadioButton>("opt_po");
    auto* opt_dz = f.find<QRadioButton>("opt_dz");
    // A screen reader's "toggle".
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(opt_po);
    QVERIFY(a && a->actionInterface());
    QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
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
    // Returns an empty name when there is no accessible interface, so the comparison fails with a
    // readable difference instead of crashing.
    const auto name = [&](const char* box) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.box(box));
        return a ? a->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name("txt_uin"), QStringLiteral("Uin"));
    QCOMPARE(name("txt_uout"), QStringLiteral("Uout"));
    QCOMPARE(name("txt_R1"), QStringLiteral("R1"));
    QCOMPARE(name("txt_R2"), QStringLiteral("R2"));
    // With no pair shown the boxes have general names. Once a pair is selected, they take the
    // captions of that pair and must change again with the next one.
    QCOMPARE(name("txt_p1"), QStringLiteral("Pierwszy element"));
    QCOMPARE(name("txt_p3"), QStringLiteral("Wynik"));
    f.select_combination(0, 1);
    QCOMPARE(name("txt_p1"), QStringLiteral("C1"));
    QCOMPARE(name("txt_p2"), QStringLiteral("C2"));
    QCOMPARE(name("txt_p3"), QStringLiteral("Cx"));
    f.select_combination(1, 0);
    QCOMPARE(name("txt_p1"), QStringLiteral("L1"));
}

void forms_test::colours_follow_a_theme_change() {
    fixture f;
    f.show();
    f.show_combination_panel();
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    // The three colours differ from each other, so each comparison below shows which palette role
    // was used for painting.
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
    // The colours have been collected by now and are compared only after the palette is restored.
    // A failing QCOMPARE returns at once and would otherwise leave the dark palette to the tests
    // that follow.
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    QCOMPARE(colours.first, QColor(220, 210, 200));
    QCOMPARE(colours.second, QColor(20, 30, 40));
    QCOMPARE(about_colours.first, QColor(220, 210, 200));
    QCOMPARE(about_colours.second, QColor(20, 30, 40));
    // The result box has the colour of the window role, (40, 40, 40), and not that of the base
    // role, (20, 30, 40): it must follow the theme and still look read-only.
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
    f.window->show_pictures(other);
    QCOMPARE(img_dz->pixmap().devicePixelRatio(), other);
    QCOMPARE(img_dz->pixmap().toImage(), res::load_bitmap(res::bitmap_divider, other).toImage());
    QCOMPARE(picture->pixmap().toImage(),
             res::load_bitmap(res::bitmap_parallel_resistors, other).toImage());
    // Back, by the next tick, which also follows a change of pair.
    f.choose("cmb_pol", 0);
    // tick() draws for the window's actual ratio, which undoes the ratio passed to show_pictures()
    // above.
    f.window->tick();
    QCOMPARE(img_dz->pixmap().devicePixelRatio(), ratio);
    QCOMPARE(picture->pixmap().toImage(),
             res::load_bitmap(res::bitmap_series_resistors, ratio).toImage());
}

void forms_test::long_run_of_ticks_leaks_nothing() {
    fixture f;
    f.show();
    f.show_combination_panel();
    f.choose("cmb_pol", 1);
    f.choose("cmb_elem", 2);
    // A few ticks up front let whatever is created just once, such as the first picture, settle
    // before the baseline is taken.
    for (int i = 0; i < 10; ++i) {
        f.window->tick();
    }
    // Objects given to deleteLater() are destroyed here, before counting. The same two calls
    // follow the long run, so pending deletions distort neither count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const qsizetype objects = f.window->findChildren<QObject*>().size();
#ifdef KWARVEX_HEAP_COUNT
    // uordblks is the number of bytes in use. The 4 MiB allowed below spread over 10000 ticks come
    // to about 419 bytes per tick, so small steady leaks can stay under the limit while a leaked
    // picture can't.
    const auto heap_before = mallinfo2().uordblks;
#endif
    // At the timer's interval of 500 ms this many ticks stand for 5000 seconds, some 83 minutes of
    // use.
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

// Not a check: with KWARVEX_SCREENSHOT_DIR set, saves both panels as the user sees them,
// with a typical result and with results too long for their boxes.
void forms_test::screenshots() {
    const QString dir = qEnvironmentVariable("KWARVEX_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        QSKIP("KWARVEX_SCREENSHOT_DIR not set");
    }
    // The scale goes into the file names, so runs at different scales can share one directory.
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    fixture f;
    f.window->show(); // no window manager under Xvfb, so it is never made active
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const auto save = [&](const char* name) {
        // Gives pending events time to be handled before the window is grabbed. The directory must
        // already exist, because saving doesn't create it and the check then fails.
        QTest::qWait(100);
        QVERIFY(f.window->grab().save(dir + "/" + name + "@" + scale + "x.png"));
    };
    const auto divider = [&](const char* uin, const char* uout, const char* r1) {
        f.type("txt_uin", uin);
        f.type("txt_uout", uout);
        f.type("txt_R1", r1);
        f.click("cmd_obliczdz");
        // Puts the clock's text in the picture; without a tick the label could still be empty.
        f.window->tick();
    };
    divider("12", "5", "1000");
    save("divider");
    divider("12", "5", "20000000");
    save("divider-long");
    divider("32767", "1", "1");
    save("divider-exponent");
    f.select_combination(1, 2);
    f.type("txt_p1", "10");
    f.type("txt_p2", "15");
    f.click("cmd_obliczp");
    save("combination");
    f.choose("cmb_pol", 0);
    // Needed for the sum: without this tick the sample would still be parallel, and 5000000 with
    // 5000000 would give 2500000 instead of the eight digits wanted here.
    f.window->tick();
    f.type("txt_p1", "5000000");
    f.type("txt_p2", "5000000");
    f.click("cmd_obliczp");
    save("combination-long");
}

// Supplies main() with the application object that widgets need. The .moc file is included at the
// end because the Q_OBJECT class is defined in this source file, and the generated code must see
// its definition.
QTEST_MAIN(forms_test)

#include "main_window_test.moc"
