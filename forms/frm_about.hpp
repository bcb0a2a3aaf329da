#pragma once
// The About window: program, copyright and rights lines, a program line whose bold
// blinks every second from creation on (shown or hidden), a mail link, and the start of
// the System Information tool. Closing it destroys it; the main window creates it anew.

#include "forms/services.hpp"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace kwarvex {

// The contact address shown in the window and used for mail.
inline constexpr char contact_address[] = "kwarvex@example.org";

class frm_about final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frm_about)

public:
    // Created hidden; its load steps run here and its blink timer starts.
    frm_about(window_services services, QWidget* owner);

    // The link the mail program is asked to open.
    static QUrl mail_url();

    void blink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_layout();
    void load();
    void write_mail();
    void show_system_info();

    window_services services_;
    QLabel* pic_icon = nullptr;
    QLabel* lbl_program = nullptr;
    QLabel* lbl_copyright = nullptr;
    QLabel* lbl_rights = nullptr;
    QLabel* lbl_opis = nullptr;
    QLabel* lbl_email = nullptr;
    QPushButton* cmd_SysInfo = nullptr;
    QPushButton* cmd_OK = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace kwarvex
