#pragma once
// One window of the description on Qt: its controls built from the table, the contract
// realised on them, and their signals turned into the session's events. The windows
// themselves (frm_kwarv, form_dialog) add only what their Qt class needs.

#include "qt/builder.hpp"
#include "ui/contract.hpp"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <map>

class QTimer;

namespace kwarvex {

class form_port final : public QObject, public ui::window_port {
    Q_OBJECT

public:
    // The controls of `f` under `client`, inside `window`; events go to `session`.
    // `owns_window`: an owned window, which goes with its port; else the port is the
    // window's child and goes with it.
    form_port(QWidget* window, QWidget* client, const ui::form& f, ui::session& session,
              bool owns_window);
    form_port(const form_port&) = delete;
    form_port& operator=(const form_port&) = delete;
    ~form_port() override;

    const built_form& controls() const { return controls_; }
    ui::window_id form_id() const { return form_.id; }
    QWidget* window() const { return window_; }
    // The pictures again, drawn for this pixel ratio, if it is new.
    void show_pictures(qreal ratio);

    KWARVEX_WINDOW_PORT_OVERRIDES

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire(const ui::control& c, QWidget* w);
    void wire_typing(const ui::control& c);
    void perform(const ui::control& c);

    QWidget* window_;
    const ui::form& form_;
    built_form controls_;
    ui::session& session_;
    bool owns_window_;
    bool checking_ = false; // the program itself checks an option or writes a box
    std::map<const ui::control*, int> pictures_; // what each picture shows
    qreal pictures_ratio_ = 0;
    QPoint menu_at_; // where the context menu was asked for, in global coordinates
};

} // namespace kwarvex
