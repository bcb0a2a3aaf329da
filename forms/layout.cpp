#include "forms/layout.hpp"

#include <QLabel>
#include <QPainter>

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

void set_text_colour(QWidget* w, QColor colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

etched_line::etched_line(QWidget* parent, const QString& name, int left_twips, int right_twips,
                         int top_twips, QColor light, QColor dark)
    : QWidget(parent), light_(light), dark_(dark) {
    setObjectName(name);
    setGeometry(twips(left_twips), twips(top_twips), twips(right_twips) - twips(left_twips), 2);
}

void etched_line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(0, 0, width(), 2, light_);
    p.fillRect(0, 0, width(), 1, dark_.isValid() ? dark_ : palette().color(QPalette::WindowText));
}

} // namespace kwarvex
