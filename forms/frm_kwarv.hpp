#pragma once
// The main window. Data flows one way: the boxes' texts go to a core command, and what
// it returns is written back (normalised inputs first, then the result or a message).
// The 500 ms tick samples the two lists into sel_pol / sel_elem and redraws the
// combination panel from them; the combination command uses only that sample.

#include "core/combination.hpp"
#include "core/outcome.hpp"
#include "forms/frm_about.hpp"
#include "forms/services.hpp"

#include <QMainWindow>
#include <QPointer>
#include <initializer_list>
#include <span>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kwarvex {

class result_box;
struct combination_row;

class frm_kwarv final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frm_kwarv)

public:
    explicit frm_kwarv(window_services services, QWidget* parent = nullptr);
    ~frm_kwarv() override;

    list_index sampled_pol() const { return sel_pol; }
    list_index sampled_elem() const { return sel_elem; }
    // The About window while it exists, shown or hidden.
    frm_about* about_window() const { return about_; }

    // One refresh: clock, date tooltip, sampling of the lists, combination panel.
    void tick();
    void refresh_combination_panel(list_index pol, list_index elem);
    // Both schematics as they must look at this pixel ratio; drawn only when that changed.
    void show_pictures(qreal ratio);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_layout();
    void start_up();
    void show_panel(bool divider);
    void apply_divider();
    void apply_combination();
    void apply(std::initializer_list<QLineEdit*> boxes, std::span<const std::string> texts,
               result_box* result, const outcome& out);
    void show_failure(const failure& f);
    void warn(const QString& text);
    void create_about_window();
    void show_about_window();
    void close_about_window();
    void place_beside(QWidget* window) const;

    window_services services_;
    list_index sel_pol = 0;
    list_index sel_elem = 0;
    const combination_row* shown_row_ = nullptr; // what the panel shows
    const combination_row* drawn_row_ = nullptr; // what pic_polaczenia holds
    qreal drawn_ratio_ = 0;
    qreal img_dz_ratio_ = 0;

    QRadioButton* opt_dz = nullptr;
    QRadioButton* opt_po = nullptr;
    QLabel* godzina = nullptr;
    QWidget* pic_dz = nullptr;
    QLabel* img_dz = nullptr;
    QLineEdit* txt_uin = nullptr;
    QLineEdit* txt_uout = nullptr;
    QLineEdit* txt_R1 = nullptr;
    result_box* txt_R2 = nullptr;
    QPushButton* cmd_obliczdz = nullptr;
    QPushButton* cmd_cleardz = nullptr;
    QWidget* pic_po = nullptr;
    QComboBox* cmb_pol = nullptr;
    QComboBox* cmb_elem = nullptr;
    QLabel* pic_polaczenia = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* lbl_p[3] = {};
    QLineEdit* txt_p1 = nullptr;
    QLineEdit* txt_p2 = nullptr;
    result_box* txt_p3 = nullptr;
    QLabel* lbl_f[3] = {};
    QLabel* lbl_j[3] = {};
    QPushButton* cmd_obliczp = nullptr;
    QPushButton* cmd_clearp = nullptr;
    QPointer<frm_about> about_;
};

} // namespace kwarvex
