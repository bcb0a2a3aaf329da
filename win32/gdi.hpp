#pragma once
// What a window draws with: fonts, brushes and pictures, made on first use for the
// window's dpi, kept, and freed with the cache or when a change of dpi or of the system
// drops them.

#include "ui/form.hpp"

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <windows.h>

namespace kwarvex::win32 {

struct gdi_deleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using gdi_object = std::unique_ptr<std::remove_pointer_t<HGDIOBJ>, gdi_deleter>;
struct icon_deleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using icon_handle = std::unique_ptr<std::remove_pointer_t<HICON>, icon_deleter>;

int scaled(int pixels_at_96, UINT dpi);
COLORREF to_colorref(const ui::colour& c);
HINSTANCE instance();

class gdi_cache {
public:
    using font_key = std::tuple<int, double, bool, bool>;
    using font_set = std::map<font_key, gdi_object>;

    HFONT font(const ui::font& f, bool bold, UINT dpi);
    // A system colour's brush is the system's own, which follows every colour change.
    HBRUSH brush(const ui::colour& c);
    // An icon at 32 pixels scaled to the dpi; a bitmap, at more than 96 dpi from the
    // double-size set (`doubled`).
    HICON icon(int id, UINT dpi);
    // `ink`: a two-colour copy, its dark pixels in the first colour, the rest in the second.
    struct ink {
        COLORREF lines;
        COLORREF paper;
    };
    HBITMAP bitmap(int id, UINT dpi, bool& doubled, std::optional<ink> recoloured = {});

    // The fonts made so far, handed over so that they are freed once no control holds them.
    font_set take_fonts() { return std::exchange(fonts_, {}); }
    void drop_pictures();

private:
    font_set fonts_;
    std::map<std::uint32_t, gdi_object> brushes_;
    std::map<int, gdi_object> bitmaps_;
    std::map<int, gdi_object> recoloured_;
    std::map<int, icon_handle> icons_;
};

} // namespace kwarvex::win32
