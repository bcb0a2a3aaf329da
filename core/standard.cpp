/*
 * Turns a finished divider or combination result into a table of standard parts near it. Both
 * entry points first turn away input without a usable exact value, then settle the target, going
 * back to the values as typed where reading rounded one, and run choices_near for two series
 * against it. For a divider, each row found is put back in the circuit for its figures, and
 * designs from three series are added. The order of steps matters there, because later ones read
 * the voltages and resistances that earlier ones stored in the report.
 */
#include "standard.hpp"

#include <cmath>

namespace kwarvex {
namespace {

// A single part is joined to nothing, so the connection says nothing here and keeps the field's
// default.
choice one_part(choice_side side, standard_value v, rational x) {
    return {side, single(v), connection_kind::series, approximate(v), deviation(v, x)};
}

// The order counts: divider_report_of takes index 0 of the standard table as the E24 one for its
// offer.
const std::array<e_series, 2> divider_series{e_series::e24, e_series::e96};

// R2 = R1·Uout / (Uin − Uout), exactly.
std::optional<rational> r2_for(rational uin, rational uout, rational r1) {
    // With 12 V in, 4 V out and R1 of 10000 Ω this is 40000 / 8 = 5000 Ω. Equal voltages leave a
    // zero divisor, for which there is no result, as for terms past 64 bits; the failure travels
    // through the optionals.
    return exact::over(exact::times(r1, uout), exact::minus(uin, uout));
}

} // namespace

series_choices choices_near(e_series s, rational x, element_kind e) {
    const neighbours n = nearest(s, x);
    series_choices out{s, {}, one_part(choice_side::exact, n.below, x)};
    // Both sides are equal when x is itself in the series. One part then fits exactly and no pair
    // could come nearer, so none is searched.
    if (n.below == n.above) {
        out.rows.push_back(out.nearest);
        return out;
    }
    out.rows.push_back(one_part(choice_side::below, n.below, x));
    out.rows.push_back(one_part(choice_side::above, n.above, x));
    // closest returns one of the two neighbours, so comparing it with n.below is enough to tell
    // the side.
    out.nearest = one_part(closest(n, x) == n.below ? choice_side::below : choice_side::above,
                           closest(n, x), x);
    const long double target = approximate(x);
    // Taken before the loop, which may overwrite out.nearest: a pair earns its row by beating the
    // single part, even where the other pair is nearer still.
    const long double one = std::fabs(out.nearest.value - target);
    for (const connection_kind c : {connection_kind::series, connection_kind::parallel}) {
        const network p = best_pair(s, x, as_wired(c, e));
        const long double value = approximate(p);
        const choice two{choice_side::pair, p, c, value,
                         static_cast<double>((value - target) / target)};
        const long double distance = std::fabs(value - target);
        // Otherwise it is one part and another too large or too small to matter.
        if (distance < one) {
            out.rows.push_back(two);
        }
        // Strictly nearer than the leader so far, so the parallel pair must also beat the series
        // pair, and on a tie the earlier choice stays.
        if (distance < std::fabs(out.nearest.value - target)) {
            out.nearest = two;
        }
    }
    return out;
}

namespace {

// A divider in the table: Uin as it is, no load, its parts at the series' tolerance.
divider_in_circuit on_the_table(rational uin, rational wanted, const typed_network& r1,
                                const typed_network& r2, e_series s) {
    // Tenths of a per cent over 1000 give the tolerance as a fraction: E24's 50 becomes 50/1000,
    // which is 5 %.
    return in_circuit({uin, {0, 1}, wanted, std::nullopt, {tolerance_tenths(s), 1000}}, r1, r2);
}

// E24 and E96 near R2, each with what it gives in the divider the report is for.
void add_standard_rows(divider_report& r) {
    // Reads uin, uout, r1 and r2 from the report, so they must be set before the call.
    for (std::size_t i = 0; i < divider_series.size(); ++i) {
        const e_series s = divider_series[i];
        r.standard[i] = choices_near(s, r.r2, element_kind::resistors);
        for (const choice& c : r.standard[i].rows) {
            r.figures[i].push_back(
                on_the_table(r.uin, r.uout, single(r.r1), values_of(c.parts), s));
        }
    }
}

// The best designs of E12, E24 and E96, or why there is none.
void add_designs(divider_report& r, rational uin, rational uout, rational r1) {
    for (const e_series s : {e_series::e12, e_series::e24, e_series::e96}) {
        const divider_designs found = design_divider(s, uin, uout, r1);
        for (const auto& [d, parts] : {std::pair{found.two, 2}, {found.three, 3}}) {
            if (d) {
                r.designs.push_back(
                    {s, *d, parts, on_the_table(uin, uout, values_of(d->r1), values_of(d->r2), s)});
            }
        }
        // A later series' reason replaces an earlier one, and the check after the loop drops it if
        // any series gave a design.
        if (found.why_none) {
            r.why_no_design = found.why_none;
        }
    }
    if (!r.designs.empty()) {
        r.why_no_design.reset();
    }
}

} // namespace

std::optional<divider_report> divider_report_of(const divider_values& used) {
    if (!divider_input_ok(used.uin, used.uout, used.r1)) {
        return std::nullopt;
    }
    divider_report r;
    r.voltages_rounded = used.voltages_rounded;
    r.r1_rounded = used.r1_rounded;
    const rational uin{used.uin, 1}, uout{used.uout, 1}, r1{used.r1, 1};
    // Kept apart from r.r2, which the typed values may replace below: the offer is still chosen
    // for this one.
    const std::optional<rational> whole_r2 = r2_for(uin, uout, r1);
    if (!whole_r2) {
        return std::nullopt;
    }
    r.uin = uin;
    r.uout = uout;
    r.r1 = r1;
    r.r2 = *whole_r2;
    const bool typed = used.uin_typed && used.uout_typed && used.r1_typed;
    // The typed values replace the whole ones together or not at all: if their R2 cannot be had,
    // the table stays on the whole values and as_typed stays false.
    if (typed && (used.voltages_rounded || used.r1_rounded)) {
        if (const auto typed_r2 = r2_for(*used.uin_typed, *used.uout_typed, *used.r1_typed)) {
            r.as_typed = true;
            r.uin = *used.uin_typed;
            r.uout = *used.uout_typed;
            r.r1 = *used.r1_typed;
            r.r2 = *typed_r2;
        }
    }
    add_standard_rows(r);
    // standard[0] was searched for r.r2. Once the typed values are in place that is a different
    // target from the whole R2, so E24 is searched again; otherwise the choice already found
    // serves.
    r.offer = r.as_typed ? choices_near(e_series::e24, *whole_r2, element_kind::resistors).nearest
                         : r.standard[0].nearest;
    r.offer_figures = on_the_table(uin, uout, single(r1), values_of(r.offer.parts), e_series::e24);
    // The designs take the voltages and R1 as typed, which are the whole ones where
    // nothing was rounded.
    if (typed) {
        add_designs(r, *used.uin_typed, *used.uout_typed, *used.r1_typed);
    } else {
        r.why_no_design = no_design::too_many_digits;
    }
    return r;
}

const series_choices& combination_report::offered() const {
    // Depends on the order of series in combination_report_of, where index 1 is E12 for elements
    // other than resistors.
    return resistors ? standard[0] : standard[1];
}

std::optional<combination_report> combination_report_of(const combination_outcome& o,
                                                        combination c) {
    // choices_near needs a positive target, so zero and negative values end here too.
    if (!o.exact || o.exact->num <= 0) {
        return std::nullopt;
    }
    combination_report r;
    r.target = *o.exact;
    r.resistors = c.element == element_kind::resistors;
    // One rounded input is enough to go back to the typed pair, but both typed values must be
    // present and positive, as the combination is worked out again from the two. If that gives
    // nothing, the target stays the result's own value.
    if ((o.rounded[0] || o.rounded[1]) && o.typed[0] && o.typed[1] && o.typed[0]->num > 0 &&
        o.typed[1]->num > 0) {
        if (const auto typed = exact_combination(c, *o.typed[0], *o.typed[1])) {
            r.target = *typed;
            r.as_typed = true;
        }
    }
    const std::array<e_series, 2> series = r.resistors ? std::array{e_series::e24, e_series::e96}
                                                       : std::array{e_series::e6, e_series::e12};
    for (std::size_t i = 0; i < series.size(); ++i) {
        r.standard[i] = choices_near(series[i], r.target, c.element);
    }
    return r;
}

} // namespace kwarvex
