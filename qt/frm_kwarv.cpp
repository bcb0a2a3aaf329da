#include "qt/frm_kwarv.hpp"

#include "qt/widgets.hpp"
#include "resources/resources.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMetaObject>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QTimer>

namespace kwarvex {
namespace {

// The close box does what the window's table says; once the session has closed the
// window (now, or before this close), the close goes ahead.
void close_box(ui::session& session, ui::window_id w, QCloseEvent* event) {
    if (session.window_of(w)) {
        session.close_box(w);
    }
    event->setAccepted(!session.window_of(w));
}

} // namespace

form_dialog::form_dialog(const ui::form& f, QWidget* owner, ui::session& session)
    : QDialog(owner), session_(session), id_(f.id) {
    apply_window(this, f);
    setModal(false);
    setWindowIcon(res::load_icon(f.icon));
}

void form_dialog::reject() {
    session_.escape(id_);
}

void form_dialog::closeEvent(QCloseEvent* event) {
    close_box(session_, id_, event);
}

frm_kwarv::frm_kwarv(ui::services services, QWidget* parent)
    : QMainWindow(parent), session_(*this, std::move(services)) {
    const ui::form& f = ui::main_form();
    apply_window(this, f);
    setWindowIcon(res::load_icon(f.icon));
    build_menus(menuBar(), f, [this](ui::action a) { session_.perform(ui::window_id::main, a); });
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ui::twips_to_pixels(f.client_width), ui::twips_to_pixels(f.client_height));
    setCentralWidget(client);
    port_ = new form_port(this, client, f, session_, false);
    // The client area is exactly the layout's; the menu bar sits above it.
    resize(client->width(), client->height() + menuBar()->sizeHint().height());
    session_.start(*port_);
#if QT_CONFIG(sessionmanager)
    // The desktop's session is ending: unsaved sets are asked about first, where the
    // session lets the program ask, and "Anuluj" holds the end back.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (manager.allowsInteraction()) {
            if (!session_.may_end()) {
                manager.cancel();
            }
            manager.release();
        }
    });
#endif
}

// The searches end before this window, which they would wake, starts to go.
frm_kwarv::~frm_kwarv() {
    session_.end_searches();
}

form_dialog* frm_kwarv::owned(ui::window_id w) const {
    const auto* port = static_cast<const form_port*>(session_.window_of(w));
    return port ? static_cast<form_dialog*>(port->window()) : nullptr;
}

std::unique_ptr<ui::window_port> frm_kwarv::create_window(ui::window_id w) {
    const ui::form& f = ui::form_of(w);
    auto* dialog = new form_dialog(f, this, session_);
    return std::make_unique<form_port>(dialog, dialog, f, session_, true);
}

std::string frm_kwarv::resource_string(int id) const {
    return res::load_string(id).toStdString();
}

// Called from a search's thread: queued to this window's.
void frm_kwarv::wake() {
    QMetaObject::invokeMethod(
        this, [this] { session_.deliver(); }, Qt::QueuedConnection);
}

void frm_kwarv::wake_after(int ms) {
    QTimer::singleShot(ms, this, [this] { session_.deliver(); });
}

// Its close ends the program.
void frm_kwarv::closeEvent(QCloseEvent* event) {
    close_box(session_, ui::window_id::main, event);
}

void frm_kwarv::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        session_.settings_changed();
    }
    QMainWindow::changeEvent(event);
}

} // namespace kwarvex
