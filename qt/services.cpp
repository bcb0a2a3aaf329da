#include "qt/services.hpp"

#include "sysinfo/sysinfo.hpp"

#include <QDesktopServices>
#include <QLocale>
#include <memory>

namespace kwarvex {

window_services system_services() {
    return {
        .now = [] { return QDateTime::currentDateTime(); },
        .show_message =
            [](QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
                QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
                box.exec();
            },
        .open_url = [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        .launch_system_info =
            [] {
                const auto platform = sysinfo::make_platform();
                return sysinfo::launch_system_info(*platform, *platform, *platform);
            },
        .decimal_separator = QLocale::system().decimalPoint(),
    };
}

} // namespace kwarvex
