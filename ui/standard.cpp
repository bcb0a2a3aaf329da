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
std::string pair_text(const part_pair& p, connection_kind c, unit u, std::string_view separator) {
    const std::string small = quantity(p.smaller, u, separator);
    const std::string large = quantity(p.larger, u, separator);
    return c == connection_kind::series ? large + " + " + small : small + " || " + large;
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

long double value_of(rational x) {
    return static_cast<long double>(x.num) / static_cast<long double>(x.den);
}

long double distance(long double v, rational target) {
    return std::fabs(v - value_of(target));
}

constexpr std::array<std::pair<connection_kind, std::string_view>, 2> joins{{
    {connection_kind::series, "szeregowo"},
    {connection_kind::parallel, "równolegle"},
}};

// The best pair of the series joined so, for elements of this kind: capacitors in parallel
// add up as resistors in series do.
part_pair pair_for(e_series s, rational x, connection_kind c, element_kind e) {
    return best_pair(s, x, adds_up({c, e}) ? joined::series : joined::parallel);
}

// What the line under a result offers from a series: the nearest part, or the nearest pair
// where it comes nearer still. `part` is set for a single part.
struct offer {
    std::string text;
    long double value;
    std::optional<standard_value> part;
};

offer best_offer(e_series s, rational x, element_kind e, unit u, std::string_view separator) {
    const standard_value one = closest(nearest(s, x), x);
    offer best{quantity(one, u, separator), approximate(one), one};
    for (const auto& [connection, side] : joins) {
        const part_pair p = pair_for(s, x, connection, e);
        if (distance(approximate(p), x) < distance(best.value, x)) {
            best = {pair_text(p, connection, u, separator), approximate(p), std::nullopt};
        }
    }
    return best;
}

// The rows of one series: the values on either side of x, or x itself; then the best pair
// in series and in parallel, where it comes nearer than one part (otherwise it is one part
// and another too large or too small to matter). `row(side, text, value, part)` words
// each; `part` is set for a single part.
template <class Row>
void add_rows(std::vector<standard_row>& rows, e_series s, rational x, element_kind e, unit u,
              std::string_view separator, const Row& row) {
    const neighbours n = nearest(s, x);
    const auto single = [&](standard_value v, std::string_view side) {
        rows.push_back(row(side, quantity(v, u, separator), approximate(v), v));
    };
    if (n.below == n.above) {
        single(n.below, "dokładnie");
        return;
    }
    single(n.below, "niżej");
    single(n.above, "wyżej");
    const long double one = distance(approximate(closest(n, x)), x);
    for (const auto& [connection, side] : joins) {
        const part_pair p = pair_for(s, x, connection, e);
        if (distance(approximate(p), x) < one) {
            rows.push_back(
                row(side, pair_text(p, connection, u, separator), approximate(p), std::nullopt));
        }
    }
}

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

    // exact_out: the output of a single part, exactly.
    standard_row make(e_series s, std::string_view side, std::string value, long double r2,
                      std::optional<rational> exact_out) const {
        const int tenths = tolerance_tenths(s);
        const divider_load l = load_of(uin, r1, r2, tenths / 1000.0L);
        const std::string out = exact_out
                                    ? format_fraction(exact_out->num, exact_out->den, 4, separator)
                                    : volts(l.uout, separator);
        const double off = exact_out ? deviation(*exact_out, {uout, 1}) : (l.uout - uout) / uout;
        const auto watts = [&](double p) {
            return format_quantity(p, unit::watt, 3, separator) + (p > power_rating ? "!" : "");
        };
        return {std::string(series_name(s)),
                std::string(side),
                std::move(value),
                "Uout " + out + " V (" + percent(off, separator) + ")",
                volts(l.uout_low, separator) + "–" + volts(l.uout_high, separator) + " V przy " +
                    plus_minus(tenths, separator),
                "I " + format_quantity(l.current, unit::ampere, 3, separator) + ", P1 " +
                    watts(l.p1) + ", P2 " + watts(l.p2)};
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
    const divider_row_maker maker{used.uin, used.uout, used.r1, separator};
    result_notes notes;
    notes.subject = "R2";
    notes.divider = true;

    const offer best = best_offer(e_series::e24, r2, element_kind::resistors, unit::ohm, separator);
    std::string out = volts(load_of(used.uin, used.r1, best.value, 0).uout, separator);
    if (best.part) {
        const rational exact_out = divider_output(used.uin, used.r1, *best.part);
        out = format_fraction(exact_out.num, exact_out.den, 4, separator);
    }
    notes.line = "E24: " + best.text + " → " + out + " V";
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
        add_rows(notes.table, s, r2, element_kind::resistors, unit::ohm, separator,
                 [&](std::string_view side, std::string text, long double value,
                     std::optional<standard_value> part) {
                     return maker.make(s, side, std::move(text), value,
                                       part
                                           ? std::optional(divider_output(used.uin, used.r1, *part))
                                           : std::nullopt);
                 });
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
    const bool resistors = chosen->element == element_kind::resistors;
    const e_series near = resistors ? e_series::e24 : e_series::e12;
    const auto off = [&](long double v) {
        return percent(static_cast<double>((v - value_of(exact)) / value_of(exact)), separator);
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
        const offer best = best_offer(near, exact, chosen->element, u, separator);
        notes.line =
            std::string(series_name(near)) + ": " + best.text + " (" + off(best.value) + ")";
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
        add_rows(notes.table, s, exact, chosen->element, u, separator,
                 [&](std::string_view side, std::string text, long double value,
                     std::optional<standard_value>) {
                     return standard_row{std::string(series_name(s)),
                                         std::string(side),
                                         std::move(text),
                                         off(value),
                                         {},
                                         {}};
                 });
    }
    return notes;
}

} // namespace kwarvex::ui
