#pragma once
// Pictures and texts by their number. The pictures are drawn from their SVG masters when the
// program is built, at several scales; every call reads anew, nothing is cached.
// An unknown number gives an empty picture or text and a warning on the debug log.

#include "resources/resource_ids.hpp"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kwarvex::res {

// Drawn for each size desktops ask for, from 16 to 256 pixels.
QIcon load_icon(int id);

// The drawing at its own logical size, with device_pixel_ratio times as many pixels: exact
// at one, two and three times, smoothly brought down from the next scale between them.
QPixmap load_bitmap(int id, qreal device_pixel_ratio = 1.0);

QString load_string(int id);

// The logical size a picture is drawn at (32x32 for the icons); empty for an unknown id.
QSize nominal_size(int id);

} // namespace kwarvex::res
