// The Windows front-end under real messages: that it realises the tables at 96 and 192 dpi,
// both commands end to end, the tick, the About window's life, and the resources by number.
#include "core/combination.hpp"
#include "core/divider.hpp"
#include "core/legs.hpp"
#include "fakes.hpp"
#include "kwarvex/identity.hpp"
#include "resources/resource_ids.hpp"
#include "sysinfo/files.hpp"
#include "tests/ui/designer_scenarios.hpp"
#include "tests/ui/finder_scenarios.hpp"
#include "tests/ui/text_probes.hpp"
#include "ui/designer.hpp"
#include "ui/finder.hpp"
#include "win32/dpi.hpp"
#include "win32/text.hpp"
#include "win32/windows.hpp"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace kwarvex::win32 {
namespace {

// The suite as Windows 7 runs it: with KWARVEX_NO_DPI_FUNCTIONS set, the per-monitor DPI
// functions are reported missing.
class windows_7_dpi final : public testing::Environment {
    void SetUp() override {
        if (std::getenv("KWARVEX_NO_DPI_FUNCTIONS")) {
            dpi_api() = {};
        }
    }
};
testing::Environment* const windows_7 = testing::AddGlobalTestEnvironment(new windows_7_dpi);

// What the suite runs on is what it was asked to run on: the Windows version Wine reports
// (KWARVEX_EXPECT_WINDOWS, "6.1" for 7), and the DPI functions present or not.
TEST(system, is_the_one_asked_for) {
    if (const char* expected = std::getenv("KWARVEX_EXPECT_WINDOWS")) {
        OSVERSIONINFOW version{};
        version.dwOSVersionInfoSize = sizeof version;
        ASSERT_TRUE(GetVersionExW(&version));
        EXPECT_EQ(std::to_string(version.dwMajorVersion) + "." +
                      std::to_string(version.dwMinorVersion),
                  expected);
    }
    const bool missing = std::getenv("KWARVEX_NO_DPI_FUNCTIONS") != nullptr;
    EXPECT_EQ(dpi_api().dpi_for_window == nullptr, missing);
    EXPECT_EQ(dpi_api().system_metrics_for_dpi == nullptr, missing);
    EXPECT_EQ(dpi_api().adjust_window_rect_for_dpi == nullptr, missing);
}

class windows : public testing::Test {
protected:
    static void SetUpTestSuite() { form_window::register_classes(GetModuleHandleW(nullptr)); }

    void SetUp() override { open(); }

    void open() {
        window = std::make_unique<main_window>(f.make(), false);
        stop_ticking(*window);
        // Not shown: without a window manager Wine waits seconds for a window to map, and
        // the messages work the same on a hidden window.
        pump();
    }
    // A window's one half-second tick is the tests' to give (tick()): a real one, where a
    // loaded machine makes a test last past it, would sample the lists between its steps.
    static void stop_ticking(form_window& w) { KillTimer(w.hwnd(), 1); }
    void type(const char* box, std::string_view text) {
        SetWindowTextW(window->handle(box), widen(text).c_str());
    }
    std::string text(const char* name) { return window_text(window->handle(name)); }
    void click(form_window& w, const char* name) {
        SendMessageW(w.handle(name), BM_CLICK, 0, 0);
        pump();
    }
    void click(const char* name) { click(*window, name); }
    void choose(const char* list, int index) { choose(*window, list, index); }
    void choose(form_window& w, const char* list, int index) {
        control_window& c = w.control(list);
        SendMessageW(c.hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(GetParent(c.hwnd), WM_COMMAND, MAKEWPARAM(c.id, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(c.hwnd));
    }
    void tick() { SendMessageW(window->hwnd(), WM_TIMER, 1, 0); }
    // The window's search has delivered its rows.
    bool searched(ui::window_id w) {
        return delivered([&] { return window->searching(w); });
    }
    void menu(const char* name) {
        SendMessageW(window->hwnd(), WM_COMMAND, MAKEWPARAM(window->menu_id(name), 0), 0);
        pump();
    }
    void select_combination(int pol, int elem) {
        click("opt_po");
        choose("cmb_pol", pol);
        choose("cmb_elem", elem);
        tick();
    }
    // Shown within its window (which the tests do not put on screen).
    bool visible(HWND w) { return (GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0; }
    bool visible(const char* name) { return visible(window->handle(name)); }

    fakes f;
    std::unique_ptr<main_window> window;
};

std::wstring class_of(ui::control_kind k) {
    switch (k) {
    case ui::control_kind::option:
    case ui::control_kind::push_button:
    case ui::control_kind::check_box:
        return L"Button";
    case ui::control_kind::label:
    case ui::control_kind::picture:
    case ui::control_kind::separator:
    case ui::control_kind::bands:
        return L"Static";
    case ui::control_kind::text_box:
    case ui::control_kind::result_box:
    case ui::control_kind::text_area:
        return L"Edit";
    case ui::control_kind::drop_down:
        return L"ComboBox";
    case ui::control_kind::panel:
    case ui::control_kind::frame:
        return L"kwarvex_container";
    }
    return {};
}

void check_font(const ui::control& entry, HWND control, int dpi) {
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -static_cast<LONG>(entry.text_font.points * dpi / 72.0 + 0.5))
        << entry.name;
    EXPECT_EQ(lf.lfUnderline != 0, entry.text_font.underline) << entry.name;
    EXPECT_EQ(std::wstring(lf.lfFaceName) == L"Courier New",
              entry.text_font.face == ui::font_face::courier)
        << entry.name;
}

// What a control paints, as the screen would show it: its pixel at (x, y).
COLORREF painted(HWND control, int x, int y) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, x + 1, y + 1);
    ReleaseDC(nullptr, screen);
    HGDIOBJ before = SelectObject(dc, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                 PRF_CLIENT | PRF_ERASEBKGND);
    const COLORREF pixel = GetPixel(dc, x, y);
    SelectObject(dc, before);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixel;
}

// Every control of the table, as the table says, at the window's dpi.
void check_realises(form_window& w) {
    const int dpi = static_cast<int>(w.dpi());
    RECT client;
    GetClientRect(w.hwnd(), &client);
    EXPECT_EQ(client.right, ui::twips_to_pixels(w.form().client_width, dpi));
    EXPECT_EQ(client.bottom, ui::twips_to_pixels(w.form().client_height, dpi));
    EXPECT_EQ(window_text(w.hwnd()), w.form().caption);
    for (const ui::control& entry : w.form().controls) {
        const std::string name(entry.name);
        control_window& c = w.control(entry.name, entry.index);
        ASSERT_TRUE(IsWindow(c.hwnd)) << name;
        EXPECT_EQ(GetParent(c.hwnd), entry.parent.empty() ? w.hwnd() : w.handle(entry.parent))
            << name;
        wchar_t cls[64] = {};
        GetClassNameW(c.hwnd, cls, 64);
        EXPECT_EQ(std::wstring(cls), class_of(entry.kind)) << name;
        RECT r;
        GetWindowRect(c.hwnd, &r);
        MapWindowPoints(HWND_DESKTOP, GetParent(c.hwnd), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, ui::twips_to_pixels(entry.rect.left, dpi)) << name;
        EXPECT_EQ(r.top, ui::twips_to_pixels(entry.rect.top, dpi)) << name;
        EXPECT_EQ(r.right - r.left, ui::twips_to_pixels(entry.rect.width, dpi)) << name;
        if (entry.kind != ui::control_kind::drop_down) {
            EXPECT_EQ(r.bottom - r.top, ui::twips_to_pixels(entry.rect.height, dpi)) << name;
        }
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(c.hwnd, GWL_STYLE));
        EXPECT_EQ((style & WS_VISIBLE) != 0, entry.visible) << name;
        EXPECT_TRUE(IsWindowEnabled(c.hwnd)) << name;
        if (entry.kind == ui::control_kind::label && !entry.caption.empty()) {
            EXPECT_EQ(window_text(c.hwnd), entry.caption) << name;
        }
        if ((entry.kind == ui::control_kind::option ||
             entry.kind == ui::control_kind::push_button) &&
            !entry.caption.empty()) {
            EXPECT_EQ(window_text(c.hwnd), entry.caption) << name;
        }
        if (entry.kind == ui::control_kind::text_box ||
            entry.kind == ui::control_kind::result_box) {
            EXPECT_EQ((style & ES_READONLY) != 0, entry.kind == ui::control_kind::result_box)
                << name;
            EXPECT_EQ((style & ES_RIGHT) != 0, entry.alignment == ui::align::right) << name;
        }
        if (entry.kind == ui::control_kind::push_button) {
            EXPECT_EQ((style & 0xF) == BS_DEFPUSHBUTTON, entry.is_default) << name;
        }
        // A result box's, the clock's, a copied value's and a part's bands' tooltips come
        // with what they show.
        if (entry.kind != ui::control_kind::result_box && entry.name != "godzina" &&
            entry.does != ui::act(ui::table_do::copy_value) &&
            entry.does != ui::act(ui::designer_do::copy_row) &&
            entry.does != ui::act(ui::finder_do::copy_row) &&
            entry.kind != ui::control_kind::bands) {
            EXPECT_EQ(narrow(c.tooltip), entry.tooltip) << name;
        }
        if (entry.kind != ui::control_kind::panel && entry.kind != ui::control_kind::frame) {
            check_font(entry, c.hwnd, dpi);
        }
        // A Tab stop is the first of its group; the second option is reached by arrows.
        const bool second_option = entry.kind == ui::control_kind::option && entry.name == "opt_po";
        EXPECT_EQ((style & WS_TABSTOP) != 0, entry.tab >= 0 && !second_option) << name;
    }
}

// The window as a move to a screen of that dpi leaves it.
void moved_to_dpi(form_window& w, UINT dpi) {
    RECT r;
    GetWindowRect(w.hwnd(), &r);
    SendMessageW(w.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
}

// A window moved to a screen of 192 dpi and back, as the table says at each.
void realises_at_200_and_100_percent(form_window& w) {
    for (const UINT dpi : {192u, 96u}) {
        SCOPED_TRACE(dpi);
        moved_to_dpi(w, dpi);
        check_realises(w);
    }
}

TEST_F(windows, realise_the_tables_at_96_and_192_dpi) {
    menu("mnu_about");
    // 192 first: the hidden panel's controls are made as they are first asked for, at the
    // window's dpi of then.
    for (const UINT dpi : {192u, 96u}) {
        SCOPED_TRACE(dpi);
        for (form_window* w : {static_cast<form_window*>(window.get()),
                               static_cast<form_window*>(window->about())}) {
            RECT r;
            GetWindowRect(w->hwnd(), &r);
            SendMessageW(w->hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(&r));
            check_realises(*w);
        }
    }
    // The menu bar, with its items and their mnemonics.
    HMENU bar = GetMenu(window->hwnd());
    ASSERT_TRUE(bar);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    wchar_t caption[32] = {};
    GetMenuStringW(bar, 0, caption, 32, MF_BYPOSITION);
    EXPECT_EQ(narrow(caption), ui::main_form().menus[0].caption);
    GetMenuStringW(GetSubMenu(bar, 0), 0, caption, 32, MF_BYPOSITION);
    EXPECT_EQ(narrow(caption), ui::main_form().menus[1].caption);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window->hwnd(), GWL_STYLE));
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
}

TEST_F(windows, start_with_the_divider_panel_and_empty_lists) {
    EXPECT_EQ(SendMessageW(window->handle("opt_dz"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(visible("pic_dz"));
    EXPECT_FALSE(visible("pic_po"));
    EXPECT_TRUE(text("godzina").empty());
    ASSERT_TRUE(window->about());
    EXPECT_FALSE(visible(window->about()->hwnd()));
    EXPECT_EQ(window->control("img_dz").picture, res::bitmap_divider);
    // The hidden panel's controls are made as it is first shown, with its lists as given
    // while they waited.
    const ui::control& pol = *ui::find_control(ui::main_form(), "cmb_pol");
    EXPECT_EQ(window->selected(pol), -1);
    window->select(*ui::find_control(ui::main_form(), "cmb_elem"), 2);
    EXPECT_EQ(window->selected(*ui::find_control(ui::main_form(), "cmb_elem")), 2);
    const ui::control& panel = *ui::find_control(ui::main_form(), "pic_po");
    EXPECT_EQ(GetWindow(window->control(panel).hwnd, GW_CHILD), nullptr);
    // The options switch the panels, and keep what the boxes hold.
    type("txt_uin", "12");
    click("opt_po");
    EXPECT_TRUE(visible("pic_po"));
    EXPECT_EQ(SendMessageW(window->handle("cmb_pol"), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(window->handle("cmb_elem"), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(window->handle("cmb_pol"), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(window->handle("cmb_elem"), CB_GETCURSEL, 0, 0), 2);
    EXPECT_FALSE(visible("pic_dz"));
    click("opt_dz");
    EXPECT_TRUE(visible("pic_dz"));
    EXPECT_EQ(text("txt_uin"), "12");
}

// The dialog manager's Tab order: the table's, with the checked option as the pair's stop.
TEST_F(windows, tab_follows_the_table_and_stops_on_the_checked_option) {
    const auto walk = [&](std::initializer_list<const char*> names) {
        HWND at = window->handle(*names.begin());
        for (const char* name : names) {
            EXPECT_EQ(at, window->handle(name)) << name;
            at = GetNextDlgTabItem(window->hwnd(), at, FALSE);
        }
    };
    walk({"txt_uin", "txt_uout", "txt_R1", "cmd_obliczdz", "cmd_cleardz", "cmd_tabdz", "opt_dz",
          "txt_uin"});
    EXPECT_EQ(GetNextDlgTabItem(window->hwnd(), window->handle("txt_uin"), TRUE),
              window->handle("opt_dz"));
    click("opt_po");
    walk({"cmb_pol", "cmb_elem", "txt_p1", "txt_p2", "cmd_obliczp", "cmd_clearp", "cmd_tabp",
          "opt_po", "cmb_pol"});
}

struct divider_row {
    std::string separator;
    std::array<std::string, 3> typed;
};

class divider_commands : public windows, public testing::WithParamInterface<divider_row> {};

TEST_P(divider_commands, show_exactly_the_shared_effect) {
    f.separator = GetParam().separator;
    open();
    const auto& typed = GetParam().typed;
    type("txt_uin", typed[0]);
    type("txt_uout", typed[1]);
    type("txt_R1", typed[2]);
    click("cmd_obliczdz");
    ui::main_state state;
    const ui::effect expected =
        ui::divider_effect(state, typed[0], typed[1], typed[2], f.separator);
    std::string r2;
    for (const auto& [control, written] : expected.texts()) {
        if (control == "txt_R2") {
            r2 = written;
        } else {
            EXPECT_EQ(text(std::string(control).c_str()), written);
        }
    }
    EXPECT_EQ(text("txt_R2"), r2);
    ASSERT_EQ(f.messages.size(), expected.shown() ? 1u : 0u);
    if (expected.shown()) {
        EXPECT_EQ(f.messages[0], *expected.shown());
    }
}

INSTANTIATE_TEST_SUITE_P(
    rows, divider_commands,
    testing::Values(divider_row{",", {"12", "5", "1000"}}, divider_row{".", {"12", "5", "1000"}},
                    divider_row{",", {"12", "5", "4k7"}}, divider_row{",", {"12", "5", "4,7 kΩ"}},
                    divider_row{",", {"", "", ""}}, divider_row{",", {"abc", "5", "1"}},
                    divider_row{",", {"20", "10", "300000000"}}));

TEST_F(windows, a_long_result_is_shown_cut_with_the_whole_value_in_its_tooltip) {
    type("txt_uin", "12");
    type("txt_uout", "5");
    type("txt_R1", "20000000");
    click("cmd_obliczdz");
    control_window& r2 = window->control("txt_R2");
    EXPECT_EQ(window_text(r2.hwnd), "14285714,2857143");
    const std::string shown = window->shown_text(r2);
    EXPECT_NE(shown, "14285714,2857143");
    EXPECT_NE(shown.find("…"), std::string::npos) << shown;
    EXPECT_TRUE(shown.ends_with("E+07")) << shown; // its size, which its head alone hides
    EXPECT_NE(narrow(r2.tooltip).find("14285714,2857143"), std::string::npos);
    // Kasuj empties the result too.
    click("cmd_cleardz");
    EXPECT_TRUE(text("txt_R2").empty());
    EXPECT_TRUE(text("txt_uin").empty());
}

TEST_F(windows, standard_values_follow_the_result_and_copy) {
    type("txt_uin", "12,4");
    type("txt_uout", "4,5");
    type("txt_R1", "100");
    click("cmd_obliczdz");
    const ui::result_notes notes =
        *ui::divider_notes(divider_command("12,4", "4,5", "100", ","), ",");
    EXPECT_EQ(text("lbl_stddz"), notes.line.substr(0, notes.line.find('\n')) + "\r" +
                                     notes.line.substr(notes.line.find('\n')));
    window->perform(ui::act(ui::main_do::copy_result_with_unit), ui::ids::main::txt_R2);
    EXPECT_EQ(clipboard_text(window->hwnd()), notes.with_unit);
    SendMessageW(window->handle("txt_R2"), WM_CHAR, 3, 0); // Ctrl+C, nothing selected
    EXPECT_EQ(clipboard_text(window->hwnd()), text("txt_R2"));
    click("cmd_tabdz");
    ASSERT_TRUE(window->table());
    form_window& table = *window->table();
    check_realises(table);
    EXPECT_EQ(window_text(table.handle("cmd_wartosc", 2)), notes.table[2].value);
    // The first value's resistor beside it, drawn with its bands in order.
    ASSERT_FALSE(notes.markings[0].bands.empty());
    RECT box;
    GetClientRect(table.handle("pic_paski", 0), &box);
    const auto drawn = ui::resistor_drawing(box.right, box.bottom, notes.markings[0].bands);
    for (std::size_t band = 3; band < drawn.size(); ++band) {
        const std::uint32_t rgb = drawn[band].rgb;
        EXPECT_EQ(painted(table.handle("pic_paski", 0), drawn[band].left, drawn[band].top + 1),
                  RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF))
            << band;
    }
    click(table, "cmd_wartosc");
    EXPECT_EQ(clipboard_text(window->hwnd()), notes.table[0].value);
    EXPECT_EQ(window_text(table.handle("lbl_skopiowano")), ui::copied(notes.table[0].value));
    click(table, "cmd_zamknij");
    EXPECT_EQ(window->table(), nullptr);
    click("cmd_cleardz");
    EXPECT_TRUE(text("lbl_stddz").empty());
    click("cmd_tabdz");
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0], ui::nothing_to_compare());
}

// A combination's table has only its own columns: narrower, as tall as its rows, with
// OK kept at the corner.
TEST_F(windows, the_table_is_sized_to_its_contents) {
    select_combination(0, 1);
    type("txt_p1", "4u7");
    type("txt_p2", "10");
    click("cmd_obliczp");
    const std::optional<combination> chosen = ui::combination_at(0, 1);
    const ui::result_notes notes =
        *ui::combination_notes(combination_command("4u7", "10", chosen, ","), chosen, ",");
    EXPECT_EQ(text("lbl_stdp"), notes.line);
    EXPECT_EQ(narrow(window->control("lbl_stdp").tooltip), notes.whole);
    click("cmd_tabp");
    ASSERT_TRUE(window->table());
    form_window& table = *window->table();
    const ui::table_size size = ui::table_size_for(static_cast<int>(notes.table.size()), false);
    const int dpi = static_cast<int>(table.dpi());
    RECT client;
    GetClientRect(table.hwnd(), &client);
    EXPECT_EQ(client.right, ui::twips_to_pixels(size.width, dpi));
    EXPECT_EQ(client.bottom, ui::twips_to_pixels(size.height, dpi));
    for (const char* name : {"cmd_zamknij", "lbl_skopiowano"}) {
        const ui::twips_rect at = ui::placed(
            ui::table_form(), *ui::find_control(ui::table_form(), name), size.width, size.height);
        RECT r;
        GetWindowRect(table.handle(name), &r);
        MapWindowPoints(HWND_DESKTOP, table.hwnd(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, ui::twips_to_pixels(at.left, dpi)) << name;
        EXPECT_EQ(r.top, ui::twips_to_pixels(at.top, dpi)) << name;
    }
    EXPECT_EQ(window_text(table.handle("cmd_wartosc", 2)), notes.table[2].value);
    EXPECT_FALSE(IsWindowVisible(table.handle("lbl_tolerancja", 0)));
    // Rows past the result's are hidden; 14,7 μF, typed as 4u7 and 10, fills them all.
    for (std::size_t row = notes.table.size(); row < ui::table_row_count; ++row) {
        EXPECT_FALSE(IsWindowVisible(table.handle("cmd_wartosc", static_cast<int>(row))));
    }
}

// The same as typed in the Windows program: the exact value of 4u7 and 2200n in series,
// and the reason 100n and 220n read as 0.
TEST_F(windows, combination_at_the_values_as_typed) {
    select_combination(0, 1);
    type("txt_p1", "4u7");
    type("txt_p2", "2200n");
    click("cmd_obliczp");
    EXPECT_EQ(text("lbl_stdp"), "dla C1 5 μF, C2 2 μF; dokładnie: 1,499 μF");
    type("txt_p1", "100n");
    type("txt_p2", "220n");
    click("cmd_obliczp");
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(text("lbl_stdp"), "100 nF i 220 nF to mniej niż pół μF; dokładnie: 68,75 nF");
}

TEST_F(windows, combination_uses_the_sampled_selection) {
    click("opt_po");
    type("txt_p1", "10");
    type("txt_p2", "15");
    choose("cmb_pol", 1);
    choose("cmb_elem", 2);
    click("cmd_obliczp"); // before the first tick: (0, 0), inductors in series
    EXPECT_EQ(text("txt_p3"), "25");
    tick();
    click("cmd_obliczp");
    EXPECT_EQ(text("txt_p3"), "6");
    EXPECT_EQ(text("lbl_p1"), "R1");
    EXPECT_EQ(window->control("pic_polaczenia").picture, res::bitmap_parallel_resistors);
    type("txt_p1", "-5");
    click("cmd_obliczp");
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0].text, ui::combination_warning);
    EXPECT_EQ(text("txt_p3"), "6");
    click("cmd_clearp");
    EXPECT_TRUE(text("txt_p1").empty());
    EXPECT_TRUE(text("txt_p3").empty());
    EXPECT_EQ(SendMessageW(window->handle("cmb_pol"), CB_GETCURSEL, 0, 0), 1);
}

TEST_F(windows, tick_runs_the_clock_and_samples_on_either_panel) {
    tick();
    EXPECT_EQ(text("godzina"), "09:05:30");
    EXPECT_EQ(narrow(window->control("godzina").tooltip), ui::date_tooltip(f.now));
    f.now = {2026, 12, 3, 23, 59, 9};
    choose("cmb_elem", 1);
    tick();
    EXPECT_EQ(text("godzina"), "23:59:09");
    EXPECT_EQ(window->state().sel_elem, 1);
    EXPECT_EQ(window->state().sel_pol, -1);
    EXPECT_TRUE(text("lbl_p1").empty()); // one list without a choice: nothing shown
    select_combination(0, 1);
    EXPECT_EQ(text("lbl_p3"), "Cx");
    EXPECT_EQ(text("lbl_f1"), "μ");
}

// Screen readers name an edit box after the label before it in z-order, and read the
// annotated name; both follow the table and the tick.
TEST_F(windows, boxes_are_named_for_screen_readers) {
    const ui::form& form = ui::main_form();
    // Nothing is annotated until a screen reader asks, of a box or of the window.
    EXPECT_TRUE(f.names.empty());
    SendMessageW(window->handle("txt_R1"), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ui::control& c = form.controls[i];
        if (c.kind != ui::control_kind::text_box && c.kind != ui::control_kind::result_box) {
            continue;
        }
        HWND box = window->handle(c.name);
        EXPECT_EQ(f.names[box], c.accessible_name) << c.name;
        const ui::control& before = form.controls[i - 1];
        ASSERT_EQ(before.kind, ui::control_kind::label) << c.name;
        EXPECT_EQ(GetWindow(box, GW_HWNDPREV), window->handle(before.name)) << c.name;
    }
    EXPECT_EQ(text("lbl_uin"), f.names[window->handle("txt_uin")]); // what the label says
    select_combination(1, 2);
    const ui::presentation_row* row = ui::presentation_for(ui::combination_at(1, 2));
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string box = "txt_p" + std::to_string(i + 1);
        EXPECT_EQ(f.names[window->handle(box)], row->names[i]) << box;
        EXPECT_EQ(text(("lbl_p" + std::to_string(i + 1)).c_str()), row->names[i]);
    }
}

// What a screen reader meets in every shown control of the three windows, once it asks:
// an annotated name, a caption, or for a box or a list the label right before it.
std::vector<std::string> unnamed(form_window& w, const fakes& f) {
    SendMessageW(w.hwnd(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    std::vector<std::string> out;
    for (const ui::control& c : w.form().controls) {
        HWND h = w.control(c.name, c.index).hwnd;
        if (!ui::needs_name(c.kind) || !IsWindowVisible(h)) {
            continue;
        }
        const auto annotated = f.names.find(h);
        std::string name = annotated != f.names.end() ? annotated->second : std::string();
        if (name.empty() &&
            (c.kind == ui::control_kind::push_button || c.kind == ui::control_kind::option)) {
            name = window_text(h);
        }
        if (name.empty() && ui::named_by_label(c.kind)) {
            HWND label = GetWindow(h, GW_HWNDPREV);
            const ui::control* expected = ui::label_before(w.form(), c);
            if (expected && label == w.control(expected->name, expected->index).hwnd) {
                name = window_text(label);
            }
        }
        if (name.empty()) {
            out.push_back(std::string(c.name) + (c.index >= 0 ? std::to_string(c.index) : ""));
        }
    }
    return out;
}

// A folder of that name in the system's temporary one.
std::string in_temp(const std::string& name) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    return narrow(temp) + name;
}

// Every shown label's line fits it in its font at the window's dpi, or, where it quotes a
// word typed (`typed`, words apart by ";"), ends in "…" and is whole in its tooltip; and
// every button's caption fits it.
std::vector<std::string> cut_texts(form_window& w, std::string_view typed) {
    std::vector<std::string> out;
    for (const ui::control& c : w.form().controls) {
        control_window& cw = w.control(c.name, c.index);
        const std::wstring text = widen(window_text(cw.hwnd));
        const bool label = c.kind == ui::control_kind::label && !c.word_wrap;
        if ((!label && c.kind != ui::control_kind::push_button) || text.empty() ||
            !IsWindowVisible(cw.hwnd) || text.find(L'\n') != std::wstring::npos) {
            continue;
        }
        RECT r{};
        GetClientRect(cw.hwnd, &r);
        HDC dc = GetDC(cw.hwnd);
        const HGDIOBJ was =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(cw.hwnd, WM_GETFONT, 0, 0)));
        std::wstring caption = text;
        std::erase(caption, L'&');
        SIZE needed{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &needed);
        SelectObject(dc, was);
        ReleaseDC(cw.hwnd, dc);
        const int room = (r.right - r.left) - (label ? 0 : 2 * GetSystemMetrics(SM_CXEDGE));
        if (needed.cx <= room) {
            continue;
        }
        bool quotes = false;
        for (std::string_view rest = typed; label && !rest.empty();) {
            std::string_view word = rest.substr(0, rest.find(';'));
            rest.remove_prefix(std::min(rest.size(), word.size() + 1));
            while (word.starts_with(' ')) {
                word.remove_prefix(1);
            }
            quotes =
                quotes || (word.size() >= 3 && narrow(cw.tooltip).find(word) != std::string::npos);
        }
        if (!quotes) {
            out.push_back(std::string(c.name) + ": " + narrow(text));
        }
    }
    return out;
}

// Each probe typed into every box a tool window shows, and computed, at 100, 150 and 200 %.
void every_message_fits(form_window& w, const std::function<void()>& compute) {
    for (const UINT dpi : {96u, 144u, 192u}) {
        moved_to_dpi(w, dpi);
        for (const std::string_view probe : ui::test::box_probes) {
            for (const ui::control& c : w.form().controls) {
                HWND h = w.control(c.name, c.index).hwnd;
                if (c.kind == ui::control_kind::text_box && IsWindowVisible(h)) {
                    SetWindowTextW(h, widen(probe).c_str());
                }
            }
            compute();
            EXPECT_EQ(cut_texts(w, probe), std::vector<std::string>{}) << dpi << " dpi, " << probe;
        }
    }
    moved_to_dpi(w, 96);
}

TEST_F(windows, every_shown_control_is_named_for_screen_readers) {
    ShowWindow(window->hwnd(), SW_SHOWNA);
    EXPECT_EQ(unnamed(*window, f), std::vector<std::string>{});
    type("txt_uin", "5");
    type("txt_uout", "1,8");
    type("txt_R1", "4k7");
    click("cmd_obliczdz");
    click("cmd_tabdz");
    ASSERT_TRUE(window->table());
    EXPECT_EQ(unnamed(*window->table(), f), std::vector<std::string>{});
    // One target: the table speaks of 1,8 V as typed, not the 2 V the box computed with.
    EXPECT_EQ(window_text(window->table()->handle("lbl_wynik")),
              "R2 = 2,644 kΩ, dla Uin 5 V, Uout 1,8 V");
    EXPECT_EQ(window_text(window->table()->handle("lbl_opis", 0)), "Uout 1,69 V (-6,1 %)");
    // The bands filled while no reader asked are announced once one does.
    const ui::result_notes notes = *ui::divider_notes(divider_command("5", "1,8", "4k7", ","), ",");
    EXPECT_EQ(f.names[window->table()->handle("pic_paski", 0)], notes.markings[0].band_names);
    click(*window->table(), "cmd_zamknij");
    menu("mnu_about");
    ASSERT_TRUE(window->about());
    EXPECT_EQ(unnamed(*window->about(), f), std::vector<std::string>{});
    click(*window->about(), "cmd_OK");
    click("opt_po");
    EXPECT_EQ(unnamed(*window, f), std::vector<std::string>{});
    select_combination(1, 2);
    EXPECT_EQ(unnamed(*window, f), std::vector<std::string>{});
    EXPECT_EQ(f.names[window->handle("pic_polaczenia")], "Schemat: rezystory połączone równolegle");
    EXPECT_EQ(f.names[window->handle("cmd_tabp")], "Wartości znormalizowane");
    // Each list right after its label, as a reader names it.
    EXPECT_EQ(window_text(GetWindow(window->handle("cmb_pol"), GW_HWNDPREV)), "Rodzaj połączenia:");
    EXPECT_EQ(window_text(GetWindow(window->handle("cmb_elem"), GW_HWNDPREV)),
              "Rodzaj łączonych elementów:");
}

// Every message the tool windows can show fits beside its box, in both designer forms.
TEST_F(windows, every_message_of_the_tool_windows_fits) {
    menu("mnu_dobor");
    ASSERT_TRUE(window->finder());
    form_window& finder = *window->finder();
    ShowWindow(finder.hwnd(), SW_SHOWNA);
    every_message_fits(finder, [&] {
        click(finder, "cmd_oblicz");
        searched(ui::window_id::finder);
    });
    menu("mnu_projektant");
    ASSERT_TRUE(window->designer());
    form_window& designer = *window->designer();
    ShowWindow(designer.hwnd(), SW_SHOWNA);
    const auto compute = [&] {
        click(designer, "cmd_oblicz");
        searched(ui::window_id::designer);
    };
    every_message_fits(designer, compute);
    choose(designer, "cmb_uklad", 1);
    pump();
    every_message_fits(designer, compute);
    f.sets_folder = in_temp("Kwarvex messages");
    menu("mnu_moje");
    ASSERT_TRUE(window->parts());
    form_window& parts = *window->parts();
    ShowWindow(parts.hwnd(), SW_SHOWNA);
    every_message_fits(parts, [&] {
        click(parts, "cmd_dodaj");
        EXPECT_EQ(cut_texts(parts, {}), std::vector<std::string>{});
        click(parts, "cmd_zapisz");
    });
}

// The divider designer, opened from the menu filled from the main window's divider: its
// table at both dpi, its rows as the description words them, named, copied, and closed.
TEST_F(windows, designer_ranks_names_and_copies_as_the_description_says) {
    type("txt_uin", "12");
    type("txt_uout", "3,3");
    type("txt_R1", "10k");
    menu("mnu_projektant");
    ASSERT_TRUE(window->designer());
    form_window& d = *window->designer();
    EXPECT_EQ(window_text(d.handle("txt_skala")), "10k");
    SetWindowTextW(d.handle("txt_tol"), L"5");
    SetWindowTextW(d.handle("txt_rl"), L"100k");
    SetWindowTextW(d.handle("txt_wr1"), L"10k");
    SetWindowTextW(d.handle("txt_wr2"), L"3k3");
    choose(d, "cmb_czesci", 2);
    click(d, "cmd_oblicz");
    ASSERT_TRUE(searched(ui::window_id::designer));
    const ui::designer_texts t = ui::test::loaded_divider();
    const ui::designer_list list = ui::designer_list_of(ui::read_designer(t, ","), ",");
    EXPECT_EQ(window_text(d.handle("lbl_wyniki")), list.heading);
    ASSERT_EQ(list.rows.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const ui::designer_row& r = list.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(window_text(d.handle("cmd_dzielnik", i)), r.legs) << i;
        EXPECT_EQ(window_text(d.handle("lbl_wyjscie", i)), r.output) << i;
        EXPECT_EQ(window_text(d.handle("lbl_zakres", i)), r.range) << i;
    }
    EXPECT_EQ(window_text(d.handle("cmd_dzielnik", 0)), "R1 12 kΩ || 150 kΩ, R2 2,2 kΩ ─ 2,2 kΩ");
    EXPECT_EQ(window_text(d.handle("lbl_wyjscie", 10)), "2,90536 V (-12,0 %)");
    realises_at_200_and_100_percent(d);
    ShowWindow(d.hwnd(), SW_SHOWNA);
    EXPECT_EQ(unnamed(d, f), std::vector<std::string>{});
    EXPECT_EQ(f.names[d.handle("cmd_dzielnik", 0)], list.rows[0].sentence);
    click(d, "cmd_dzielnik");
    EXPECT_EQ(clipboard_text(window->hwnd()), list.rows[0].sentence);
    click(d, "cmd_wszystko");
    EXPECT_EQ(clipboard_text(window->hwnd()), list.all);
    choose(d, "cmb_skala", 2);
    EXPECT_EQ(window_text(d.handle("lbl_jskala")), "A");
    SendMessageW(d.hwnd(), WM_COMMAND, IDCANCEL, 0); // Esc
    pump();
    EXPECT_EQ(window->designer(), nullptr);
}

// The designer's second form from its list: a three-terminal regulator's kind picked, its
// rows as the description words them, the schematic shown, named for a reader; and back.
TEST_F(windows, designer_computes_a_regulators_feedback) {
    type("txt_uin", "12");
    type("txt_uout", "5");
    type("txt_R1", "10k");
    menu("mnu_projektant");
    ASSERT_TRUE(window->designer());
    form_window& d = *window->designer();
    EXPECT_FALSE(IsWindowVisible(d.handle("txt_vout")));
    choose(d, "cmb_uklad", 1);
    choose(d, "cmb_rodzaj", 1);
    EXPECT_FALSE(IsWindowVisible(d.handle("txt_uin")) && IsWindowVisible(d.hwnd()));
    EXPECT_EQ(window_text(d.handle("txt_vref")), "1,25");
    EXPECT_EQ(window_text(d.handle("lbl_jskala")), "A");
    SetWindowTextW(d.handle("txt_vout"), L"5");
    choose(d, "cmb_czesci", 1);
    click(d, "cmd_oblicz");
    ASSERT_TRUE(searched(ui::window_id::designer));
    const ui::designer_texts t = ui::test::adjustable_regulator();
    const ui::designer_list list = ui::designer_list_of(ui::read_designer(t, ","), ",");
    EXPECT_EQ(window_text(d.handle("lbl_wyniki")), list.heading);
    ASSERT_EQ(list.rows.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const ui::designer_row& r = list.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(window_text(d.handle("cmd_dzielnik", i)), r.legs) << i;
        EXPECT_EQ(window_text(d.handle("lbl_prad", i)), r.current) << i;
    }
    EXPECT_EQ(window_text(d.handle("cmd_dzielnik", 0)), "R1 130 Ω, R2 390 Ω || 75 kΩ");
    ShowWindow(d.hwnd(), SW_SHOWNA);
    EXPECT_TRUE(IsWindowVisible(d.handle("pic_uklad")));
    EXPECT_EQ(unnamed(d, f), std::vector<std::string>{});
    choose(d, "cmb_uklad", 0);
    EXPECT_TRUE(IsWindowVisible(d.handle("txt_uin")));
    EXPECT_FALSE(IsWindowVisible(d.handle("pic_uklad")));
}

// The user's sets from the menu: its table at both dpi, named, a set typed and saved into a
// folder whose name has Polish letters, read back as the file, and closed by Esc.
TEST_F(windows, parts_window_saves_the_sets_in_the_users_folder) {
    f.sets_folder = in_temp("Kwarvex próba żółw");
    menu("mnu_moje");
    ASSERT_TRUE(window->parts());
    form_window& d = *window->parts();
    SetWindowTextW(d.handle("txt_nazwa"), L"Szuflada");
    EXPECT_EQ(window_text(d.handle("cmb_zestaw")), "Szuflada"); // renamed at once
    SetWindowTextW(d.handle("txt_tolerancja"), L"1");
    SetWindowTextW(d.handle("txt_wartosci"), L"4k7\r\n10k\r\n22 kΩ\r\n");
    click(d, "cmd_zapisz");
    EXPECT_EQ(window_text(d.handle("lbl_komunikat")), "Zapisano.");
    SetWindowTextW(d.handle("txt_tolerancja"), L"1"); // an edit: the status goes
    EXPECT_EQ(window_text(d.handle("lbl_komunikat")), "");
    const auto files = sysinfo::system_file_calls();
    const std::string path = sysinfo::path_in(f.sets_folder, "moje-czesci.txt");
    std::optional<std::string> saved;
    ASSERT_TRUE(files->read(path, saved));
    EXPECT_EQ(saved, "# Kwarvex: moje części\n\n[Szuflada]\nrodzaj: rezystory\ntolerancja: 1 %\n"
                     "4k7\n10k\n22k\n");
    EXPECT_EQ(window_text(d.handle("txt_wartosci")), "4k7\r\n10k\r\n22 kΩ\r\n");
    EXPECT_EQ(window_text(d.handle("lbl_plik")), "Plik: " + path);
    realises_at_200_and_100_percent(d);
    ShowWindow(d.hwnd(), SW_SHOWNA);
    EXPECT_EQ(unnamed(d, f), std::vector<std::string>{});
    SendMessageW(d.hwnd(), WM_COMMAND, IDCANCEL, 0); // Esc
    pump();
    EXPECT_EQ(window->parts(), nullptr);
    files->remove(path);
    files->remove(path + ".bak");
    files->remove(path + ".lock");
    RemoveDirectoryW(widen(f.sets_folder).c_str());
}

// Markup and an ampersand from the file are drawn as the text they are: the window draws
// text only, and its labels take no "&" for a mnemonic.
TEST_F(windows, markup_in_the_file_is_shown_as_text) {
    f.sets_folder = in_temp("Kwarvex znaczniki");
    const auto files = sysinfo::system_file_calls();
    const std::string path = sysinfo::path_in(f.sets_folder, "moje-czesci.txt");
    ASSERT_EQ(sysinfo::save_file(*files, f.sets_folder, "moje-czesci.txt",
                                 "[<b>R & C</b>]\nrodzaj: rezystory\n"
                                 "<img src=\"file:///etc/hostname\"> 10k\n4k7\n",
                                 std::nullopt),
              sysinfo::save_status::saved);
    menu("mnu_moje");
    ASSERT_TRUE(window->parts());
    form_window& d = *window->parts();
    EXPECT_EQ(window_text(d.handle("txt_nazwa")), "<b>R & C</b>");
    EXPECT_NE(
        window_text(d.handle("lbl_komunikat")).find("„<img src=\"file:///etc/hostname\"> 10k”"),
        std::string::npos)
        << window_text(d.handle("lbl_komunikat"));
    EXPECT_NE(GetWindowLongW(d.handle("lbl_komunikat"), GWL_STYLE) & SS_NOPREFIX, 0);
    click(d, "cmd_zamknij");
    for (const char* left : {"", ".lock"}) {
        files->remove(path + left);
    }
    RemoveDirectoryW(widen(f.sets_folder).c_str());
}

// A whole board's bill into an empty set, read on the window's worker: resistors, as most
// rows are, with the rows of other kinds counted.
TEST_F(windows, a_boards_bill_is_imported_off_the_windows_thread) {
    f.sets_folder = in_temp("Kwarvex import");
    const auto files = sysinfo::system_file_calls();
    f.chosen_file = sysinfo::path_in(f.sets_folder, "płytka.csv");
    ASSERT_TRUE(files->make_folder(f.sets_folder));
    ASSERT_TRUE(files->write_flushed(
        *f.chosen_file,
        "\"Reference\",\"Value\"\n\"C1,C2\",\"100nF\"\n\"C3\",\"10uF 25V\"\n\"R1\",\"10k\"\n"
        "\"R2\",\"4K7\"\n\"R3\",\"100\"\n\"U1\",\"LM358\"\n"));
    menu("mnu_moje");
    ASSERT_TRUE(window->parts());
    form_window& d = *window->parts();
    click(d, "cmd_importuj");
    ASSERT_TRUE(searched(ui::window_id::parts));
    EXPECT_EQ(window_text(d.handle("txt_wartosci")), "100R\r\n4k7\r\n10k\r\n");
    EXPECT_EQ(window_text(d.handle("lbl_komunikat")),
              "Zestaw był pusty: ma rodzaj „rezystory”, jak większość wierszy pliku. Wczytano 3 "
              "wartości z 3 wierszy; pominięto: 3 kondensatory, 1 układ.");
    f.save_answer_given = ui::save_answer::discard;
    click(d, "cmd_zamknij");
    files->remove(*f.chosen_file);
    RemoveDirectoryW(widen(f.sets_folder).c_str());
}

// A set's name the box cannot show as it is survives a save of other edits byte for byte:
// the box gives back exactly what it was shown (`shows`).
class names_kept : public windows {
protected:
    template <class Shows>
    void kept_through_a_save(const std::string& name, Shows&& shows) {
        f.sets_folder = in_temp("Kwarvex nazwa");
        const auto files = sysinfo::system_file_calls();
        const std::string path = sysinfo::path_in(f.sets_folder, "moje-czesci.txt");
        ASSERT_EQ(sysinfo::save_file(*files, f.sets_folder, "moje-czesci.txt",
                                     "[" + name + "]\nrodzaj: rezystory\n4k7\n", std::nullopt),
                  sysinfo::save_status::saved);
        menu("mnu_moje");
        ASSERT_TRUE(window->parts());
        form_window& d = *window->parts();
        shows(d.handle("txt_nazwa"));
        SetWindowTextW(d.handle("txt_wartosci"), L"4k7\r\n10k\r\n");
        click(d, "cmd_zapisz");
        EXPECT_EQ(window_text(d.handle("lbl_komunikat")), "Zapisano.");
        std::optional<std::string> saved;
        ASSERT_TRUE(files->read(path, saved));
        EXPECT_NE(saved.value_or("").find("[" + name + "]\n"), std::string::npos);
        for (const char* left : {"", ".bak", ".lock"}) {
            files->remove(path + left);
        }
        RemoveDirectoryW(widen(f.sets_folder).c_str());
    }
};

// Longer than the box holds: the box shows its beginning.
TEST_F(names_kept, a_name_longer_than_the_box_is_kept_whole) {
    kept_through_a_save(std::string(40000, 'x'),
                        [](HWND box) { EXPECT_EQ(GetWindowTextLengthW(box), 32767); });
}

// In code page 1250: the box shows a replacement mark.
TEST_F(names_kept, a_name_not_in_utf8_is_kept_byte_for_byte) {
    kept_through_a_save("Rezystory \xB3"
                        "adne",
                        [](HWND box) {
                            EXPECT_EQ(window_text(box), "Rezystory \xEF\xBF\xBD"
                                                        "adne");
                        });
}

// 47k typed into a set, then Esc, the close box, the main window's close and the end of
// Windows' session: each asks first, and "Anuluj" keeps everything open and holds the
// session's end back; "Zapisz" saves, and the session may end.
TEST_F(windows, nothing_typed_is_lost_without_a_question) {
    f.sets_folder = in_temp("Kwarvex pytanie");
    menu("mnu_moje");
    ASSERT_TRUE(window->parts());
    form_window& d = *window->parts();
    SetWindowTextW(d.handle("txt_wartosci"), L"47k\r\n");
    f.save_answer_given = ui::save_answer::cancel;
    SendMessageW(d.hwnd(), WM_COMMAND, IDCANCEL, 0); // Esc
    SendMessageW(d.hwnd(), WM_CLOSE, 0, 0);
    SendMessageW(window->hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(SendMessageW(window->hwnd(), WM_QUERYENDSESSION, 0, 0), FALSE);
    pump();
    EXPECT_EQ(f.questions, std::vector<std::string>(4, "Zapisać zmiany w zestawach?"));
    ASSERT_TRUE(window->parts());
    EXPECT_TRUE(IsWindow(window->hwnd()));
    EXPECT_EQ(window_text(d.handle("txt_wartosci")), "47k\r\n");

    f.save_answer_given = ui::save_answer::save;
    EXPECT_EQ(SendMessageW(window->hwnd(), WM_QUERYENDSESSION, 0, 0), TRUE);
    const auto files = sysinfo::system_file_calls();
    const std::string path = sysinfo::path_in(f.sets_folder, "moje-czesci.txt");
    std::optional<std::string> saved;
    ASSERT_TRUE(files->read(path, saved));
    EXPECT_NE(saved.value_or("").find("\n47k\n"), std::string::npos);
    SendMessageW(d.hwnd(), WM_COMMAND, IDCANCEL, 0); // saved: closes at once
    pump();
    EXPECT_EQ(window->parts(), nullptr);
    files->remove(path);
    files->remove(path + ".bak");
    files->remove(path + ".lock");
    RemoveDirectoryW(widen(f.sets_folder).c_str());
}

// The value finder from the menu: its table at both dpi, its rows as the description words
// them, named, copied, and closed.
TEST_F(windows, finder_ranks_names_and_copies_as_the_description_says) {
    menu("mnu_dobor");
    ASSERT_TRUE(window->finder());
    form_window& d = *window->finder();
    EXPECT_EQ(window_text(d.handle("txt_od")), "1 Ω");
    SetWindowTextW(d.handle("txt_wartosc"), L"37,4k");
    choose(d, "cmb_czesci", 3);
    click(d, "cmd_oblicz");
    ASSERT_TRUE(searched(ui::window_id::finder));
    const ui::finder_texts t = ui::test::resistors("37,4k", 3);
    const ui::finder_list list = ui::finder_list_of(ui::read_finder(t, ","), ",");
    EXPECT_EQ(window_text(d.handle("lbl_wyniki")), list.heading);
    ASSERT_EQ(list.rows.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const ui::finder_row& r = list.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(window_text(d.handle("cmd_siec", i)), r.network) << i;
        EXPECT_EQ(window_text(d.handle("lbl_wynik", i)), r.value) << i;
    }
    realises_at_200_and_100_percent(d);
    ShowWindow(d.hwnd(), SW_SHOWNA);
    EXPECT_EQ(unnamed(d, f), std::vector<std::string>{});
    EXPECT_EQ(f.names[d.handle("cmd_siec", 0)], list.rows[0].sentence);
    click(d, "cmd_siec");
    EXPECT_EQ(clipboard_text(window->hwnd()), list.rows[0].sentence);
    // A message quoting a long word typed is longer than its label: whole in its tooltip.
    SetWindowTextW(d.handle("txt_bez"), L"10k; abcdefghijklmnopqrstuvwxyz0123456789");
    click(d, "cmd_oblicz");
    EXPECT_NE(narrow(d.control("lbl_bbez").tooltip).find("abcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos)
        << window_text(d.handle("lbl_bbez"));
    SetWindowTextW(d.handle("txt_bez"), L"");
    click(d, "cmd_oblicz");
    ASSERT_TRUE(searched(ui::window_id::finder));
    EXPECT_TRUE(d.control("lbl_bbez").tooltip.empty());
    choose(d, "cmb_rodzaj", 1);
    EXPECT_EQ(window_text(d.handle("lbl_jwartosc")), "μF");
    EXPECT_EQ(window_text(d.handle("txt_do")), "10 mF");
    SendMessageW(d.hwnd(), WM_COMMAND, IDCANCEL, 0); // Esc
    pump();
    EXPECT_EQ(window->finder(), nullptr);
}

// The user changes the number format while the program runs: the next result follows it.
TEST_F(windows, the_separator_follows_a_change_of_the_users_format) {
    f.separator = ".";
    SendMessageW(window->hwnd(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    type("txt_uin", "12");
    type("txt_uout", "5");
    type("txt_R1", "1000");
    click("cmd_obliczdz");
    EXPECT_EQ(text("txt_R2"), "714.285714285714");
}

TEST_F(windows, about_window_lives_as_the_menu_and_its_buttons_say) {
    form_window* created = window->about();
    stop_ticking(*created);
    SendMessageW(created->hwnd(), WM_TIMER, 1, 0); // a blink while hidden: bold
    EXPECT_TRUE(created->control("lbl_program").bold);
    menu("mnu_about");
    EXPECT_EQ(window->about(), created); // shown as it was, not loaded again
    EXPECT_TRUE(visible(created->hwnd()));
    EXPECT_TRUE(created->control("lbl_program").bold);
    EXPECT_EQ(window_text(created->handle("lbl_program")), identity::product);
    EXPECT_EQ(GetWindow(created->hwnd(), GW_OWNER), window->hwnd());

    SendMessageW(created->hwnd(), WM_COMMAND, IDCANCEL, 0); // Esc
    pump();
    EXPECT_EQ(window->about(), nullptr);
    menu("mnu_about");
    ASSERT_TRUE(window->about());
    EXPECT_FALSE(window->about()->control("lbl_program").bold); // loaded anew
    click(*window->about(), "cmd_OK");
    EXPECT_EQ(window->about(), nullptr);
}

TEST_F(windows, about_window_mail_link_and_system_information) {
    menu("mnu_about");
    form_window& about = *window->about();
    control_window& email = about.control("lbl_email");
    const auto click_link = [&] {
        SendMessageW(about.hwnd(), WM_COMMAND, MAKEWPARAM(email.id, STN_CLICKED),
                     reinterpret_cast<LPARAM>(email.hwnd));
    };
    click_link();
    ASSERT_EQ(f.opened.size(), 1u);
    EXPECT_EQ(f.opened[0], ui::mail_url());
    EXPECT_TRUE(f.messages.empty());
    f.url_opens = false;
    click_link();
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0], ui::mail_failed());

    click(about, "cmd_SysInfo");
    EXPECT_EQ(f.launches, 1);
    f.tool_starts = false;
    click(about, "cmd_SysInfo");
    ASSERT_EQ(f.messages.size(), 2u);
    EXPECT_EQ(f.messages[1], ui::system_info_unavailable());
    EXPECT_TRUE(visible(about.hwnd()));
}

TEST_F(windows, ending_closes_the_about_window_too) {
    menu("mnu_about");
    menu("mnu_end");
    EXPECT_EQ(window->about(), nullptr);
    EXPECT_FALSE(visible(window->hwnd()));
}

// A label on the window itself is drawn on the face colour of now, not of when the
// window was made.
TEST_F(windows, follow_a_changed_system_colour) {
    const int face = COLOR_BTNFACE;
    const COLORREF was = GetSysColor(face);
    EXPECT_EQ(painted(window->handle("godzina"), 1, 1), was);
    for (const COLORREF now : {RGB(0x20, 0x60, 0xA0), was}) {
        ASSERT_TRUE(SetSysColors(1, &face, &now));
        pump();
        EXPECT_EQ(painted(window->handle("godzina"), 1, 1), now);
    }
}

// What the window tells a static control to draw its text in.
COLORREF text_colour(HWND window, HWND control) {
    HDC dc = CreateCompatibleDC(nullptr);
    SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(control));
    const COLORREF colour = GetTextColor(dc);
    DeleteDC(dc);
    return colour;
}

// In a high-contrast scheme the fixed colours give way to the user's: the clock's blue to
// the window text colour, the schematic's grey and black to the window and text colours.
TEST_F(windows, a_high_contrast_scheme_draws_in_the_users_colours) {
    const int roles[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
    const COLORREF were[] = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)};
    const COLORREF scheme[] = {RGB(0, 0, 0), RGB(0xFF, 0xFF, 0)};
    HWND clock = window->handle("godzina");
    HWND schematic = window->handle("img_dz");
    EXPECT_EQ(text_colour(window->hwnd(), clock), RGB(0, 0, 0xFF));
    const COLORREF grey = painted(schematic, 2, 2);
    EXPECT_NE(grey, scheme[0]);

    f.high_contrast = true;
    ASSERT_TRUE(SetSysColors(2, roles, scheme));
    pump();
    EXPECT_EQ(text_colour(window->hwnd(), clock), scheme[1]);
    EXPECT_EQ(painted(schematic, 2, 2), scheme[0]);

    f.high_contrast = false;
    ASSERT_TRUE(SetSysColors(2, roles, were));
    pump();
    EXPECT_EQ(text_colour(window->hwnd(), clock), RGB(0, 0, 0xFF));
    EXPECT_EQ(painted(schematic, 2, 2), grey);
}

// The longest search a user can ask for, capacitors from E192 with four parts over ten
// decades: while it runs the window is typed into, a new "Oblicz" supersedes it, and Esc
// closes the window and ends it; the main window computes on. From no tables, as a first
// search: with its table kept by an earlier test the search would answer at once.
TEST_F(windows, a_running_search_is_superseded_and_closed) {
    kwarvex::detail::drop_leg_tables();
    menu("mnu_dobor");
    ASSERT_TRUE(window->finder());
    form_window& d = *window->finder();
    choose(d, "cmb_rodzaj", 1);
    choose(d, "cmb_szereg", 6);
    choose(d, "cmb_czesci", 3);
    SetWindowTextW(d.handle("txt_wartosc"), L"4,3n");
    click(d, "cmd_oblicz");
    EXPECT_TRUE(window->searching(ui::window_id::finder));
    SetWindowTextW(d.handle("txt_wartosc"), L"4,7n");
    EXPECT_EQ(window_text(d.handle("txt_wartosc")), "4,7n");
    click(d, "cmd_oblicz");
    EXPECT_TRUE(window->searching(ui::window_id::finder));
    SendMessageW(d.hwnd(), WM_COMMAND, IDCANCEL, 0); // Esc
    pump();
    EXPECT_EQ(window->finder(), nullptr);
    EXPECT_FALSE(window->searching(ui::window_id::finder));
    type("txt_uin", "12");
    type("txt_uout", "5");
    type("txt_R1", "1000");
    click("cmd_obliczdz");
    EXPECT_EQ(text("txt_R2"), "714,285714285714");
}

// Focus needs windows on the display: these show theirs.
class shown_windows : public windows {
protected:
    void SetUp() override {
        f.message_takes_focus = true;
        windows::SetUp();
        ShowWindow(window->hwnd(), SW_SHOW);
        activate(window->hwnd());
    }
    // Pumps until `done` holds, waking on each message: without a window manager, mapping
    // or activating a window can take Wine seconds, so the limit is generous.
    template <class Done>
    bool wait_for(Done&& done) {
        const DWORD start = GetTickCount();
        while (!done()) {
            if (GetTickCount() - start > 10000) {
                return false;
            }
            // A few X events reach Wine without a message to wake for: look again soon.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            pump();
        }
        return true;
    }
    // Active, with the focus given.
    void activate(HWND w) {
        SetForegroundWindow(w);
        EXPECT_TRUE(wait_for([&] { return GetActiveWindow() == w && GetFocus() != nullptr; }));
    }
    // Enter or Esc, as the user presses it in the focused control.
    void press(WPARAM key) {
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
        PostMessageW(GetFocus(), WM_KEYUP, key, 0);
        pump();
    }
};

TEST_F(shown_windows, keep_the_focus_in_a_control_as_a_dialog_box_does) {
    EXPECT_EQ(GetFocus(), window->handle("txt_uin")); // where it starts
    // A warning and its box: the focus comes back to the control that had it.
    SetFocus(window->handle("txt_R1"));
    click("cmd_obliczdz");
    SetFocus(window->handle("txt_R1"));
    type("txt_uin", "x");
    PostMessageW(window->hwnd(), WM_COMMAND,
                 MAKEWPARAM(window->control("cmd_obliczdz").id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(window->handle("cmd_obliczdz")));
    EXPECT_TRUE(wait_for([&] { return !f.messages.empty(); }));
    ASSERT_FALSE(f.messages.empty());
    EXPECT_EQ(GetFocus(), window->handle("txt_R1"));
    // Another program's window, and back.
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 400, 400, 40, 20,
                                 nullptr, nullptr, nullptr, nullptr);
    activate(other);
    EXPECT_NE(GetFocus(), window->handle("txt_R1"));
    activate(window->hwnd());
    EXPECT_EQ(GetFocus(), window->handle("txt_R1"));
    DestroyWindow(other);
}

TEST_F(shown_windows, enter_in_the_about_window_runs_the_focused_button_else_closes_it) {
    SetFocus(window->handle("txt_uout"));
    menu("mnu_about");
    ASSERT_TRUE(window->about());
    form_window& about = *window->about();
    activate(about.hwnd());
    EXPECT_EQ(GetFocus(), about.handle("cmd_OK"));
    SetFocus(about.handle("cmd_SysInfo"));
    press(VK_RETURN);
    EXPECT_EQ(f.launches, 1);
    ASSERT_TRUE(window->about()); // still open
    EXPECT_EQ(GetFocus(), about.handle("cmd_SysInfo"));
    SetFocus(about.handle("lbl_email")); // not a button: the default one
    SetFocus(about.handle("cmd_OK"));
    press(VK_RETURN);
    EXPECT_EQ(window->about(), nullptr);
    EXPECT_EQ(f.launches, 1);
    wait_for([&] { return GetFocus() == window->handle("txt_uout"); });
    EXPECT_EQ(GetFocus(), window->handle("txt_uout")); // back where it was
}

TEST_F(shown_windows, enter_in_the_designer_computes) {
    menu("mnu_projektant");
    ASSERT_TRUE(window->designer());
    form_window& d = *window->designer();
    activate(d.hwnd());
    EXPECT_EQ(GetFocus(), d.handle("txt_uin"));
    SetWindowTextW(d.handle("txt_uin"), L"12");
    SetWindowTextW(d.handle("txt_uout"), L"3");
    SetWindowTextW(d.handle("txt_skala"), L"10k");
    SetWindowTextW(d.handle("txt_wr1"), L"10k");
    SetWindowTextW(d.handle("txt_wr2"), L"3k3");
    SetFocus(d.handle("txt_wr2"));
    press(VK_RETURN);
    ASSERT_TRUE(searched(ui::window_id::designer));
    EXPECT_EQ(window_text(d.handle("lbl_wyjscie", 10)), "2,97744 V (-0,8 %)");
    EXPECT_EQ(window_text(d.handle("lbl_zakres", 10)), "2,759–3,207 V");
    ASSERT_TRUE(window->designer()); // Enter computes; it does not close
    press(VK_ESCAPE);
    EXPECT_EQ(window->designer(), nullptr);
}

// In the values Enter starts a line and Tab goes on to the next control, as a user expects
// of a box of many lines in a dialog.
TEST_F(shown_windows, in_the_values_enter_starts_a_line_and_tab_goes_on) {
    menu("mnu_moje");
    ASSERT_TRUE(window->parts());
    form_window& d = *window->parts();
    activate(d.hwnd());
    EXPECT_EQ(GetFocus(), d.handle("txt_wartosci"));
    press(VK_RETURN);
    EXPECT_TRUE(wait_for([&] { return window_text(d.handle("txt_wartosci")) == "\r\n"; }));
    ASSERT_TRUE(window->parts()); // Enter there does not save and close
    EXPECT_EQ(window_text(d.handle("lbl_komunikat")), "");
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), d.handle("cmb_szeregm"));
    f.save_answer_given = ui::save_answer::discard; // the line typed: asked, and given up
    press(VK_ESCAPE);
    EXPECT_EQ(f.questions, std::vector<std::string>{"Zapisać zmiany w zestawach?"});
    EXPECT_EQ(window->parts(), nullptr);
}

struct tooltip_search {
    HWND owner;
    HWND found;
};

BOOL CALLBACK find_tooltips(HWND w, LPARAM l) {
    auto& s = *reinterpret_cast<tooltip_search*>(l);
    wchar_t cls[32] = {};
    GetClassNameW(w, cls, 32);
    if (GetWindow(w, GW_OWNER) == s.owner && lstrcmpW(cls, TOOLTIPS_CLASSW) == 0) {
        s.found = w;
    }
    return TRUE;
}

// The window's tooltip control, once the mouse's first move over the window has made it.
HWND tooltips_of(HWND owner) {
    tooltip_search s{owner, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), find_tooltips, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

TEST_F(shown_windows, icons_and_tooltips_come_when_first_needed) {
    for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
        EXPECT_NE(SendMessageW(window->hwnd(), WM_GETICON, size, 0), 0) << size;
    }
    menu("mnu_about");
    ASSERT_TRUE(window->about());
    EXPECT_NE(SendMessageW(window->about()->hwnd(), WM_GETICON, ICON_BIG, 0), 0);

    ASSERT_EQ(tooltips_of(window->hwnd()), nullptr); // no mouse yet
    PostMessageW(window->handle("txt_uin"), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    wait_for([&] { return tooltips_of(window->hwnd()) != nullptr; });
    HWND tips = tooltips_of(window->hwnd());
    ASSERT_NE(tips, nullptr);
    // What the tooltip control knows of, as a tool of its own.
    const auto has_tool = [&](std::string_view name) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window->hwnd();
        tool.uId = reinterpret_cast<UINT_PTR>(window->handle(name));
        return SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    };
    // The controls the table gives a tooltip, and the result boxes, which show one when
    // their value is cut; not a unit, nor a note that has no tooltip yet.
    for (const std::string_view name : {"txt_uin", "lbl_uin", "txt_R2", "txt_p3"}) {
        EXPECT_TRUE(has_tool(name)) << name;
    }
    EXPECT_FALSE(has_tool("lbl_V2"));
    EXPECT_FALSE(has_tool("lbl_stddz"));
    // A tooltip given later gets its tool then.
    type("txt_uin", "12,4");
    type("txt_uout", "4,5");
    type("txt_R1", "100");
    click("cmd_obliczdz");
    EXPECT_TRUE(has_tool("lbl_stddz"));
}

TEST(resources, load_by_their_numbers) {
    HINSTANCE self = GetModuleHandleW(nullptr);
    for (const int icon : {res::icon_program, res::icon_omega}) {
        EXPECT_TRUE(LoadImageW(self, MAKEINTRESOURCEW(icon), IMAGE_ICON, 32, 32, 0)) << icon;
    }
    for (int id = res::bitmap_divider; id <= res::bitmap_feedback_upper; ++id) {
        for (const int scale : {1, 2}) {
            const int resource = scale == 1 ? id : res::double_size(id);
            HANDLE bitmap = LoadImageW(self, MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, 0);
            ASSERT_TRUE(bitmap) << resource;
            BITMAP info{};
            GetObjectW(bitmap, sizeof info, &info);
            const bool feedback = id >= res::bitmap_feedback_lower;
            EXPECT_EQ(info.bmWidth, (id == res::bitmap_divider ? 191
                                     : feedback                ? 240
                                                               : 151) *
                                        scale)
                << resource;
            EXPECT_EQ(info.bmHeight, (id == res::bitmap_divider ? 185
                                      : feedback                ? 160
                                                                : 131) *
                                         scale)
                << resource;
            DeleteObject(bitmap);
        }
    }
    const auto string = [&](int id) {
        const wchar_t* text = nullptr;
        const int n = LoadStringW(self, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
        return narrow(std::wstring_view(text, static_cast<std::size_t>(n)));
    };
    EXPECT_EQ(string(res::string_program), identity::product);
    EXPECT_EQ(string(res::string_copyright), identity::copyright);
    EXPECT_EQ(string(res::string_rights), identity::rights);

    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::vector<char> block(GetFileVersionInfoSizeW(path, nullptr));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, static_cast<DWORD>(block.size()), block.data()));
    const auto field = [&](const wchar_t* name) {
        wchar_t* value = nullptr;
        UINT size = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &size);
        return value ? narrow(value) : std::string();
    };
    EXPECT_EQ(field(L"FileVersion"), identity::version_text);
    EXPECT_EQ(field(L"ProductVersion"), identity::version_text);
    EXPECT_EQ(field(L"ProductName"), identity::product);
    EXPECT_EQ(field(L"OriginalFilename"), "kwarv.exe");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
    // 1.0.0.3: two 16-bit parts in each half.
    unsigned parts[4] = {};
    std::sscanf(identity::version, "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]);
    EXPECT_EQ(fixed->dwFileVersionMS, parts[0] << 16 | parts[1]);
    EXPECT_EQ(fixed->dwFileVersionLS, parts[2] << 16 | parts[3]);
}

} // namespace
} // namespace kwarvex::win32
