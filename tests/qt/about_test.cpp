/*
 * Qt tests of the About window, run through the main window that owns it. Each test builds its own
 * fixture and takes the dialog either from about_window(), which hands over the hidden one, or
 * through the menu action, which shows it. What the dialog should look like comes from the table
 * in ui::about_form() and the string resources, and what its controls should do shows in the
 * fixture's launches, opened and messages. Closing the dialog destroys it, so tests that outlive a
 * close hold it in a QPointer.
 */
#include "fixture.hpp"
#include "resources/resources.hpp"
#include "ui/behaviour.hpp"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kwarvex;
using namespace kwarvex::test;

// Qt Test finds these through the private slots section and runs them in declaration order. A slot
// ending in _data isn't a test: it supplies the rows for the slot of the same name without the
// suffix, which then runs once per row.
class about_test : public QObject {
    Q_OBJECT

private slots:
    void realises_the_table();
    void window_and_layout();
    void created_hidden_and_blinking();
    void shown_beside_a_usable_main_window();
    void closing_keys_data();
    void closing_keys();
    void reopened_after_closing_is_loaded_anew();
    void main_window_end_closes_it_data();
    void main_window_end_closes_it();
    void mail_link();
    void system_info();
};

namespace {

// Goes through the menu as a user would, then waits until the window is really on screen, since
// focus and mouse events need that. Gives null if the wait times out. Calling it with the dialog
// already open returns the same dialog.
form_dialog* shown_about(fixture& f) {
    f.window->findChild<QAction*>("mnu_about")->trigger();
    form_dialog* about = f.window->about_window();
    if (about && !QTest::qWaitForWindowExposed(about)) {
        return nullptr;
    }
    return about;
}

// Looks a control up by its object name at any depth. The result is null if the name is missing or
// the control isn't a W.
template <class W = QWidget>
W* control(form_dialog* about, const char* name) {
    return about->findChild<W*>(QString::fromUtf8(name));
}

// One blink, as the About window's timer does it.
void blink(fixture& f) {
    // Performs the timer's action directly on the session, so a test can flip the caption without
    // waiting out an interval.
    f.window->session().perform(ui::window_id::about, ui::about_form().ticks.does);
}

bool is_bold(form_dialog* about) {
    return control<QLabel>(about, "lbl_program")->font().bold();
}

} // namespace

void about_test::realises_the_table() {
    fixture f;
    form_dialog* about = f.window->about_window();
    check_window(ui::about_form(), about, about);
    check_realises(ui::about_form(), about);
    // What the load steps put into the captions the table leaves empty.
    QCOMPARE(control<QLabel>(about, "lbl_program")->text(), res::load_string(res::string_program));
    QCOMPARE(control<QLabel>(about, "lbl_copyright")->text(),
             res::load_string(res::string_copyright));
    QCOMPARE(control<QLabel>(about, "lbl_rights")->text(), res::load_string(res::string_rights));
    QCOMPARE(control<QLabel>(about, "lbl_opis")->text(), to_qstring(ui::invitation));
}

void about_test::window_and_layout() {
    fixture f;
    form_dialog* about = f.window->about_window();
    QCOMPARE(about->parentWidget(), f.window.get()); // owned: no task bar entry of its own
    QVERIFY(about->windowFlags() & Qt::Dialog);
    QVERIFY(
        !(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // A twip is 1/1440 inch, 15 to a pixel at 96 dpi, so 540 twips make the 36 pixels expected of
    // the icon below. Equal minimum and maximum sizes keep the user from resizing the window.
    const QSize fixed(ui::twips_to_pixels(ui::about_form().client_width),
                      ui::twips_to_pixels(ui::about_form().client_height));
    QCOMPARE(about->minimumSize(), fixed);
    QCOMPARE(about->maximumSize(), fixed);
    QVERIFY(!about->isModal());
    QVERIFY(!about->windowIcon().isNull());
    const QPixmap icon = control<QLabel>(about, "pic_icon")->pixmap();
    // Compared in device-independent pixels, so the check also holds on a scaled screen: a
    // 64-pixel image at ratio 2 counts as 32.
    QCOMPARE(icon.deviceIndependentSize().toSize(), res::nominal_size(ui::about_form().icon));
    QCOMPARE(control<QLabel>(about, "pic_icon")->size(), QSize(36, 36)); // 540 twips, with border

    QList<QWidget*> controls;
    // children() also returns objects that aren't widgets, and dialogs owned by this one would be
    // windows of their own; neither takes part in the layout.
    for (QObject* child : about->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) {
            controls << w;
        }
    }
    // The e-mail link starts a pixel inside its caption's box and reaches down to the
    // line below, as it always did.
    check_layout_rules(about, controls, intended_overlaps(ui::about_form()));
    about->show();
    check_text_fits(about);
}

void about_test::created_hidden_and_blinking() {
    fixture f;
    form_dialog* about = f.window->about_window();
    QVERIFY(about);
    QVERIFY(!about->isVisible());
    const ui::timer& blinks = ui::about_form().ticks;
    auto* timer = about->findChild<QTimer*>(to_qstring(blinks.name));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), blinks.interval_ms);
    QVERIFY(!is_bold(about));
    // The real timer flips it while the window is still hidden; a full cycle is two ticks.
    QTRY_VERIFY_WITH_TIMEOUT(is_bold(about), 3000);
    QVERIFY(!about->isVisible());
    // Stands in for the second tick of the cycle, taking the caption from bold back to plain.
    blink(f);
    QVERIFY(!is_bold(about));
}

void about_test::shown_beside_a_usable_main_window() {
    fixture f;
    f.show();
    form_dialog* created = f.window->about_window();
    blink(f); // bold now
    form_dialog* about = shown_about(f);
    QCOMPARE(about, created); // shown as it was, not loaded again
    QVERIFY(is_bold(about));
    QVERIFY(about->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const int room =
        f.window->screen()->availableGeometry().width() - f.window->frameGeometry().right();
    // The windows must stay apart only where the dialog fits beside the main one with 8 pixels to
    // spare: a 400-pixel dialog needs more than 408.
    if (room > about->frameGeometry().width() + 8) { // at 200 % the test screen is too narrow
        QVERIFY(!about->frameGeometry().intersects(f.window->frameGeometry()));
    }
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(about, "cmd_OK"));
    // The focused widget is asked for anew before each key, because Tab moves it; the second Tab
    // wraps round, so the two buttons are the only stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(about, "cmd_SysInfo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(about, "cmd_OK"));

    // The main window keeps working while the About window is open.
    f.type("txt_uin", "10");
    f.type("txt_uout", "5");
    f.type("txt_R1", "100");
    f.click("cmd_obliczdz");
    // Uout * R1 / (Uin - Uout) = 5 * 100 / (10 - 5) = 100.
    QCOMPARE(f.text("txt_R2"), QStringLiteral("100"));

    QCOMPARE(shown_about(f), created); // a second "&About" changes nothing
    QVERIFY(is_bold(about));
}

void about_test::closing_keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("launches");
    QTest::newRow("Esc on OK") << "cmd_OK" << int(Qt::Key_Escape) << true << 0;
    QTest::newRow("Esc on System Info") << "cmd_SysInfo" << int(Qt::Key_Escape) << true << 0;
    QTest::newRow("Enter on OK") << "cmd_OK" << int(Qt::Key_Return) << true << 0;
    // Enter presses the button that has the focus, not OK, so the tool starts once and the dialog
    // stays open.
    QTest::newRow("Enter on System Info") << "cmd_SysInfo" << int(Qt::Key_Return) << false << 1;
    QTest::newRow("Space on OK") << "cmd_OK" << int(Qt::Key_Space) << true << 0;
}

void about_test::closing_keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(int, launches);
    fixture f;
    f.show();
    QPointer<form_dialog> about = shown_about(f);
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto* target = control<QWidget>(about, focus.toUtf8().constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    // Retried because the destruction may come only when the event loop runs again.
    QTRY_COMPARE(about.isNull(), closes); // closing destroys it
    QCOMPARE(f.launches, launches);
}

void about_test::reopened_after_closing_is_loaded_anew() {
    fixture f;
    f.show();
    QPointer<form_dialog> first = shown_about(f);
    // Leaves the caption bold, so that the plain one found after reopening proves a new dialog and
    // not the old one shown again.
    blink(f);
    QTest::mouseClick(control<QPushButton>(first, "cmd_OK"), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    QVERIFY(f.window->isVisible()); // the main window is not affected

    form_dialog* second = shown_about(f);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QVERIFY(!is_bold(second));
    QCOMPARE(control<QLabel>(second, "lbl_program")->text(), res::load_string(res::string_program));

    QVERIFY(second->close()); // the close control
    QTRY_VERIFY(!f.window->about_window());
}

void about_test::main_window_end_closes_it_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("hidden") << false;
    QTest::newRow("shown") << true;
}

void about_test::main_window_end_closes_it() {
    QFETCH(bool, shown);
    fixture f;
    f.show();
    QPointer<form_dialog> about = shown ? shown_about(f) : f.window->about_window();
    // Queued before exec() starts, so it fires inside the event loop, where quitting can take
    // effect.
    QTimer::singleShot(0, f.window.get(),
                       [&] { f.window->findChild<QAction*>("mnu_end")->trigger(); });
    // If the menu action fails to end the loop, this ends it after five seconds with code 1, and
    // the comparison below fails instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f.window->about_window());
    QVERIFY(about.isNull() || !about->isVisible());
}

void about_test::mail_link() {
    fixture f;
    f.show();
    form_dialog* about = shown_about(f);
    auto* email = control<QLabel>(about, "lbl_email");
    QTest::mouseClick(email, Qt::LeftButton);
    // A failed QCOMPARE returns from the test, so opened[0] is never read from an empty list.
    QCOMPARE(f.opened.size(), 1);
    QCOMPARE(f.opened[0].toString(), to_qstring(ui::mail_url()));
    QVERIFY(f.messages.isEmpty());

    f.url_opens = false;
    QTest::mouseClick(email, Qt::LeftButton);
    f.check_message(ui::mail_failed());
}

void about_test::system_info() {
    fixture f;
    f.show();
    form_dialog* about = shown_about(f);
    f.click_in(about, "cmd_SysInfo");
    QCOMPARE(f.launches, 1);
    QVERIFY(f.messages.isEmpty());

    f.tool_starts = false;
    f.click_in(about, "cmd_SysInfo");
    // The count covers attempts, so a start that fails still raises it to 2.
    QCOMPARE(f.launches, 2);
    f.check_message(ui::system_info_unavailable());
    QVERIFY(about->isVisible()); // the About window stays as it was
}

// Not a check: with KWARVEX_SCREENSHOT_DIR set, saves the screen with both windows.
QTEST_MAIN(about_test)

#include "about_test.moc"
