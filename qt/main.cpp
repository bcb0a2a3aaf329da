#include "kwarvex/identity.hpp"
#include "qt/frm_kwarv.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwarv"));
    QApplication::setApplicationVersion(QString::fromLatin1(kwarvex::identity::version));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kwarvex::identity::app_id));

    kwarvex::frm_kwarv window(kwarvex::system_services());
    window.show();
    return QApplication::exec();
}
