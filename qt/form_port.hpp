#pragma once
// One window of the description on Qt: its controls built from the table, the contract
// realised on them, and their signals turned into the session's events. The windows
// themselves (frm_kwarv, form_dialog) add only what their Qt class needs.

#include "qt/builder.hpp"
#include "qt/services.hpp"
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
    form_port(QWidget* window, QWidget* client, const ui::form& f, ui::session& session,
              const window_services& services);

    const built_form& controls() const { return controls_; }
    ui::window_id form_id() const { return form_.id; }
    // The pictures again, drawn for this pixel ratio, if it is new.
    void show_pictures(qreal ratio);
    // Set by close_window, and by the window when it is being closed.
    bool closing = false;

    std::string text(const ui::control& c) const override;
    ui::list_index selected(const ui::control& list) const override;
    void set_text(const ui::control& c, std::string_view text) override;
    void set_tooltip(const ui::control& c, std::string_view text) override;
    void set_accessible_name(const ui::control& c, std::string_view name) override;
    void set_picture(const ui::control& c, int id) override;
    void set_visible(const ui::control& c, bool visible) override;
    void set_bold(const ui::control& c, bool bold) override;
    void set_checked(const ui::control& option) override;
    void set_focus(const ui::control& c) override;
    void set_items(const ui::control& list, std::span<const std::string_view> items) override;
    void place_beside_owner() override;
    void show_window() override;
    void close_window() override;
    void show_message(const ui::message& m) override;
    void put_on_clipboard(std::string_view text) override;
    std::optional<ui::action> pop_up_menu(const ui::control& at,
                                          std::span<const ui::menu_entry> entries) override;
    void start_timer(const ui::timer& t) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire(const ui::control& c, QWidget* w);
    void perform(const ui::control& c);

    QWidget* window_;
    const ui::form& form_;
    built_form controls_;
    ui::session& session_;
    const window_services& services_;
    std::map<const ui::control*, int> pictures_; // what each picture shows
    qreal pictures_ratio_ = 0;
    QPoint menu_at_; // where the context menu was asked for, in global coordinates
};

} // namespace kwarvex
