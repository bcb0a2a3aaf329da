#include "qt/services.hpp"

#include "qt/form_port.hpp"
#include "qt/widgets.hpp"
#include "sysinfo/sysinfo.hpp"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

namespace kwarvex {

ui::local_time to_local_time(const QDateTime& t) {
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

namespace {

// "Zapisz", "Nie zapisuj" and "Anuluj", with Esc for "Anuluj".
ui::save_answer ask_to_save(const ui::window_port& over, const ui::message& m) {
    QMessageBox box(to_qicon(m.icon), to_qstring(m.title), to_qstring(m.text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    static_cast<const form_port&>(over).window());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(to_qstring(ui::save_button));
    box.button(QMessageBox::Discard)->setText(to_qstring(ui::discard_button));
    box.button(QMessageBox::Cancel)->setText(to_qstring(ui::cancel_button));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int chosen = box.exec();
    return chosen == QMessageBox::Save      ? ui::save_answer::save
           : chosen == QMessageBox::Discard ? ui::save_answer::discard
                                            : ui::save_answer::cancel;
}

} // namespace

ui::services system_services() {
    return {
        .now = [] { return to_local_time(QDateTime::currentDateTime()); },
        .show_message =
            [](const ui::window_port& over, const ui::message& m) {
                QMessageBox box(to_qicon(m.icon), to_qstring(m.title), to_qstring(m.text),
                                QMessageBox::Ok, static_cast<const form_port&>(over).window());
                box.setTextFormat(Qt::PlainText); // it may quote a file or the user
                box.exec();
            },
        .open_url =
            [](const std::string& url) { return QDesktopServices::openUrl(QUrl(to_qstring(url))); },
        .launch_system_info =
            [] {
                const auto platform = sysinfo::make_platform();
                return sysinfo::launch_system_info(*platform, *platform, *platform);
            },
        .decimal_separator = [] { return QLocale::system().decimalPoint().toStdString(); },
        .high_contrast = {},
        .annotate_name = {},
        .make_worker = {},
        .uptime = {},
        .ask =
            [](const ui::window_port& over, const ui::message& m) {
                QMessageBox box(to_qicon(m.icon), to_qstring(m.title), to_qstring(m.text),
                                QMessageBox::Yes | QMessageBox::No,
                                static_cast<const form_port&>(over).window());
                box.setTextFormat(Qt::PlainText);
                box.button(QMessageBox::Yes)->setText(to_qstring(ui::yes_button));
                box.button(QMessageBox::No)->setText(to_qstring(ui::no_button));
                return box.exec() == QMessageBox::Yes;
            },
        .ask_to_save = ask_to_save,
        .choose_file = [](const ui::window_port& over, bool to_write, const std::string& title,
                          const std::string& suggested) -> std::optional<std::string> {
            QWidget* owner = static_cast<const form_port&>(over).window();
            const QString path = to_write ? QFileDialog::getSaveFileName(owner, to_qstring(title),
                                                                         to_qstring(suggested))
                                          : QFileDialog::getOpenFileName(owner, to_qstring(title));
            return path.isEmpty() ? std::nullopt : std::optional(path.toStdString());
        },
        .sets_folder =
            [] {
                const QString config =
                    QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
                return config.isEmpty() ? std::string() : (config + "/kwarvex").toStdString();
            },
        .files = {},
    };
}

} // namespace kwarvex
