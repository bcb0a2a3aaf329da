// Smoke tests of what a user starts: the real kwarv, and the main window on the real
// services (clock, locale, message boxes), whose separator must be the user's.
#include "qt/frm_kwarv.hpp"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

class app_test : public QObject {
    Q_OBJECT

private slots:
    void program_starts_and_keeps_running();
    void separator_is_the_users();
};

void app_test::program_starts_and_keeps_running() {
    QProcess kwarv;
    kwarv.setProcessChannelMode(QProcess::ForwardedChannels);
    kwarv.start(QStringLiteral(KWARV_PATH), {});
    QVERIFY(kwarv.waitForStarted(10000));
    // Still up after a few ticks of its clock: it started and did not fall over.
    QVERIFY(!kwarv.waitForFinished(1500));
    QCOMPARE(kwarv.state(), QProcess::Running);
    kwarv.terminate();
    QVERIFY(kwarv.waitForFinished(10000));
}

void app_test::separator_is_the_users() {
    const QString expected = qEnvironmentVariable("KWARVEX_EXPECTED_SEPARATOR");
    QVERIFY(!expected.isEmpty());
    const kwarvex::ui::services services = kwarvex::system_services();
    QCOMPARE(QString::fromStdString(services.decimal_separator()), expected);
    kwarvex::frm_kwarv window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto box = [&](const char* name) {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    box("txt_uin")->setText(QStringLiteral("12"));
    box("txt_uout")->setText(QStringLiteral("5"));
    box("txt_R1")->setText(QStringLiteral("1000"));
    window.findChild<QPushButton*>(QStringLiteral("cmd_obliczdz"))->click();
    QCOMPARE(box("txt_R2")->text(),
             QStringLiteral("714") + expected + QStringLiteral("285714285714"));
}

QTEST_MAIN(app_test)
#include "app_test.moc"
