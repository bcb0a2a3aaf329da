#include "ui/standard.hpp"

#include "core/divider.hpp"
#include "core/numbers.hpp"
#include "core/pairs.hpp"
#include "core/series.hpp"
#include "core/units.hpp"
#include "ui/behaviour.hpp"

#include <array>
#include <cmath>

namespace kwarvex::ui {
namespace {

// "+3,3 %", "-2,9 %", "0 %": one decimal, two below a tenth, the ASCII minus the boxes read.
std::string percent(double fraction, std::string_view separator) {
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
std::string pair_text(const part_pair& p, bool in_series, unit u, std::string_view separator) {
    const std::string small = quantity(p.smaller, u, separator);
    const std::string large = quantity(p.larger, u, separator);
    return in_series ? large + " + " + small : small + " || " + large;
}

std::string volts(double v, std::string_view separator) {
    return lay_out(round_real(v, 4), separator);
}

// "±5 %", "±0,5 %"
std::string plus_minus(int tenths, std::string_view separator) {
    std::string out = "±" + std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        out.append(separator).append(std::to_string(tenths % 10));
    }
    return out + " %";
}

// A pair row's value for a combination of `element`: capacitors in parallel add up as
// resistors in series do.
joined formula_for(connection_kind connection, element_kind element) {
    const bool adds = (connection == connection_kind::series) != (element == element_kind::capacitors);
    return adds ? joined::series : joined::parallel;
}

long double distance(long double v, long double target) {
    return std::fabs(v - target);
}

// Of two pairs, the one nearer the target; the first on a tie.
part_pair nearer(const part_pair& a, const part_pair& b, long double target) {
    return distance(approximate(b), target) < distance(approximate(a), target) ? b : a;
}

// A pair is offered only where it comes nearer than one part would; otherwise the best
// pair is one part and another too large or too small to matter.
bool beats(const part_pair& p, standard_value single, long double target) {
    return distance(approximate(p), target) < distance(approximate(single), target);
}

// Whether a pair computed with this formula is joined in series, for this element.
bool is_series_connection(const part_pair& p, element_kind element) {
    return (p.how == joined::series) != (element == element_kind::capacitors);
}

constexpr std::array<std::pair<connection_kind, std::string_view>, 2> joins{{
    {connection_kind::series, "szeregowo"},
    {connection_kind::parallel, "równolegle"},
}};

// The whole values the command used where reading rounded: "dla C1 5 μF".
std::string used_line(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        out += (out.empty() ? "dla " : ", ") + p;
    }
    return out;
}

// What a divider does with R2 = r2 from this series: the output, its range, the load.
struct divider_row_maker {
    std::int32_t uin, uout, r1;
    std::string_view separator;

    standard_row make(e_series s, std::string side, std::string value, long double r2,
                      std::optional<rational> exact_out) const {
        const int tenths = tolerance_tenths(s);
        const divider_load l = load_of(uin, r1, r2, tenths / 1000.0L);
        const std::string out =
            exact_out ? format_fraction(exact_out->num, exact_out->den, 4, separator)
                      : volts(l.uout, separator);
        const double off = exact_out ? deviation(*exact_out, {uout, 1}) : (l.uout - uout) / uout;
        const auto watts = [&](double p) {
            return format_quantity(p, unit::watt, 3, separator) + (p > power_rating ? "!" : "");
        };
        return {std::string(series_name(s)),
                std::move(side),
                std::move(value),
                "Uout " + out + " V (" + percent(off, separator) + ")",
                volts(l.uout_low, separator) + "–" + volts(l.uout_high, separator) + " V przy " +
                    plus_minus(tenths, separator),
                "I " + format_quantity(l.current, unit::ampere, 3, separator) + ", P1 " + watts(l.p1) +
                    ", P2 " + watts(l.p2)};
    }
};

} // namespace

std::optional<result_notes> divider_notes(const divider_outcome& o, std::string_view separator) {
    const auto* r = std::get_if<result>(&o.out);
    if (!r || !o.used) {
        return std::nullopt;
    }
    const divider_values& used = *o.used;
    const rational r2 = used.r2;
    const long double r2_value = static_cast<long double>(r2.num) / r2.den;
    const divider_row_maker maker{used.uin, used.uout, used.r1, separator};
    result_notes notes;
    notes.subject = "R2";
    notes.divider = true;

    const standard_value best = closest(nearest(e_series::e24, r2), r2);
    const part_pair in_series = best_pair(e_series::e24, r2, joined::series);
    const part_pair in_parallel = best_pair(e_series::e24, r2, joined::parallel);
    const part_pair nearer_pair = nearer(in_series, in_parallel, r2_value);
    if (beats(nearer_pair, best, r2_value)) {
        const divider_load l = load_of(used.uin, used.r1, approximate(nearer_pair), 0);
        notes.line = "E24: " +
                     pair_text(nearer_pair, nearer_pair.how == joined::series, unit::ohm, separator) +
                     " → " + volts(l.uout, separator) + " V";
    } else {
        const rational best_out = divider_output(used.uin, used.r1, best);
        notes.line = "E24: " + quantity(best, unit::ohm, separator) + " → " +
                     format_fraction(best_out.num, best_out.den, 4, separator) + " V";
    }
    std::vector<std::string> rounded;
    if (used.voltages_rounded) {
        rounded.push_back("Uin " + std::to_string(used.uin) + " V");
        rounded.push_back("Uout " + std::to_string(used.uout) + " V");
    }
    if (used.r1_rounded) {
        rounded.push_back("R1 " + format_quantity(used.r1, 1, unit::ohm, 15, separator));
    }
    // Two lines fit under the divider's result: the values used go on the second.
    notes.used = used_line(rounded);
    if (!notes.used.empty()) {
        notes.line += "\n" + notes.used;
    }
    notes.whole = notes.line;

    for (const e_series s : {e_series::e24, e_series::e96}) {
        const neighbours n = nearest(s, r2);
        const auto single = [&](standard_value v, std::string side) {
            notes.table.push_back(maker.make(s, std::move(side), quantity(v, unit::ohm, separator),
                                             approximate(v), divider_output(used.uin, used.r1, v)));
        };
        if (n.below == n.above) {
            single(n.below, "dokładnie"); // no pair beats the part itself
            continue;
        }
        single(n.below, "niżej");
        single(n.above, "wyżej");
        for (const auto& [connection, side] : joins) {
            const bool series = connection == connection_kind::series;
            const part_pair p = best_pair(s, r2, series ? joined::series : joined::parallel);
            if (!beats(p, closest(n, r2), r2_value)) {
                continue;
            }
            notes.table.push_back(maker.make(s, std::string(side),
                                             pair_text(p, series, unit::ohm, separator),
                                             approximate(p), std::nullopt));
        }
    }
    notes.with_unit = format_quantity(r2.num, r2.den, unit::ohm, 15, separator);
    return notes;
}

std::optional<result_notes> combination_notes(const combination_outcome& o,
                                              std::optional<combination> chosen,
                                              std::string_view separator) {
    const auto* r = std::get_if<result>(&o.out);
    const presentation_row* row = presentation_for(chosen);
    if (!r || !o.exact || !row) {
        return std::nullopt;
    }
    const unit u = unit_of(chosen);
    const rational exact = *o.exact;
    const long double exact_value = static_cast<long double>(exact.num) / exact.den;
    const bool resistors = chosen->element == element_kind::resistors;
    const e_series near = resistors ? e_series::e24 : e_series::e12;
    const auto pair_of = [&](e_series s, connection_kind c) {
        return best_pair(s, exact, formula_for(c, chosen->element));
    };
    const auto off = [&](long double v) {
        return percent(static_cast<double>((v - exact_value) / exact_value), separator);
    };
    result_notes notes;
    notes.subject = std::string(row->names[2]);
    notes.with_unit = format_quantity(std::stoll(r->text), 1, u, 15, separator);
    if (exact.den != 1) {
        // Six digits are what fits beside the result; "dokładnie" only when they are exact.
        const std::string shown = format_fraction(exact.num, exact.den, 6, separator);
        const bool whole_truth = shown == format_fraction(exact.num, exact.den, 18, separator);
        notes.line = (whole_truth ? "dokładnie " : "około ") +
                     format_quantity(exact.num, exact.den, u, 6, separator);
        notes.with_unit += " (" + notes.line + ")";
    } else {
        const standard_value best = closest(nearest(near, exact), exact);
        notes.line = std::string(series_name(near)) + ": " + quantity(best, u, separator) + " (" +
                     off(approximate(best)) + ")";
        const part_pair p = nearer(pair_of(near, connection_kind::series),
                                   pair_of(near, connection_kind::parallel), exact_value);
        if (beats(p, best, exact_value)) {
            notes.line = std::string(series_name(near)) + ": " +
                         pair_text(p, is_series_connection(p, chosen->element), u, separator) +
                         " (" + off(approximate(p)) + ")";
        }
    }
    std::vector<std::string> rounded;
    for (std::size_t i = 0; i < 2; ++i) {
        if (o.rounded[i]) {
            rounded.push_back(std::string(row->names[i]) + " " +
                              format_quantity(o.values[i], 1, u, 15, separator));
        }
    }
    // One line fits under a combination's result: the values used, when reading rounded,
    // matter more than the note, which stays in the tooltip and the table.
    notes.used = used_line(rounded);
    notes.whole = notes.line;
    if (!notes.used.empty()) {
        notes.whole += "\n" + notes.used;
        notes.line = notes.used;
    }

    const std::array<e_series, 2> table = resistors ? std::array{e_series::e24, e_series::e96}
                                                    : std::array{e_series::e6, e_series::e12};
    for (const e_series s : table) {
        const neighbours n = nearest(s, exact);
        const auto single = [&](standard_value v, std::string side) {
            notes.table.push_back({std::string(series_name(s)), std::move(side),
                                   quantity(v, u, separator), off(approximate(v)), {}, {}});
        };
        if (n.below == n.above) {
            single(n.below, "dokładnie");
            continue;
        }
        single(n.below, "niżej");
        single(n.above, "wyżej");
        for (const auto& [connection, side] : joins) {
            const part_pair p = pair_of(s, connection);
            if (!beats(p, closest(n, exact), exact_value)) {
                continue;
            }
            notes.table.push_back({std::string(series_name(s)), std::string(side),
                                   pair_text(p, connection == connection_kind::series, u, separator),
                                   off(approximate(p)), {}, {}});
        }
    }
    return notes;
}

} // namespace kwarvex::ui
