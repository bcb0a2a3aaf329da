#pragma once
// Building blocks of the windows' fixed layouts: twips to logical pixels, the classic
// fonts with the free fonts that share their metrics, and the etched separator line.

#include <QColor>
#include <QFont>
#include <QLabel>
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

// A horizontal etched line: two pixels of the light colour with one pixel of the dark
// colour (the window text colour unless given) over its top row, as the classic
// separator draws.
class etched_line final : public QWidget {
    Q_OBJECT

public:
    etched_line(QWidget* parent, const QString& name, int left_twips, int right_twips,
                int top_twips, QColor light, QColor dark = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor light_;
    QColor dark_;
};

} // namespace kwarvex
