#pragma once
// A main window whose clock, message boxes, separator, link opener and System
// Information start the test holds, with helpers that act as a user does.

#include "forms/frm_kwarv.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>
#include <memory>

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
    std::unique_ptr<frm_kwarv> window;

    explicit fixture(const QString& separator = QStringLiteral(",")) {
        window = std::make_unique<frm_kwarv>(window_services{
            .now = [this] { return now; },
            .show_message =
                [this](QWidget*, QMessageBox::Icon icon, const QString& title,
                       const QString& text) {
                    messages.append({icon, title, text});
                },
            .open_url =
                [this](const QUrl& url) {
                    opened.append(url);
                    return url_opens;
                },
            .launch_system_info =
                [this] {
                    ++launches;
                    return tool_starts;
                },
            .decimal_separator = separator,
        });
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

    void type(const char* name, const QString& text) const {
        QLineEdit* b = box(name);
        b->setFocus();
        b->clear();
        QTest::keyClicks(b, text);
    }
    void click_in(QWidget* window, const char* name) const {
        QTest::mouseClick(window->findChild<QAbstractButton*>(QString::fromUtf8(name)),
                          Qt::LeftButton);
    }
    void click(const char* name) const {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    }
    // Chooses item `index` of a list the way a user does from the keyboard.
    void choose(const char* list, int index) const {
        auto* c = find<QComboBox>(list);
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
    // No message, or exactly one warning titled "Błąd" whose text starts so.
    void check_warning(const QString& start) const {
        if (start.isEmpty()) {
            QVERIFY(messages.isEmpty());
            return;
        }
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Warning);
        QCOMPARE(messages[0].title, QStringLiteral("Błąd"));
        QVERIFY2(messages[0].text.startsWith(start), qPrintable(messages[0].text));
    }
    void show() const {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

// Every control lies inside its parent and inside `area`, and no two siblings overlap
// unless the layout puts them so on purpose (`intended`, by names).
inline void check_layout_rules(QWidget* area, const QList<QWidget*>& controls,
                               const QSet<QPair<QString, QString>>& intended) {
    for (QWidget* w : controls) {
        const QRect in_parent(QPoint(0, 0), w->parentWidget()->size());
        QVERIFY2(in_parent.contains(w->geometry()), qPrintable(w->objectName()));
        const QRect in_area(w->mapTo(area, QPoint(0, 0)), w->size());
        QVERIFY2(area->rect().contains(in_area), qPrintable(w->objectName()));
        for (QWidget* other : controls) {
            if (other == w || other->parentWidget() != w->parentWidget() ||
                w->objectName() > other->objectName()) {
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
inline void check_text_fits(QWidget* root) {
    for (auto* label : root->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QFontMetrics m(label->font());
        const QRect needed =
            m.boundingRect(QRect(0, 0, 10000, 10000), label->alignment(), label->text());
        QVERIFY2(needed.width() <= label->contentsRect().width() &&
                     needed.height() <= label->contentsRect().height(),
                 qPrintable(label->objectName() + ": " + label->text()));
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

} // namespace kwarvex::test
