#pragma once
// The main window, built from ui::main_form(). Data flows one way: the boxes' texts go to
// the shared behaviour (ui/behaviour.hpp), and the effect it returns is applied here:
// texts written back, then a message shown. The 500 ms tick hands the lists' indexes and
// the time to ui::tick and shows what it returns.

#include "qt/frm_about.hpp"
#include "qt/frm_tabela.hpp"
#include "qt/services.hpp"
#include "ui/behaviour.hpp"
#include "ui/form.hpp"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <memory>

namespace kwarvex {

class built_form;

class frm_kwarv final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frm_kwarv)

public:
    explicit frm_kwarv(window_services services, QWidget* parent = nullptr);
    ~frm_kwarv() override;

    list_index sampled_pol() const { return state_.sel_pol; }
    list_index sampled_elem() const { return state_.sel_elem; }
    // The About window while it exists, shown or hidden.
    frm_about* about_window() const { return about_; }

    // One refresh: clock, date tooltip, sampling of the lists, combination panel.
    void tick();
    // Both schematics as they must look at this pixel ratio; drawn only when that or the
    // chosen row changed.
    void show_pictures(qreal ratio);
    // A result box's context menu: copy, copy with the unit, the table of standard values.
    QMenu* result_menu(QWidget* box);
    // The table window while it exists.
    frm_tabela* table_window() const { return table_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire();
    void start_up();
    void run(ui::command c);
    void apply(const ui::effect& e);
    void show_about_window();
    void show_table(const std::string& control);

    window_services services_;
    std::unique_ptr<built_form> controls_;
    ui::main_state state_;
    const ui::presentation_row* drawn_row_ = nullptr; // what pic_polaczenia holds
    qreal drawn_ratio_ = 0;
    qreal img_dz_ratio_ = 0;
    QPointer<frm_about> about_;
    QPointer<frm_tabela> table_;
};

} // namespace kwarvex
