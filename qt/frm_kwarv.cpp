#include "qt/frm_kwarv.hpp"

#include "qt/widgets.hpp"
#include "resources/resources.hpp"

#include <QCloseEvent>
#include <QMenuBar>

namespace kwarvex {
namespace {

ui::services for_session(const window_services& s) {
    return {
        .now =
            [now = s.now] {
                const QDateTime t = now();
                const QDate d = t.date();
                const QTime h = t.time();
                return ui::local_time{d.year(),  d.month(),  d.day(),
                                      h.hour(), h.minute(), h.second()};
            },
        .open_url = [open = s.open_url](
                        const std::string& url) { return open(QUrl(to_qstring(url))); },
        .launch_system_info = s.launch_system_info,
        .decimal_separator = s.decimal_separator.toStdString(),
    };
}

} // namespace

form_dialog::form_dialog(const ui::form& f, QWidget* owner, ui::session& session,
                         const window_services& services)
    : QDialog(owner), session_(session) {
    apply_window(this, f);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowIcon(res::load_icon(f.icon));
    port_ = new form_port(this, this, f, session, services);
}

void form_dialog::reject() {
    session_.perform(port_->form_id(), ui::action::close);
}

void form_dialog::closeEvent(QCloseEvent* event) {
    // The close box: the session closes the window, and this close goes ahead.
    if (!port_->closing) {
        port_->closing = true;
        session_.perform(port_->form_id(), ui::action::close);
    }
    event->accept();
}

frm_kwarv::frm_kwarv(window_services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)),
      session_(*this, for_session(services_)) {
    const ui::form& f = ui::main_form();
    apply_window(this, f);
    setWindowIcon(res::load_icon(f.icon));
    build_menus(menuBar(), f, [this](ui::action a) { session_.perform(ui::window_id::main, a); });
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ui::twips_to_pixels(f.client_width), ui::twips_to_pixels(f.client_height));
    setCentralWidget(client);
    port_ = new form_port(this, client, f, session_, services_);
    // The client area is exactly the layout's; the menu bar sits above it.
    resize(client->width(), client->height() + menuBar()->sizeHint().height());
    session_.start();
}

frm_kwarv::~frm_kwarv() = default;

ui::window_port* frm_kwarv::window(ui::window_id w) {
    switch (w) {
    case ui::window_id::main:
        return port_;
    case ui::window_id::about:
        return about_ ? &about_->port() : nullptr;
    case ui::window_id::table:
        return table_ ? &table_->port() : nullptr;
    }
    return nullptr;
}

ui::window_port& frm_kwarv::create_window(ui::window_id w) {
    auto* dialog = new form_dialog(ui::form_of(w), this, session_, services_);
    (w == ui::window_id::about ? about_ : table_) = dialog;
    return dialog->port();
}

std::string frm_kwarv::resource_string(int id) const {
    return res::load_string(id).toStdString();
}

void frm_kwarv::closeEvent(QCloseEvent* event) {
    // The close box ends the program as "Koniec" does: its owned windows close with it.
    if (!port_->closing) {
        port_->closing = true;
        session_.perform(ui::window_id::main, ui::action::end);
    }
    event->accept();
}

} // namespace kwarvex
