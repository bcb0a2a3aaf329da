#include "ui/standard.hpp"

#include "core/divider.hpp"
#include "core/numbers.hpp"
#include "core/series.hpp"
#include "ui/behaviour.hpp"

#include <array>
#include <cmath>

namespace kwarvex::ui {
namespace {

// "+3,3 %", "-2,9 %", "0 %": one decimal, the ASCII minus the boxes read.
std::string percent(double fraction, std::string_view separator) {
    const long tenths = std::lround(fraction * 1000);
    if (tenths == 0) {
        return "0 %";
    }
    const long whole = std::labs(tenths);
    std::string out(tenths > 0 ? "+" : "-");
    out.append(std::to_string(whole / 10)).append(separator);
    return out.append(std::to_string(whole % 10)).append(" %");
}

std::string with(std::string number, std::string_view unit) {
    return unit.empty() ? number : number.append(" ").append(unit);
}

// Both sides of x in a series; one row when x is itself a series value.
template <class Detail>
void add_rows(std::vector<standard_row>& rows, e_series s, rational x, std::string_view unit,
              std::string_view separator, Detail detail) {
    const neighbours n = nearest(s, x);
    const auto row = [&](standard_value v, std::string side) {
        rows.push_back({std::string(series_name(s)), std::move(side),
                        with(format_standard(v, separator), unit), detail(v)});
    };
    if (n.below == n.above) {
        row(n.below, "dokładnie");
        return;
    }
    row(n.below, "niżej");
    row(n.above, "wyżej");
}

} // namespace

std::optional<result_notes> divider_notes(const divider_outcome& o, std::string_view separator) {
    const auto* r = std::get_if<result>(&o.out);
    if (!r || !o.used) {
        return std::nullopt;
    }
    const std::int32_t uin = o.used->uin;
    const std::int32_t uout = o.used->uout;
    const std::int32_t r1 = o.used->r1;
    const rational r2 = o.used->r2;
    const rational wanted{uout, 1};
    constexpr std::string_view ohm = "Ω";
    const auto voltage = [&](standard_value v) {
        const rational u = divider_output(uin, r1, v);
        return "Uout " + format_fraction(u.num, u.den, 4, separator) + " V (" +
               percent(deviation(u, wanted), separator) + ")";
    };
    result_notes notes;
    notes.subject = "R2";
    const standard_value best = closest(nearest(e_series::e24, r2), r2);
    const rational best_out = divider_output(uin, r1, best);
    notes.line = "E24: " + with(format_standard(best, separator), ohm) + " → " +
                 format_fraction(best_out.num, best_out.den, 4, separator) + " V";
    if (o.used->voltages_rounded) {
        notes.line +=
            "\ndla Uin " + std::to_string(uin) + " V, Uout " + std::to_string(uout) + " V";
    }
    for (const e_series s : {e_series::e24, e_series::e96}) {
        add_rows(notes.table, s, r2, ohm, separator, voltage);
    }
    notes.with_unit = with(r->text, ohm);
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
    const std::string unit = std::string(row->prefix) + std::string(row->unit);
    const rational exact = *o.exact;
    const bool resistors = chosen->element == element_kind::resistors;
    const e_series near = resistors ? e_series::e24 : e_series::e12;
    result_notes notes;
    notes.subject = std::string(row->names[2]);
    notes.with_unit = with(r->text, unit);
    if (exact.den != 1) {
        // Six digits are what fits beside the result; "dokładnie" only when they are exact.
        const std::string shown = format_fraction(exact.num, exact.den, 6, separator);
        const bool whole_truth = shown == format_fraction(exact.num, exact.den, 18, separator);
        notes.line = (whole_truth ? "dokładnie " : "około ") + with(shown, unit);
        notes.with_unit += " (" + notes.line + ")";
    } else {
        const standard_value best = closest(nearest(near, exact), exact);
        notes.line = std::string(series_name(near)) + ": " +
                     with(format_standard(best, separator), unit) + " (" +
                     percent(deviation(best, exact), separator) + ")";
    }
    const auto off = [&](standard_value v) { return percent(deviation(v, exact), separator); };
    const std::array<e_series, 2> table = resistors ? std::array{e_series::e24, e_series::e96}
                                                    : std::array{e_series::e6, e_series::e12};
    for (const e_series s : table) {
        add_rows(notes.table, s, exact, unit, separator, off);
    }
    return notes;
}

} // namespace kwarvex::ui
