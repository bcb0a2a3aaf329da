/*
 * Runs the About dialog: the constructor builds the controls, fills them through load and starts
 * the timer that drives blink. A click on the mail line or the system information button calls a
 * service, and tell shows a message when that service reports failure. The window deletes itself
 * on closing, so it has to be created with new.
 */
#include "qt/frm_about.hpp"

#include "qt/builder.hpp"
#include "qt/layout.hpp"
#include "resources/resources.hpp"
#include "ui/behaviour.hpp"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace kwarvex {

frm_about::frm_about(window_services services, QWidget* owner)
    : QDialog(owner), services_(std::move(services)) {
    const ui::form& f = ui::about_form();
    apply_window(this, f);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    controls_ = std::make_unique<built_form>(this, f);
    // Both labels are stored before load and the timer run, since load and blink use lbl_program
    // and the event filter compares against lbl_email.
    lbl_program = controls_->get<QLabel>("lbl_program");
    lbl_email = controls_->get<QLabel>("lbl_email");
    lbl_email->installEventFilter(this);
    auto* cmd_OK = controls_->get<QPushButton>("cmd_OK");
    connect(cmd_OK, &QPushButton::clicked, this, &QWidget::close);
    connect(controls_->get<QPushButton>("cmd_SysInfo"), &QPushButton::clicked, this,
            &frm_about::show_system_info);
    cmd_OK->setFocus();

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(ui::blink_ms);
    connect(timer, &QTimer::timeout, this, &frm_about::blink);
    load();
    timer->start();
}

// Defined here, where built_form is a complete type, as the unique_ptr member needs that to delete
// the controls.
frm_about::~frm_about() = default;

void frm_about::load() {
    const int icon = ui::about_form().icon;
    controls_->get<QLabel>("pic_icon")
        ->setPixmap(res::load_icon(icon).pixmap(res::nominal_size(icon), devicePixelRatioF()));
    setWindowIcon(res::load_icon(icon));
    lbl_program->setText(res::load_string(res::string_program));
    controls_->get<QLabel>("lbl_copyright")->setText(res::load_string(res::string_copyright));
    controls_->get<QLabel>("lbl_rights")->setText(res::load_string(res::string_rights));
    controls_->get<QLabel>("lbl_opis")->setText(to_qstring(ui::invitation));
}

void frm_about::blink() {
    // The label's own font holds the state: its present boldness goes into ui::blink and the
    // answer becomes the new one.
    QFont f = lbl_program->font();
    f.setBold(ui::blink(f.bold()));
    lbl_program->setFont(f);
}

bool frm_about::eventFilter(QObject* watched, QEvent* event) {
    // QLabel has no clicked signal, so a left release inside the label stands for one; letting go
    // outside it does nothing.
    if (watched == lbl_email && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        lbl_email->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        write_mail();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_about::write_mail() {
    if (!services_.open_url(QUrl(to_qstring(ui::mail_url())))) {
        tell(ui::mail_failed());
    }
}

void frm_about::show_system_info() {
    if (!services_.launch_system_info()) {
        tell(ui::system_info_unavailable());
    }
}

void frm_about::tell(const ui::message& m) {
    services_.show_message(this, to_qicon(m.icon), to_qstring(m.title), to_qstring(m.text));
}

} // namespace kwarvex
