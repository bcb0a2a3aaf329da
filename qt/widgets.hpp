#pragma once
// The Qt side of the window description: twips to logical pixels, the classic fonts with
// the free fonts that share their metrics, colours as palette roles, and the two controls
// Qt has no widget for: the etched separator and the result box.

#include "ui/form.hpp"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace kwarvex {

QRect to_pixels(const ui::twips_rect& r);

// "MS Sans Serif" 8.25 pt, the dialog font, or a sans serif of the same metrics.
QFont dialog_font(qreal point_size = 8.25);
// The face the table names; "Courier New" falls back to Liberation Mono, which shares
// its metrics, and "Symbol" to the dialog face, which has Ω and μ itself.
QFont to_qfont(const ui::font& f);

// The palette role a system colour follows.
QPalette::ColorRole to_role(ui::system_colour c);
// The colour now, in this palette: a role's current colour, or the fixed one.
QColor to_qcolor(const ui::colour& c, const QPalette& palette);
QString to_qstring(std::string_view text);
// A tooltip that shows its text as it stands: one that looks like markup is escaped.
QString plain_tooltip(const QString& text);

// A horizontal etched line: two pixels of the light colour with one pixel of the dark
// colour over its top row, as the classic separator draws; both looked up when painted,
// so that they follow the desktop's theme.
class etched_line final : public QWidget {
    Q_OBJECT

public:
    etched_line(QWidget* parent, ui::colour light, ui::colour dark);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ui::colour light_;
    ui::colour dark_;
};

// Resistors with their colour bands, as ui::resistor_drawing lays them out.
class band_picture final : public QWidget {
    Q_OBJECT

public:
    explicit band_picture(QWidget* parent);
    void set_parts(std::vector<std::vector<std::uint32_t>> parts);
    // A network's shape instead (ui::network_drawing).
    void set_shape(std::string shape);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<std::vector<std::uint32_t>> parts_;
    std::string shape_;
};

// A result box: read-only and reached by a click, not by Tab; its text can be selected,
// scrolled with the keys and copied. Out of focus, a value wider than the box is drawn
// cut (ui::cut_to_fit) and the whole value is in the tooltip. Its background is the
// table's colour, followed through theme changes.
class result_box final : public QLineEdit {
    Q_OBJECT

public:
    result_box(QWidget* parent, const QString& tooltip, ui::colour back);

    void show_value(const QString& value);
    // What the box shows while it has no focus.
    QString shown_text() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect text_rect() const;
    void follow_palette();
    void update_tooltip();

    QString tooltip_;
    ui::colour back_;
};

} // namespace kwarvex
