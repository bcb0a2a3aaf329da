/*
 * Shows a table of values in a dialog where clicking one of four value buttons copies its text to
 * the clipboard and says so in a label. show_notes writes the texts for a given result and can be
 * called again for another. The dialog deletes itself when closed.
 */
#include "qt/frm_tabela.hpp"

#include "qt/builder.hpp"
#include "qt/layout.hpp"
#include "resources/resources.hpp"
#include "ui/behaviour.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace kwarvex {

frm_tabela::frm_tabela(QWidget* owner) : QDialog(owner) {
    const ui::form& f = ui::table_form();
    apply_window(this, f);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowIcon(res::load_icon(f.icon));
    controls_ = std::make_unique<built_form>(this, f);
    for (int i = 0; i < 4; ++i) {
        auto* value = controls_->get<QPushButton>("cmd_wartosc", i);
        connect(value, &QPushButton::clicked, this, [this, value] {
            // The text is read at the click, so a value rewritten by show_notes is copied as it
            // now stands.
            QGuiApplication::clipboard()->setText(value->text());
            controls_->get<QLabel>("lbl_skopiowano")
                ->setText(to_qstring(ui::copied(value->text().toStdString())));
        });
    }
    connect(controls_->get<QPushButton>("cmd_zamknij"), &QPushButton::clicked, this,
            &QWidget::close);
}

frm_tabela::~frm_tabela() = default;

void frm_tabela::show_notes(const ui::result_notes& notes) {
    for (const ui::indexed_write& w : ui::table_texts(notes)) {
        QWidget* target = controls_->widget(w.control, w.index);
        const QString text = to_qstring(w.text);
        // A button with no text is hidden, which leaves no empty value to copy; a label stays in
        // place and is just emptied.
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            button->setText(text);
            button->setVisible(!text.isEmpty());
        } else if (auto* label = qobject_cast<QLabel*>(target)) {
            label->setText(text);
        }
    }
}

} // namespace kwarvex
