#include "resources/resources.hpp"

#include "kwarvex/identity.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>
#include <array>
#include <memory>

namespace kwarvex::res {
namespace {

struct picture {
    int id;
    const char* path;
    QSize size;
};

constexpr QSize icon_size{32, 32};
constexpr QSize panel_size{151, 131};

const std::array<picture, 9> pictures{{
    {icon_program, ":/kwarvex/icons/kwarvex.svg", icon_size},
    {icon_omega, ":/kwarvex/icons/kwarvex.svg", icon_size},
    {bitmap_divider, ":/kwarvex/bitmaps/301-divider.svg", {191, 185}},
    {bitmap_series_resistors, ":/kwarvex/bitmaps/302-series-resistors.svg", panel_size},
    {bitmap_parallel_resistors, ":/kwarvex/bitmaps/303-parallel-resistors.svg", panel_size},
    {bitmap_series_capacitors, ":/kwarvex/bitmaps/304-series-capacitors.svg", panel_size},
    {bitmap_parallel_capacitors, ":/kwarvex/bitmaps/305-parallel-capacitors.svg", panel_size},
    {bitmap_series_inductors, ":/kwarvex/bitmaps/306-series-inductors.svg", panel_size},
    {bitmap_parallel_inductors, ":/kwarvex/bitmaps/307-parallel-inductors.svg", panel_size},
}};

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

QPixmap render(const QString& path, QSize logical, qreal device_pixel_ratio) {
    QSvgRenderer renderer(path);
    QPixmap pixmap(logical * device_pixel_ratio);
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), logical));
    return pixmap;
}

// Draws the vector source at whatever size the desktop asks for (title bar, task bar,
// Alt+Tab), so no scaled-up 32-pixel image is ever shown.
class vector_icon_engine final : public QIconEngine {
public:
    explicit vector_icon_engine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer(path_).render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Qt asks in device pixels; the picture keeps its logical size.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        return render(path_, size / scale, scale);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {icon_size}; }
    QIconEngine* clone() const override { return new vector_icon_engine(path_); }
    QString key() const override { return QStringLiteral("kwarvex_vector"); }

private:
    QString path_;
};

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
    return QIcon(new vector_icon_engine(QString::fromLatin1(p->path)));
}

QPixmap load_bitmap(int id, qreal device_pixel_ratio) {
    const picture* p = find_picture(id);
    if (!p || !is_bitmap(id)) {
        qWarning("kwarvex: no bitmap %d", id);
        return {};
    }
    return render(QString::fromLatin1(p->path), p->size, device_pixel_ratio);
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
