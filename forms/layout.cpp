/*
 * Supplies fonts, labels, a separator line and a read-only result box for windows laid out in
 * twips. The result box measures its value against its inner width to decide whether a cut copy
 * must be painted, and its tooltip uses the same test, so the two agree. Setting a value,
 * resizing, or changing font or style runs that test again for the tooltip. Colours come from the
 * palette, at paint time for the line and on palette events for the box.
 */
#include "forms/layout.hpp"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kwarvex {

QFont dialog_font(qreal point_size) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(point_size);
    return f;
}

QFont courier_font(qreal point_size) {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(point_size);
    return f;
}

QLabel* make_label(QWidget* parent, const char* name, QRect twips_geometry, const QString& text,
                   const QString& tooltip) {
    auto* label = make<QLabel>(parent, name, twips_geometry);
    label->setText(text);
    label->setToolTip(tooltip);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Changes a copy of the widget's palette, so the other roles keep their colours; WindowText is set
// for the active, inactive and disabled groups alike.
void set_text_colour(QWidget* w, QColor colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

etched_line::etched_line(QWidget* parent, const QString& name, int left_twips, int right_twips,
                         int top_twips, layout_colour light, layout_colour dark)
    : QWidget(parent), light_(std::move(light)), dark_(std::move(dark)) {
    setObjectName(name);
    // The width is the difference of the rounded edges, so the right end meets anything else
    // placed at that twip. Edges 127 and 1000 give pixels 8 and 67, hence 59, whereas rounding the
    // length 873 would give 58.
    setGeometry(twips(left_twips), twips(top_twips), twips(right_twips) - twips(left_twips), 2);
}

void etched_line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(0, 0, width(), 2, light_.in(palette()));
    p.fillRect(0, 0, width(), 1, dark_.in(palette()));
}

namespace {

// QLineEdit keeps two pixels between its frame and its text.
constexpr int line_edit_margin = 2;

// The head of the number stays in view, and so does an exponent: "3,05194…E-05".
QString cut_to_width(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) {
        return text;
    }
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    const QString tail = e < 0 ? QString() : text.mid(e);
    const QString head = e < 0 ? text : text.left(e);
    // The exponent's width is set aside first: with 60 pixels and a 20 pixel tail, the head is
    // elided to 40. Without an exponent the tail is empty and the head gets it all.
    return metrics.elidedText(head, Qt::ElideRight, width - metrics.horizontalAdvance(tail)) +
           tail;
}

} // namespace

result_box::result_box(QWidget* parent, const QString& tooltip)
    : QLineEdit(parent), tooltip_(tooltip) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setToolTip(tooltip_);
    follow_palette();
}

void result_box::show_value(const QString& value) {
    setText(value);
    // setText leaves the cursor at the end, which would scroll a long value to its last digits on
    // focus.
    setCursorPosition(0);
    update_tooltip();
}

int result_box::text_width() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // Must match the rectangle used in paintEvent, or the cut text would not fit where it is
    // drawn.
    return contents.width() - margins.left() - margins.right() - 2 * line_edit_margin;
}

QString result_box::shown_text() const {
    return cut_to_width(text(), fontMetrics(), text_width());
}

void result_box::update_tooltip() {
    if (shown_text() == text()) {
        setToolTip(tooltip_);
    } else {
        setToolTip(tooltip_.isEmpty() ? text() : tooltip_ + QStringLiteral(": ") + text());
    }
}

void result_box::paintEvent(QPaintEvent* event) {
    const QString shown = shown_text();
    // With focus the base class paints the full text, which keeps selection, cursor and scrolling
    // working.
    if (hasFocus() || shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The base painting is skipped here, so the frame and background have to be drawn first.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    r = r.marginsRemoved(textMargins()).adjusted(line_edit_margin, 0, -line_edit_margin, 0);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(r, static_cast<int>(alignment()), shown);
}

bool result_box::event(QEvent* event) {
    // The base class goes first, so the steps below measure with its updated state.
    const bool handled = QLineEdit::event(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        follow_palette();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Resize:
        update_tooltip();
        break;
    default:
        break;
    }
    return handled;
}

// The panel's background (system colour 4) in place of the usual white; the Window role
// itself is inherited, so it tells the theme's colour of the moment.
void result_box::follow_palette() {
    QPalette p = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, p.color(group, QPalette::Window));
    }
    // setPalette raises another PaletteChange, which leads back here; the second pass finds Base
    // already equal to Window and stops.
    if (p != palette()) {
        setPalette(p);
    }
}

} // namespace kwarvex
