/*
 * Links one window's Qt widgets to the session that runs the program. Going in, widget signals and
 * filtered events end in perform, which hands the session an action and the control's id; timers
 * and the result box's copy key call the session directly. Going out, the session's calls set
 * texts, choices, pictures, visibility and window state. checking_ is raised around changes made
 * by the program whose signals would otherwise look like the user's. wire runs once per control in
 * the constructor and captures references to table entries, so the form's table has to outlive the
 * port.
 */
#include "qt/form_port.hpp"

#include "qt/widgets.hpp"
#include "resources/resources.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

namespace kwarvex {
namespace {

using kind = ui::control_kind;

} // namespace

// Exactly one side owns the other. An owned window is deleted here; otherwise the constructor made
// the window this object's QObject parent, and the window's end deletes the port.
form_port::~form_port() {
    if (owns_window_) {
        delete window_;
    }
}

form_port::form_port(QWidget* window, QWidget* client, const ui::form& f, ui::session& session,
                     bool owns_window)
    : QObject(owns_window ? nullptr : window), window_(window), form_(f), controls_(client, f),
      session_(session), owns_window_(owns_window) {
    for (const auto& [c, w] : controls_.all()) {
        wire(*c, w);
    }
    // The window itself is watched for palette changes alone; the fixed text colours are then
    // worked out again against the new background.
    window_->installEventFilter(this);
}

// A control's native notification, once for every control of its kind.
void form_port::wire(const ui::control& c, QWidget* w) {
    // Kinds that fall to the default, such as panels, frames and pictures, are only written to and
    // report nothing back.
    switch (c.kind) {
    case kind::option:
        // The program's own check is not a choice: its effect holds what it changes.
        connect(controls_.get<QRadioButton>(c, kind::option), &QRadioButton::toggled, this,
                [this, &c](bool checked) {
                    // Switching options raises toggled twice, once for the one going off and once
                    // for the one coming on. Testing checked lets a switch run one action, that of
                    // the new choice.
                    if (checked && !checking_) {
                        perform(c);
                    }
                });
        break;
    case kind::push_button:
        if (c.does != ui::action::none) {
            connect(controls_.get<QPushButton>(c, kind::push_button), &QPushButton::clicked, this,
                    [this, &c] { perform(c); });
        }
        break;
    case kind::check_box:
        // Clicked by the user only: the program's own check does not follow.
        if (c.does != ui::action::none) {
            connect(controls_.get<QCheckBox>(c, kind::check_box), &QCheckBox::clicked, this,
                    [this, &c] { perform(c); });
        }
        break;
    case kind::result_box:
        // Its context menu and its copy keys belong to the description.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, &c, w](QPoint at) {
            // Stored before perform because pop_up_menu reads it to place the menu. It is kept in
            // global coordinates, which QMenu::exec expects.
            menu_at_ = w->mapToGlobal(at);
            perform(c);
        });
        w->installEventFilter(this);
        break;
    case kind::label:
        if (c.does != ui::action::none) {
            // QLabel has no clicked signal, so eventFilter makes one from the mouse release.
            // Labels without an action get no filter, which is why the filter need not test for
            // one.
            w->installEventFilter(this); // a link: clicked
        }
        break;
    case kind::text_box:
    case kind::text_area:
        wire_typing(c);
        break;
    case kind::drop_down:
        // The user's choice only: the program's own does not run the list's action.
        if (c.does != ui::action::none) {
            // activated also comes when the user picks the entry that is already current, so the
            // action may run with the selection unchanged.
            connect(controls_.get<QComboBox>(c, kind::drop_down), &QComboBox::activated, this,
                    [this, &c] { perform(c); });
        }
        break;
    default:
        break;
    }
}

// A box's action runs on the user's typing only, never on the program's own text.
void form_port::wire_typing(const ui::control& c) {
    if (c.does == ui::action::none) {
        return;
    }
    if (c.kind == kind::text_box) {
        connect(controls_.get<QLineEdit>(c, kind::text_box), &QLineEdit::textEdited, this,
                [this, &c] { perform(c); });
    } else {
        // QPlainTextEdit has no counterpart of textEdited: textChanged fires for setPlainText too.
        // The flag that set_text raises is what tells the program's text from typing.
        connect(controls_.get<QPlainTextEdit>(c, kind::text_area), &QPlainTextEdit::textChanged,
                this, [this, &c] {
                    if (!checking_) {
                        perform(c);
                    }
                });
    }
}

void form_port::perform(const ui::control& c) {
    session_.perform(c.does, ui::id_of(form_, c));
}

// Returning true swallows the event; every other path passes it on, so the widget still does its
// own handling.
bool form_port::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::PaletteChange) {
            controls_.follow_palette();
        }
        return QObject::eventFilter(watched, event);
    }
    const ui::control* c = controls_.control_of(static_cast<QWidget*>(watched));
    if (!c) {
        return QObject::eventFilter(watched, event);
    }
    if (c->kind == kind::label && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the widget that was pressed even when the pointer has left it.
        // Checking the rectangle lets the user cancel by dragging off the link before letting go.
        if (mouse->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
            perform(*c);
            return true;
        }
    }
    if (c->kind == kind::result_box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)) {
            // The session decides whether the key is used up: on true the box never sees it, on
            // false QLineEdit goes on with its own copy. It is told whether Shift was held and
            // whether part of the text is selected.
            return session_.copy_key(ui::id_of(form_, *c),
                                     (key->modifiers() & Qt::ShiftModifier) != 0,
                                     static_cast<QLineEdit*>(watched)->hasSelectedText());
        }
    }
    return QObject::eventFilter(watched, event);
}

// The widget's class picks the reader. QLineEdit covers result boxes as well, and QAbstractButton
// covers push buttons, options and check boxes. What is left must be a label: get ends the program
// for another kind, such as a drop-down.
std::string form_port::text(const ui::control& c) const {
    QWidget* w = controls_.widget(c);
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        return box->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text().toStdString();
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        return area->toPlainText().toStdString();
    }
    return controls_.get<QLabel>(c, kind::label)->text().toStdString();
}

// A check box counts as a list of two items, 0 for off and 1 for on. A drop-down with nothing
// chosen gives -1.
ui::list_index form_port::selected(const ui::control& list) const {
    if (list.kind == kind::check_box) {
        return controls_.get<QCheckBox>(list, kind::check_box)->isChecked() ? 1 : 0;
    }
    return static_cast<ui::list_index>(
        controls_.get<QComboBox>(list, kind::drop_down)->currentIndex());
}

namespace {

// A line longer than its label is cut with "…", the whole of it in the tooltip and said to
// screen readers; a wrapped label grows its lines instead, as laid out.
void show_in_label(QLabel* label, const QString& text) {
    // This property marks labels whose tooltip and accessible name were written here. Only those
    // are cleared when a shorter text fits again; a label that was never cut keeps what it was
    // given elsewhere.
    static const char* const cut = "kwarvex_cut";
    const int room = label->contentsRect().width();
    const QFontMetrics m(label->font());
    if (label->wordWrap() || text.contains(QLatin1Char('\n')) ||
        m.horizontalAdvance(text) <= room) {
        label->setText(text);
        if (label->property(cut).toBool()) {
            label->setToolTip({});
            label->setAccessibleName({});
            label->setProperty(cut, false);
        }
        return;
    }
    label->setText(m.elidedText(text, Qt::ElideRight, room));
    label->setToolTip(text);
    label->setAccessibleName(text);
    label->setProperty(cut, true);
}

} // namespace

void form_port::set_text(const ui::control& c, std::string_view text) {
    const QString t = to_qstring(text);
    switch (c.kind) {
    case kind::result_box:
        controls_.get<result_box>(c, kind::result_box)->show_value(t);
        break;
    case kind::text_box: {
        auto* box = controls_.get<QLineEdit>(c, kind::text_box);
        // setText does not raise textEdited, the signal wire_typing listens to, so no guard is
        // needed here as it is for the text area.
        box->setText(t);
        box->setCursorPosition(0); // a long entry reads from its first digit, not its last
        break;
    }
    case kind::push_button:
    case kind::option:
    case kind::check_box:
        // The case labels have already checked the kind, so passing c.kind simply satisfies get;
        // all three classes derive from QAbstractButton.
        controls_.get<QAbstractButton>(c, c.kind)->setText(t);
        break;
    case kind::text_area: {
        const QScopedValueRollback quiet(checking_, true);
        controls_.get<QPlainTextEdit>(c, kind::text_area)->setPlainText(t);
        break;
    }
    default:
        show_in_label(controls_.get<QLabel>(c, kind::label), t);
        break;
    }
}

void form_port::set_tooltip(const ui::control& c, std::string_view text) {
    controls_.widget(c)->setToolTip(plain_tooltip(to_qstring(text)));
}

void form_port::set_accessible_name(const ui::control& c, std::string_view name) {
    controls_.widget(c)->setAccessibleName(to_qstring(name));
}

namespace {

// Picture ids share one range: those below bitmap_divider are icons, the rest bitmaps.
QPixmap picture(int id, qreal ratio) {
    return id < res::bitmap_divider ? res::load_icon(id).pixmap(res::nominal_size(id), ratio)
                                    : res::load_bitmap(id, ratio);
}

} // namespace

// A picture is drawn from its vector master only when it would look different: another
// picture, or another pixel ratio (the window moved to another screen).
void form_port::set_picture(const ui::control& c, int id) {
    // Comes before the lookup, which adds an entry of 0 for a picture not seen yet; the redraw
    // loop would otherwise take that 0 for a picture to draw.
    show_pictures(window_->devicePixelRatioF());
    int& shown = pictures_[&c];
    if (shown != id) {
        shown = id;
        controls_.get<QLabel>(c, kind::picture)->setPixmap(picture(id, pictures_ratio_));
    }
}

void form_port::show_pictures(qreal ratio) {
    // Each timer tick calls this, so an unchanged ratio must cost nothing. Going from 1.0 to 1.5
    // redraws every picture once, and the next tick at 1.5 returns here.
    if (ratio == pictures_ratio_) {
        return;
    }
    pictures_ratio_ = ratio;
    for (const auto& [c, id] : pictures_) {
        controls_.get<QLabel>(*c, kind::picture)->setPixmap(picture(id, ratio));
    }
}

void form_port::set_visible(const ui::control& c, bool visible) {
    controls_.widget(c)->setVisible(visible);
}

void form_port::set_bold(const ui::control& c, bool bold) {
    QWidget* w = controls_.widget(c);
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

void form_port::set_checked(const ui::control& option) {
    // Checking one option also unchecks its neighbour, and both toggled signals arrive inside
    // setChecked, while the flag is still up.
    const QScopedValueRollback quiet(checking_, true);
    controls_.get<QRadioButton>(option, kind::option)->setChecked(true);
}

void form_port::set_focus(const ui::control& c) {
    controls_.widget(c)->setFocus();
}

void form_port::set_items(const ui::control& list, std::span<const std::string_view> items) {
    auto* combo = controls_.get<QComboBox>(list, kind::drop_down);
    combo->clear();
    for (std::string_view item : items) {
        combo->addItem(to_qstring(item));
    }
    // QComboBox selects the first item by itself when an empty list is filled; this leaves the
    // list with no choice until one is made.
    combo->setCurrentIndex(-1);
}

void form_port::select(const ui::control& list, ui::list_index item) {
    const QScopedValueRollback quiet(checking_, true);
    if (list.kind == kind::check_box) {
        // Any item but 0 checks the box, -1 included, whereas -1 clears the choice of a drop-down.
        controls_.get<QCheckBox>(list, kind::check_box)->setChecked(item != 0);
        return;
    }
    controls_.get<QComboBox>(list, kind::drop_down)->setCurrentIndex(item);
}

void form_port::set_shape(const ui::control& picture, std::string_view shape) {
    controls_.get<band_picture>(picture, kind::bands)->set_shape(std::string(shape));
}

void form_port::set_bands(const ui::control& picture,
                          std::span<const std::vector<std::uint32_t>> parts) {
    controls_.get<band_picture>(picture, kind::bands)->set_parts({parts.begin(), parts.end()});
}

void form_port::set_client_size(int width, int height) {
    window_->setFixedSize(ui::twips_to_pixels(width), ui::twips_to_pixels(height));
    for (const auto& [c, w] : controls_.all()) {
        if (c->from_right || c->from_bottom) {
            // Worked out from the table entry and the new size in twips, not from where the widget
            // is now, so repeated resizing adds up no rounding.
            w->setGeometry(to_pixels(ui::placed(form_, *c, width, height)));
        }
    }
}

ui::screen_rect form_port::frame() const {
    const QRect r = window_->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

ui::screen_rect form_port::work_area() const {
    const QRect r = window_->screen()->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// Qt places windows in device-independent pixels.
int form_port::pixels_per_inch() const {
    return 96;
}

void form_port::move_to(ui::screen_point at) {
    window_->move(at.x, at.y);
}

void form_port::show_window() {
    // show does nothing for a window already visible, so raise and activateWindow are what bring
    // it forward from behind another.
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void form_port::close_window() {
    // start_timer makes its timers direct children of the window, so this finds them all. An owned
    // window is only hidden below, and its timers would otherwise go on calling the session.
    for (QTimer* t : window_->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        t->stop();
    }
    // A window of the program's own ends its event loop; the session drops an owned one.
    if (owns_window_) {
        window_->hide();
    } else {
        window_->close();
    }
}

bool form_port::put_on_clipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(to_qstring(text));
    return true; // QClipboard reports no failure
}

std::optional<ui::action> form_port::pop_up_menu(const ui::control& at,
                                                 std::span<const ui::menu_entry> entries) {
    QMenu menu(controls_.widget(at));
    // Separators are left out, and exec returns null when the menu is dismissed; neither is found
    // here, so the caller gets an empty result.
    std::map<QAction*, ui::action> does;
    for (const ui::menu_entry& e : entries) {
        if (e.does == ui::action::none) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(to_qstring(e.caption));
        a->setShortcut(QKeySequence(to_qstring(e.shortcut)));
        a->setEnabled(e.enabled);
        does[a] = e.does;
    }
    QWidget* box = controls_.widget(at);
    // Without a recorded click the menu opens at the box's lower left corner: for a box 20 pixels
    // high, at (0, 20) within it.
    const QPoint where = menu_at_.isNull() ? box->mapToGlobal(QPoint(0, box->height())) : menu_at_;
    // Used once, so that a later menu opened without a click does not appear at this old position.
    menu_at_ = {};
    QAction* chosen = menu.exec(where);
    const auto found = does.find(chosen);
    return found == does.end() ? std::nullopt : std::optional(found->second);
}

void form_port::set_busy(bool busy) {
    if (busy) {
        window_->setCursor(Qt::BusyCursor);
    } else {
        window_->unsetCursor();
    }
}

void form_port::start_timer(const ui::timer& t) {
    auto* timer = new QTimer(window_);
    timer->setObjectName(to_qstring(t.name));
    timer->setInterval(t.interval_ms);
    // The action is copied, so the timer's description need not outlive this call. Its ticks are
    // reported under the form's id, as no control stands behind them.
    connect(timer, &QTimer::timeout, this, [this, does = t.does] {
        session_.perform(form_.id, does);
        // A move to a screen with another pixel ratio is noticed here, so the pictures are redrawn
        // by the next tick at the latest.
        show_pictures(window_->devicePixelRatioF());
    });
    timer->start();
}

} // namespace kwarvex
