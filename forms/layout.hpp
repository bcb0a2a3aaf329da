#pragma once
// Building blocks of the windows' fixed layouts: twips to logical pixels, the classic
// fonts with the free fonts that share their metrics, and the etched separator line.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

namespace kwarvex {

// 1440 twips an inch at 96 logical dpi: 15 twips a pixel, to the nearest pixel.
constexpr int twips(int t) {
    return (t + (t >= 0 ? 7 : -7)) / 15;
}

inline QRect twips_rect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

// "MS Sans Serif" 8.25 pt, the dialog font, or a sans serif of the same metrics.
QFont dialog_font(qreal point_size = 8.25);
// "Courier New", or Liberation Mono which shares its metrics.
QFont courier_font(qreal point_size);

// Creates a child with its name, placed in twips relative to its parent.
template <class W>
W* make(QWidget* parent, const char* name, QRect twips_geometry) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(twips_geometry);
    return w;
}

// A caption of the classic layout: top-left aligned, like the labels it was drawn with.
QLabel* make_label(QWidget* parent, const char* name, QRect twips_geometry,
                   const QString& text = {}, const QString& tooltip = {});

void set_text_colour(QWidget* w, QColor colour);

// A colour as the layout names it: a fixed one, or a role of the palette, looked up
// whenever it is painted so that it follows the desktop's theme.
struct layout_colour {
    QPalette::ColorRole role = QPalette::NoRole;
    QColor fixed;
    static layout_colour of(QPalette::ColorRole r) { return {r, QColor()}; }
    static layout_colour of(QColor c) { return {QPalette::NoRole, c}; }
    QColor in(const QPalette& palette) const { return fixed.isValid() ? fixed : palette.color(role); }
};

// A horizontal etched line: two pixels of the light colour with one pixel of the dark
// colour over its top row, as the classic separator draws.
class etched_line final : public QWidget {
    Q_OBJECT

public:
    etched_line(QWidget* parent, const QString& name, int left_twips, int right_twips,
                int top_twips, layout_colour light, layout_colour dark);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    layout_colour light_;
    layout_colour dark_;
};

// A result box: read-only and reached by a click, not by Tab; its text can be selected,
// scrolled with the keys and copied. Out of focus, a value wider than the box is drawn
// cut, with an ellipsis where digits are hidden (an exponent stays in view), and the
// whole value is in the tooltip. Its background is the panel's, as the layout has it.
class result_box final : public QLineEdit {
    Q_OBJECT

public:
    result_box(QWidget* parent, const QString& tooltip);

    void show_value(const QString& value);
    // What the box shows while it has no focus.
    QString shown_text() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int text_width() const;
    void follow_palette();
    void update_tooltip();

    QString tooltip_;
};

} // namespace kwarvex
