/*
 * Recognises prefixes and unit symbols at the start of a text and writes values back with them,
 * both driven by one row of rules per unit. To write a value, it is first rounded to decimal
 * digits; prefix_for then picks a power of ten from their leading place, in_prefix shifts the
 * digits to it, and unit_text adds the matching prefix and symbol. Box units, prefixes and digits
 * are all described by exponents, so choosing and shifting come down to adding whole numbers. The
 * tables are constant and no state is kept between calls.
 */
#include "units.hpp"

#include "digits.hpp"

#include <array>
#include <cmath>

namespace kwarvex {
namespace {

// Both micro signs are typed (U+00B5 from keyboards, U+03BC from character maps), and u
// where neither is at hand; kilo also as K, which nobody means as anything else here.
constexpr std::array<prefix, 10> prefixes{{{"p", -12},
                                           {"n", -9},
                                           {"u", -6},
                                           {"\u00B5", -6},
                                           {"\u03BC", -6},
                                           {"m", -3},
                                           {"k", 3},
                                           {"K", 3},
                                           {"M", 6},
                                           {"G", 9}}};

// Written as the windows write the unit beside the boxes.
std::string_view prefix_text(int exponent) {
    // Exponents without a case, 0 among them, give no prefix, so a value in the plain unit is
    // followed by its bare symbol.
    switch (exponent) {
    case -12:
        return "p";
    case -9:
        return "n";
    case -6:
        return "\u03BC";
    case -3:
        return "m";
    case 3:
        return "k";
    case 6:
        return "M";
    case 9:
        return "G";
    default:
        return "";
    }
}

constexpr std::array<std::string_view, 1> volt_symbols{"V"};
// Either sign is recognised on reading; unit_text writes the first, so their order matters.
constexpr std::array<std::string_view, 2> ohm_symbols{"\u03A9", "\u2126"};
constexpr std::array<std::string_view, 1> farad_symbols{"F"};
constexpr std::array<std::string_view, 1> henry_symbols{"H"};

// The lists of accepted prefixes hold exponents, not texts, so one entry admits each spelling in
// the table above: -6 for farads lets in u and both micro signs.
constexpr std::array<int, 2> volt_prefixes{-3, 3};
constexpr std::array<int, 4> ohm_prefixes{-3, 3, 6, 9};
constexpr std::array<int, 4> farad_prefixes{-12, -9, -6, -3};
constexpr std::array<int, 3> henry_prefixes{-9, -6, -3};
constexpr std::array<int, 7> any_prefix{-12, -9, -6, -3, 3, 6, 9};

// Capacitors read in pF, nF and µF (never mF); inductors in mH and H, as the box does.
constexpr std::array<int, 1> plain{0};
// Lists of shown exponents must rise and hold at least one entry: prefix_for keeps the last that
// fits and falls back on the first.
constexpr std::array<int, 4> ohm_shown{0, 3, 6, 9};
constexpr std::array<int, 3> farad_shown{-12, -9, -6};
constexpr std::array<int, 2> henry_shown{-3, 0};
constexpr std::array<int, 4> ampere_shown{-9, -6, -3, 0};
constexpr std::array<int, 4> watt_shown{-9, -6, -3, 0};
constexpr std::array<std::string_view, 1> ampere_symbols{"A"};
constexpr std::array<std::string_view, 1> watt_symbols{"W"};
// With nothing accepted, prefix_at finds no prefix for watts and henries, whatever the text.
constexpr std::array<int, 0> no_prefix{};
constexpr std::array<int, 3> ampere_prefixes{-9, -6, -3};

constexpr std::array<int, 4> henry_fine_shown{-9, -6, -3, 0};

// One row per unit, in the order of the enum, because rules_of uses the unit's number as the
// index; a unit added there needs its row at the same place. The fields are given by position, and
// the spans point into the arrays above.
constexpr std::array<unit_rules, 8> table{{
    {0, {}, any_prefix, false, plain, "12,5", "4,7k", "", "4k7"},
    {0, volt_symbols, volt_prefixes, false, plain, "12,5", "500m", "1,5 kV", "1k5"},
    {0, ohm_symbols, ohm_prefixes, true, ohm_shown, "12,5", "4,7k", "4,7 k\u03A9", "4k7"},
    {-6, farad_symbols, farad_prefixes, false, farad_shown, "4,7", "2200n", "4,7 \u03BCF", "4u7"},
    {-3, henry_symbols, henry_prefixes, false, henry_shown, "10", "100u", "1 H", "1m5"},
    {0, ampere_symbols, ampere_prefixes, false, ampere_shown, "0,5", "100\u03BC", "1 mA", "1m5"},
    {0, watt_symbols, no_prefix, false, watt_shown, "1", "", "", ""},
    {0, henry_symbols, no_prefix, false, henry_fine_shown, "1", "", "", ""},
}};

} // namespace

const unit_rules& rules_of(unit u) {
    return table[static_cast<std::size_t>(u)];
}

int parts_shift(unit u) {
    // The shift is the difference of two powers of ten: for microfarads -6 - (-12) = 6, so 1 µF is
    // 10^6 pF.
    const int parts_exponent = u == unit::microfarad                       ? -12
                               : u == unit::millihenry || u == unit::henry ? -9
                                                                           : 0;
    return rules_of(u).box_exponent - parts_exponent;
}

// No text in the table begins another, so at most one entry matches and the order of entries
// decides nothing. Case does count: m is -3 and M is 6. The pointer leads into the constant table
// and stays valid.
const prefix* any_prefix_at(std::string_view text) {
    for (const prefix& p : prefixes) {
        if (text.starts_with(p.text)) {
            return &p;
        }
    }
    return nullptr;
}

// A known prefix that the unit does not take gives null, just as an unknown one does: "M" is found
// for ohms but not for volts, which take -3 and 3.
const prefix* prefix_at(std::string_view text, unit u) {
    const unit_rules& r = rules_of(u);
    for (const prefix& p : prefixes) {
        if (text.starts_with(p.text)) {
            for (const int e : r.accepted) {
                if (e == p.exponent) {
                    return &p;
                }
            }
        }
    }
    return nullptr;
}

// The view returned is of the table's symbol, not of text, and its size tells how much of text it
// covers.
std::string_view symbol_at(std::string_view text, unit u) {
    for (const std::string_view s : rules_of(u).symbols) {
        if (text.starts_with(s)) {
            return s;
        }
    }
    return {};
}

std::vector<std::string> notation_examples(unit u, std::string_view separator) {
    const unit_rules& r = rules_of(u);
    std::vector<std::string> out;
    for (const std::string_view e :
         {r.example_plain, r.example_prefix, r.example_symbol, r.example_code}) {
        // Forms a unit does not have are empty in the table and are left out, so watts give a
        // single example.
        if (e.empty()) {
            continue;
        }
        std::string text(e);
        // Each example holds at most one comma, so one replacement is enough, and the separator
        // may be of any length: "." turns "1,5 kV" into "1.5 kV".
        if (const std::size_t comma = text.find(','); comma != std::string::npos) {
            text.replace(comma, 1, separator);
        }
        out.push_back(std::move(text));
    }
    return out;
}

namespace {

// The prefix that leaves one to three digits before the separator.
int prefix_for(const decimal_digits& d, const unit_rules& r) {
    int chosen = r.box_exponent; // zero is written in the box's own unit
    if (!d.digits.empty()) {
        // Stays chosen for a value below the smallest shown prefix: 0,05 mH starts at 10^-5 H,
        // under the -3 of mH, and is still written in mH.
        chosen = r.shown.front();
        // The value in SI units starts at 10^(exponent + box_exponent).
        for (const int e : r.shown) {
            // The last exponent that fits wins. For 0,68 µF the leading digit is at -1, and -1 - 6
            // = -7, so -9 fits and -6 does not: nF is chosen.
            if (e <= d.exponent + r.box_exponent) {
                chosen = e;
            }
        }
    }
    return chosen;
}

// The figures of d written in the prefix `chosen`.
std::string in_prefix(decimal_digits d, const unit_rules& r, int chosen,
                      std::string_view separator) {
    if (!d.digits.empty()) {
        // The same 0,68 µF in nF moves by -6 - (-9) = 3 places, so its leading digit goes from -1
        // to 2 and it reads 680. Zero has no digits to move.
        d.exponent += r.box_exponent - chosen;
    }
    return lay_out(d, separator);
}

// Appended, not added: GCC 12 at -O3 takes " " + a + b for an overlapping copy.
std::string unit_text(const unit_rules& r, int chosen) {
    std::string out;
    // A unit without symbols gets no text at all, and the test also guards front() on an empty
    // span.
    if (!r.symbols.empty()) {
        out.append(" ").append(prefix_text(chosen)).append(r.symbols.front());
    }
    return out;
}

// Expects digits that are already rounded, so that the prefix suits what is shown: 999,6 Ω to
// three digits has become 1000 and is written in kΩ.
std::string with_prefix(const decimal_digits& d, unit u, std::string_view separator) {
    const unit_rules& r = rules_of(u);
    const int chosen = prefix_for(d, r);
    std::string out = in_prefix(d, r, chosen, separator);
    return out.append(unit_text(r, chosen));
}

} // namespace

std::string format_quantity(std::int64_t num, std::int64_t den, unit u, int digits,
                            std::string_view separator) {
    return with_prefix(round_fraction(num, den, digits), u, separator);
}

std::string format_quantity(double x, unit u, int digits, std::string_view separator) {
    return with_prefix(round_real(x, digits), u, separator);
}

std::string format_range(double low, double high, unit u, int digits, std::string_view separator) {
    const unit_rules& r = rules_of(u);
    const decimal_digits a = round_real(low, digits), b = round_real(high, digits);
    // The larger end is judged by magnitude, so a negative low end can set the prefix. For 950 to
    // 1050 Ω the upper end picks k, and the lower then reads 0,95.
    const int chosen = prefix_for(std::fabs(high) >= std::fabs(low) ? b : a, r);
    return in_prefix(a, r, chosen, separator) + "–" + in_prefix(b, r, chosen, separator) +
           unit_text(r, chosen);
}

} // namespace kwarvex
