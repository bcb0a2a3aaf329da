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

// How many elements the control array of that name has; 0 for a single control.
consteval std::size_t elements(std::span<const control> table, std::string_view name) {
    std::size_t n = 0;
    for (const control& c : table) {
        n += c.name == name && c.index >= 0 ? 1 : 0;
    }
    return n;
}

// A single control's handle, or the handles of an array's elements.
template <std::size_t n>
consteval auto handle(window_id w, std::span<const control> table, std::string_view name) {
    if constexpr (n == 0) {
        return find_id(w, table, name);
    } else {
        return find_ids<n>(w, table, name);
    }
}

} // namespace detail

// A handle named as its control: one control_id, or an array of them for a control array.
#define KWARVEX_CONTROL(window, name)                                                              \
    inline constexpr auto name =                                                                   \
        detail::handle<detail::elements(tables::window##_controls, #name)>(                        \
            window_id::window, tables::window##_controls, #name)

namespace ids::main {
KWARVEX_CONTROL(main, opt_dz);
KWARVEX_CONTROL(main, pic_dz);
KWARVEX_CONTROL(main, pic_po);
KWARVEX_CONTROL(main, img_dz);
KWARVEX_CONTROL(main, godzina);
KWARVEX_CONTROL(main, txt_uin);
KWARVEX_CONTROL(main, txt_uout);
KWARVEX_CONTROL(main, txt_R1);
KWARVEX_CONTROL(main, txt_R2);
KWARVEX_CONTROL(main, lbl_stddz);
KWARVEX_CONTROL(main, cmb_pol);
KWARVEX_CONTROL(main, cmb_elem);
KWARVEX_CONTROL(main, pic_polaczenia);
KWARVEX_CONTROL(main, lbl_p1);
KWARVEX_CONTROL(main, lbl_f1);
KWARVEX_CONTROL(main, lbl_j1);
KWARVEX_CONTROL(main, lbl_p2);
KWARVEX_CONTROL(main, lbl_f2);
KWARVEX_CONTROL(main, lbl_j2);
KWARVEX_CONTROL(main, lbl_p3);
KWARVEX_CONTROL(main, lbl_f3);
KWARVEX_CONTROL(main, lbl_j3);
KWARVEX_CONTROL(main, txt_p1);
KWARVEX_CONTROL(main, txt_p2);
KWARVEX_CONTROL(main, txt_p3);
KWARVEX_CONTROL(main, lbl_stdp);
} // namespace ids::main

namespace ids::about {
KWARVEX_CONTROL(about, pic_icon);
KWARVEX_CONTROL(about, lbl_program);
KWARVEX_CONTROL(about, lbl_copyright);
KWARVEX_CONTROL(about, lbl_rights);
KWARVEX_CONTROL(about, lbl_opis);
KWARVEX_CONTROL(about, cmd_OK);
} // namespace ids::about

namespace ids::table {
KWARVEX_CONTROL(table, lbl_wynik);
KWARVEX_CONTROL(table, lbl_seria);
KWARVEX_CONTROL(table, cmd_wartosc);
KWARVEX_CONTROL(table, pic_paski);
KWARVEX_CONTROL(table, lbl_opis);
KWARVEX_CONTROL(table, lbl_tolerancja);
KWARVEX_CONTROL(table, lbl_obciazenie);
KWARVEX_CONTROL(table, lbl_projekt);
KWARVEX_CONTROL(table, lbl_pseria);
KWARVEX_CONTROL(table, cmd_projekt);
KWARVEX_CONTROL(table, pic_ppaski);
KWARVEX_CONTROL(table, lbl_pwynik);
KWARVEX_CONTROL(table, lbl_pobciazenie);
KWARVEX_CONTROL(table, lbl_uwaga);
KWARVEX_CONTROL(table, lbl_skopiowano);
KWARVEX_CONTROL(table, cmd_projektant);
KWARVEX_CONTROL(table, cmd_dobor);
} // namespace ids::table

namespace ids::designer {
KWARVEX_CONTROL(designer, cmb_uklad);
KWARVEX_CONTROL(designer, cmb_rodzaj);
KWARVEX_CONTROL(designer, txt_vout);
KWARVEX_CONTROL(designer, lbl_bvout);
KWARVEX_CONTROL(designer, txt_vref);
KWARVEX_CONTROL(designer, lbl_bvref);
KWARVEX_CONTROL(designer, lbl_rozrzut);
KWARVEX_CONTROL(designer, txt_rozrzut);
KWARVEX_CONTROL(designer, lbl_jrozrzut);
KWARVEX_CONTROL(designer, lbl_brozrzut);
KWARVEX_CONTROL(designer, txt_ipin);
KWARVEX_CONTROL(designer, lbl_bipin);
KWARVEX_CONTROL(designer, txt_imax);
KWARVEX_CONTROL(designer, lbl_bimax);
KWARVEX_CONTROL(designer, cmb_vrefna);
KWARVEX_CONTROL(designer, cmd_zapiszreg);
KWARVEX_CONTROL(designer, pic_uklad);
KWARVEX_CONTROL(designer, lbl_kolumna);
KWARVEX_CONTROL(designer, txt_uin);
KWARVEX_CONTROL(designer, lbl_buin);
KWARVEX_CONTROL(designer, txt_tol);
KWARVEX_CONTROL(designer, lbl_btol);
KWARVEX_CONTROL(designer, txt_uout);
KWARVEX_CONTROL(designer, lbl_buout);
KWARVEX_CONTROL(designer, txt_rl);
KWARVEX_CONTROL(designer, lbl_brl);
KWARVEX_CONTROL(designer, cmb_skala);
KWARVEX_CONTROL(designer, txt_skala);
KWARVEX_CONTROL(designer, lbl_jskala);
KWARVEX_CONTROL(designer, lbl_bskala);
KWARVEX_CONTROL(designer, cmb_szereg);
KWARVEX_CONTROL(designer, cmb_czesci);
KWARVEX_CONTROL(designer, chk_znikome);
KWARVEX_CONTROL(designer, lbl_wyniki);
KWARVEX_CONTROL(designer, cmd_dzielnik);
KWARVEX_CONTROL(designer, pic_czesci);
KWARVEX_CONTROL(designer, lbl_wyjscie);
KWARVEX_CONTROL(designer, lbl_zakres);
KWARVEX_CONTROL(designer, lbl_prad);
KWARVEX_CONTROL(designer, lbl_moc);
KWARVEX_CONTROL(designer, lbl_rwy);
KWARVEX_CONTROL(designer, txt_wr1);
KWARVEX_CONTROL(designer, lbl_bwr1);
KWARVEX_CONTROL(designer, txt_wr2);
KWARVEX_CONTROL(designer, lbl_bwr2);
KWARVEX_CONTROL(designer, lbl_skopiowano);
} // namespace ids::designer

namespace ids::finder {
KWARVEX_CONTROL(finder, txt_wartosc);
KWARVEX_CONTROL(finder, lbl_jwartosc);
KWARVEX_CONTROL(finder, lbl_bwartosc);
KWARVEX_CONTROL(finder, cmb_rodzaj);
KWARVEX_CONTROL(finder, cmb_szereg);
KWARVEX_CONTROL(finder, cmb_czesci);
KWARVEX_CONTROL(finder, txt_od);
KWARVEX_CONTROL(finder, lbl_bod);
KWARVEX_CONTROL(finder, txt_do);
KWARVEX_CONTROL(finder, lbl_bdo);
KWARVEX_CONTROL(finder, txt_bez);
KWARVEX_CONTROL(finder, lbl_bbez);
KWARVEX_CONTROL(finder, chk_znikome);
KWARVEX_CONTROL(finder, lbl_wyniki);
KWARVEX_CONTROL(finder, cmd_siec);
KWARVEX_CONTROL(finder, pic_czesci);
KWARVEX_CONTROL(finder, pic_schemat);
KWARVEX_CONTROL(finder, lbl_wynik);
KWARVEX_CONTROL(finder, lbl_zakres);
KWARVEX_CONTROL(finder, lbl_najlepszy);
KWARVEX_CONTROL(finder, lbl_skopiowano);
} // namespace ids::finder

namespace ids::parts {
KWARVEX_CONTROL(parts, cmb_zestaw);
KWARVEX_CONTROL(parts, txt_nazwa);
KWARVEX_CONTROL(parts, cmb_rodzajm);
KWARVEX_CONTROL(parts, txt_tolerancja);
KWARVEX_CONTROL(parts, txt_wartosci);
KWARVEX_CONTROL(parts, cmb_szeregm);
KWARVEX_CONTROL(parts, txt_odm);
KWARVEX_CONTROL(parts, txt_dom);
KWARVEX_CONTROL(parts, lbl_komunikat);
KWARVEX_CONTROL(parts, lbl_plik);
} // namespace ids::parts

// KWARVEX_CONTROL stays defined: a window module names its own controls in its own header.

// The control a handle names, and the handle of a control of a window's table.
const control& control_at(control_id id);
control_id id_of(const form& f, const control& c);

} // namespace kwarvex::ui
