#include "ui/standard.hpp"

#include "core/marking.hpp"
#include "core/numbers.hpp"
#include "core/standard.hpp"
#include "core/units.hpp"
#include "ui/form.hpp"
#include "ui/part_words.hpp"
#include "ui/presentation.hpp"
#include "ui/wording.hpp"

#include <array>
#include <cmath>

namespace kwarvex::ui {
namespace {

constexpr std::string_view join_name(connection_kind c) {
    return c == connection_kind::series ? "szeregowo" : "równolegle";
}

constexpr std::string_view side_name(const choice& c) {
    switch (c.side) {
    case choice_side::exact:
        return "dokładnie";
    case choice_side::below:
        return "niżej";
    case choice_side::above:
        return "wyżej";
    case choice_side::pair:
        break;
    }
    return join_name(c.connection);
}

// "680 Ω", "3,3 kΩ + 56 Ω"
std::string choice_text(const choice& c, unit u, std::string_view separator) {
    return c.parts.part ? quantity(*c.parts.part, u, separator)
                        : pair_text(c.parts, c.connection, u, separator);
}

row_marking choice_marking(const choice& c, e_series s, unit u, std::string_view separator) {
    std::vector<std::optional<standard_value>> parts;
    add_parts(c.parts, parts);
    // In the order the value is written: "3,3 kΩ + 56 Ω", "33 nF || 3,3 μF".
    if (parts.size() == 2 && (*parts[0] < *parts[1]) == (c.connection == connection_kind::series)) {
        std::swap(parts[0], parts[1]);
    }
    return markings_of(parts, s, u, separator);
}

// The whole values the command used where reading rounded: "dla C1 5 μF".
std::string used_line(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        out += (out.empty() ? "dla " : ", ") + p;
    }
    return out;
}

// What a divider's figures say: "Uout 4,857 V (-2,9 %)", its range at the series'
// tolerance, and the current with the powers.
struct figure_words {
    std::string volts, output, range, current, powers;
};
figure_words words_of(const divider_in_circuit& f, e_series s, std::string_view separator) {
    const std::string out =
        f.exact_uout ? format_fraction(f.exact_uout->num, f.exact_uout->den, 4, separator)
                     : volts(f.uout, separator);
    return {out + " V", "Uout " + out + " V (" + percent(f.off, separator) + ")",
            volts(f.low, separator) + "–" + volts(f.high, separator) + " V przy " +
                plus_minus(tolerance_tenths(s), separator),
            "I " + format_quantity(f.current, unit::ampere, 3, separator),
            "P1 " + watts(f.leg_powers[0], separator) + ", P2 " +
                watts(f.leg_powers[1], separator)};
}

// A combination's row: the part or pair and how far it is from the value.
standard_row combination_row(e_series s, const choice& c, unit u, std::string_view separator) {
    return {std::string(series_name(s)),
            std::string(side_name(c)),
            choice_text(c, u, separator),
            percent(c.off, separator),
            {},
            {}};
}

standard_row divider_row(e_series s, const choice& c, const divider_in_circuit& f,
                         std::string_view separator) {
    const figure_words w = words_of(f, s, separator);
    return {std::string(series_name(s)),
            std::string(side_name(c)),
            choice_text(c, unit::ohm, separator),
            w.output,
            w.range,
            w.current + ", " + w.powers};
}

std::string typed_volts(rational v, std::string_view separator) {
    return format_fraction(v.num, v.den, 15, separator) + " V";
}

std::string typed_ohms(rational r, int digits, std::string_view separator) {
    return format_quantity(r.num, r.den, unit::ohm, digits, separator);
}

// The values the table is for, where reading rounded: "Uin 5 V, Uout 1,8 V".
std::string typed_values(const divider_report& r, std::string_view separator) {
    std::string out;
    if (r.voltages_rounded) {
        out = "Uin " + typed_volts(r.uin, separator) + ", Uout " + typed_volts(r.uout, separator);
    }
    if (r.r1_rounded) {
        out.append(out.empty() ? "" : ", ").append("R1 " + typed_ohms(r.r1, 15, separator));
    }
    return out;
}

std::string_view why_no_design(no_design why) {
    switch (why) {
    case no_design::too_many_digits:
        return "brak podziału: za wiele cyfr w Uin, Uout lub R1 (najwyżej 9)";
    case no_design::out_of_memory:
        return "brak podziału: zabrakło pamięci";
    case no_design::out_of_range:
        break;
    }
    return "brak podziału w zakresie 1 Ω – 10 MΩ dla tej skali";
}

// The best designs of E12, E24 and E96 at the voltages as typed, scaled to R1 as typed;
// where none fits, the heading says why.
void add_designs(result_notes& notes, const divider_report& r, std::string_view separator) {
    for (const designed& d : r.designs) {
        const std::string r1 = leg_text(d.d.r1, separator), r2 = leg_text(d.d.r2, separator);
        const figure_words w = words_of(d.figures, d.series, separator);
        notes.design.push_back(
            {std::string(series_name(d.series)) + ", " + std::to_string(d.parts) + " części",
             "R1 " + r1 + ", R2 " + r2, w.output + "\n" + w.range, w.current + "\n" + w.powers,
             "R1 = " + r1 + ", R2 = " + r2 + ": " + w.output});
        std::vector<std::optional<standard_value>> parts;
        add_parts(d.d.r1, parts);
        add_parts(d.d.r2, parts);
        notes.design_markings.push_back(markings_of(parts, d.series, unit::ohm, separator));
    }
    notes.design_heading = "Dzielnik z części szeregu";
    if (r.voltages_rounded) {
        notes.design_heading += ", dla Uin " + typed_volts(r.uin, separator) + ", Uout " +
                                typed_volts(r.uout, separator);
    }
    if (notes.design.empty()) {
        notes.design_heading +=
            r.why_no_design ? ": " + std::string(why_no_design(*r.why_no_design)) : std::string();
        return;
    }
    notes.design_heading += ":";
}

// The whole values the command used where reading rounded them: "Uin 12 V", "R1 2 Ω".
std::vector<std::string> whole_values(const divider_values& used, std::string_view separator) {
    std::vector<std::string> out;
    if (used.voltages_rounded) {
        out.push_back("Uin " + std::to_string(used.uin) + " V");
        out.push_back("Uout " + std::to_string(used.uout) + " V");
    }
    if (used.r1_rounded) {
        out.push_back("R1 " + format_quantity(used.r1, 1, unit::ohm, 15, separator));
    }
    return out;
}

// The signs explained where a pair is written.
void explain_joins(std::string& whole) {
    if (whole.find(series_sign) != std::string::npos ||
        whole.find(parallel_sign) != std::string::npos) {
        whole.append("\n").append(join_legend);
    }
}

// The line under the box, its tooltip and the table's heading.
void add_lines(result_notes& notes, const divider_report& r, std::string_view separator) {
    // "→ 5 V" is kept on one line: a wrap between a value and its unit reads as two things.
    constexpr std::string_view no_break = "\u00A0";
    std::string volts = words_of(r.offer_figures, e_series::e24, separator).volts;
    for (std::size_t at = volts.find(' '); at != std::string::npos; at = volts.find(' ', at)) {
        volts.replace(at, 1, no_break);
    }
    const std::string offer =
        "E24: " + choice_text(r.offer, unit::ohm, separator) + " →" + std::string(no_break) + volts;
    notes.heading = notes.subject + " = " + notes.with_unit;
    // Two lines fit under the divider's result: the values used go on the second. Where
    // reading rounded, R2 at the values as typed is what the user asked for: it takes the
    // first, and the part offered for the whole values stays in the tooltip.
    notes.line = offer;
    notes.whole = offer + (notes.used.empty() ? "" : "\n" + notes.used);
    if (r.as_typed) {
        const std::string r2 = typed_ohms(r.r2, 4, separator);
        const std::string typed = typed_values(r, separator);
        if (r.voltages_rounded) {
            // Short enough for one line, under R2's own box: Uin only where it was rounded
            // too ("569,6 Ω przy 12,4/4,5 V" with "R2 " before it wrapped its unit away).
            const std::string out = format_fraction(r.uout.num, r.uout.den, 15, separator);
            notes.line = r2 + " przy " +
                         (r.uin.den == 1
                              ? out
                              : format_fraction(r.uin.num, r.uin.den, 15, separator) + "/" + out) +
                         " V";
        }
        notes.whole += "\nprzy " + typed + ": R2 = " + r2;
        notes.heading = "R2 = " + r2 + ", dla " + typed;
    } else if (!notes.used.empty()) {
        notes.heading += ", " + notes.used;
    }
    if (!notes.used.empty()) {
        notes.line += "\n" + notes.used;
    }
    explain_joins(notes.whole);
}

} // namespace

std::optional<result_notes> divider_notes(const divider_outcome& o, std::string_view separator) {
    const auto* result_of = std::get_if<result>(&o.out);
    const auto report = o.used ? divider_report_of(*o.used) : std::nullopt;
    if (!result_of || !report) {
        return std::nullopt;
    }
    const divider_report& r = *report;
    result_notes notes;
    notes.subject = "R2";
    notes.value = r.r2;
    notes.divider = true;
    notes.used = used_line(whole_values(*o.used, separator));
    notes.with_unit =
        format_quantity(result_of->value.num, result_of->value.den, unit::ohm, 15, separator);
    add_lines(notes, r, separator);
    for (std::size_t i = 0; i < r.standard.size(); ++i) {
        const series_choices& s = r.standard[i];
        for (std::size_t k = 0; k < s.rows.size(); ++k) {
            notes.table.push_back(divider_row(s.series, s.rows[k], r.figures[i][k], separator));
            notes.markings.push_back(choice_marking(s.rows[k], s.series, unit::ohm, separator));
        }
    }
    add_designs(notes, r, separator);
    return notes;
}

namespace {

// "4,7 μF i 2,2 μF w szeregu: 1,499 μF"
std::string typed_line(const combination_outcome& o, combination c, rational value,
                       std::string_view separator) {
    const unit u = unit_of(c);
    const auto typed = [&](std::size_t i) {
        return format_quantity(o.typed[i]->num, o.typed[i]->den, u, 15, separator);
    };
    return typed(0) + " i " + typed(1) +
           (c.connection == connection_kind::series ? " w szeregu: " : " równolegle: ") +
           format_quantity(value.num, value.den, u, 4, separator);
}

// The values reading rounded, as the panel names them: "C1 5 μF".
std::vector<std::string> rounded_values(const combination_outcome& o, const presentation_row& row,
                                        unit u, std::string_view separator) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < 2; ++i) {
        if (o.rounded[i]) {
            out.push_back(std::string(row.names[i]) + " " +
                          format_quantity(o.values[i], 1, u, 15, separator));
        }
    }
    return out;
}

// The exact value when whole units changed it, else the nearest part or pair of `near`.
std::string combination_line(rational exact, const series_choices& near, unit u,
                             std::string_view separator) {
    if (exact.den != 1) {
        // Six digits are what fits beside the result; "dokładnie" only when they are exact.
        const std::string shown = format_fraction(exact.num, exact.den, 6, separator);
        const bool whole_truth = shown == format_fraction(exact.num, exact.den, 18, separator);
        return (whole_truth ? "dokładnie " : "około ") +
               format_quantity(exact.num, exact.den, u, 6, separator);
    }
    return std::string(series_name(near.series)) + ": " + choice_text(near.nearest, u, separator) +
           " (" + percent(near.nearest.off, separator) + ")";
}

} // namespace

std::optional<result_notes> combination_notes(const combination_outcome& o,
                                              std::optional<combination> chosen,
                                              std::string_view separator) {
    const auto* r = std::get_if<result>(&o.out);
    const presentation_row* row = presentation_for(chosen);
    if (!r || !o.exact || !row) {
        return std::nullopt;
    }
    const auto report = combination_report_of(o, *chosen);
    if (!report) {
        return std::nullopt;
    }
    const unit u = unit_of(chosen);
    const rational exact = *o.exact;
    const std::optional<rational> typed =
        report->as_typed ? std::optional(report->target) : std::nullopt;

    result_notes notes;
    notes.subject = std::string(row->names[2]);
    notes.value = report->target;
    notes.kind = chosen->element;
    notes.with_unit = format_quantity(r->value.num, r->value.den, u, 15, separator);
    notes.line = combination_line(exact, report->offered(), u, separator);
    if (exact.den != 1) {
        notes.with_unit += " (" + notes.line + ")";
    }
    // One line fits under a combination's result: the values used, when reading rounded,
    // matter more than the note, which stays in the tooltip and the table.
    notes.used = used_line(rounded_values(o, *row, u, separator));
    notes.whole = notes.line;
    if (typed) {
        notes.typed = typed_line(o, *chosen, *typed, separator);
        notes.whole = notes.typed + "\n" + notes.used;
        notes.line =
            notes.used + "; dokładnie: " + format_quantity(typed->num, typed->den, u, 4, separator);
    } else if (!notes.used.empty()) {
        notes.whole += "\n" + notes.used;
        notes.line = notes.used;
    }
    explain_joins(notes.whole);
    notes.heading = notes.subject + " = " + notes.with_unit +
                    (notes.used.empty() ? "" : ", " + notes.used) +
                    (notes.typed.empty() ? "" : "; części dla " + notes.typed);
    for (const series_choices& s : report->standard) {
        for (const choice& c : s.rows) {
            notes.markings.push_back(choice_marking(c, s.series, u, separator));
            notes.table.push_back(combination_row(s.series, c, u, separator));
        }
    }
    return notes;
}

std::optional<std::string> below_whole_units(const combination_outcome& o,
                                             std::optional<combination> chosen,
                                             std::string_view separator) {
    const presentation_row* row = presentation_for(chosen);
    if (!row || !std::holds_alternative<warning>(o.out)) {
        return std::nullopt;
    }
    const unit u = unit_of(chosen);
    std::vector<std::string> lost;
    for (std::size_t i = 0; i < 2; ++i) {
        if (o.values[i] == 0 && o.typed[i] && o.typed[i]->num > 0) {
            lost.push_back(format_quantity(o.typed[i]->num, o.typed[i]->den, u, 15, separator));
        }
    }
    if (lost.empty()) {
        return std::nullopt;
    }
    std::string out = lost[0] + (lost.size() > 1 ? " i " + lost[1] : "") + " to mniej niż pół " +
                      std::string(row->prefix) + std::string(row->unit);
    if (o.typed[0] && o.typed[1] && o.typed[0]->num > 0 && o.typed[1]->num > 0) {
        if (const auto exact = exact_combination(*chosen, *o.typed[0], *o.typed[1])) {
            out += "; dokładnie: " + format_quantity(exact->num, exact->den, u, 4, separator);
        }
    }
    return out;
}

} // namespace kwarvex::ui
