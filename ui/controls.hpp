#pragma once
// Every control the behaviour speaks of, by a handle the compiler knows: its window and its
// place in that window's table. A handle is looked up in the table while compiling, so a
// misspelt or missing control does not compile, and nothing is looked up by name at run
// time.

#include "ui/tables.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kwarvex::ui {

struct control_id {
    window_id window = window_id::main;
    std::uint16_t slot = none;

    static constexpr std::uint16_t none = 0xFFFF;
    constexpr bool valid() const { return slot != none; }
    bool operator==(const control_id&) const = default;
};

namespace detail {

consteval control_id find_id(window_id w, std::span<const control> table, std::string_view name,
                             int index = -1) {
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        if (table[slot].name == name && table[slot].index == index) {
            return {w, static_cast<std::uint16_t>(slot)};
        }
    }
    throw "no such control in this window's table"; // fails the constant evaluation
}

// One handle per element of a control array.
template <std::size_t n>
consteval std::array<control_id, n> find_ids(window_id w, std::span<const control> table,
                                             std::string_view name) {
    std::array<control_id, n> out{};
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = find_id(w, table, name, static_cast<int>(i));
    }
    return out;
}

} // namespace detail

namespace ids::main {
#define KWARVEX_MAIN(name)                                                                         \
    inline constexpr control_id name =                                                             \
        detail::find_id(window_id::main, tables::main_controls, #name)
KWARVEX_MAIN(opt_dz);
KWARVEX_MAIN(pic_dz);
KWARVEX_MAIN(pic_po);
KWARVEX_MAIN(img_dz);
KWARVEX_MAIN(godzina);
KWARVEX_MAIN(txt_uin);
KWARVEX_MAIN(txt_uout);
KWARVEX_MAIN(txt_R1);
KWARVEX_MAIN(txt_R2);
KWARVEX_MAIN(lbl_stddz);
KWARVEX_MAIN(cmb_pol);
KWARVEX_MAIN(cmb_elem);
KWARVEX_MAIN(pic_polaczenia);
KWARVEX_MAIN(lbl_p1);
KWARVEX_MAIN(lbl_f1);
KWARVEX_MAIN(lbl_j1);
KWARVEX_MAIN(lbl_p2);
KWARVEX_MAIN(lbl_f2);
KWARVEX_MAIN(lbl_j2);
KWARVEX_MAIN(lbl_p3);
KWARVEX_MAIN(lbl_f3);
KWARVEX_MAIN(lbl_j3);
KWARVEX_MAIN(txt_p1);
KWARVEX_MAIN(txt_p2);
KWARVEX_MAIN(txt_p3);
KWARVEX_MAIN(lbl_stdp);
#undef KWARVEX_MAIN
} // namespace ids::main

namespace ids::about {
#define KWARVEX_ABOUT(name)                                                                        \
    inline constexpr control_id name =                                                             \
        detail::find_id(window_id::about, tables::about_controls, #name)
KWARVEX_ABOUT(pic_icon);
KWARVEX_ABOUT(lbl_program);
KWARVEX_ABOUT(lbl_copyright);
KWARVEX_ABOUT(lbl_rights);
KWARVEX_ABOUT(lbl_opis);
KWARVEX_ABOUT(cmd_OK);
#undef KWARVEX_ABOUT
} // namespace ids::about

namespace ids::table {
#define KWARVEX_TABLE(name)                                                                        \
    inline constexpr control_id name =                                                             \
        detail::find_id(window_id::table, tables::table_controls, #name)
#define KWARVEX_TABLE_ROWS(name)                                                                   \
    inline constexpr std::array<control_id, table_row_count> name =                                \
        detail::find_ids<table_row_count>(window_id::table, tables::table_controls, #name)
KWARVEX_TABLE(lbl_wynik);
KWARVEX_TABLE_ROWS(lbl_seria);
KWARVEX_TABLE_ROWS(cmd_wartosc);
KWARVEX_TABLE_ROWS(pic_paski);
KWARVEX_TABLE_ROWS(lbl_opis);
KWARVEX_TABLE_ROWS(lbl_tolerancja);
KWARVEX_TABLE_ROWS(lbl_obciazenie);
#define KWARVEX_DESIGN_ROWS(name)                                                                  \
    inline constexpr std::array<control_id, design_row_count> name =                               \
        detail::find_ids<design_row_count>(window_id::table, tables::table_controls, #name)
KWARVEX_TABLE(lbl_projekt);
KWARVEX_DESIGN_ROWS(lbl_pseria);
KWARVEX_DESIGN_ROWS(cmd_projekt);
KWARVEX_DESIGN_ROWS(pic_ppaski);
KWARVEX_DESIGN_ROWS(lbl_pwynik);
KWARVEX_DESIGN_ROWS(lbl_pobciazenie);
#undef KWARVEX_DESIGN_ROWS
KWARVEX_TABLE(lbl_uwaga);
KWARVEX_TABLE(lbl_skopiowano);
#undef KWARVEX_TABLE
#undef KWARVEX_TABLE_ROWS
} // namespace ids::table

// The control a handle names, and the handle of a control of a window's table.
const control& control_at(control_id id);
control_id id_of(const form& f, const control& c);

} // namespace kwarvex::ui
