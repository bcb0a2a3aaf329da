#pragma once
// The About window, built from ui::about_form(): program, copyright and rights lines, a
// program line whose bold blinks every second from creation on (shown or hidden), a mail
// link, and the start of the System Information tool. Closing it destroys it; the main
// window creates it anew.

#include "qt/services.hpp"

#include <QDialog>
#include <memory>

class QLabel;

namespace kwarvex {

class built_form;

class frm_about final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frm_about)

public:
    // Created hidden; its load steps run here and its blink timer starts.
    frm_about(window_services services, QWidget* owner);
    ~frm_about() override;

    void blink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void write_mail();
    void show_system_info();
    void tell(const ui::message& m);

    window_services services_;
    std::unique_ptr<built_form> controls_;
    QLabel* lbl_program = nullptr;
    QLabel* lbl_email = nullptr;
};

} // namespace kwarvex
