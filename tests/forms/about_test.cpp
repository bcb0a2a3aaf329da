#include "fixture.hpp"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kwarvex;
using namespace kwarvex::test;

// Qt Test finds the private slots by name through the meta-object. A slot ending in _data fills
// the table for the test of the same name, which then runs once per row.
class about_test : public QObject {
    Q_OBJECT

private slots:
    void structure_data();
    void structure();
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
    void screenshot();
};

namespace {

// Asks for the window after triggering the action, because the trigger may have created a new one.
// Returns null if there is no window or it is not exposed in time.
frm_about* shown_about(fixture& f) {
    f.window->findChild<QAction*>("mnu_about")->trigger();
    frm_about* about = f.window->about_window();
    if (about && !QTest::qWaitForWindowExposed(about)) {
        return nullptr;
    }
    return about;
}

// Gives null when no child has both this name and this type, unlike the fixture's find(), which
// aborts. The fixture's version looks only inside the main window's central widget.
template <class W = QWidget>
W* control(frm_about* about, const char* name) {
    return about->findChild<W*>(QString::fromUtf8(name));
}

bool is_bold(frm_about* about) {
    return control<QLabel>(about, "lbl_program")->font().bold();
}

} // namespace

// The row name is the control's object name, so a new row needs no extra column for it. A tooltip
// left out is still checked, as empty.
void about_test::structure_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    const auto row = [](const char* name, const char* kind, const QString& text = {},
                        const QString& tooltip = {}) {
        QTest::newRow(name) << QString::fromLatin1(kind) << text << tooltip;
    };
    row("pic_icon", "QLabel");
    row("lbl_program", "QLabel", "Kwarvex v1.00PL");
    row("lbl_copyright", "QLabel", "Copyright © 2000 Autorzy programu Kwarvex");
    row("lbl_rights", "QLabel", "Wszelkie prawa zastrzeżone. Program jest freeware.");
    row("Line3", "kwarvex::etched_line");
    row("lbl_opis", "QLabel", "Masz jakiś problem?\nMoże jakiś pomysł unowocześnienia?");
    row("lbl_jeśli", "QLabel", "Jeśli tak, to pisz na:");
    row("lbl_email", "QLabel", "kwarvex@example.org", "Mój e-mail");
    row("Line1", "kwarvex::etched_line");
    row("cmd_SysInfo", "QPushButton", "&System Info...");
    row("cmd_OK", "QPushButton", "OK");
}

void about_test::structure() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    fixture f;
    frm_about* about = f.window->about_window();
    // Searching for all matches and requiring exactly one catches a duplicated name as well as a
    // missing control.
    const auto found = about->findChildren<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(found.size(), 1);
    QWidget* w = found.front();
    QCOMPARE(w->parentWidget(), about);
    // className() gives the exact class with its namespace, so a control of a derived class with
    // its own Q_OBJECT would not match.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
    QCOMPARE(w->toolTip(), tooltip);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(button->text(), text);
    }
}

void about_test::window_and_layout() {
    fixture f;
    frm_about* about = f.window->about_window();
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(about->parentWidget(), f.window.get()); // owned: no task bar entry of its own
    QVERIFY(about->windowFlags() & Qt::Dialog);
    QVERIFY(
        !(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // At 15 twips to the pixel, 5385 / 15 = 359 and 2670 / 15 = 178. Equal minimum and maximum
    // sizes are what prevent resizing.
    QCOMPARE(about->minimumSize(), QSize(359, 178)); // 5385 x 2670 twips, fixed
    QCOMPARE(about->maximumSize(), QSize(359, 178));
    QVERIFY(!about->isModal());
    QVERIFY(!about->windowIcon().isNull());
    QVERIFY(control<QPushButton>(about, "cmd_OK")->isDefault());
    auto* email = control<QLabel>(about, "lbl_email");
    QCOMPARE(email->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(email->font().underline());
    QCOMPARE(email->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const QPixmap icon = control<QLabel>(about, "pic_icon")->pixmap();
    // The size is taken in device-independent pixels, so it also holds on a scaled screen, where
    // the pixmap itself may be larger.
    QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(32, 32));
    QCOMPARE(control<QLabel>(about, "pic_icon")->size(), QSize(36, 36)); // 540 twips, with border

    // Collects the direct child widgets for check_layout_rules, leaving out other objects and
    // separate windows. That check takes each pair with the lower name first, so an intended
    // overlap must be listed in that order: "Line1" comes before "lbl_email" because capitals sort
    // first.
    QList<QWidget*> controls;
    for (QObject* child : about->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) {
            controls << w;
        }
    }
    // The e-mail link starts a pixel inside its caption's box and reaches down to the
    // line below, as it always did.
    check_layout_rules(about, controls, {{"lbl_email", "lbl_jeśli"}, {"Line1", "lbl_email"}});
    about->show();
    check_text_fits(about);
}

void about_test::created_hidden_and_blinking() {
    fixture f;
    frm_about* about = f.window->about_window();
    QVERIFY(about);
    QVERIFY(!about->isVisible());
    auto* timer = about->findChild<QTimer*>("Timer1");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!is_bold(about));
    // The real timer flips it while the window is still hidden; a full cycle is two ticks.
    QTRY_VERIFY_WITH_TIMEOUT(is_bold(about), 3000);
    QVERIFY(!about->isVisible());
    // No event loop runs between the end of the wait and this call, so the timer cannot flip the
    // caption in between.
    about->blink();
    QVERIFY(!is_bold(about));
}

void about_test::shown_beside_a_usable_main_window() {
    fixture f;
    f.show();
    frm_about* created = f.window->about_window();
    created->blink(); // bold now
    frm_about* about = shown_about(f);
    QCOMPARE(about, created); // shown as it was, not loaded again
    QVERIFY(is_bold(about));
    QVERIFY(about->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Space on the screen to the right of the main window. The windows are required not to overlap
    // only when the About window fits there.
    const int room =
        f.window->screen()->availableGeometry().width() - f.window->frameGeometry().right();
    if (room > about->frameGeometry().width() + 8) { // at 200 % the test screen is too narrow
        QVERIFY(!about->frameGeometry().intersects(f.window->frameGeometry()));
    }
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(about, "cmd_OK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(about, "cmd_SysInfo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(about, "cmd_OK"));

    // The main window keeps working while the About window is open.
    f.type("txt_uin", "10");
    f.type("txt_uout", "5");
    f.type("txt_R1", "100");
    f.click("cmd_obliczdz");
    // 5 is half of 10, so the two resistors must be equal.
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
    // Enter presses the focused button rather than the default one, so the tool is launched once
    // and the window stays open.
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
    // The QPointer turns null when the window is destroyed; a plain pointer would dangle after the
    // key press.
    QPointer<frm_about> about = shown_about(f);
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto* target = control<QWidget>(about, focus.toUtf8().constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    // Destruction may wait for the event loop, so the comparison is retried instead of made once.
    QTRY_COMPARE(about.isNull(), closes); // closing destroys it
    QCOMPARE(f.launches, launches);
}

void about_test::reopened_after_closing_is_loaded_anew() {
    fixture f;
    f.show();
    QPointer<frm_about> first = shown_about(f);
    first->blink();
    QTest::mouseClick(control<QPushButton>(first, "cmd_OK"), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    QVERIFY(f.window->isVisible()); // the main window is not affected

    frm_about* second = shown_about(f);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    // The first window was left bold, so a plain caption shows that this one was created afresh.
    QVERIFY(!is_bold(second));
    QCOMPARE(control<QLabel>(second, "lbl_program")->text(), QStringLiteral("Kwarvex v1.00PL"));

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
    QPointer<frm_about> about = shown ? shown_about(f) : f.window->about_window();
    // The zero timer fires only once exec() is running, so the menu action ends a live event loop.
    // Triggered before exec(), a quit request would have nothing to stop.
    QTimer::singleShot(0, f.window.get(),
                       [&] { f.window->findChild<QAction*>("mnu_end")->trigger(); });
    // Turns a hang into a failure: if something keeps the application alive for five seconds,
    // exec() returns 1 instead of 0.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QTRY_VERIFY(about.isNull());
}

void about_test::mail_link() {
    fixture f;
    f.show();
    frm_about* about = shown_about(f);
    auto* email = control<QLabel>(about, "lbl_email");
    QTest::mouseClick(email, Qt::LeftButton);
    QCOMPARE(f.opened.size(), 1);
    QCOMPARE(f.opened[0].toString(),
             QStringLiteral("mailto:kwarvex@example.org?subject=Kwarvex_v1.00PL"));
    QVERIFY(f.messages.isEmpty());

    // The fixture's link opener now reports failure, which must lead to a warning that gives the
    // address to write to.
    f.url_opens = false;
    QTest::mouseClick(email, Qt::LeftButton);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(f.messages[0].text, QStringLiteral("Nie udało się otworzyć programu pocztowego. "
                                                "Napisz na adres kwarvex@example.org."));
}

void about_test::system_info() {
    fixture f;
    f.show();
    frm_about* about = shown_about(f);
    // click_in() is needed because click() searches only the main window's controls.
    f.click_in(about, "cmd_SysInfo");
    QCOMPARE(f.launches, 1);
    QVERIFY(f.messages.isEmpty());

    // The fixture counts attempts, so the failed start still raises launches to 2; only this one
    // produces a message.
    f.tool_starts = false;
    f.click_in(about, "cmd_SysInfo");
    QCOMPARE(f.launches, 2);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].icon, QMessageBox::NoIcon);
    QCOMPARE(f.messages[0].title, QStringLiteral("kwarv"));
    QCOMPARE(f.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    QVERIFY(about->isVisible()); // the About window stays as it was
}

// Not a check: with KWARVEX_SCREENSHOT_DIR set, saves the screen with both windows.
void about_test::screenshot() {
    const QString dir = qEnvironmentVariable("KWARVEX_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        QSKIP("KWARVEX_SCREENSHOT_DIR not set");
    }
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    fixture f;
    f.window->move(0, 0);
    f.window->show(); // no window manager under Xvfb, so it is never made active
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->findChild<QAction*>("mnu_about")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(f.window->about_window()));
    QTest::qWait(200);
    // The smallest rectangle that holds both window frames; grabbing window 0 takes that part of
    // the whole screen.
    const QRect both = f.window->frameGeometry().united(f.window->about_window()->frameGeometry());
    QVERIFY(f.window->screen()
                ->grabWindow(0, both.x(), both.y(), both.width(), both.height())
                .save(dir + "/about@" + scale + "x.png"));
}

QTEST_MAIN(about_test)

#include "about_test.moc"
