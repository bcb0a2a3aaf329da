#pragma once
// A main window whose clock, message boxes, separator, link opener and System
// Information start the test holds, with helpers that act as a user does.

#include "qt/frm_kwarv.hpp"
#include "qt/widgets.hpp"
#include "tests/ui/text_probes.hpp"
#include "ui/form.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace kwarvex::test {

struct shown_message {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// A main window whose clock, message boxes and separator the test holds.
struct fixture {
    QDateTime now{QDate(2001, 1, 29), QTime(9, 5, 30)};
    QList<shown_message> messages;
    QList<QUrl> opened;
    bool url_opens = true;
    int launches = 0;
    bool tool_starts = true;
    std::string separator; // the user's, as the locale gives it now
    // The user's configuration folder, a fresh one for each test unless it is given one.
    std::shared_ptr<QTemporaryDir> config = std::make_shared<QTemporaryDir>();
    QStringList questions;
    bool answer = true;
    // What "Zapisać zmiany w zestawach?" is answered.
    ui::save_answer save_answer_given = ui::save_answer::cancel;
    std::vector<std::string> text_questions;
    std::optional<std::string> typed_answer;
    std::optional<std::string> chosen_file;
    std::vector<ui::file_question> asked_files;
    std::unique_ptr<frm_kwarv> window;

    explicit fixture(const QString& separator_at_start = QStringLiteral(","))
        : separator(separator_at_start.toStdString()) {
        window = std::make_unique<frm_kwarv>(ui::services{
            .now = [this] { return to_local_time(now); },
            .show_message =
                [this](const ui::window_port&, const ui::message& m) {
                    messages.append({to_qicon(m.icon), to_qstring(m.title), to_qstring(m.text)});
                },
            .open_url =
                [this](const std::string& url) {
                    opened.append(QUrl(to_qstring(url)));
                    return url_opens;
                },
            .launch_system_info =
                [this] {
                    ++launches;
                    return tool_starts;
                },
            .decimal_separator = [this] { return separator; },
            .high_contrast = {},
            .annotate_name = {},
            .make_worker = {},
            .uptime = {},
            .ask =
                [this](const ui::window_port&, const ui::message& m) {
                    questions.append(to_qstring(m.text));
                    return answer;
                },
            .ask_to_save =
                [this](const ui::window_port&, const ui::message& m) {
                    questions.append(to_qstring(m.text));
                    return save_answer_given;
                },
            .ask_text =
                [this](const ui::window_port&, const ui::message& m, const std::string&) {
                    text_questions.push_back(m.text);
                    return typed_answer;
                },
            .choose_file =
                [this](const ui::window_port&, const ui::file_question& q) {
                    asked_files.push_back(q);
                    return chosen_file;
                },
            .documents_folder = [] { return std::string("/home/technik/Dokumenty"); },
            .sets_folder = [this] { return (config->path() + "/kwarvex").toStdString(); },
            .files = {},
        });
    }

    // The window's search has run and its rows are shown, as a user waits for them.
    bool searched(ui::window_id w) const {
        return QTest::qWaitFor([&] { return !window->session().searching(w); }, 10000);
    }

    template <class W = QWidget>
    W* find(const char* name) const {
        auto* w = window->centralWidget()->findChild<W*>(QString::fromUtf8(name));
        if (!w) {
            qFatal("no control %s", name);
        }
        return w;
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QString text(const char* name) const { return box(name)->text(); }

    void type(const char* name, const QString& text) const { type_into(box(name), text); }
    void type_in(QWidget* window, const char* name, const QString& text) const {
        type_into(window->findChild<QLineEdit*>(QString::fromUtf8(name)), text);
    }
    void type_into(QLineEdit* b, const QString& text) const {
        if (!b) {
            qFatal("no box to type in");
        }
        b->setFocus();
        b->clear();
        // Keys for ASCII, as typed; QTest has no keys for the rest (Ω, µ), which a keyboard
        // layout or a paste brings: those go in as a paste would.
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(b, c.toLatin1());
            } else {
                b->insert(QString(c));
            }
        }
    }
    void click_in(QWidget* window, const char* name) const {
        QTest::mouseClick(window->findChild<QAbstractButton*>(QString::fromUtf8(name)),
                          Qt::LeftButton);
    }
    void click(const char* name) const {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    }
    // What a screen reader calls a control: its name, or the label it is related to (on
    // Linux a list's name is its current item, and its label comes by that relation).
    static QString name_of(QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a) {
            return {};
        }
        const auto labels = a->relations(QAccessible::Label);
        const QString label =
            labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
        return label.isEmpty() ? a->text(QAccessible::Name) : label;
    }
    // The controls shown in `window` that a screen reader must name and finds no name for.
    static QStringList unnamed(QWidget* window, const ui::form& f) {
        QStringList out;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QVariant index = w->property("index");
            const ui::control* c = ui::find_control(f, w->objectName().toStdString(),
                                                    index.isValid() ? index.toInt() : -1);
            if (!c || !ui::needs_name(c->kind) || !w->isVisible()) {
                continue;
            }
            if (name_of(w).trimmed().isEmpty()) {
                out << w->objectName() + (index.isValid() ? index.toString() : QString());
            }
        }
        return out;
    }
    // Chooses item `index` of a list the way a user does from the keyboard.
    void choose(const char* list, int index) const { choose_from(find<QComboBox>(list), index); }
    void choose_in(QWidget* window, const char* list, int index) const {
        choose_from(window->findChild<QComboBox*>(QString::fromUtf8(list)), index);
    }
    void choose_from(QComboBox* c, int index) const {
        if (!c) {
            qFatal("no list to choose from");
        }
        c->setFocus();
        while (c->currentIndex() < index) {
            QTest::keyClick(c, Qt::Key_Down);
        }
        while (c->currentIndex() > index) {
            QTest::keyClick(c, Qt::Key_Up);
        }
    }
    void show_combination_panel() const { click("opt_po"); }
    // The combination panel with both lists chosen and sampled by a tick.
    void select_combination(int pol, int elem) const {
        show_combination_panel();
        choose("cmb_pol", pol);
        choose("cmb_elem", elem);
        window->tick();
    }
    // The window shows exactly the effect: each written text, the result box empty unless
    // it is written (it started so), and the message.
    void check_shows(const ui::effect& e, const char* result_box) const {
        QString result;
        for (const auto& [control, written] : e.texts()) {
            const QString name = to_qstring(control);
            if (name == QLatin1String(result_box)) {
                result = to_qstring(written);
            } else if (auto* label = qobject_cast<QLabel*>(find(name.toUtf8().constData()))) {
                QCOMPARE(label->text(), to_qstring(written));
            } else {
                QCOMPARE(box(name.toUtf8().constData())->text(), to_qstring(written));
            }
        }
        QCOMPARE(text(result_box), result);
        check_message(e.shown());
    }
    // Exactly the message the shared behaviour asked for, or none.
    void check_message(const ui::message* expected) const {
        if (!expected) {
            QVERIFY(messages.isEmpty());
            return;
        }
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, to_qicon(expected->icon));
        QCOMPARE(messages[0].title, to_qstring(expected->title));
        QCOMPARE(messages[0].text, to_qstring(expected->text));
    }
    void check_message(const ui::message& expected) const { check_message(&expected); }
    // Opens the box's context menu as the menu key does, notes its items (text, enabled)
    // and chooses item `index` from the keyboard; -1 closes it.
    QList<QPair<QString, bool>> use_menu(QWidget* box, int index) const {
        QList<QPair<QString, bool>> seen;
        QTimer::singleShot(0, box, [&seen, index] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* a : menu->actions()) {
                seen.append({a->text(), a->isEnabled()});
            }
            if (index < 0) {
                menu->close();
                return;
            }
            menu->setActiveAction(menu->actions().at(index));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                box->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(box, &event);
        return seen;
    }
    void show() const {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

inline const char* class_of(ui::control_kind k) {
    switch (k) {
    case ui::control_kind::option:
        return "QRadioButton";
    case ui::control_kind::label:
    case ui::control_kind::picture:
        return "QLabel";
    case ui::control_kind::text_box:
        return "QLineEdit";
    case ui::control_kind::text_area:
        return "QPlainTextEdit";
    case ui::control_kind::result_box:
        return "kwarvex::result_box";
    case ui::control_kind::push_button:
        return "QPushButton";
    case ui::control_kind::drop_down:
        return "QComboBox";
    case ui::control_kind::check_box:
        return "QCheckBox";
    case ui::control_kind::panel:
        return "QWidget";
    case ui::control_kind::frame:
        return "QFrame";
    case ui::control_kind::separator:
        return "kwarvex::etched_line";
    case ui::control_kind::bands:
        return "kwarvex::band_picture";
    }
    return "";
}

// The control's widget of `client`; null if there is none.
inline QWidget* widget_of(const ui::control& c, QWidget* client) {
    for (QWidget* found : client->findChildren<QWidget*>(to_qstring(c.name))) {
        if (c.index < 0 || found->property("index").toInt() == c.index) {
            return found;
        }
    }
    return nullptr;
}

// The control of that name (and index, in a control array) in a window.
template <class W = QWidget>
W* child(QWidget* window, const char* name, int index = -1) {
    for (W* w : window->findChildren<W*>(QString::fromUtf8(name))) {
        const QVariant at = w->property("index");
        if ((index < 0 && !at.isValid()) || (at.isValid() && at.toInt() == index)) {
            return w;
        }
    }
    qFatal("no control %s %d", name, index);
}

// The controls a window holds directly, for the layout rules.
inline QList<QWidget*> controls_of(QWidget* window) {
    QList<QWidget*> out;
    for (QObject* c : window->children()) {
        if (auto* w = qobject_cast<QWidget*>(c); w && !w->isWindow()) {
            out << w;
        }
    }
    return out;
}

// Its font, colours and pointer, as the table says.
inline void check_look(const ui::control& c, QWidget* w) {
    QCOMPARE(w->font().pointSizeF(), c.text_font.points);
    QCOMPARE(w->font().underline(), c.text_font.underline);
    QCOMPARE(w->font().families().front() == QStringLiteral("Courier New"),
             c.text_font.face == ui::font_face::courier);
    if (c.fore.is == ui::colour::kind::fixed && c.kind != ui::control_kind::separator) {
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor::fromRgb(c.fore.rgb));
    }
    if (c.back.is == ui::colour::kind::system && c.kind != ui::control_kind::separator) {
        QCOMPARE(w->palette().color(c.kind == ui::control_kind::result_box ? QPalette::Base
                                                                           : w->backgroundRole()),
                 w->palette().color(to_role(c.back.system)));
    }
    if (c.pointing_hand) {
        QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
    }
}

// Its caption, alignment, default and Tab stop, as the table says.
inline void check_behaviour(const ui::control& c, QWidget* w) {
    const Qt::Alignment horizontal = c.alignment == ui::align::right    ? Qt::AlignRight
                                     : c.alignment == ui::align::centre ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        QVERIFY(!label->hasScaledContents());
        if (c.kind == ui::control_kind::label && !c.caption.empty()) {
            QCOMPARE(label->text(), to_qstring(c.caption));
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !c.caption.empty()) {
        QCOMPARE(button->text(), to_qstring(c.caption));
    } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(box->isReadOnly(), c.kind == ui::control_kind::result_box);
        QVERIFY(box->text().isEmpty());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(button->isDefault(), c.is_default);
    }
    // A Tab stop takes the focus from the keyboard; anything else does not.
    if (c.kind != ui::control_kind::option) {
        QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus), c.tab >= 0);
    }
}

// The widgets under `client` are the table's controls, each as the table says: its kind,
// parent, place, texts, font, colours, alignment and start state. One walk for both
// windows, so that no caption or number is written twice.
// `width` × `height`: the client area in twips, where the window sizes itself to its contents.
// `shown`: whether a control is shown, where the window's contents decide it; by default
// as the table starts it.
inline void check_realises(const ui::form& f, QWidget* client, int width = -1, int height = -1,
                           const std::function<bool(const ui::control&)>& shown = {}) {
    width = width < 0 ? f.client_width : width;
    height = height < 0 ? f.client_height : height;
    if (f.frame == ui::border::fixed_dialog) {
        QCOMPARE(client->size(), QSize(ui::twips_to_pixels(width), ui::twips_to_pixels(height)));
    }
    for (const ui::control& c : f.controls) {
        QWidget* w = widget_of(c, client);
        QVERIFY2(w, qPrintable(to_qstring(c.name)));
        const QString parent = c.parent.empty() ? client->objectName() : to_qstring(c.parent);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()),
                 QString::fromLatin1(class_of(c.kind)));
        QCOMPARE(w->geometry(), to_pixels(ui::placed(f, c, width, height)));
        // A result box's, a copied value's and a part's bands' tooltip come with what they
        // show.
        if (c.kind != ui::control_kind::result_box && c.does != ui::act(ui::table_do::copy_value) &&
            c.does != ui::act(ui::designer_do::copy_row) &&
            c.does != ui::act(ui::finder_do::copy_row) && c.kind != ui::control_kind::bands) {
            QCOMPARE(w->toolTip(), to_qstring(c.tooltip));
        }
        if (c.kind != ui::control_kind::bands) {
            QCOMPARE(w->accessibleName(), to_qstring(c.accessible_name));
        }
        QCOMPARE(w->isVisibleTo(w->parentWidget()), shown ? shown(c) : c.visible);
        QVERIFY(w->isEnabled());
        check_look(c, w);
        check_behaviour(c, w);
    }
}

// The window's own title, client size and menus, as the table says.
inline void check_window(const ui::form& f, QWidget* window, QWidget* client) {
    QCOMPARE(window->objectName(), to_qstring(f.name));
    QCOMPARE(window->windowTitle(), to_qstring(f.caption));
    QCOMPARE(client->size(),
             QSize(ui::twips_to_pixels(f.client_width), ui::twips_to_pixels(f.client_height)));
    for (const ui::menu_item& m : f.menus) {
        const QString name = to_qstring(m.name);
        if (auto* menu = window->findChild<QMenu*>(name)) {
            QCOMPARE(menu->title(), to_qstring(m.caption));
        } else {
            auto* action = window->findChild<QAction*>(name);
            QVERIFY2(action, qPrintable(name));
            QCOMPARE(action->text(), to_qstring(m.caption));
            QVERIFY(!action->menu());
        }
    }
}

// The overlaps the table means, as pairs of names in either order.
inline QSet<QPair<QString, QString>> intended_overlaps(const ui::form& f) {
    QSet<QPair<QString, QString>> out;
    for (const ui::overlap& o : f.overlaps) {
        out.insert({to_qstring(o.first), to_qstring(o.second)});
        out.insert({to_qstring(o.second), to_qstring(o.first)});
    }
    return out;
}

// In pixels too, after rounding: every control lies inside its parent and inside `area`,
// and no two siblings shown overlap unless the table means them to (a window's forms are
// shown one at a time, in one place).
inline void check_layout_rules(QWidget* area, const QList<QWidget*>& controls,
                               const QSet<QPair<QString, QString>>& intended) {
    for (QWidget* w : controls) {
        const QRect in_parent(QPoint(0, 0), w->parentWidget()->size());
        QVERIFY2(in_parent.contains(w->geometry()), qPrintable(w->objectName()));
        const QRect in_area(w->mapTo(area, QPoint(0, 0)), w->size());
        QVERIFY2(area->rect().contains(in_area), qPrintable(w->objectName()));
        for (QWidget* other : controls) {
            if (other == w || other->parentWidget() != w->parentWidget() ||
                w->objectName() > other->objectName() || w->isHidden() || other->isHidden()) {
                continue;
            }
            const bool overlaps = w->geometry().intersects(other->geometry());
            const bool allowed = intended.contains({w->objectName(), other->objectName()});
            QVERIFY2(!overlaps || allowed,
                     qPrintable(w->objectName() + QLatin1Char('/') + other->objectName()));
        }
    }
}

// Every caption under `root` is drawn whole in its control's font.
// A label cut with "…" passes only where its whole text quotes what the user typed
// (`typed`, its words apart by ";"), which no layout can foresee.
inline void check_text_fits(QWidget* root, std::string_view typed = {}) {
    for (auto* label : root->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        if (label->property("kwarvex_cut").toBool()) {
            bool quotes = false;
            for (const QString& word : QString::fromUtf8(typed.data(), qsizetype(typed.size()))
                                           .split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                quotes = quotes ||
                         (word.trimmed().size() >= 3 && label->toolTip().contains(word.trimmed()));
            }
            QVERIFY2(quotes, qPrintable(label->objectName() + " cut: " + label->toolTip()));
            QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->objectName()));
            continue;
        }
        const QFontMetrics m(label->font());
        if (label->wordWrap()) {
            // Where the lines run past the label, the whole is in its tooltip.
            const QRect wrapped = m.boundingRect(
                label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
            QVERIFY2(wrapped.height() <= label->contentsRect().height() ||
                         label->toolTip().contains(label->text()),
                     qPrintable(label->objectName() + ": " + label->text()));
            continue;
        }
        const QRect needed =
            m.boundingRect(QRect(0, 0, 10000, 10000), label->alignment(), label->text());
        QVERIFY2(needed.width() <= label->contentsRect().width() &&
                     needed.height() <= label->contentsRect().height(),
                 qPrintable(label->objectName() + ": " + label->text()));
        // Nor cut by the window, where a window is narrower than its widest label.
        if (label->parentWidget() == root && label->isVisibleTo(root)) {
            QVERIFY2(label->x() + label->contentsRect().left() + needed.width() <= root->width(),
                     qPrintable(label->objectName() + ": " + label->text()));
        }
    }
    // A push button's size hint has a floor of its own; what matters is its caption
    // between the style's margins. A radio button's hint is its mark and caption.
    for (auto* button : root->findChildren<QPushButton*>()) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        QVERIFY2(button->fontMetrics().horizontalAdvance(caption) + 2 * margin <= button->width(),
                 qPrintable(button->objectName()));
    }
    for (auto* button : root->findChildren<QRadioButton*>()) {
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
    }
    for (auto* list : root->findChildren<QComboBox*>()) {
        QVERIFY2(list->sizeHint().width() <= list->width(), qPrintable(list->objectName()));
    }
}

// Each probe typed into every box a tool window shows and computed: whatever each box's
// message then says fits beside it, as every label does.
inline void check_every_message_fits(const fixture& f, QWidget* window, ui::window_id w,
                                     std::initializer_list<const char*> buttons = {"cmd_oblicz"}) {
    for (const std::string_view probe : ui::test::box_probes) {
        for (auto* box : window->findChildren<QLineEdit*>()) {
            if (box->isVisibleTo(window) && box->isEnabled() && !box->isReadOnly()) {
                f.type_into(box, QString::fromUtf8(probe.data(), qsizetype(probe.size())));
            }
        }
        for (const char* button : buttons) {
            f.click_in(window, button);
            QVERIFY(f.searched(w));
            check_text_fits(window, probe);
            if (QTest::currentTestFailed()) {
                qWarning("with every box holding \"%.*s\", after %s", int(probe.size()),
                         probe.data(), button);
                return;
            }
        }
    }
}

} // namespace kwarvex::test
