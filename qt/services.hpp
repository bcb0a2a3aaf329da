#pragma once
// What the windows need from the system, gathered so that tests can stand in for it:
// the clock, modal message boxes, the user's decimal separator, opening a link and
// starting the System Information tool.

#include "ui/wording.hpp"

#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <functional>

namespace kwarvex {

struct window_services {
    std::function<QDateTime()> now;
    // Shows a modal box with a single OK button and returns when it is closed.
    std::function<void(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                       const QString& text)>
        show_message;
    // Hands a link to the desktop (mail program, browser); false when nothing took it.
    std::function<bool(const QUrl&)> open_url;
    // True when the System Information tool was found and started.
    std::function<bool()> launch_system_info;
    QString decimal_separator;
};

inline QMessageBox::Icon to_qicon(ui::message_icon icon) {
    return icon == ui::message_icon::warning ? QMessageBox::Warning : QMessageBox::NoIcon;
}

// The real clock, QMessageBox, QDesktopServices and QLocale::system().
window_services system_services();

} // namespace kwarvex
