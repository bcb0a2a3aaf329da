#include "fixture.hpp"
#include "qt/widgets.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QtTest>

using namespace kwarvex;
using namespace kwarvex::test;

class parts_test : public QObject {
    Q_OBJECT

private slots:
    void every_message_fits();
    void realises_the_table();
    void typed_saved_and_there_after_a_restart();
    void named_laid_out_and_by_keyboard();
    void markup_in_the_file_is_shown_as_text();
    void nothing_typed_is_lost_without_a_question();
    void a_rename_shows_at_once_and_a_status_goes_with_the_next_edit();
    void a_name_the_box_cannot_show_is_kept_byte_for_byte();
    void a_boards_bill_is_imported_off_the_windows_thread();
};

namespace {

// Returns the window only once the display has exposed it, and null when there is none or the wait
// runs out, so callers check the result before typing into it.
form_dialog* opened(fixture& f) {
    f.window->findChild<QAction*>("mnu_moje")->trigger();
    form_dialog* d = f.window->parts_window();
    return d && QTest::qWaitForWindowExposed(d) ? d : nullptr;
}

QPlainTextEdit* values_of(QWidget* d) {
    return child<QPlainTextEdit>(d, "txt_wartosci");
}

} // namespace

// Every message the window can show fits, after "Dodaj szereg" and after "Zapisz".
void parts_test::every_message_fits() {
    fixture f;
    form_dialog* d = opened(f);
    QVERIFY(d);
    check_every_message_fits(f, d, ui::window_id::parts, {"cmd_dodaj", "cmd_zapisz"});
}

void parts_test::realises_the_table() {
    fixture f;
    auto port = f.window->create_window(ui::window_id::parts);
    // The cast is unchecked: it relies on the window made for this id being a form_port.
    QWidget* d = static_cast<form_port&>(*port).window();
    check_window(ui::parts_form(), d, d);
    check_realises(ui::parts_form(), d);
}

// Twelve resistors typed as a new user types them, saved, and there again in a program
// started anew on the same folder, offered in the designer's series.
void parts_test::typed_saved_and_there_after_a_restart() {
    fixture first;
    first.show();
    form_dialog* d = opened(first);
    QVERIFY(d);
    first.type_in(d, "txt_nazwa", "Szuflada");
    first.type_in(d, "txt_tolerancja", "1");
    QPlainTextEdit* values = values_of(d);
    values->setFocus();
    for (const char* v :
         {"100", "220", "470", "1k", "2k2", "3k3", "4k7", "6k8", "10k", "22k", "47k", "100k"}) {
        QTest::keyClicks(values, v);
        QTest::keyClick(values, Qt::Key_Return); // a new line, not the default button
    }
    QVERIFY(!QFile::exists(first.config->path() + "/kwarvex/moje-czesci.txt"));
    first.click_in(d, "cmd_zapisz");
    QCOMPARE(child<QLabel>(d, "lbl_komunikat")->text(), QStringLiteral("Zapisano."));
    QFile file(first.config->path() + "/kwarvex/moje-czesci.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(
        file.readAll().contains("[Szuflada]\nrodzaj: rezystory\ntolerancja: 1 %\n100R\n220R\n"));
    QTest::keyClick(values, Qt::Key_Escape);
    QTRY_VERIFY(!first.window->parts_window());

    fixture second;
    second.config = first.config;
    second.show();
    second.window->findChild<QAction*>("mnu_projektant")->trigger();
    form_dialog* designer = second.window->designer_window();
    QVERIFY(designer && QTest::qWaitForWindowExposed(designer));
    auto* series = child<QComboBox>(designer, "cmb_szereg");
    QCOMPARE(series->itemText(series->count() - 1), QStringLiteral("moje: Szuflada"));
    form_dialog* again = opened(second);
    QVERIFY(again);
    QCOMPARE(values_of(again)->toPlainText(),
             QStringLiteral("100R\n220R\n470R\n1k\n2k2\n3k3\n4k7\n6k8\n10k\n22k\n47k\n100k\n"));
}

void parts_test::named_laid_out_and_by_keyboard() {
    fixture f;
    f.show();
    form_dialog* d = opened(f);
    QVERIFY(d);
    // Joined into one string so that a failure prints the names found instead of a bare false.
    QCOMPARE(fixture::unnamed(d, ui::parts_form()).join(" "), QString());
    check_layout_rules(d, controls_of(d), intended_overlaps(ui::parts_form()));
    check_text_fits(d);
    // The client area, converted from twips, may be at most 1350 pixels wide and, below, 696 high.
    QVERIFY(ui::twips_to_pixels(ui::parts_form().client_width) <= 1366 - 16);
    QVERIFY(ui::twips_to_pixels(ui::parts_form().client_height) <= 768 - 40 - 32);
    // Tab leaves the values for the series beside them; Enter there saves.
    values_of(d)->setFocus();
    QTest::keyClick(values_of(d), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QComboBox>(d, "cmb_szeregm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(child<QLabel>(d, "lbl_komunikat")->text(), QStringLiteral("Zapisano."));
}

QTEST_MAIN(parts_test)

// A set's name and a line that did not read, both written as markup in the file, are shown
// as they stand: every label of the window takes its text as plain text, and a tooltip
// that looks like markup is escaped.
void parts_test::markup_in_the_file_is_shown_as_text() {
    fixture f;
    QDir().mkpath(f.config->path() + "/kwarvex");
    QFile file(f.config->path() + "/kwarvex/moje-czesci.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[<b>pogrubione</b>]\nrodzaj: rezystory\n<img src=\"file:///etc/hostname\"> 10k\n4k7\n");
    file.close();
    f.show();
    form_dialog* d = opened(f);
    QVERIFY(d);
    auto* said = child<QLabel>(d, "lbl_komunikat");
    QVERIFY2(said->text().contains(QStringLiteral("<img src=\"file:///etc/hostname\"> 10k")),
             qPrintable(said->text()));
    QCOMPARE(child<QLineEdit>(d, "txt_nazwa")->text(), QStringLiteral("<b>pogrubione</b>"));
    for (const QLabel* l : d->findChildren<QLabel*>()) {
        QCOMPARE(l->textFormat(), Qt::PlainText);
    }
    for (const QLabel* l : f.window->findChildren<QLabel*>()) {
        QCOMPARE(l->textFormat(), Qt::PlainText);
    }
    // Markup typed where the finder's exclusions and the designer's own divider are read:
    // the finder quotes it as it was typed, and every label of every window is plain text.
    const QString markup = QStringLiteral("<b>x</b> <img src=\"file:///etc/hostname\">");
    f.window->findChild<QAction*>("mnu_dobor")->trigger();
    form_dialog* finder = f.window->finder_window();
    QVERIFY(finder);
    QTest::keyClicks(child<QLineEdit>(finder, "txt_wartosc"), "10k");
    QTest::keyClicks(child<QLineEdit>(finder, "txt_bez"), markup);
    QTest::keyClick(child<QLineEdit>(finder, "txt_bez"), Qt::Key_Return);
    QVERIFY2(child<QLabel>(finder, "lbl_bbez")->text().contains(QStringLiteral("<b>x</b>")),
             qPrintable(child<QLabel>(finder, "lbl_bbez")->text()));
    f.window->findChild<QAction*>("mnu_projektant")->trigger();
    form_dialog* designer = f.window->designer_window();
    QVERIFY(designer);
    QTest::keyClicks(child<QLineEdit>(designer, "txt_wr1"), markup);
    QTest::keyClick(child<QLineEdit>(designer, "txt_wr1"), Qt::Key_Return);
    QVERIFY(!child<QLabel>(designer, "lbl_bwr1")->text().isEmpty());
    for (QWidget* w : QApplication::allWidgets()) {
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            QCOMPARE(l->textFormat(), Qt::PlainText);
        }
    }
    QCOMPARE(plain_tooltip(QStringLiteral("<b>x</b>")),
             QStringLiteral("<p>&lt;b&gt;x&lt;/b&gt;</p>"));
    QCOMPARE(plain_tooltip(QStringLiteral("4,7 kΩ")), QStringLiteral("4,7 kΩ"));
}

// 47k typed into a set, then Esc, the window's close box and the main window's: each asks
// first. "Anuluj" keeps everything open; "Zapisz" at the main window's close saves, then
// the program ends.
void parts_test::nothing_typed_is_lost_without_a_question() {
    fixture f;
    f.show();
    form_dialog* d = opened(f);
    QVERIFY(d);
    values_of(d)->setFocus();
    QTest::keyClicks(values_of(d), "47k");
    f.save_answer_given = ui::save_answer::cancel;
    QTest::keyClick(values_of(d), Qt::Key_Escape);
    QVERIFY(!d->close());
    QVERIFY(!f.window->close());
    QCOMPARE(f.questions, QStringList(3, QStringLiteral("Zapisać zmiany w zestawach?")));
    QVERIFY(f.window->parts_window() && f.window->isVisible());
    QCOMPARE(values_of(d)->toPlainText(), QStringLiteral("47k"));

    f.save_answer_given = ui::save_answer::save;
    QVERIFY(f.window->close());
    QFile file(f.config->path() + "/kwarvex/moje-czesci.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\n47k\n"));
}

// Typing a new name renames the set in its list at once; "Zapisano." goes with the next
// key typed in the values.
void parts_test::a_rename_shows_at_once_and_a_status_goes_with_the_next_edit() {
    fixture f;
    f.show();
    form_dialog* d = opened(f);
    QVERIFY(d);
    auto* name = child<QLineEdit>(d, "txt_nazwa");
    name->selectAll();
    QTest::keyClicks(name, "Plytka");
    QCOMPARE(child<QComboBox>(d, "cmb_zestaw")->currentText(), QStringLiteral("Plytka"));
    QCOMPARE(child<QComboBox>(d, "cmb_zestaw")->count(), 1);
    f.click_in(d, "cmd_zapisz");
    QCOMPARE(child<QLabel>(d, "lbl_komunikat")->text(), QStringLiteral("Zapisano."));
    QTest::keyClicks(values_of(d), "4k7");
    QCOMPARE(child<QLabel>(d, "lbl_komunikat")->text(), QString());
    QCOMPARE(values_of(d)->toPlainText(), QStringLiteral("4k7"));
}

// A set's name the box cannot show as it is, in code page 1250 or longer than the box
// holds, survives a save of other edits byte for byte: the box gives back exactly what it
// was shown, and the window says why it differs.
void parts_test::a_name_the_box_cannot_show_is_kept_byte_for_byte() {
    struct name_case {
        QByteArray name;
        QString shown; // the box's text, or its first 32 767 characters
        QString said;
    };
    const QByteArray longest(40000, 'x');
    for (const name_case& c :
         {name_case{"Rezystory \xB3"
                    "adne",
                    QStringLiteral("Rezystory \uFFFD"
                                   "adne"),
                    QStringLiteral("nie jest w UTF-8")},
          name_case{longest, QString(32767, 'x'), QStringLiteral("ma ponad 32 767 znaków")}}) {
        fixture f;
        QDir().mkpath(f.config->path() + "/kwarvex");
        QFile file(f.config->path() + "/kwarvex/moje-czesci.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[" + c.name + "]\nrodzaj: rezystory\n4k7\n");
        file.close();
        f.show();
        form_dialog* d = opened(f);
        QVERIFY(d);
        QCOMPARE(child<QLineEdit>(d, "txt_nazwa")->text(), c.shown);
        QVERIFY(child<QLabel>(d, "lbl_komunikat")->text().contains(c.said));
        values_of(d)->moveCursor(QTextCursor::End);
        QTest::keyClick(values_of(d), Qt::Key_Return);
        QTest::keyClicks(values_of(d), "10k");
        f.click_in(d, "cmd_zapisz");
        QCOMPARE(child<QLabel>(d, "lbl_komunikat")->text(), QStringLiteral("Zapisano."));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[" + c.name + "]\n"));
    }
}

// A whole board's bill into an empty set, read on the window's worker: resistors, as most
// rows are, with the rows of other kinds counted.
void parts_test::a_boards_bill_is_imported_off_the_windows_thread() {
    fixture f;
    QFile bom(f.config->path() + "/płytka.csv");
    QVERIFY(bom.open(QIODevice::WriteOnly));
    bom.write("\"Reference\",\"Value\"\n\"C1,C2\",\"100nF\"\n\"C3\",\"10uF 25V\"\n"
              "\"R1\",\"10k\"\n\"R2\",\"4K7\"\n\"R3\",\"100\"\n\"U1\",\"LM358\"\n");
    bom.close();
    f.chosen_file = bom.fileName().toStdString();
    f.show();
    form_dialog* d = opened(f);
    QVERIFY(d);
    f.click_in(d, "cmd_importuj");
    QVERIFY(f.searched(ui::window_id::parts));
    QCOMPARE(values_of(d)->toPlainText(), QStringLiteral("100R\n4k7\n10k\n"));
    QCOMPARE(child<QComboBox>(d, "cmb_rodzajm")->currentIndex(), 0);
    QCOMPARE(child<QLabel>(d, "lbl_komunikat")->text(),
             QStringLiteral("Zestaw był pusty: ma rodzaj „rezystory”, jak większość wierszy "
                            "pliku. Wczytano 3 wartości z 3 wierszy; pominięto: 3 kondensatory, "
                            "1 układ."));
}

#include "parts_test.moc"
