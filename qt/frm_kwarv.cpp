#include "qt/frm_kwarv.hpp"

#include "qt/builder.hpp"
#include "qt/layout.hpp"
#include "resources/resources.hpp"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace kwarvex {
namespace {

ui::local_time to_local_time(const QDateTime& t) {
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

// Beside the main window, right or else left, where the screen has room; otherwise
// wherever the desktop puts a dialog.
void place_beside(const QWidget* main_window, QWidget* window) {
    const QRect screen = main_window->screen()->availableGeometry();
    const QRect main = main_window->frameGeometry();
    constexpr int gap = 8;
    for (const int left : {main.right() + 1 + gap, main.left() - gap - window->width()}) {
        const QRect place(QPoint(left, main.top()), window->size());
        if (screen.contains(place)) {
            window->move(place.topLeft());
            return;
        }
    }
}

} // namespace

frm_kwarv::frm_kwarv(window_services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    const ui::form& f = ui::main_form();
    apply_window(this, f);
    build_menus(menuBar(), f, [this](ui::command c) { run(c); });
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ui::twips_to_pixels(f.client_width), ui::twips_to_pixels(f.client_height));
    setCentralWidget(client);
    controls_ = std::make_unique<built_form>(client, f);
    wire();
    // The client area is exactly the layout's; the menu bar sits above it.
    resize(client->width(), client->height() + menuBar()->sizeHint().height());
    start_up();
}

frm_kwarv::~frm_kwarv() = default;

void frm_kwarv::wire() {
    auto* opt_dz = controls_->get<QRadioButton>("opt_dz");
    // The panels follow the checked option however it was checked: mouse, keyboard, a
    // screen reader's action or code. Only the checked option is a Tab stop, as in any
    // group of option buttons.
    for (QRadioButton* option : {opt_dz, controls_->get<QRadioButton>("opt_po")}) {
        option->setFocusPolicy(Qt::ClickFocus);
        connect(option, &QRadioButton::toggled, this, [this, option, opt_dz](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked) {
                const ui::panels shown = ui::panels_for(option == opt_dz);
                controls_->widget("pic_dz")->setVisible(shown.divider);
                controls_->widget("pic_po")->setVisible(shown.combination);
            }
        });
    }
    const auto text = [this](const char* box) {
        return controls_->get<QLineEdit>(box)->text().toStdString();
    };
    const auto on_click = [this](const char* button, auto action) {
        connect(controls_->get<QPushButton>(button), &QPushButton::clicked, this, action);
    };
    on_click("cmd_obliczdz", [this, text] {
        apply(ui::divider_effect(state_, text("txt_uin"), text("txt_uout"), text("txt_R1"),
                                 services_.decimal_separator.toStdString()));
    });
    on_click("cmd_obliczp", [this, text] {
        apply(ui::combination_effect(state_, text("txt_p1"), text("txt_p2"),
                                     services_.decimal_separator.toStdString()));
    });
    on_click("cmd_cleardz", [this] { apply(ui::clear_divider(state_)); });
    on_click("cmd_clearp", [this] { apply(ui::clear_combination(state_)); });
    on_click("cmd_tabdz", [this] { show_table("cmd_tabdz"); });
    on_click("cmd_tabp", [this] { show_table("cmd_tabp"); });
    // A result's copies and its table, from its context menu and from Ctrl+C in it.
    for (const char* name : {"txt_R2", "txt_p3"}) {
        QWidget* box = controls_->widget(name);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](QPoint at) {
            const std::unique_ptr<QMenu> menu(result_menu(box));
            menu->exec(box->mapToGlobal(at));
        });
        box->installEventFilter(this);
    }

    auto* timer = new QTimer(controls_->widget("pic_polaczenia"));
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(ui::tick_ms);
    connect(timer, &QTimer::timeout, this, &frm_kwarv::tick);
}

void frm_kwarv::start_up() {
    setWindowIcon(res::load_icon(ui::main_form().icon));
    show_pictures(devicePixelRatioF());
    about_ = new frm_about(services_, this);
    controls_->get<QRadioButton>("opt_dz")->click();
    for (const auto& [list, items] :
         {std::pair{"cmb_pol", std::span<const std::string_view>(ui::connection_items)},
          std::pair{"cmb_elem", std::span<const std::string_view>(ui::element_items)}}) {
        auto* combo = controls_->get<QComboBox>(list);
        for (std::string_view item : items) {
            combo->addItem(to_qstring(item));
        }
        combo->setCurrentIndex(-1);
    }
    controls_->widget("txt_uin")->setFocus();
    controls_->widget("pic_polaczenia")->findChild<QTimer*>(QStringLiteral("Timer1"))->start();
}

void frm_kwarv::run(ui::command c) {
    switch (c) {
    case ui::command::end:
        close();
        break;
    case ui::command::about:
        show_about_window();
        break;
    case ui::command::none:
        break;
    }
}

// Texts in the order given (normalised inputs first), then the message, if any.
void frm_kwarv::apply(const ui::effect& e) {
    for (const ui::text_write& w : e.writes) {
        const QString text = to_qstring(w.text);
        QWidget* target = controls_->widget(w.control);
        if (auto* result = qobject_cast<result_box*>(target)) {
            result->show_value(text);
        } else if (auto* box = qobject_cast<QLineEdit*>(target)) {
            box->setText(text);
            box->setCursorPosition(0); // a long entry reads from its first digit, not its last
        } else if (auto* label = qobject_cast<QLabel*>(target)) {
            label->setText(text);
        }
    }
    if (e.shown) {
        services_.show_message(this, to_qicon(e.shown->icon), to_qstring(e.shown->title),
                               to_qstring(e.shown->text));
    }
}

void frm_kwarv::tick() {
    const ui::tick_view v =
        ui::tick(state_, to_local_time(services_.now()),
                 static_cast<list_index>(controls_->get<QComboBox>("cmb_pol")->currentIndex()),
                 static_cast<list_index>(controls_->get<QComboBox>("cmb_elem")->currentIndex()));
    auto* godzina = controls_->get<QLabel>("godzina");
    godzina->setText(to_qstring(v.clock));
    godzina->setToolTip(to_qstring(v.clock_tooltip));
    if (v.panel) {
        for (const ui::text_write& w : v.panel->captions) {
            controls_->get<QLabel>(w.control)->setText(to_qstring(w.text));
        }
        for (const ui::text_write& w : v.panel->accessible_names) {
            controls_->widget(w.control)->setAccessibleName(to_qstring(w.text));
        }
    }
    show_pictures(devicePixelRatioF());
}

// A schematic is drawn from its vector master only when what it depends on changed: the
// chosen row, or the pixel ratio (the window moved to another screen).
void frm_kwarv::show_pictures(qreal ratio) {
    if (ratio != img_dz_ratio_) {
        controls_->get<QLabel>("img_dz")->setPixmap(res::load_bitmap(res::bitmap_divider, ratio));
        img_dz_ratio_ = ratio;
    }
    if (state_.shown && (state_.shown != drawn_row_ || ratio != drawn_ratio_)) {
        controls_->get<QLabel>("pic_polaczenia")
            ->setPixmap(res::load_bitmap(state_.shown->bitmap, ratio));
        drawn_row_ = state_.shown;
        drawn_ratio_ = ratio;
    }
}

void frm_kwarv::show_about_window() {
    const ui::about_state now = !about_               ? ui::about_state::closed
                                : about_->isVisible() ? ui::about_state::shown
                                                      : ui::about_state::hidden;
    const ui::about_step step = ui::on_about_command(now);
    if (step.create) {
        about_ = new frm_about(services_, this);
    }
    if (step.place_beside) {
        place_beside(this, about_);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

QMenu* frm_kwarv::result_menu(QWidget* box) {
    auto* menu = new QMenu(box);
    const std::string name = box->objectName().toStdString();
    const ui::result_notes* notes = ui::notes_for(state_, name);
    auto* result = static_cast<QLineEdit*>(box);
    QAction* copy = menu->addAction(to_qstring(ui::copy_item), this, [result] {
        QGuiApplication::clipboard()->setText(result->text());
    });
    copy->setShortcut(QKeySequence::Copy);
    QAction* with_unit = menu->addAction(to_qstring(ui::copy_with_unit_item), this, [this, name] {
        if (const ui::result_notes* n = ui::notes_for(state_, name)) {
            QGuiApplication::clipboard()->setText(to_qstring(n->with_unit));
        }
    });
    with_unit->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menu->addSeparator();
    QAction* table =
        menu->addAction(to_qstring(ui::table_item), this, [this, name] { show_table(name); });
    for (QAction* a : {copy, with_unit, table}) {
        a->setEnabled(notes != nullptr && !result->text().isEmpty());
    }
    return menu;
}

bool frm_kwarv::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const std::string name = watched->objectName().toStdString();
        if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)) {
            const auto* box = static_cast<QLineEdit*>(watched);
            const ui::result_notes* notes = ui::notes_for(state_, name);
            if (key->modifiers() & Qt::ShiftModifier) {
                if (notes) {
                    QGuiApplication::clipboard()->setText(to_qstring(notes->with_unit));
                }
            } else if (!box->hasSelectedText()) {
                QGuiApplication::clipboard()->setText(box->text());
            } else {
                return QMainWindow::eventFilter(watched, event);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The standard values next to the panel's result, in their own window; each is copied
// with a click.
void frm_kwarv::show_table(const std::string& control) {
    const ui::result_notes* notes = ui::notes_for(state_, control);
    if (!notes) {
        const ui::message m = ui::nothing_to_compare();
        services_.show_message(this, to_qicon(m.icon), to_qstring(m.title), to_qstring(m.text));
        return;
    }
    if (!table_) {
        table_ = new frm_tabela(this);
    }
    table_->show_notes(*notes);
    table_->show();
    table_->raise();
    table_->activateWindow();
}

void frm_kwarv::closeEvent(QCloseEvent* event) {
    if (about_) {
        about_->close();
    }
    if (table_) {
        table_->close();
    }
    event->accept();
}

} // namespace kwarvex
