#include "forms/frm_kwarv.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwarv"));
    QApplication::setApplicationVersion(QStringLiteral(KWARVEX_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KWARVEX_APP_ID));

    kwarvex::frm_kwarv window(kwarvex::system_services());
    window.show();
    return QApplication::exec();
}
