#pragma once
// The Qt program: the main window, built from ui::main_form(), as the front-end the session
// makes its owned windows through. Data flows one way: a control's signal goes to the
// session as the control's action, the session asks the description for the effect and
// applies it back through the windows' form_port, which is all this front-end does.

#include "qt/form_port.hpp"
#include "qt/services.hpp"
#include "ui/contract.hpp"

#include <QDialog>
#include <QMainWindow>

namespace kwarvex {

// A fixed dialog of the main window (About, the table of standard values), created hidden.
class form_dialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(form_dialog)

public:
    form_dialog(const ui::form& f, QWidget* owner, ui::session& session);

public slots:
    // Esc.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ui::session& session_;
    ui::window_id id_;
};

class frm_kwarv final : public QMainWindow, public ui::front_end {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frm_kwarv)

public:
    explicit frm_kwarv(ui::services services, QWidget* parent = nullptr);
    ~frm_kwarv() override;

    ui::session& session() { return session_; }
    const ui::main_state& state() const { return session_.state(); }
    form_port& port() { return *port_; }
    // One refresh, as the timer does it.
    void tick() {
        session_.perform(ui::window_id::main, ui::act(ui::main_do::tick));
        port_->show_pictures(devicePixelRatioF());
    }
    // The owned windows while they are open.
    form_dialog* about_window() const { return owned(ui::window_id::about); }
    form_dialog* table_window() const { return owned(ui::window_id::table); }
    form_dialog* designer_window() const { return owned(ui::window_id::designer); }
    form_dialog* finder_window() const { return owned(ui::window_id::finder); }
    form_dialog* parts_window() const { return owned(ui::window_id::parts); }

    std::unique_ptr<ui::window_port> create_window(ui::window_id w) override;
    std::string resource_string(int id) const override;
    void wake() override;
    void wake_after(int ms) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The user's locale changed: the separator is read again.
    void changeEvent(QEvent* event) override;

private:
    form_dialog* owned(ui::window_id w) const;

    ui::session session_;
    form_port* port_ = nullptr;
};

} // namespace kwarvex
