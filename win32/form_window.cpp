#include "win32/form_window.hpp"

#include "resources/resource_ids.hpp"
#include "ui/behaviour.hpp"
#include "win32/dpi.hpp"
#include "win32/text.hpp"

#include <algorithm>
#include <commctrl.h>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>
#include <windowsx.h>

namespace kwarvex::win32 {
namespace {

constexpr wchar_t form_class[] = L"kwarvex_form";
constexpr wchar_t container_class[] = L"kwarvex_container";
constexpr int first_control_id = 1000;
constexpr int first_menu_id = 100;

HINSTANCE instance() {
    return GetModuleHandleW(nullptr);
}

int scaled(int pixels_at_96, UINT dpi) {
    return MulDiv(pixels_at_96, static_cast<int>(dpi), 96);
}

COLORREF to_colorref(const ui::colour& c) {
    if (c.is == ui::colour::kind::system) {
        return GetSysColor(static_cast<int>(c.system));
    }
    return RGB((c.rgb >> 16) & 0xFF, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF);
}

// The system's dialog face (Tahoma, Segoe UI), which has Ω and μ: it stands in for "MS Sans
// Serif" and for "Symbol".
std::wstring dialog_face() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0] != L'\0') {
        return metrics.lfMessageFont.lfFaceName;
    }
    return L"MS Shell Dlg 2";
}

} // namespace

form_window::form_window(const ui::form& f, ui::session& session, const ui::services& s, HWND owner)
    : form_(f), session_(session), services_(s) {
    create(owner);
}

form_window::~form_window() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    for (auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
    for (auto& [rgb, brush] : brushes_) {
        DeleteObject(brush);
    }
    for (auto& [id, picture] : pictures_) {
        res::is_bitmap(id) ? DeleteObject(picture) : DestroyIcon(static_cast<HICON>(picture));
    }
}

void form_window::register_classes(HINSTANCE inst) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = window_proc;
    form.hInstance = inst;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    form.lpszClassName = form_class;
    RegisterClassExW(&form);
    WNDCLASSEXW container = form;
    container.lpfnWndProc = container_proc;
    container.hbrBackground = nullptr;
    container.lpszClassName = container_class;
    RegisterClassExW(&container);
}

void form_window::dispatch(MSG& msg) {
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    wchar_t cls[32] = {};
    if (root && GetClassNameW(root, cls, 32) && lstrcmpW(cls, form_class) == 0) {
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
            // Its tools subclass the controls before this move reaches one, so it counts.
            if (auto* w = reinterpret_cast<form_window*>(GetWindowLongPtrW(root, GWLP_USERDATA))) {
                w->start_tooltips();
            }
        }
        if (IsDialogMessageW(root, &msg)) {
            return;
        }
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

int form_window::run_message_loop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        dispatch(msg);
    }
    return static_cast<int>(msg.wParam);
}

void form_window::create(HWND owner) {
    // Sizable and minimisable, never maximised, as the layout is drawn for one size; or a
    // fixed dialog of its owner, without a task bar entry.
    const bool sizable = form_.frame == ui::border::sizable_minimize_only;
    const DWORD style = sizable ? WS_OVERLAPPEDWINDOW & ~static_cast<DWORD>(WS_MAXIMIZEBOX)
                                : WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const DWORD ex_style = sizable ? 0 : WS_EX_DLGMODALFRAME;
    hwnd_ = CreateWindowExW(ex_style | WS_EX_CONTROLPARENT, form_class,
                            widen(form_.caption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, 100,
                            100, owner, build_menu(), instance(), this);
    const UINT dpi = dpi_of(hwnd_);
    dpi_ = dpi == 0 ? 96 : dpi;
    create_controls();
    size_frame();
}

// Given as the window is first shown, before it is mapped: nothing shows a hidden window's
// icon, and under Wine giving one costs a window that stays hidden its start-up time.
void form_window::set_icons() {
    if (SendMessageW(hwnd_, WM_GETICON, ICON_BIG, 0) != 0) {
        return;
    }
    // Shared: loaded once for every window that shows it, and never destroyed.
    const auto icon = [&](int size) {
        return static_cast<HICON>(LoadImageW(instance(), MAKEINTRESOURCEW(form_.icon), IMAGE_ICON,
                                             size, size, LR_SHARED));
    };
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(icon(GetSystemMetrics(SM_CXICON))));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(icon(GetSystemMetrics(SM_CXSMICON))));
}

HMENU form_window::build_menu() {
    if (form_.menus.empty()) {
        return nullptr;
    }
    HMENU bar = CreateMenu();
    std::vector<std::pair<std::string_view, HMENU>> popups;
    int id = first_menu_id;
    for (const ui::menu_item& item : form_.menus) {
        const bool has_items = std::any_of(form_.menus.begin(), form_.menus.end(),
                                           [&](const auto& m) { return m.parent == item.name; });
        HMENU parent = bar;
        for (const auto& [name, popup] : popups) {
            if (name == item.parent) {
                parent = popup;
            }
        }
        if (has_items) {
            HMENU popup = CreatePopupMenu();
            popups.emplace_back(item.name, popup);
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                        widen(item.caption).c_str());
        } else {
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(id), widen(item.caption).c_str());
        }
        menu_ids_.emplace_back(&item, id++);
    }
    return bar;
}

int form_window::menu_id(std::string_view name) const {
    for (const auto& [item, id] : menu_ids_) {
        if (item->name == name) {
            return id;
        }
    }
    return 0;
}

namespace {

struct native_control {
    const wchar_t* cls = WC_STATICW;
    DWORD style = 0;
    DWORD ex_style = 0;
};

// The common control a kind of the table is made as, with its styles.
native_control native(const ui::control& entry) {
    native_control n;
    n.style = WS_CHILD | WS_CLIPSIBLINGS | (entry.visible ? WS_VISIBLE : 0) |
              (entry.tab >= 0 ? WS_TABSTOP : 0);
    const DWORD align = entry.alignment == ui::align::right    ? SS_RIGHT
                        : entry.alignment == ui::align::centre ? SS_CENTER
                                                               : SS_LEFT;
    switch (entry.kind) {
    case ui::control_kind::option:
        n.cls = WC_BUTTONW;
        n.style |= BS_AUTORADIOBUTTON;
        break;
    case ui::control_kind::label:
        n.style |= align | SS_NOTIFY | SS_NOPREFIX;
        break;
    case ui::control_kind::text_box:
    case ui::control_kind::result_box:
        n.cls = WC_EDITW;
        n.ex_style |= WS_EX_CLIENTEDGE;
        n.style |= ES_AUTOHSCROLL | (entry.alignment == ui::align::right ? ES_RIGHT : ES_LEFT) |
                   (entry.kind == ui::control_kind::result_box ? ES_READONLY : 0);
        break;
    case ui::control_kind::push_button:
        n.cls = WC_BUTTONW;
        n.style |= entry.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        break;
    case ui::control_kind::drop_down:
        n.cls = WC_COMBOBOXW;
        n.style |= CBS_DROPDOWNLIST | WS_VSCROLL;
        break;
    case ui::control_kind::panel:
    case ui::control_kind::frame:
        n.cls = container_class;
        n.ex_style |= WS_EX_CONTROLPARENT;
        n.style |= WS_CLIPCHILDREN;
        break;
    case ui::control_kind::picture:
    case ui::control_kind::separator:
        n.style |= SS_OWNERDRAW | SS_NOTIFY;
        n.ex_style |= entry.sunken ? WS_EX_CLIENTEDGE : 0;
        break;
    }
    return n;
}

} // namespace

void form_window::create_controls() {
    // By the place in the table, made in Tab order.
    controls_.resize(form_.controls.size());
    const control_window* previous = nullptr;
    int id = first_control_id;
    for (const ui::control* made : ui::creation_order(form_)) {
        const ui::control& entry = *made;
        HWND parent =
            entry.parent.empty() ? hwnd_ : control(*ui::find_control(form_, entry.parent)).hwnd;
        native_control n = native(entry);
        // Every control starts a group but the second of a pair of options, so the arrow
        // keys move within the pair and Tab lands on its checked option.
        const bool joins_group = entry.kind == ui::control_kind::option && previous &&
                                 previous->entry->kind == ui::control_kind::option;
        if (!joins_group) {
            n.style |= WS_GROUP;
        } else {
            n.style &= ~static_cast<DWORD>(WS_TABSTOP);
        }
        control_window c;
        c.entry = &entry;
        c.id = id++;
        c.tooltip = widen(entry.tooltip);
        // Made where it stays and in its font, so that nothing is moved or drawn twice.
        const RECT r = pixels_of(entry);
        c.hwnd = CreateWindowExW(n.ex_style, n.cls, with_crlf(widen(entry.caption)).c_str(),
                                 n.style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance(),
                                 nullptr);
        set_font_and_height(c, FALSE);
        control_window& placed = controls_[ui::id_of(form_, entry).slot];
        placed = std::move(c);
        previous = &placed;
    }
    for (control_window& c : controls_) {
        SetWindowLongPtrW(c.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&c));
        if (c.entry->kind == ui::control_kind::result_box) {
            SetWindowSubclass(c.hwnd, result_proc, 1, reinterpret_cast<DWORD_PTR>(this));
        } else if (ui::is_box(c.entry->kind)) {
            SetWindowSubclass(c.hwnd, box_proc, 1, reinterpret_cast<DWORD_PTR>(this));
        }
        if (ui::is_box(c.entry->kind)) {
            set_accessible_name(*c.entry, c.entry->accessible_name);
        }
    }
}

// The tooltip window is made when the mouse first moves over this window: a top-level
// window costs start-up time, and a user of the keyboard never needs it.
void form_window::start_tooltips() {
    if (tooltips_) {
        return;
    }
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_,
                                nullptr, instance(), nullptr);
    for (control_window& c : controls_) {
        // Only controls that show a tooltip: each tool subclasses its control. A result
        // box may get one when its value no longer fits.
        if (!c.tooltip.empty() || c.entry->kind == ui::control_kind::result_box) {
            add_tool(c);
        }
    }
}

void form_window::add_tool(control_window& c) {
    c.has_tool = true;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(c.hwnd);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

control_window& form_window::control(std::string_view name, int index) {
    for (control_window& c : controls_) {
        if (c.entry->name == name && (index < 0 || c.entry->index == index)) {
            return c;
        }
    }
    FatalAppExitW(0, widen("no control " + std::string(name)).c_str());
    return controls_.front();
}

std::optional<std::size_t> form_window::slot_of(const ui::control& c) const {
    const std::less<const ui::control*> before; // a total order, for any two pointers
    const ui::control* table = form_.controls.data();
    if (before(&c, table) || !before(&c, table + controls_.size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(&c - table);
}

control_window& form_window::control(const ui::control& c) {
    if (const auto slot = slot_of(c)) {
        return controls_[*slot];
    }
    FatalAppExitW(0, widen("not in this window: " + std::string(c.name)).c_str());
    return controls_.front();
}

const control_window& form_window::control(const ui::control& c) const {
    return const_cast<form_window*>(this)->control(c);
}

control_window& form_window::of_kind(const ui::control& c, ui::control_kind kind) {
    if (c.kind != kind) {
        FatalAppExitW(0, widen("not of the kind asked for: " + std::string(c.name)).c_str());
    }
    return control(c);
}

std::string_view form_window::name_of(HWND hwnd) {
    const control_window* c = find(hwnd);
    return c ? c->entry->name : std::string_view{};
}

control_window* form_window::find_id(int id) {
    for (control_window& c : controls_) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

control_window* form_window::find(HWND hwnd) {
    for (control_window& c : controls_) {
        if (c.hwnd == hwnd) {
            return &c;
        }
    }
    return nullptr;
}

HFONT form_window::font_for(const ui::font& f, bool bold) {
    const auto key = std::tuple{static_cast<int>(f.face), f.points, f.underline, bold};
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    LOGFONTW lf{};
    lf.lfHeight = -static_cast<LONG>(f.points * dpi_ / 72.0 + 0.5);
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = f.underline;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = CLEARTYPE_QUALITY;
    const std::wstring face = f.face == ui::font_face::courier ? L"Courier New" : dialog_face();
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    return fonts_[key] = CreateFontIndirectW(&lf);
}

// System colours come as the system's own brushes, which follow every colour change; only
// fixed colours are made and kept.
HBRUSH form_window::brush_for(const ui::colour& c) {
    if (c.is != ui::colour::kind::fixed) {
        return GetSysColorBrush(c.is == ui::colour::kind::system ? static_cast<int>(c.system)
                                                                 : COLOR_BTNFACE);
    }
    if (const auto found = brushes_.find(c.rgb); found != brushes_.end()) {
        return found->second;
    }
    return brushes_[c.rgb] = CreateSolidBrush(to_colorref(c));
}

// A control shows the background of the nearest container that has one, else the
// window's own face.
ui::colour form_window::background_of(const control_window& c) const {
    for (const ui::control* at = c.entry; at;) {
        if (at->back.is != ui::colour::kind::none && at->kind != ui::control_kind::separator) {
            return at->back;
        }
        at = at->parent.empty() ? nullptr : ui::find_control(form_, at->parent);
    }
    return ui::colour{};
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
    SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(c.entry->text_font, c.bold)),
                 redraw);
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
    for (auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
    fonts_.clear();
    for (auto& [id, picture] : pictures_) {
        res::is_bitmap(id) ? DeleteObject(picture) : DestroyIcon(static_cast<HICON>(picture));
    }
    pictures_.clear();
    for (control_window& c : controls_) {
        const RECT r = pixels_of(*c.entry);
        SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        set_font_and_height(c, TRUE);
    }
    size_frame();
    for (control_window& c : controls_) {
        if (c.entry->kind == ui::control_kind::result_box) {
            update_result_tooltip(c);
        }
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// The colours, the theme or a metric changed: common controls hear of a colour change only
// from their window, and the fonts are made again from the system's message font.
void form_window::follow_system(UINT message) {
    for (control_window& c : controls_) {
        if (message == WM_SYSCOLORCHANGE) {
            SendMessageW(c.hwnd, WM_SYSCOLORCHANGE, 0, 0);
        }
    }
    if (message != WM_SYSCOLORCHANGE) {
        // The old fonts are freed once no control holds them.
        auto old = std::exchange(fonts_, {});
        for (control_window& c : controls_) {
            set_font_and_height(c, FALSE);
        }
        for (auto& [key, font] : old) {
            DeleteObject(font);
        }
    }
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::string form_window::shown_text(control_window& c) {
    RECT r;
    SendMessageW(c.hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    HDC dc = GetDC(c.hwnd);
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

void form_window::update_result_tooltip(control_window& c) {
    const std::string value = window_text(c.hwnd);
    c.tooltip = widen(ui::result_tooltip(c.entry->tooltip, value, shown_text(c) != value));
    InvalidateRect(c.hwnd, nullptr, TRUE);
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
    FillRect(dc, &client, brush_for(background_of(c)));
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
    FillRect(dc, &r, brush_for(background_of(c)));
    if (c.entry->kind == ui::control_kind::separator) {
        const int pixel = scaled(1, dpi_);
        RECT light{r.left, r.top, r.right, r.top + 2 * pixel};
        RECT dark{r.left, r.top, r.right, r.top + pixel};
        FillRect(dc, &light, brush_for(c.entry->back));
        FillRect(dc, &dark, brush_for(c.entry->fore));
        return;
    }
    if (c.picture == 0) {
        return;
    }
    // An icon, or a bitmap: at more than 96 dpi from the double-size set.
    if (!res::is_bitmap(c.picture)) {
        const int size = scaled(32, dpi_);
        auto& icon = pictures_[c.picture];
        if (!icon) {
            icon = LoadImageW(instance(), MAKEINTRESOURCEW(c.picture), IMAGE_ICON, size, size, 0);
        }
        DrawIconEx(dc, r.left, r.top, static_cast<HICON>(icon), size, size, 0, nullptr, DI_NORMAL);
        return;
    }
    const bool doubled = dpi_ > 96;
    const int id = doubled ? res::double_size(c.picture) : c.picture;
    auto& bitmap = pictures_[id];
    if (!bitmap) {
        bitmap =
            LoadImageW(instance(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    }
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    const int width = MulDiv(info.bmWidth, static_cast<int>(dpi_), doubled ? 192 : 96);
    const int height = MulDiv(info.bmHeight, static_cast<int>(dpi_), doubled ? 192 : 96);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, r.left, r.top, width, height, source, 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

LRESULT form_window::on_message(UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcW(hwnd_, message, w, l);
}

// A menu item, a control's notification, or Esc through the dialog manager.
bool form_window::on_command(WPARAM w, LPARAM l) {
    if (l == 0 && HIWORD(w) == 0) {
        for (const auto& [item, id] : menu_ids_) {
            if (id == LOWORD(w)) {
                perform(item->does);
                return true;
            }
        }
    }
    // The dialog manager's Enter may come without the button's window.
    control_window* c = l != 0 ? find(reinterpret_cast<HWND>(l)) : find_id(LOWORD(w));
    if (c) {
        on_notification(*c, HIWORD(w));
        return true;
    }
    if (LOWORD(w) == IDCANCEL && form_.on_escape != ui::action::none) {
        session_.escape(form_.id);
        return true;
    }
    return false;
}

// A static control or button in its table colours; the brush paints its background.
HBRUSH form_window::colour(const control_window& c, HDC dc) {
    const ui::colour back = background_of(c);
    SetBkColor(dc,
               back.is == ui::colour::kind::none ? GetSysColor(COLOR_BTNFACE) : to_colorref(back));
    SetTextColor(dc, c.entry->fore.is == ui::colour::kind::fixed ? to_colorref(c.entry->fore)
                                                                 : GetSysColor(COLOR_WINDOWTEXT));
    return brush_for(back);
}

// A control's tooltip, asked for as it is about to show.
bool form_window::tooltip_text(NMHDR* header) {
    if (header->code != TTN_GETDISPINFOW) {
        return false;
    }
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    if (control_window* c = find(reinterpret_cast<HWND>(header->idFrom))) {
        SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, scaled(400, dpi_));
        info->lpszText = c->tooltip.empty() ? nullptr : c->tooltip.data();
    }
    return true;
}

LRESULT form_window::handle(UINT message, WPARAM w, LPARAM l) {
    if (const std::optional<LRESULT> done = on_input(message, w, l)) {
        return *done;
    }
    if (const std::optional<LRESULT> done = on_window_change(message, w, l)) {
        return *done;
    }
    return on_message(message, w, l);
}

// What the user and the system's services ask of the window; none: not handled here.
std::optional<LRESULT> form_window::on_input(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_GETOBJECT:
        start_naming();
        break;
    case WM_COMMAND:
        if (on_command(w, l)) {
            return 0;
        }
        break;
    // The dialog manager's Enter: the focused push button, else the table's default one.
    case DM_GETDEFID:
        return MAKELRESULT(default_id(), DC_HASDEFID);
    case WM_TIMER:
        if (w >= 1 && w <= timers_.size()) {
            perform(timers_[w - 1]);
            return 0;
        }
        break;
    case WM_CLOSE:
        session_.close_box(form_.id);
        return 0;
    case WM_SETCURSOR:
        if (control_window* c = find(reinterpret_cast<HWND>(w)); c && c->entry->pointing_hand) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    // As a dialog box does: the control that had the focus gets it back when the window
    // is activated again (after a message box, another window or another program).
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            if (HWND focused = GetFocus(); focused && IsChild(hwnd_, focused)) {
                focus_ = focused;
            }
        } else if (focus_ && IsWindow(focus_) && shown_in_window(focus_)) {
            SetFocus(focus_);
            return 0;
        }
        break;
    case WM_NOTIFY:
        if (tooltip_text(reinterpret_cast<NMHDR*>(l))) {
            return 0;
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The window's life, its painting, and changes of dpi, colours, theme and metrics.
std::optional<LRESULT> form_window::on_window_change(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        break;
    case WM_SHOWWINDOW:
        if (w) {
            set_icons();
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (control_window* c = find(reinterpret_cast<HWND>(l))) {
            return reinterpret_cast<LRESULT>(colour(*c, reinterpret_cast<HDC>(w)));
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (control_window* c = find(item->hwndItem)) {
            paint_picture(*item, *c);
            return TRUE;
        }
        break;
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        lay_out(HIWORD(w));
        return 0;
    }
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
    case WM_SETTINGCHANGE:
        follow_system(message);
        break;
    default:
        break;
    }
    return std::nullopt;
}

LRESULT CALLBACK form_window::window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<form_window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<form_window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->handle(message, w, l) : DefWindowProcW(hwnd, message, w, l);
}

// Panels and frames: they paint their background (and a frame its etched edge) and hand
// their children's notifications to the window.
LRESULT CALLBACK form_window::container_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_DRAWITEM:
    case WM_NOTIFY:
        return SendMessageW(GetAncestor(hwnd, GA_ROOT), message, w, l);
    case WM_ERASEBKGND: {
        auto* c = reinterpret_cast<control_window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        RECT r;
        GetClientRect(hwnd, &r);
        HDC dc = reinterpret_cast<HDC>(w);
        const ui::colour back = c ? c->entry->back : ui::colour{};
        HWND root = GetAncestor(hwnd, GA_ROOT);
        auto* owner = reinterpret_cast<form_window*>(GetWindowLongPtrW(root, GWLP_USERDATA));
        FillRect(dc, &r,
                 owner && c ? owner->brush_for(owner->background_of(*c))
                            : GetSysColorBrush(back.is == ui::colour::kind::none
                                                   ? COLOR_BTNFACE
                                                   : static_cast<int>(back.system)));
        if (c && c->entry->kind == ui::control_kind::frame) {
            DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
        }
        return 1;
    }
    default:
        return DefWindowProcW(hwnd, message, w, l);
    }
}

// Shown as far as the window goes: the window itself may still be on its way to the screen.
bool form_window::shown_in_window(HWND control) const {
    for (HWND w = control; w && w != hwnd_; w = GetParent(w)) {
        if (!(GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE)) {
            return false;
        }
    }
    return true;
}

void form_window::start_naming() {
    if (naming_) {
        return;
    }
    naming_ = true;
    for (control_window& c : controls_) {
        if (ui::is_box(c.entry->kind)) {
            set_accessible_name(*c.entry, c.accessible_name);
        }
    }
}

LRESULT CALLBACK form_window::box_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                       DWORD_PTR data) {
    if (message == WM_GETOBJECT) {
        reinterpret_cast<form_window*>(data)->start_naming();
    }
    return DefSubclassProc(hwnd, message, w, l);
}

LRESULT CALLBACK form_window::result_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                          DWORD_PTR data) {
    auto* self = reinterpret_cast<form_window*>(data);
    switch (message) {
    case WM_GETOBJECT:
        self->start_naming();
        break;
    case WM_PAINT:
        if (control_window* c = self->find(hwnd); c && self->paint_result(*c)) {
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    // The result's own menu and copies belong to the description.
    case WM_CONTEXTMENU:
        if (control_window* c = self->find(hwnd)) {
            self->menu_at_ = {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
            self->perform(c->entry->does, c);
            return 0;
        }
        break;
    case WM_CHAR:
        if (control_window* c = self->find(hwnd); c && w == 3) { // Ctrl+C, with or without Shift
            DWORD from = 0, to = 0;
            SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                         reinterpret_cast<LPARAM>(&to));
            if (self->session_.copy_key(ui::id_of(self->form_, *c->entry),
                                        GetKeyState(VK_SHIFT) < 0, from != to)) {
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, w, l);
}

void form_window::perform(ui::action a, const control_window* from) {
    if (from) {
        session_.perform(a, ui::id_of(form_, *from->entry));
    } else {
        session_.perform(form_.id, a);
    }
}

// A control's notification, once for every control of its kind.
void form_window::on_notification(control_window& c, WORD code) {
    const ui::control_kind kind = c.entry->kind;
    if (kind == ui::control_kind::option && code == BN_CLICKED &&
        SendMessageW(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        perform(c.entry->does, &c);
    } else if (kind == ui::control_kind::push_button && code == BN_CLICKED) {
        perform(c.entry->does, &c);
    } else if (kind == ui::control_kind::label && code == STN_CLICKED) {
        perform(c.entry->does, &c);
    }
}

int form_window::default_id() {
    if (control_window* focused = find(GetFocus());
        focused && focused->entry->kind == ui::control_kind::push_button) {
        return focused->id;
    }
    for (const control_window& c : controls_) {
        if (c.entry->is_default) {
            return c.id;
        }
    }
    return IDOK;
}

std::string form_window::text(const ui::control& c) const {
    const auto slot = slot_of(c);
    return slot ? window_text(controls_[*slot].hwnd) : std::string();
}

ui::list_index form_window::selected(const ui::control& list) const {
    if (list.kind != ui::control_kind::drop_down) {
        return -1;
    }
    if (const auto slot = slot_of(list)) {
        return static_cast<ui::list_index>(SendMessageW(controls_[*slot].hwnd, CB_GETCURSEL, 0, 0));
    }
    return -1;
}

void form_window::set_text(const ui::control& entry, std::string_view text) {
    control_window& c = control(entry);
    SetWindowTextW(c.hwnd, with_crlf(widen(text)).c_str());
    if (c.entry->kind == ui::control_kind::result_box) {
        update_result_tooltip(c);
    }
}

void form_window::set_tooltip(const ui::control& entry, std::string_view text) {
    control_window& c = control(entry);
    c.tooltip = widen(text);
    if (tooltips_ && !c.has_tool && !c.tooltip.empty()) {
        add_tool(c);
    }
}

// The standard proxy names an edit box after the label before it; a name no label shows
// is annotated on the box itself, once a screen reader has asked (start_naming). A system
// without the annotation service only lacks it.
void form_window::set_accessible_name(const ui::control& entry, std::string_view name) {
    control_window& c = control(entry);
    c.accessible_name = std::string(name);
    if (naming_ && services_.annotate_name) {
        services_.annotate_name(*this, *c.entry, c.accessible_name);
    }
}

void form_window::set_picture(const ui::control& entry, int id) {
    control_window& c = of_kind(entry, ui::control_kind::picture);
    if (c.picture != id) {
        c.picture = id;
        InvalidateRect(c.hwnd, nullptr, TRUE);
    }
}

void form_window::set_visible(const ui::control& c, bool visible) {
    ShowWindow(control(c).hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void form_window::set_bold(const ui::control& entry, bool bold) {
    control_window& c = control(entry);
    c.bold = bold;
    SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(c.entry->text_font, bold)),
                 TRUE);
}

// Without a click's focus, which would activate a window that is not shown yet.
void form_window::set_checked(const ui::control& option) {
    const control_window& chosen = of_kind(option, ui::control_kind::option);
    for (const control_window& c : controls_) {
        if (c.entry->kind == ui::control_kind::option && c.entry->parent == option.parent) {
            SendMessageW(c.hwnd, BM_SETCHECK, &c == &chosen ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

// Remembered as well, so that the window gives it back whenever it is activated.
void form_window::set_focus(const ui::control& c) {
    focus_ = control(c).hwnd;
    // A hidden window takes it when it is shown and activated (WM_ACTIVATE); focusing it
    // now would activate it unseen.
    if (IsWindowVisible(hwnd_)) {
        SetFocus(focus_);
    }
}

void form_window::set_items(const ui::control& list, std::span<const std::string_view> items) {
    HWND combo = of_kind(list, ui::control_kind::drop_down).hwnd;
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (std::string_view item : items) {
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    }
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

// Right of the owner, or else left of it, where the screen has room.
void form_window::set_client_size(int width, int height) {
    client_width_ = width;
    client_height_ = height;
    lay_out(dpi_);
}

ui::screen_rect form_window::frame() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

ui::screen_rect form_window::work_area() const {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = monitor.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int form_window::pixels_per_inch() const {
    return static_cast<int>(dpi_);
}

void form_window::move_to(ui::screen_point at) {
    SetWindowPos(hwnd_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void form_window::show_window() {
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

void form_window::close_window() {
    ShowWindow(hwnd_, SW_HIDE);
    for (std::size_t id = 1; id <= timers_.size(); ++id) {
        KillTimer(hwnd_, id);
    }
}

void form_window::put_on_clipboard(std::string_view text) {
    win32::put_on_clipboard(hwnd_, text);
}

std::optional<ui::action> form_window::pop_up_menu(const ui::control& at,
                                                   std::span<const ui::menu_entry> entries) {
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ui::menu_entry& e = entries[i];
        if (e.does == ui::action::none) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring caption = widen(e.caption);
        if (!e.shortcut.empty()) {
            caption += L"\t" + widen(e.shortcut);
        }
        AppendMenuW(menu, MF_STRING | (e.enabled ? MF_ENABLED : MF_GRAYED), i + 1, caption.c_str());
    }
    POINT where = menu_at_;
    menu_at_ = {-1, -1};
    if (where.x == -1 && where.y == -1) { // from the keyboard: at the control
        RECT r;
        GetWindowRect(control(at).hwnd, &r);
        where = {r.left, r.bottom};
    }
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, where.x, where.y, 0, hwnd_, nullptr));
    DestroyMenu(menu);
    if (chosen == 0 || chosen > entries.size()) {
        return std::nullopt;
    }
    return entries[chosen - 1].does;
}

void form_window::start_timer(const ui::timer& t) {
    timers_.push_back(t.does);
    SetTimer(hwnd_, timers_.size(), static_cast<UINT>(t.interval_ms), nullptr);
}

bool put_on_clipboard(HWND owner, std::string_view text) {
    const std::wstring wide_text = widen(text);
    const std::size_t bytes = (wide_text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) {
        return false;
    }
    std::memcpy(GlobalLock(memory), wide_text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!put) {
        GlobalFree(memory);
    }
    return put;
}

std::string clipboard_text(HWND owner) {
    std::string text;
    if (OpenClipboard(owner)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = narrow(static_cast<const wchar_t*>(GlobalLock(data)));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

} // namespace kwarvex::win32
