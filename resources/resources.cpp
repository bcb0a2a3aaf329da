#include "resources/resources.hpp"

#include "kwarvex/identity.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QtDebug>
#include <algorithm>
#include <array>
#include <cmath>

namespace kwarvex::res {
namespace {

struct picture {
    int id;
    const char* stem; // the master's name, as its renderings are named
    QSize size;
};

constexpr QSize icon_size{32, 32};
constexpr QSize panel_size{151, 131};
constexpr QSize feedback_size{240, 160};

const std::array<picture, 11> pictures{{
    {icon_program, "kwarvex", icon_size},
    {icon_omega, "kwarvex", icon_size},
    {bitmap_divider, "301-divider", {191, 185}},
    {bitmap_series_resistors, "302-series-resistors", panel_size},
    {bitmap_parallel_resistors, "303-parallel-resistors", panel_size},
    {bitmap_series_capacitors, "304-series-capacitors", panel_size},
    {bitmap_parallel_capacitors, "305-parallel-capacitors", panel_size},
    {bitmap_series_inductors, "306-series-inductors", panel_size},
    {bitmap_parallel_inductors, "307-parallel-inductors", panel_size},
    {bitmap_feedback_lower, "308-feedback-lower", feedback_size},
    {bitmap_feedback_upper, "309-feedback-upper", feedback_size},
}};

// The sizes the icon is drawn in, in pixels.
constexpr std::array<int, 8> icon_pixels{16, 24, 32, 48, 64, 96, 128, 256};
// The scales each drawing is drawn at.
constexpr int largest_scale = 3;

// Reads only the drawing of the size asked for, or of the next larger brought down to it,
// when it is first asked for (title bar, task bar, Alt+Tab), never all of them at start.
class drawn_icon_engine final : public QIconEngine {
public:
    explicit drawn_icon_engine(QString stem) : stem_(std::move(stem)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Qt asks in device pixels; the picture keeps its logical size.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        const int wanted = std::max(size.width(), size.height());
        const auto drawn = std::find_if(icon_pixels.begin(), icon_pixels.end(),
                                        [&](int pixels) { return pixels >= wanted; });
        const int pixels = drawn == icon_pixels.end() ? icon_pixels.back() : *drawn;
        QPixmap p(QStringLiteral(":/kwarvex/%1-%2.png").arg(stem_).arg(pixels));
        if (p.size() != size) {
            p = p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        p.setDevicePixelRatio(scale);
        return p;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // What the window hands its window manager, each read at once: the sizes title bars
    // and task bars show. Larger ones are read only when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}};
    }
    QIconEngine* clone() const override { return new drawn_icon_engine(stem_); }
    QString key() const override { return QStringLiteral("kwarvex_drawn"); }

private:
    QString stem_;
};

const picture* find_picture(int id) {
    for (const picture& p : pictures) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

bool is_icon(int id) {
    return id == icon_program || id == icon_omega;
}

} // namespace

QSize nominal_size(int id) {
    const picture* p = find_picture(id);
    return p ? p->size : QSize();
}

QIcon load_icon(int id) {
    const picture* p = find_picture(id);
    if (!p || !is_icon(id)) {
        qWarning("kwarvex: no icon %d", id);
        return {};
    }
    return QIcon(new drawn_icon_engine(QLatin1String(p->stem)));
}

QPixmap load_bitmap(int id, qreal device_pixel_ratio) {
    const picture* p = find_picture(id);
    if (!p || !is_bitmap(id)) {
        qWarning("kwarvex: no bitmap %d", id);
        return {};
    }
    // The drawing made for this scale, or made larger and brought down to it.
    const int scale =
        std::clamp(static_cast<int>(std::ceil(device_pixel_ratio - 1e-9)), 1, largest_scale);
    QPixmap pixmap(QStringLiteral(":/kwarvex/%1@%2x.png").arg(QLatin1String(p->stem)).arg(scale));
    const QSize pixels = (QSizeF(p->size) * device_pixel_ratio).toSize();
    if (pixmap.size() != pixels) {
        pixmap = pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    return pixmap;
}

QString load_string(int id) {
    switch (id) {
    case string_program:
        return QString::fromUtf8(identity::product);
    case string_copyright:
        return QString::fromUtf8(identity::copyright);
    case string_rights:
        return QString::fromUtf8(identity::rights);
    default:
        qWarning("kwarvex: no string %d", id);
        return {};
    }
}

} // namespace kwarvex::res
