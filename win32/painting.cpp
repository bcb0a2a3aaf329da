// How a window looks: the layout at its dpi, fonts and colours, pictures, separators and
// results cut to their box, and following the system's colours and metrics.
#include "resources/resource_ids.hpp"
#include "ui/behaviour.hpp"
#include "win32/dpi.hpp"
#include "win32/form_window.hpp"
#include "win32/text.hpp"

#include <commctrl.h>
#include <optional>

namespace kwarvex::win32 {

// A control shows the background of the nearest container that has one, else the
// window's own face.
ui::colour form_window::background_of(const control_window& c) const {
    for (const ui::control* at = c.entry; at;) {
        if (at->back.is != ui::colour::kind::none && at->kind != ui::control_kind::separator) {
            return ui::in_scheme(at->back, true, high_contrast_);
        }
        at = at->parent.empty() ? nullptr : ui::find_control(form_, at->parent);
    }
    return ui::colour{};
}

// A static control or button in its table colours; the brush paints its background.
HBRUSH form_window::colour(const control_window& c, HDC dc) {
    const ui::colour back = background_of(c);
    SetBkColor(dc,
               back.is == ui::colour::kind::none ? GetSysColor(COLOR_BTNFACE) : to_colorref(back));
    const ui::colour fore = ui::in_scheme(c.entry->fore, false, high_contrast_);
    SetTextColor(dc, fore.is == ui::colour::kind::none ? GetSysColor(COLOR_WINDOWTEXT)
                                                       : to_colorref(fore));
    return gdi_.brush(back);
}

RECT form_window::pixels_of(const ui::control& entry) const {
    const ui::twips_rect r = ui::placed(form_, entry, client_width_, client_height_);
    const int d = static_cast<int>(dpi_);
    const int left = ui::twips_to_pixels(r.left, d);
    const int top = ui::twips_to_pixels(r.top, d);
    return {left, top, left + ui::twips_to_pixels(r.width, d),
            top + ui::twips_to_pixels(r.height, d)};
}

void form_window::set_font_and_height(const control_window& c, BOOL redraw) {
    SendMessageW(c.hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(gdi_.font(c.entry->text_font, c.bold, dpi_)), redraw);
    if (c.entry->kind == ui::control_kind::drop_down) {
        // The closed list is as tall as the table says: its field is that less its frame.
        const RECT r = pixels_of(*c.entry);
        SendMessageW(c.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                     r.bottom - r.top - 2 * metric_for_dpi(SM_CYEDGE, dpi_) - scaled(2, dpi_));
    }
}

void form_window::size_frame() {
    const int d = static_cast<int>(dpi_);
    RECT frame{0, 0, ui::twips_to_pixels(client_width_, d), ui::twips_to_pixels(client_height_, d)};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE));
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE));
    adjust_for_dpi(frame, style, GetMenu(hwnd_) != nullptr, ex_style, dpi_);
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame may differ from what AdjustWindowRectEx allowed for (a wrapped menu bar, a
    // frame still drawn at the system dpi): make the client area exact.
    RECT client;
    GetClientRect(hwnd_, &client);
    const int wide = ui::twips_to_pixels(client_width_, d) - client.right;
    const int high = ui::twips_to_pixels(client_height_, d) - client.bottom;
    if (wide != 0 || high != 0) {
        SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left + wide,
                     frame.bottom - frame.top + high, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void form_window::lay_out(UINT dpi) {
    dpi_ = dpi == 0 ? 96 : dpi;
    // The old fonts are freed once no control holds them.
    const gdi_cache::font_set old = gdi_.take_fonts();
    gdi_.drop_pictures();
    for (control_window& c : controls_) {
        if (!c.hwnd) {
            continue; // made later, at the dpi of then
        }
        const RECT r = pixels_of(*c.entry);
        SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        set_font_and_height(c, TRUE);
    }
    size_frame();
    for (control_window& c : controls_) {
        if (c.hwnd && c.entry->kind == ui::control_kind::result_box) {
            update_result_tooltip(c);
        }
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// The colours, the contrast scheme, the theme or a metric changed: common controls hear of
// a colour change only from their window, the pictures are drawn again in the new colours
// and the fonts made again from the system's message font.
void form_window::follow_system(UINT message) {
    high_contrast_ = services_.high_contrast && services_.high_contrast();
    gdi_.drop_pictures();
    for (control_window& c : controls_) {
        if (c.hwnd && message == WM_SYSCOLORCHANGE) {
            SendMessageW(c.hwnd, WM_SYSCOLORCHANGE, 0, 0);
        }
    }
    if (message != WM_SYSCOLORCHANGE) {
        const gdi_cache::font_set old = gdi_.take_fonts();
        for (control_window& c : controls_) {
            if (c.hwnd) {
                set_font_and_height(c, FALSE);
            }
        }
    }
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::string form_window::shown_text(control_window& c) {
    RECT r;
    SendMessageW(c.hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    HDC dc = GetDC(c.hwnd);
    if (!dc) {
        return window_text(c.hwnd);
    }
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(c.hwnd, WM_GETFONT, 0, 0)));
    const std::string shown =
        ui::cut_to_fit(window_text(c.hwnd), r.right - r.left, [&](std::string_view s) {
            const std::wstring w = widen(s);
            SIZE size{};
            GetTextExtentPoint32W(dc, w.c_str(), static_cast<int>(w.size()), &size);
            return static_cast<int>(size.cx);
        });
    SelectObject(dc, old);
    ReleaseDC(c.hwnd, dc);
    return shown;
}

// Out of focus, a result too wide for its box is drawn cut, so it is never misread.
bool form_window::paint_result(control_window& c) {
    if (GetFocus() == c.hwnd) {
        return false;
    }
    const std::string value = window_text(c.hwnd);
    const std::string shown = shown_text(c);
    if (shown == value) {
        return false;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(c.hwnd, &ps);
    RECT client;
    GetClientRect(c.hwnd, &client);
    FillRect(dc, &client, gdi_.brush(background_of(c)));
    RECT r;
    SendMessageW(c.hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(c.hwnd, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    std::wstring text = widen(shown);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r,
              DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_RIGHT);
    SelectObject(dc, old);
    EndPaint(c.hwnd, &ps);
    return true;
}

void form_window::paint_picture(const DRAWITEMSTRUCT& item, const control_window& c) {
    HDC dc = item.hDC;
    const RECT r = item.rcItem;
    FillRect(dc, &r, gdi_.brush(background_of(c)));
    if (c.entry->kind == ui::control_kind::separator) {
        const int pixel = scaled(1, dpi_);
        RECT light{r.left, r.top, r.right, r.top + 2 * pixel};
        RECT dark{r.left, r.top, r.right, r.top + pixel};
        FillRect(dc, &light, gdi_.brush(ui::in_scheme(c.entry->back, true, high_contrast_)));
        FillRect(dc, &dark, gdi_.brush(ui::in_scheme(c.entry->fore, false, high_contrast_)));
        return;
    }
    if (c.entry->kind == ui::control_kind::bands) {
        // The bands keep their colours in any scheme: they are what the part shows.
        const int w = r.right - r.left, h = r.bottom - r.top;
        for (const ui::painted_rect& p : c.shape.empty() ? ui::resistor_drawing(w, h, c.bands)
                                                         : ui::network_drawing(w, h, c.shape)) {
            const RECT at{r.left + p.left, r.top + p.top, r.left + p.left + p.width,
                          r.top + p.top + p.height};
            FillRect(dc, &at,
                     gdi_.brush(p.ink ? ui::colour::of(ui::system_colour::window_text)
                                      : ui::colour::fixed_rgb(p.rgb)));
        }
        return;
    }
    if (c.picture == 0) {
        return;
    }
    if (!res::is_bitmap(c.picture)) {
        const int size = scaled(32, dpi_);
        DrawIconEx(dc, r.left, r.top, gdi_.icon(c.picture, dpi_), size, size, 0, nullptr,
                   DI_NORMAL);
        return;
    }
    // A schematic in a high-contrast scheme: its lines in the text colour on the window's.
    const std::optional<gdi_cache::ink> ink =
        high_contrast_ ? std::optional(gdi_cache::ink{GetSysColor(COLOR_WINDOWTEXT),
                                                      GetSysColor(COLOR_WINDOW)})
                       : std::nullopt;
    bool doubled = false;
    HBITMAP bitmap = gdi_.bitmap(c.picture, dpi_, doubled, ink);
    BITMAP info{};
    HDC source =
        bitmap && GetObjectW(bitmap, sizeof info, &info) ? CreateCompatibleDC(dc) : nullptr;
    if (!source) {
        return;
    }
    HGDIOBJ old = SelectObject(source, bitmap);
    const int width = MulDiv(info.bmWidth, static_cast<int>(dpi_), doubled ? 192 : 96);
    const int height = MulDiv(info.bmHeight, static_cast<int>(dpi_), doubled ? 192 : 96);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, r.left, r.top, width, height, source, 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace kwarvex::win32
