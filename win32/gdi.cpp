/*
 * Makes the GDI objects a window draws with and keeps each under a key, so that a second request
 * returns the same handle. The cache owns what it creates, and callers only borrow the handles.
 * Neither the dpi nor the recolouring inks are part of a key, so after either changes the old
 * fonts must be taken out with take_fonts and the old pictures dropped before new ones are asked
 * for. A creation that fails leaves an empty entry, which the next request tries to fill again.
 */
#include "win32/gdi.hpp"

#include "resources/resource_ids.hpp"

#include <cstdint>
#include <string>

namespace kwarvex::win32 {
namespace {

// The system's dialog face (Tahoma, Segoe UI), which has Ω and μ: it stands in for "MS Sans
// Serif" and for "Symbol".
std::wstring dialog_face() {
    NONCLIENTMETRICSW metrics{};
    // The call needs the structure's size filled in beforehand; if it fails or names no face, the
    // fallback below is used.
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0] != L'\0') {
        return metrics.lfMessageFont.lfFaceName;
    }
    return L"MS Shell Dlg 2";
}

// A 32-bit copy of `source` in two colours: what is darker than mid-grey in `lines`.
HBITMAP two_coloured(HBITMAP source, COLORREF lines, COLORREF paper) {
    BITMAP info{};
    if (!GetObjectW(source, sizeof info, &info)) {
        return nullptr;
    }
    BITMAPINFO format{};
    // The negative height asks for rows from the top down, and 32 bits a pixel leaves no padding
    // between rows, so the pixels can be walked as one flat array.
    format.bmiHeader = {
        sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!copy) {
        return nullptr;
    }
    HDC screen = GetDC(nullptr);
    const int rows = screen ? GetDIBits(screen, source, 0, static_cast<UINT>(info.bmHeight), bits,
                                        &format, DIB_RGB_COLORS)
                            : 0;
    ReleaseDC(nullptr, screen);
    // A partly copied picture is thrown away; the null result makes bitmap() fall back to the
    // picture's own colours.
    if (rows != info.bmHeight) {
        DeleteObject(copy);
        return nullptr;
    }
    // A COLORREF holds red in its low byte, a DIB pixel holds blue there: pure red is 0x0000FF in
    // the first and 0xFF0000 here.
    const auto as_pixel = [](COLORREF c) {
        return static_cast<std::uint32_t>(GetRValue(c)) << 16 |
               static_cast<std::uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
    };
    auto* pixel = static_cast<std::uint32_t*>(bits);
    const auto count =
        static_cast<std::size_t>(info.bmWidth) * static_cast<std::size_t>(info.bmHeight);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixel[i];
        // The weights add up to 1000, so grey stays within 0 to 255. Pure red gives 76 and becomes
        // a line; pure green gives 149 and becomes paper.
        const std::uint32_t grey =
            (299 * (p >> 16 & 0xFF) + 587 * (p >> 8 & 0xFF) + 114 * (p & 0xFF)) / 1000;
        pixel[i] = as_pixel(grey < 128 ? lines : paper);
    }
    GdiFlush();
    return copy;
}

} // namespace

int scaled(int pixels_at_96, UINT dpi) {
    // MulDiv rounds to the nearest pixel: 32 at 144 dpi gives 48.
    return MulDiv(pixels_at_96, static_cast<int>(dpi), 96);
}

COLORREF to_colorref(const ui::colour& c) {
    if (c.is == ui::colour::kind::system) {
        return GetSysColor(static_cast<int>(c.system));
    }
    return RGB((c.rgb >> 16) & 0xFF, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF);
}

HINSTANCE instance() {
    return GetModuleHandleW(nullptr);
}

HFONT gdi_cache::font(const ui::font& f, bool bold, UINT dpi) {
    gdi_object& font = fonts_[font_key{static_cast<int>(f.face), f.points, f.underline, bold}];
    if (!font) {
        LOGFONTW lf{};
        // A negative height asks for the height of the characters, without the internal leading.
        // Points are 1/72 inch: 10 points at 120 dpi are 16.67 pixels, rounded to 17, so -17.
        lf.lfHeight = -static_cast<LONG>(f.points * dpi / 72.0 + 0.5);
        lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        lf.lfUnderline = f.underline;
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfQuality = CLEARTYPE_QUALITY;
        const std::wstring face = f.face == ui::font_face::courier ? L"Courier New" : dialog_face();
        lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
        font.reset(CreateFontIndirectW(&lf));
    }
    return static_cast<HFONT>(font.get());
}

HBRUSH gdi_cache::brush(const ui::colour& c) {
    // System brushes are returned without entering brushes_, because the cache deletes what it
    // holds. A colour of no kind gets the button face.
    if (c.is != ui::colour::kind::fixed) {
        return GetSysColorBrush(c.is == ui::colour::kind::system ? static_cast<int>(c.system)
                                                                 : COLOR_BTNFACE);
    }
    gdi_object& brush = brushes_[c.rgb];
    if (!brush) {
        brush.reset(CreateSolidBrush(to_colorref(c)));
    }
    return static_cast<HBRUSH>(brush.get());
}

// The first request for an id fixes the icon's size until drop_pictures, whatever dpi is passed
// later.
HICON gdi_cache::icon(int id, UINT dpi) {
    icon_handle& icon = icons_[id];
    if (!icon) {
        const int size = scaled(32, dpi);
        icon.reset(static_cast<HICON>(
            LoadImageW(instance(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
    }
    return icon.get();
}

HBITMAP gdi_cache::bitmap(int id, UINT dpi, bool& doubled, std::optional<ink> recoloured) {
    doubled = dpi > 96;
    // The two sizes have different ids and so separate entries; 96 dpi takes the plain one, 120
    // dpi the double one.
    const int at = doubled ? res::double_size(id) : id;
    gdi_object& bitmap = bitmaps_[at];
    if (!bitmap) {
        bitmap.reset(
            LoadImageW(instance(), MAKEINTRESOURCEW(at), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    if (!recoloured || !bitmap) {
        return static_cast<HBITMAP>(bitmap.get());
    }
    // The copy keeps the inks of its first request; other inks take effect only after
    // drop_pictures.
    gdi_object& copy = recoloured_[at];
    if (!copy) {
        copy.reset(
            two_coloured(static_cast<HBITMAP>(bitmap.get()), recoloured->lines, recoloured->paper));
    }
    // Without a copy the schematic is drawn in its own colours rather than not at all.
    return static_cast<HBITMAP>(copy ? copy.get() : bitmap.get());
}

// Frees the handles given out earlier, so nothing may go on drawing with them. Fonts and brushes
// stay.
void gdi_cache::drop_pictures() {
    bitmaps_.clear();
    recoloured_.clear();
    icons_.clear();
}

} // namespace kwarvex::win32
