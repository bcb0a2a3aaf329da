/*
 * Translates the description's units, fonts, colours and texts into Qt's, and paints the controls
 * that need their own drawing. System colours go through palette roles, so what is looked up at
 * paint time follows the theme, while result_box has to copy its background into its palette again
 * after a change. In result_box, shown_text() decides both what is painted and whether the tooltip
 * carries the whole value, so the two agree. band_picture stores only its data and asks for the
 * rectangles anew at each paint.
 */
#include "qt/widgets.hpp"

#include "ui/behaviour.hpp"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

namespace kwarvex {

// Width and height are converted by themselves, not as differences of converted edges, so controls
// of equal size in twips stay equal in pixels wherever they stand.
QRect to_pixels(const ui::twips_rect& r) {
    return {ui::twips_to_pixels(r.left), ui::twips_to_pixels(r.top), ui::twips_to_pixels(r.width),
            ui::twips_to_pixels(r.height)};
}

QFont dialog_font(qreal point_size) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    // Guides Qt's choice when none of the listed families is installed.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(point_size);
    return f;
}

// Starts from the dialog font, so a face other than courier keeps its families. For courier the
// hint changes too, or a missing family would fall back to a proportional sans serif.
QFont to_qfont(const ui::font& f) {
    QFont q = dialog_font(f.points);
    if (f.face == ui::font_face::courier) {
        q.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
        q.setStyleHint(QFont::Monospace);
    }
    q.setUnderline(f.underline);
    return q;
}

QPalette::ColorRole to_role(ui::system_colour c) {
    switch (c) {
    case ui::system_colour::scroll_bar:
        return QPalette::Button;
    case ui::system_colour::menu:
        return QPalette::Window;
    case ui::system_colour::window:
        return QPalette::Base;
    case ui::system_colour::window_text:
        return QPalette::WindowText;
    }
    // Reached only by a value that no case names; without a default label, compilers can warn
    // about an enumerator left out.
    return QPalette::NoRole;
}

QColor to_qcolor(const ui::colour& c, const QPalette& palette) {
    switch (c.is) {
    case ui::colour::kind::system:
        return palette.color(to_role(c.system));
    case ui::colour::kind::fixed:
        // Read as 0xRRGGBB and made opaque, whatever the top byte holds: 0xFF0000 is full red.
        return QColor::fromRgb(c.rgb);
    case ui::colour::kind::none:
        break;
    }
    // No colour is an invalid QColor, which isValid() tells apart from black.
    return {};
}

QString to_qstring(std::string_view text) {
    // The length is passed because a string_view need not end in a zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

etched_line::etched_line(QWidget* parent, ui::colour light, ui::colour dark)
    : QWidget(parent), light_(light), dark_(dark) {}

void etched_line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Light goes first over rows 0 and 1, then dark over row 0; the other way round the dark row
    // would vanish.
    p.fillRect(0, 0, width(), 2, to_qcolor(light_, palette()));
    p.fillRect(0, 0, width(), 1, to_qcolor(dark_, palette()));
}

namespace {

// QLineEdit keeps two pixels between its frame and its text.
constexpr int line_edit_margin = 2;

} // namespace

QString plain_tooltip(const QString& text) {
    // Tooltips detect markup by themselves, so only such text is escaped; WhiteSpacePre keeps its
    // spaces and line breaks.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

result_box::result_box(QWidget* parent, const QString& tooltip, ui::colour back)
    : QLineEdit(parent), tooltip_(tooltip), back_(back) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    // tooltip_ keeps the unescaped text, since update_tooltip() builds on it and escapes the
    // result.
    setToolTip(plain_tooltip(tooltip_));
    follow_palette();
}

void result_box::show_value(const QString& value) {
    setText(value);
    // setText() leaves the cursor at the end, which would scroll a long value to its tail.
    setCursorPosition(0);
    update_tooltip();
}

// Repeats QLineEdit's own text area, so that a cut value starts where a whole one would: contents
// 100 pixels wide with no text margins leave 96.
QRect result_box::text_rect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins())
        .adjusted(line_edit_margin, 0, -line_edit_margin, 0);
}

// Depends on the text, font, style and width but not on focus, so event() refreshes the tooltip on
// the latter three and show_value() on a new text.
QString result_box::shown_text() const {
    const QFontMetrics metrics = fontMetrics();
    return to_qstring(
        ui::cut_to_fit(text().toStdString(), text_rect().width(), [&](std::string_view s) {
            return metrics.horizontalAdvance(to_qstring(s));
        }));
}

void result_box::update_tooltip() {
    setToolTip(plain_tooltip(to_qstring(
        ui::result_tooltip(tooltip_.toStdString(), text().toStdString(), shown_text() != text()))));
}

void result_box::paintEvent(QPaintEvent* event) {
    const QString shown = shown_text();
    // With focus the full text is needed for selecting and scrolling, so QLineEdit paints it; a
    // value that fits needs no cutting.
    if (hasFocus() || shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(text_rect(), static_cast<int>(alignment()), shown);
}

bool result_box::event(QEvent* event) {
    // The base class goes first, so that the measuring below sees the new state.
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

// The table's background in place of the usual white; a system colour's role is
// inherited, so it tells the theme's colour of the moment.
void result_box::follow_palette() {
    if (back_.is == ui::colour::kind::none) {
        return;
    }
    QPalette p = palette();
    // A system colour is read from the same group it is written to, so a disabled box gets the
    // theme's disabled shade.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base,
                   back_.is == ui::colour::kind::fixed ? QColor::fromRgb(back_.rgb)
                                                       : p.color(group, to_role(back_.system)));
    }
    // setPalette() sends PaletteChange, which leads event() back here; the second pass finds
    // nothing to change and ends the loop.
    if (p != palette()) {
        setPalette(p);
    }
}

band_picture::band_picture(QWidget* parent) : QWidget(parent) {}

void band_picture::set_parts(std::vector<std::vector<std::uint32_t>> parts) {
    // Setting the same parts again causes no repaint.
    if (parts != parts_) {
        parts_ = std::move(parts);
        update();
    }
}

void band_picture::set_shape(std::string shape) {
    if (shape != shape_) {
        shape_ = std::move(shape);
        update();
    }
}

void band_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A non-empty shape takes precedence over the parts, which stay stored; set_shape("") brings
    // them back.
    const auto drawn = shape_.empty() ? ui::resistor_drawing(width(), height(), parts_)
                                      : ui::network_drawing(width(), height(), shape_);
    // Painted in list order, so a later rectangle covers an earlier one. Ink follows the theme;
    // other colours are fixed.
    for (const ui::painted_rect& r : drawn) {
        p.fillRect(r.left, r.top, r.width, r.height,
                   r.ink ? palette().color(QPalette::WindowText) : QColor::fromRgb(r.rgb));
    }
}

} // namespace kwarvex
