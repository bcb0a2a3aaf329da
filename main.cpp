#include "resources/resources.hpp"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwarv"));
    QApplication::setApplicationVersion(QStringLiteral(KWARVEX_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KWARVEX_APP_ID));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kwarvex "));
    window.setWindowIcon(kwarvex::res::load_icon(kwarvex::res::icon_omega));
    window.show();
    return QApplication::exec();
}
