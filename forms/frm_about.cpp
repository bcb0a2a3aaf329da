/*
 * Builds and runs the About window. The constructor creates the widgets, then fills in texts and
 * icons from the resources, then starts the timer that makes the program line blink, and each step
 * needs the one before it. Opening the mail program and the system information tool goes through
 * the services passed in; if either reports failure, a message box tells the user.
 */
#include "forms/frm_about.hpp"

#include "forms/layout.hpp"
#include "kwarvex/identity.hpp"
#include "resources/resources.hpp"
#include "sysinfo/sysinfo.hpp"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

namespace kwarvex {
namespace {

// Time between two changes of weight, so a full cycle of bold and normal takes two seconds.
constexpr int blink_ms = 1000;

QString from_view(std::string_view text) {
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

frm_about::frm_about(window_services services, QWidget* owner)
    : QDialog(owner), services_(std::move(services)) {
    setObjectName(QStringLiteral("frm_about"));
    setWindowTitle(QStringLiteral("About"));
    // A fixed dialog of its owner: no minimise or maximise, no task bar entry.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The object is destroyed once closed, so whoever opened it must not use an ordinary pointer
    // to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(dialog_font());
    setFixedSize(twips(5385), twips(2670));
    // Must come before load, which writes into the labels, and before the timer is started, since
    // both are created here.
    build_layout();
    load();
    Timer1->start();
}

void frm_about::build_layout() {
    pic_icon = make_label(this, "pic_icon", twips_rect(120, 120, 540, 540));
    pic_icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pic_icon->setLineWidth(2);
    lbl_program = make_label(this, "lbl_program", twips_rect(840, 120, 4365, 360));
    lbl_program->setFont(courier_font(12));
    set_text_colour(lbl_program, QColor(0, 0, 255));
    lbl_copyright = make_label(this, "lbl_copyright", twips_rect(840, 480, 4245, 225));
    lbl_rights = make_label(this, "lbl_rights", twips_rect(840, 720, 4215, 255));
    new etched_line(this, QStringLiteral("Line3"), 120, 5280, 1080,
                    layout_colour::of(QPalette::Base), layout_colour::of(QPalette::WindowText));
    lbl_opis = make_label(this, "lbl_opis", twips_rect(120, 1320, 2805, 450));
    set_text_colour(lbl_opis, Qt::black);
    auto* lbl_jesli = make_label(this, "lbl_jeśli", twips_rect(120, 1800, 1455, 255));
    lbl_jesli->setText(QStringLiteral("Jeśli tak, to pisz na:"));
    // Wider than the classic 1335 twips, which held a shorter address.
    lbl_email = make_label(this, "lbl_email", twips_rect(1560, 1800, 1800, 375));
    lbl_email->setText(QString::fromLatin1(contact_address));
    lbl_email->setToolTip(QStringLiteral("Mój e-mail"));
    lbl_email->setCursor(Qt::PointingHandCursor);
    QFont link = dialog_font();
    link.setUnderline(true);
    lbl_email->setFont(link);
    set_text_colour(lbl_email, QColor(0, 0, 255));
    // A QLabel has no clicked signal, so the window watches the label's events and recognises the
    // click in eventFilter.
    lbl_email->installEventFilter(this);
    new etched_line(this, QStringLiteral("Line1"), 120, 5280, 2160,
                    layout_colour::of(QColor(Qt::white)),
                    layout_colour::of(QColor(0x80, 0x80, 0x80)));
    cmd_SysInfo = make<QPushButton>(this, "cmd_SysInfo", twips_rect(120, 2280, 1245, 345));
    cmd_SysInfo->setText(QStringLiteral("&System Info..."));
    cmd_OK = make<QPushButton>(this, "cmd_OK", twips_rect(3960, 2280, 1260, 345));
    cmd_OK->setText(QStringLiteral("OK"));
    // Enter presses OK even when the focus is on a widget that does not use the key itself.
    cmd_OK->setDefault(true);
    connect(cmd_OK, &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_SysInfo, &QPushButton::clicked, this, &frm_about::show_system_info);
    setTabOrder(cmd_OK, cmd_SysInfo);
    cmd_OK->setFocus();

    // Created stopped and owned by the window, so the blinking ends when the window is destroyed.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(blink_ms);
    connect(Timer1, &QTimer::timeout, this, &frm_about::blink);
}

void frm_about::load() {
    // The size is given in layout pixels and the ratio beside it, so the icon stays sharp on a
    // scaled screen.
    pic_icon->setPixmap(res::load_icon(res::icon_omega)
                            .pixmap(res::nominal_size(res::icon_omega), devicePixelRatioF()));
    setWindowIcon(res::load_icon(res::icon_omega));
    lbl_program->setText(res::load_string(res::string_program));
    lbl_copyright->setText(res::load_string(res::string_copyright));
    lbl_rights->setText(res::load_string(res::string_rights));
    lbl_opis->setText(QStringLiteral("Masz jakiś problem?\nMoże jakiś pomysł unowocześnienia?"));
}

void frm_about::blink() {
    // font() hands out a copy, so the changed font has to be set again for the label to show it.
    QFont f = lbl_program->font();
    f.setBold(!f.bold());
    lbl_program->setFont(f);
}

// Gives mailto:address?subject=text. The subject is placed in the query as it stands, so an &
// inside it would start another field.
QUrl frm_about::mail_url() {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromLatin1(contact_address));
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(identity::mail_subject));
    return url;
}

// Acts on the release, and only if the pointer is still over the label, so a press can be called
// off by dragging away. The position is relative to the label, which is why it is compared with
// the label's own rect. Returning true keeps the event from the label; everything else goes on to
// QDialog.
bool frm_about::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lbl_email && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        lbl_email->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        write_mail();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_about::write_mail() {
    // If no mail program opens, the message repeats the address so that the user can write by
    // hand.
    if (!services_.open_url(mail_url())) {
        services_.show_message(this, QMessageBox::Warning, QStringLiteral("Błąd"),
                               QStringLiteral("Nie udało się otworzyć programu pocztowego. "
                                              "Napisz na adres %1.")
                                   .arg(QString::fromLatin1(contact_address)));
    }
}

void frm_about::show_system_info() {
    if (!services_.launch_system_info()) {
        services_.show_message(this, QMessageBox::NoIcon, from_view(sysinfo::unavailable_title),
                               from_view(sysinfo::unavailable_message));
    }
}

} // namespace kwarvex
