// Saves what the user sees into the folder given, as real windows on the display: both
// panels with typical and long results, the table of standard values and the About window
// beside the main window. Run by scripts/screenshots at each scale; it checks nothing.
#include "fixture.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>

using namespace kwarvex;

namespace {

// Both panels with typical and long results, and the table of standard values.
template <class Save>
bool panels(const Save& save) {
    test::fixture f;
    f.window->move(0, 0);
    f.window->show(); // no window manager under Xvfb, so it is never made active
    if (!QTest::qWaitForWindowExposed(f.window.get())) {
        return false;
    }
    const auto shoot = [&](const char* name) {
        QTest::qWait(100);
        save(f.window->grab(), name);
    };
    const auto divider = [&](const char* uin, const char* uout, const char* r1) {
        f.type("txt_uin", uin);
        f.type("txt_uout", uout);
        f.type("txt_R1", r1);
        f.click("cmd_obliczdz");
        f.window->tick();
    };
    divider("12", "5", "1000");
    shoot("divider");
    divider("12", "5", "20000000");
    shoot("divider-long");
    divider("32767", "1", "1");
    shoot("divider-exponent");
    const auto combine = [&](const char* p1, const char* p2) {
        f.window->tick();
        f.type("txt_p1", p1);
        f.type("txt_p2", p2);
        f.click("cmd_obliczp");
    };
    f.select_combination(1, 2);
    combine("10", "15");
    shoot("combination");
    f.choose("cmb_pol", 0);
    combine("5000000", "5000000");
    shoot("combination-long");
    f.choose("cmb_elem", 1);
    combine("1", "1");
    shoot("combination-capacitors");
    f.click("opt_dz");
    f.type("txt_uin", "12,4");
    f.type("txt_uout", "4,5");
    f.type("txt_R1", "1000");
    f.click("cmd_obliczdz");
    shoot("divider-rounded");
    // R1 as the part is marked; the table with pairs, tolerance and load.
    f.type("txt_uin", "12");
    f.type("txt_uout", "5");
    f.type("txt_R1", "4k7");
    f.click("cmd_obliczdz");
    shoot("divider-parts");
    f.click("cmd_tabdz");
    QTest::qWait(100);
    save(f.window->table_window()->grab(), "table-divider");
    // 3,3 V from 12 V: the box computes at whole volts, the designs at the volts typed.
    f.type("txt_uout", "3,3");
    f.type("txt_R1", "10k");
    f.click("cmd_obliczdz");
    shoot("divider-3v3");
    f.click("cmd_tabdz");
    QTest::qWait(100);
    save(f.window->table_window()->grab(), "table-divider-3v3");
    // The designer from that table: 12 V ± 5 % to 3,3 V with a 100 kΩ load, four parts, and
    // a divider already on the board.
    f.click_in(f.window->table_window(), "cmd_projektant");
    QWidget* designer = f.window->designer_window();
    f.type_in(designer, "txt_tol", "5");
    f.type_in(designer, "txt_rl", "100k");
    f.choose_in(designer, "cmb_czesci", 2);
    f.type_in(designer, "txt_wr1", "10k");
    f.type_in(designer, "txt_wr2", "3k3");
    f.click_in(designer, "cmd_oblicz");
    f.searched(ui::window_id::designer);
    QTest::qWait(100);
    save(designer->grab(), "designer");
    // Its second form: a three-terminal regulator's feedback, for 5 V, up to three parts, with
    // 270 Ω and 820 Ω checked.
    f.choose_in(designer, "cmb_uklad", 1);
    f.choose_in(designer, "cmb_rodzaj", 1);
    f.type_in(designer, "txt_vout", "5");
    f.choose_in(designer, "cmb_czesci", 1);
    f.type_in(designer, "txt_wr1", "270");
    f.type_in(designer, "txt_wr2", "820");
    f.click_in(designer, "cmd_oblicz");
    f.searched(ui::window_id::designer);
    save(designer->grab(), "designer-feedback");
    // A box's message, in its red.
    f.type_in(designer, "txt_vout", "1");
    f.click_in(designer, "cmd_oblicz");
    f.searched(ui::window_id::designer);
    save(designer->grab(), "designer-message");
    f.select_combination(0, 1);
    combine("4u7", "10");
    shoot("combination-parts");
    f.click("cmd_tabp");
    QTest::qWait(100);
    save(f.window->table_window()->grab(), "table-capacitors");
    // The value finder from that table: the capacitors' value, from E6, up to three parts.
    f.click_in(f.window->table_window(), "cmd_dobor");
    f.searched(ui::window_id::finder);
    QTest::qWait(100);
    save(f.window->finder_window()->grab(), "finder");
    // The user's sets: a drawer of resistors, as typed.
    f.window->findChild<QAction*>("mnu_moje")->trigger();
    QWidget* parts = f.window->parts_window();
    f.type_in(parts, "txt_nazwa", "Szuflada");
    f.type_in(parts, "txt_tolerancja", "1");
    parts->findChild<QPlainTextEdit*>("txt_wartosci")
        ->setPlainText(
            QStringLiteral("100R\n220R\n470R\n1k\n2k2\n3k3\n4k7\n6k8\n10k\n22k\n47k\n100k\n"));
    f.type_in(parts, "txt_odm", "1k");
    f.type_in(parts, "txt_dom", "10k");
    QTest::qWait(100);
    save(parts->grab(), "parts");
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: qt_screenshots FOLDER");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    bool saved = true;
    const auto save = [&](const QPixmap& shot, const char* name) {
        saved = shot.save(dir + "/" + name + "@" + scale + "x.png") && saved;
    };
    if (!panels(save)) {
        return 1;
    }
    // The same in a dark palette, as a desktop's dark theme gives it.
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        dark.setColor(role, QColor(0x2B, 0x2B, 0x2B));
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        dark.setColor(role, QColor(0xE8, 0xE8, 0xE8));
    }
    dark.setColor(QPalette::Highlight, QColor(0x3D, 0x6F, 0xB0));
    QApplication::setPalette(dark);
    const auto save_dark = [&](const QPixmap& shot, const char* name) {
        save(shot, (std::string(name) + "-dark").c_str());
    };
    if (!panels(save_dark)) {
        return 1;
    }
    QApplication::setPalette(QPalette());
    // The About window beside a main window as it starts.
    test::fixture f;
    f.window->move(0, 0);
    f.window->show();
    if (!QTest::qWaitForWindowExposed(f.window.get())) {
        return 1;
    }
    f.window->session().perform(ui::window_id::main, ui::act(ui::about_do::open));
    if (!QTest::qWaitForWindowExposed(f.window->about_window())) {
        return 1;
    }
    QTest::qWait(200);
    const QRect both = f.window->frameGeometry().united(f.window->about_window()->frameGeometry());
    save(f.window->screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height()),
         "about");
    return saved ? 0 : 1;
}
