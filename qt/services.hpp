#pragma once
// What the Qt program takes from the system: the clock, message boxes, the user's decimal
// separator, opening a link and starting the System Information tool.

#include "ui/contract.hpp"

#include <QDateTime>
#include <QMessageBox>

namespace kwarvex {

inline QMessageBox::Icon to_qicon(ui::message_icon icon) {
    return icon == ui::message_icon::warning    ? QMessageBox::Warning
           : icon == ui::message_icon::question ? QMessageBox::Question
                                                : QMessageBox::NoIcon;
}

ui::local_time to_local_time(const QDateTime& t);

// The real clock, QMessageBox, QDesktopServices and QLocale::system().
ui::services system_services();

} // namespace kwarvex
