// Saves the Windows program's windows as Wine draws them on the display, into the folder
// given: both panels with results, the table of standard values and the About window.
// Run by scripts/screenshots at 96 and 192 dpi; it checks nothing.
#include "fakes.hpp"
#include "win32/dpi.hpp"
#include "win32/text.hpp"
#include "win32/windows.hpp"

#include <commctrl.h>
#include <cstdio>
#include <iterator>
#include <string>

using namespace kwarvex;
using namespace kwarvex::win32;

namespace {

// Plays a fixed script against one live main window and copies the screen to a bitmap file after
// each scene. The driver fills boxes and lists and presses buttons by window messages, the lambdas
// in main group those steps into scenes, and save takes the picture. State carries over from scene
// to scene: a table shows the result computed just before it, and the designer and finder are
// first opened from such a table. The high-contrast scenes come last because the changed system
// colours stay in force for the rest of the run.
struct driver {
    main_window& window;

    void type(const char* box, std::string_view text) {
        SetWindowTextW(window.handle(box), widen(text).c_str());
    }
    void click(form_window& w, const char* name) {
        // Sent, so the button's command has run when this returns; the pump then handles whatever
        // that command posted.
        SendMessageW(w.handle(name), BM_CLICK, 0, 0);
        pump();
    }
    void click(const char* name) { click(window, name); }
    void choose(const char* list, int index) {
        control_window& c = window.control(list);
        // CB_SETCURSEL does not notify the parent, so the program learns of this choice when a
        // tick samples the lists.
        SendMessageW(c.hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    // As the user picks it: the list's action follows.
    void pick(form_window& w, const char* list, int index) {
        control_window& c = w.control(list);
        SendMessageW(c.hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // The notification a user's pick would cause, sent by hand. It goes to the list's direct
        // parent, which may be a panel rather than the window.
        SendMessageW(GetParent(c.hwnd), WM_COMMAND, MAKEWPARAM(c.id, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(c.hwnd));
        pump();
    }
    // Runs the timer's action at once instead of waiting for the real timer.
    void tick() { window.perform(ui::main_form().ticks.does); }
    void select_combination(int pol, int elem) {
        // The option goes first, because the panel's controls are made when it is first shown. The
        // tick goes last: a combination is computed from the choices last sampled, not from what
        // the lists show.
        click("opt_po");
        choose("cmb_pol", pol);
        choose("cmb_elem", elem);
        tick();
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: win32_screenshots FOLDER\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    form_window::register_classes(GetModuleHandleW(nullptr));
    // Declared before the window because the services from make() hold a pointer to it: it must
    // outlive the window, and a field changed later, such as high_contrast, is seen through them.
    fakes f;
    main_window window(f.make(), false);
    driver d{window};
    const std::string scale = std::to_string(window.dpi() * 100 / 96);
    SetWindowPos(window.hwnd(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(window.hwnd(), SW_SHOW);
    const auto save = [&](HWND w, const std::string& name) {
        UpdateWindow(w);
        // At least half a second of pumping, so that posted messages and repaints reach the screen
        // before it is copied. A real tick in that time does no harm to the clock, whose time the
        // fakes hold still.
        for (int i = 0; i < 20; ++i) {
            pump();
            Sleep(25);
        }
        // The client area with the menu bar above it: what Wine draws without a window manager.
        RECT r;
        GetClientRect(w, &r);
        // Two points, so both corners of the rectangle become screen coordinates.
        MapWindowPoints(w, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
        if (GetMenu(w)) {
            r.top -= metric_for_dpi(SM_CYMENU, dpi_of(w)) + 1;
        }
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height stores the rows from the top down; the same header goes into the file,
        // so it describes the pixels as they lie in memory.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP shot = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, shot);
        BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
        // GDI may batch drawing calls; the copy must be finished before the pixels are read
        // straight from memory.
        GdiFlush();
        // Bitmap rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, so the row is
        // (15 + 3) & ~3 = 16.
        const DWORD row = static_cast<DWORD>((width * 3 + 3) & ~3);
        const DWORD size = row * static_cast<DWORD>(height);
        // The pixels follow the two headers directly, as 24-bit colour needs no palette, so their
        // offset is the sum of the header sizes.
        BITMAPFILEHEADER file{
            0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size),
            0, 0, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
        const std::string path = dir + "/" + name + "@" + scale + ".bmp";
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fwrite(&file, sizeof file, 1, out);
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
            std::fwrite(bits, 1, size, out);
            std::fclose(out);
        }
        // A bitmap still selected into a device context cannot be deleted, so the old one is put
        // back first.
        SelectObject(memory, old);
        DeleteObject(shot);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    };
    const auto divider = [&](const char* uin, const char* uout, const char* r1) {
        d.type("txt_uin", uin);
        d.type("txt_uout", uout);
        d.type("txt_R1", r1);
        d.click("cmd_obliczdz");
    };
    const auto combine = [&](const char* p1, const char* p2) {
        d.type("txt_p1", p1);
        d.type("txt_p2", p2);
        d.click("cmd_obliczp");
    };
    // An owned window, raised to the top left where nothing covers it.
    const auto owned = [&](form_window* w, const char* name) {
        // The window must already be open, as the pointer is followed at once. Without
        // SWP_NOZORDER the call also raises it, which matters because save copies whatever the
        // screen shows there.
        SetWindowPos(w->hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
        save(w->hwnd(), name);
    };
    divider("12", "5", "1000");
    // Fills the clock before the first picture.
    d.tick();
    save(window.hwnd(), "win-divider");
    // R2 comes to 14285714,2857143, too long for its box, so the picture shows the shortened form.
    divider("12", "5", "20000000");
    save(window.hwnd(), "win-divider-long");
    // Resistors in parallel: 10 and 15 give 6.
    d.select_combination(1, 2);
    combine("10", "15");
    save(window.hwnd(), "win-combination");
    d.choose("cmb_pol", 0);
    d.choose("cmb_elem", 1);
    // Without this tick the next result would still be computed for parallel resistors.
    d.tick();
    combine("1", "1");
    save(window.hwnd(), "win-combination-capacitors");
    d.click("opt_dz");
    divider("12,4", "4,5", "1000");
    save(window.hwnd(), "win-divider-rounded");
    // R1 as the part is marked; the table with pairs, tolerance and load.
    divider("12", "5", "4k7");
    save(window.hwnd(), "win-divider-parts");
    d.click("cmd_tabdz");
    owned(window.table(), "win-table-divider");
    // 3,3 V from 12 V: the box computes at whole volts, the designs at the volts typed.
    divider("12", "3,3", "10k");
    save(window.hwnd(), "win-divider-3v3");
    d.click("cmd_tabdz");
    owned(window.table(), "win-table-divider-3v3");
    // The designer from that table: 12 V ± 5 % to 3,3 V into 100 kΩ, four parts, and a
    // divider already on the board.
    const auto designed = [&] {
        form_window& designer = *window.designer();
        SetWindowTextW(designer.handle("txt_tol"), L"5");
        SetWindowTextW(designer.handle("txt_rl"), L"100k");
        // Unloaded, 10k and 3k3 give 2,98 V from 12 V; the 100 kΩ load across R2 lowers that to
        // about 2,905 V, some 12 % under the 3,3 V asked.
        SetWindowTextW(designer.handle("txt_wr1"), L"10k");
        SetWindowTextW(designer.handle("txt_wr2"), L"3k3");
        SendMessageW(designer.handle("cmb_czesci"), CB_SETCURSEL, 2, 0);
        d.click(designer, "cmd_oblicz");
        // The rows arrive through the message loop, so this pumps until the search has delivered,
        // for at most about 20 seconds.
        delivered([&] { return window.searching(ui::window_id::designer); });
    };
    d.click(*window.table(), "cmd_projektant");
    designed();
    owned(window.designer(), "win-designer");
    // Its second form: a three-terminal regulator's feedback for 5 V, up to three parts.
    if (form_window* designer = window.designer()) {
        // Picked, not just set: the lists' actions switch the form and fill in the regulator's
        // reference voltage.
        d.pick(*designer, "cmb_uklad", 1);
        d.pick(*designer, "cmb_rodzaj", 1);
        SetWindowTextW(designer->handle("txt_vout"), L"5");
        // With a reference of 1,25 V this pair gives 1,25 × (1 + 820 / 270), about 5,05 V.
        SetWindowTextW(designer->handle("txt_wr1"), L"270");
        SetWindowTextW(designer->handle("txt_wr2"), L"820");
        SendMessageW(designer->handle("cmb_czesci"), CB_SETCURSEL, 1, 0);
        d.click(*designer, "cmd_oblicz");
        delivered([&] { return window.searching(ui::window_id::designer); });
        owned(designer, "win-designer-feedback");
        d.pick(*designer, "cmb_uklad", 0);
    }
    d.select_combination(0, 1);
    d.tick();
    combine("4u7", "10");
    save(window.hwnd(), "win-combination-parts");
    d.click("cmd_tabp");
    owned(window.table(), "win-table-capacitors");
    // The value finder from that table: the capacitors' value from E6, up to three parts.
    d.click(*window.table(), "cmd_dobor");
    delivered([&] { return window.searching(ui::window_id::finder); });
    owned(window.finder(), "win-finder");
    // The user's sets: a drawer of resistors, as typed.
    window.perform(ui::act(ui::parts_do::open));
    if (form_window* parts = window.parts()) {
        SetWindowTextW(parts->handle("txt_nazwa"), L"Szuflada");
        SetWindowTextW(parts->handle("txt_tolerancja"), L"1");
        // A multi-line edit control breaks lines at \r\n, not at \n alone.
        SetWindowTextW(
            parts->handle("txt_wartosci"),
            L"100R\r\n220R\r\n470R\r\n1k\r\n2k2\r\n3k3\r\n4k7\r\n6k8\r\n10k\r\n22k\r\n47k\r\n100k");
        SetWindowTextW(parts->handle("txt_odm"), L"1k");
        SetWindowTextW(parts->handle("txt_dom"), L"10k");
    }
    owned(window.parts(), "win-parts");
    window.perform(ui::act(ui::about_do::open));
    owned(window.about(), "win-about");
    // A high-contrast scheme, as "High Contrast Black" sets it.
    const int roles[] = {COLOR_WINDOW,    COLOR_WINDOWTEXT, COLOR_BTNFACE,  COLOR_BTNTEXT,
                         COLOR_HIGHLIGHT, COLOR_MENU,       COLOR_SCROLLBAR};
    // Matched to the roles by position: white text on black, with cyan for the highlight.
    const COLORREF scheme[] = {RGB(0, 0, 0),          RGB(0xFF, 0xFF, 0xFF), RGB(0, 0, 0),
                               RGB(0xFF, 0xFF, 0xFF), RGB(0, 0xFF, 0xFF),    RGB(0, 0, 0),
                               RGB(0, 0, 0)};
    // Set before the colours change, so that windows told of the change already find the scheme
    // reported as high contrast.
    f.high_contrast = true;
    SetSysColors(static_cast<int>(std::size(roles)), roles, scheme);
    for (form_window* owned_window :
         {window.about(), window.table(), window.designer(), window.finder(), window.parts()}) {
        // The accessors give null for a window that is not open. WM_CLOSE takes the same way out
        // as the window's close box.
        if (owned_window) {
            SendMessageW(owned_window->hwnd(), WM_CLOSE, 0, 0);
        }
    }
    d.click("opt_dz");
    save(window.hwnd(), "win-divider-high-contrast");
    window.perform(ui::act(ui::about_do::open));
    owned(window.about(), "win-about-high-contrast");
    // The designer is now opened by its own action and filled from the main window's divider,
    // where 12 and 10k still stand from the earlier scene.
    d.type("txt_uout", "3,3");
    window.perform(ui::act(ui::designer_do::open));
    designed();
    owned(window.designer(), "win-designer-high-contrast");
    if (form_window* designer = window.designer()) {
        d.pick(*designer, "cmb_uklad", 1);
        d.pick(*designer, "cmb_rodzaj", 1);
        SetWindowTextW(designer->handle("txt_vout"), L"5");
        d.click(*designer, "cmd_oblicz");
        delivered([&] { return window.searching(ui::window_id::designer); });
        owned(designer, "win-designer-feedback-high-contrast");
    }
    window.perform(ui::act(ui::finder_do::open));
    SetWindowTextW(window.finder()->handle("txt_wartosc"), L"37,4k");
    // Counted from 0: four parts are index 3 in this list, but index 2 in the designer's.
    SendMessageW(window.finder()->handle("cmb_czesci"), CB_SETCURSEL, 3, 0);
    d.click(*window.finder(), "cmd_oblicz");
    delivered([&] { return window.searching(ui::window_id::finder); });
    owned(window.finder(), "win-finder-high-contrast");
    window.perform(ui::act(ui::parts_do::open));
    owned(window.parts(), "win-parts-high-contrast");
    return 0;
}
