/*
 * Builds the short Polish texts that describe parts, their markings, deviations, counts and
 * powers, and reads a typed figure that must be positive. The functions keep no state: each works
 * from its arguments, and the user's decimal separator is passed down to wherever a figure is
 * written. quantity() is the base for single parts, and pair_text(), leg_text() and marking_of()
 * build on it. best_of_count_words() must run before best_of_count_sentence(), which takes its
 * words apart again.
 */
#include "ui/part_words.hpp"

#include "core/big.hpp"
#include "core/digits.hpp"
#include "core/marking.hpp"
#include "core/numbers.hpp"
#include "ui/form.hpp"
#include "ui/wording.hpp"

#include <algorithm>
#include <cmath>

namespace kwarvex::ui {

// "+3,3 %", "-2,9 %", "0 %": one decimal, two below a tenth, the ASCII minus the boxes read.
std::string percent(double fraction, std::string_view separator) {
    // Below a tenth of a percent the steps are hundredths of a percent, otherwise tenths. So
    // 0.0333 gives 33 steps and "+3,3 %", while -0.00029 gives -3 steps and "-0,03 %". Anything
    // under 0.00005 rounds to no steps and loses its sign.
    const bool fine = std::fabs(fraction) < 0.001;
    const long steps = std::lround(fraction * (fine ? 10000 : 1000));
    if (steps == 0) {
        return "0 %";
    }
    const long whole = std::labs(steps);
    const long scale = fine ? 100 : 10;
    const long part = whole % scale;
    std::string decimals;
    if (fine) {
        decimals += static_cast<char>('0' + part / 10);
    }
    decimals += static_cast<char>('0' + part % 10);
    std::string out(steps > 0 ? "+" : "-");
    out.append(std::to_string(whole / scale)).append(separator);
    return out.append(decimals).append(" %");
}

std::string quantity(standard_value v, unit u, std::string_view separator) {
    const rational r = as_rational(v);
    return format_quantity(r.num, r.den, u, 15, separator);
}

// The part that sets the value first: the larger in series, the smaller in parallel. The
// join is the parts' connection, whatever the kind of element.
std::string pair_text(const network& p, connection_kind c, unit u, std::string_view separator) {
    // Both members must be single parts, as they are read without a check. The names refer to
    // values inside `p` and are not copies.
    const auto [small, large] = std::minmax(*p.members[0].part, *p.members[1].part);
    const std::string a = quantity(large, u, separator), b = quantity(small, u, separator);
    return c == connection_kind::series ? a + std::string(series_sign) + b
                                        : b + std::string(parallel_sign) + a;
}

std::string volts(double v, std::string_view separator) {
    return lay_out(round_real(v, 4), separator);
}

// "±5 %", "±0,5 %"
std::string plus_minus(int tenths, std::string_view separator) {
    // The tolerance comes in tenths of a percent, so 50 gives "±5 %" and 5 gives "±0,5 %". It must
    // not be negative, as the sign is already written.
    std::string out = "±" + std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        out.append(separator).append(std::to_string(tenths % 10));
    }
    return out + " %";
}

// How one part is marked: a resistor's chip code and colour bands, a capacitor's code.
std::string marking_of(standard_value v, e_series s, unit u, std::string_view separator) {
    std::string out;
    if (u == unit::ohm) {
        if (const auto code = chip_code(v, s)) {
            out = "SMD " + *code;
            // The EIA-96 code is added only for E96 values, and only after a chip code has been
            // found.
            if (const auto eia = s == e_series::e96 ? eia96_code(v) : std::nullopt) {
                out += " lub " + *eia;
            }
        }
        if (const auto bands = colour_bands(v, s)) {
            out.append(out.empty() ? "" : "; ").append("paski: " + band_names(*bands));
        }
    } else if (u == unit::microfarad) {
        if (const auto code = capacitor_code(v, 6)) {
            out = "kod " + *code;
        }
    }
    // A part without any marking gives an empty text, not a bare value, so markings_of() adds no
    // line for it.
    return out.empty() ? out : quantity(v, u, separator) + ": " + out;
}

// Each part of a leg or a choice: its marking a line each, and a resistor's bands drawn.
row_marking markings_of(const std::vector<std::optional<standard_value>>& parts, e_series s, unit u,
                        std::string_view separator) {
    row_marking out;
    for (const auto& p : parts) {
        if (!p) {
            continue;
        }
        const std::string m = marking_of(*p, s, u, separator);
        out.text.append(out.text.empty() || m.empty() ? "" : "\n").append(m);
        if (const auto bands = u == unit::ohm ? colour_bands(*p, s) : std::nullopt) {
            std::vector<std::uint32_t> colours;
            for (const band_colour b : *bands) {
                colours.push_back(band_rgb[static_cast<std::size_t>(b)]);
            }
            // The colours and their names are added together, so both describe the same resistors
            // in the same order.
            out.bands.push_back(std::move(colours));
            out.band_names.append(out.band_names.empty() ? "" : "; ").append(band_names(*bands));
        }
    }
    return out;
}

void add_parts(const network& n, std::vector<std::optional<standard_value>>& out) {
    for (const standard_value v : parts_in_order(n)) {
        out.emplace_back(v);
    }
}

// The answer has one entry per row, empty where the row is not the best of its count. The
// comparison is with the first row from the top that has fewer parts, so the order of `rows`
// matters: "+0,5 %" with two parts above a best "+0,1 %" with three gives "z 3: +0,5 % → +0,1 %".
std::vector<std::string> best_of_count_words(const std::vector<counted_row>& rows) {
    std::vector<std::string> out(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].best) {
            continue;
        }
        const counted_row* fewer = nullptr; // the nearest row with fewer parts
        for (std::size_t j = 0; j < rows.size() && !fewer; ++j) {
            if (rows[j].parts < rows[i].parts) {
                fewer = &rows[j];
            }
        }
        const std::string count = "z " + std::to_string(rows[i].parts);
        out[i] =
            fewer ? count + ": " + fewer->deviation + " → " + rows[i].deviation : count + " części";
    }
    return out;
}

std::string best_of_count_sentence(const counted_row& row, const std::string& words) {
    if (words.empty()) {
        return {};
    }
    // Everything from the first ": " is reused, giving "najlepszy z 3 części: +0,5 % → +0,1 %". A
    // change to that mark in best_of_count_words() has to be made here too.
    const std::size_t colon = words.find(": ");
    return "najlepszy z " + std::to_string(row.parts) + " części" +
           (colon == std::string::npos ? std::string() : words.substr(colon));
}

// The "!" marks a power above the rating; one exactly at it gets none.
std::string watts(double p, std::string_view separator) {
    return format_quantity(p, unit::watt, 3, separator) + (p > power_rating ? "!" : "");
}

// "10 kΩ", "3,3 kΩ ─ 470 Ω", "6,8 kΩ || 39 kΩ"
std::string leg_text(const network& l, std::string_view separator) {
    if (l.part) {
        return quantity(*l.part, unit::ohm, separator);
    }
    return pair_text(l, l.how, unit::ohm, separator);
}

// An example's decimal comma as the user writes it.
std::string with_separator(std::string_view text, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A comma followed by a space, or ending the text, is punctuation and stays. In "Wpisz
        // napięcie, np. 12 lub 3,3" only the last comma changes.
        const bool decimal = text[i] == ',' && i + 1 < text.size() && text[i + 1] != ' ';
        out += decimal ? std::string(separator) : std::string(1, text[i]);
    }
    return out;
}

// The other way: the user's separator as a decimal comma, as a file keeps a figure.
std::string with_comma(std::string_view text, std::string_view separator) {
    // An empty separator must leave here: every text starts with it and removing it takes nothing
    // away, so the loop would never end.
    if (separator == "," || separator.empty()) {
        return std::string(text);
    }
    std::string out;
    while (!text.empty()) {
        if (text.starts_with(separator)) {
            out += ',';
            text.remove_prefix(separator.size());
        } else {
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

std::string not_a_number(unit u, std::string_view separator) {
    switch (u) {
    case unit::volt:
        return with_separator("Wpisz napięcie, np. 12 lub 3,3", separator);
    case unit::ohm:
        return "Wpisz rezystancję, np. 4k7 lub 100k";
    case unit::ampere:
        return with_separator("Wpisz prąd, np. 100μ lub 1,5m", separator);
    case unit::microfarad:
        return with_separator("Wpisz pojemność, np. 1,5μ lub 2200p", separator);
    case unit::millihenry:
        return "Wpisz indukcyjność, np. 33μ lub 1m5";
    default:
        return with_separator("Wpisz procent, np. 5 lub 2,5", separator);
    }
}

std::string unread(failure_reason why, unit u, std::string_view separator) {
    return why == failure_reason::not_a_number ? not_a_number(u, separator)
                                               : "Za wiele cyfr (najwyżej 18)";
}

bool below(rational a, rational b) {
    const auto term = [](std::int64_t v) { return big(static_cast<std::uint64_t>(v)); };
    // Compares by cross-multiplying, so nothing is rounded: 1/3 is below 1/2 because 1·2 < 1·3.
    // The products are made in `big` as they may not fit 64 bits. The terms are cast to unsigned,
    // so none may be negative.
    return term(a.num).times(term(b.den)) < term(b.num).times(term(a.den));
}

std::size_t chosen_or(list_index item, std::size_t n, std::size_t fallback) {
    // The sign is tested before the cast, as a negative index would turn into a huge one.
    return item >= 0 && static_cast<std::size_t>(item) < n ? static_cast<std::size_t>(item)
                                                           : fallback;
}

read_value positive(std::string_view text, unit u, std::string_view separator) {
    const checked<rational> v = parse_exact(text, separator, u);
    if (!v) {
        return {std::nullopt, unread(*v.failure, u, separator)};
    }
    if (v.value.num <= 0) {
        return {std::nullopt, "Musi być większe od zera"};
    }
    return {v.value, {}};
}

// Designs of four parts come within parts per million: those are told in ppm, the rest
// as the tables tell them.
std::string deviation(double off, bool exact, std::string_view separator) {
    // Only the caller's flag gives "dokładnie"; an `off` of 0 without it reads "poniżej 0,01 ppm".
    if (exact) {
        return "dokładnie";
    }
    if (std::fabs(off) >= 0.001) {
        return percent(off, separator);
    }
    if (std::fabs(off) < 1e-8) {
        return with_separator("poniżej 0,01 ppm", separator);
    }
    // Here the size lies between 1e-8 and 0.001, and 0.000012 reads "+12 ppm".
    std::string out(1, off > 0 ? '+' : '-');
    return out.append(lay_out(round_real(std::fabs(off) * 1e6, 2), separator)).append(" ppm");
}

std::string counted(std::size_t n, std::string_view one, std::string_view few,
                    std::string_view many) {
    if (n == 1) {
        return std::string(one);
    }
    // The Polish plural: 2 to 4 and 22 to 24 take `few`, but 12 to 14 and 112 to 114 take `many`,
    // as do 0 and 5. For 1 the word is returned without a number.
    const bool is_few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
    return std::to_string(n) + " " + std::string(is_few ? few : many);
}

// To `digits` digits, as the tables write figures.
std::string figure(long double x, int digits, std::string_view separator) {
    return lay_out(round_real(static_cast<double>(x), digits), separator);
}

} // namespace kwarvex::ui
