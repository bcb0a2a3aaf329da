/*
 * Backs the ui::services table with Qt, so that the session gets the time, dialogs, folders and
 * links through plain callables. A dialog callable takes the ui::window_port it opens over and
 * casts it, unchecked, to form_port for the parent widget, so a port of another class must not be
 * passed in. Dialogs block in exec(), whose own event loop keeps timers and queued calls running
 * meanwhile. Texts cross as UTF-8 std::string, and a cancelled question comes back as a value, not
 * as an error.
 */
#include "qt/services.hpp"

#include "qt/form_port.hpp"
#include "qt/widgets.hpp"
#include "sysinfo/sysinfo.hpp"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>

namespace kwarvex {

// The fields are taken in t's own time zone, with no conversion, and milliseconds are dropped:
// 12:30:59.900 gives second 59.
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
    // Qt's default format guesses, and would render a text that looks like markup instead of
    // showing it.
    box.setTextFormat(Qt::PlainText);
    // Only the captions change; the standard buttons keep their identity, so exec() still returns
    // Save, Discard or Cancel.
    box.button(QMessageBox::Save)->setText(to_qstring(ui::save_button));
    box.button(QMessageBox::Discard)->setText(to_qstring(ui::discard_button));
    box.button(QMessageBox::Cancel)->setText(to_qstring(ui::cancel_button));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int chosen = box.exec();
    // Whatever is neither Save nor Discard counts as cancel, so data is given up only on an
    // explicit answer.
    return chosen == QMessageBox::Save      ? ui::save_answer::save
           : chosen == QMessageBox::Discard ? ui::save_answer::discard
                                            : ui::save_answer::cancel;
}

// Qt's own texts in Polish, as the program speaks; loaded at the first dialog that shows
// them, so that start-up does not wait for them.
void speak_polish() {
    // The static's initialiser runs once, so later calls cost nothing. The application object must
    // exist by then, as it becomes the translator's owner.
    static QTranslator* const qt_polish = [] {
        auto* t = new QTranslator(QCoreApplication::instance());
        // Without the translation file nothing is installed and Qt's texts stay as they were; the
        // load is not tried again.
        if (t->load(QStringLiteral("qtbase_pl"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(t);
        }
        return t;
    }();
    (void)qt_polish;
}

// Cancel gives nullopt, while OK on an emptied field gives an empty string, so a caller can tell
// the two apart.
std::optional<std::string> ask_text(const ui::window_port& over, const ui::message& m,
                                    const std::string& initial) {
    QInputDialog dialog(static_cast<const form_port&>(over).window());
    dialog.setWindowTitle(to_qstring(m.title));
    dialog.setLabelText(to_qstring(m.text));
    dialog.setTextValue(to_qstring(initial));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(to_qstring(ui::cancel_button));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

std::optional<std::string> choose_file(const ui::window_port& over, const ui::file_question& q) {
    // Comes before the dialog is built, so that its texts are looked up with the translator
    // already installed.
    speak_polish();
    QStringList filters;
    for (const ui::file_filter& f : q.filters) {
        // Qt's filter syntax: a name "Text" with patterns "*.txt" becomes "Text (*.txt)", and ";;"
        // separates one filter from the next.
        filters.append(to_qstring(f.name) + " (" + to_qstring(f.patterns) + ")");
    }
    QFileDialog dialog(static_cast<const form_port&>(over).window(), to_qstring(q.title),
                       to_qstring(q.folder), filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(q.to_write ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which saving needs; ExistingFile refuses
    // one.
    dialog.setFileMode(q.to_write ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (q.to_write) {
        // Added only to a name typed without a suffix: "set" becomes "set.txt", "set.csv" stays.
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.selectFile(to_qstring(q.suggested));
    }
    // The list is checked as well because constFirst() must not be called on an empty one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

ui::services system_services() {
    // Designated initialisers have to follow the order in which ui::services declares its members,
    // so a new entry goes in at its member's place.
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
                // One platform object fills all three parameters of the launch.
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
                // No escape button is set, so Qt takes the only one with the No role: Esc answers
                // false.
                QMessageBox box(to_qicon(m.icon), to_qstring(m.title), to_qstring(m.text),
                                QMessageBox::Yes | QMessageBox::No,
                                static_cast<const form_port&>(over).window());
                box.setTextFormat(Qt::PlainText);
                box.button(QMessageBox::Yes)->setText(to_qstring(ui::yes_button));
                box.button(QMessageBox::No)->setText(to_qstring(ui::no_button));
                return box.exec() == QMessageBox::Yes;
            },
        .ask_to_save = ask_to_save,
        .ask_text = ask_text,
        .choose_file = choose_file,
        .documents_folder =
            [] {
                return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                    .toStdString();
            },
        .sets_folder =
            [] {
                const QString config =
                    QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
                // An unknown location stays empty; appending regardless would give "/kwarvex", a
                // folder at the file system's root. The path is only composed here, not created.
                return config.isEmpty() ? std::string() : (config + "/kwarvex").toStdString();
            },
        .files = {},
    };
}

} // namespace kwarvex
