#pragma once
// Pictures and texts by their number. Every call draws or reads anew; nothing is cached.
// An unknown number gives an empty picture or text and a warning on the debug log.

#include "resources/resource_ids.hpp"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kwarvex::res {

// Sharp at every size: drawn from the vector source for each size asked for.
QIcon load_icon(int id);

// The drawing at its own logical size, with device_pixel_ratio times as many pixels.
QPixmap load_bitmap(int id, qreal device_pixel_ratio = 1.0);

QString load_string(int id);

// The logical size a picture is drawn at (32x32 for the icons); empty for an unknown id.
QSize nominal_size(int id);

} // namespace kwarvex::res
