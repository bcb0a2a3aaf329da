// The divider designer's window: its boxes read and checked, the ten best dividers and the
// user's own worded as rows, and their copies.
#include "core/big.hpp"
#include "core/digits.hpp"
#include "core/numbers.hpp"
#include "resources/resource_ids.hpp"
#include "ui/behaviour_steps.hpp"
#include "ui/copied_list.hpp"
#include "ui/designer.hpp"
#include "ui/form.hpp"
#include "ui/part_words.hpp"

#include <algorithm>
#include <cmath>

namespace kwarvex::ui {
namespace {

using detail::set;
using detail::write;
namespace dw = ids::designer;

// The fixed extent of six ties this span to the table. parts_request passes its size to chosen_or
// and indexes it with the result, so the items of the series list and the entries of the table
// must stay in the same order. The user's own sets don't come from here: with_own_set looks them
// up and puts them in the texts.
constexpr std::span<const e_series, 6> series_by_item = tables::designer_series;

std::string own_message(failure_reason why) {
    return why == failure_reason::not_a_number ? "Np. 4k7, 4k7+220 lub 10k||22k"
                                               : "Każda część musi być większa od zera";
}

// Spaces and tabs alone count as blank, and so does an empty string, for which the search finds
// nothing. The readers below use it to tell a box left empty, which often has a meaning of its
// own, from one whose text does not read.
bool blank(std::string_view s) {
    return s.find_first_not_of(" \t") == std::string_view::npos;
}

// "4,7 kΩ" for a value typed, to as many digits as it has.
std::string ohms(rational r, std::string_view separator) {
    return format_quantity(r.num, r.den, unit::ohm, 15, separator);
}

using ui::add_parts;
using ui::leg_text;

// "4,7 kΩ ─ 220 Ω": a leg as typed, each part to as many digits as it has.
std::string leg_text(const typed_network& l, std::string_view separator) {
    // The join sign goes before each part but the first, which is told by the output still being
    // empty. A leg of one part therefore comes out as that part alone.
    std::string out;
    for (const rational& p : parts_in_order(l)) {
        out.append(out.empty() ? "" : join_sign(l.how)).append(ohms(p, separator));
    }
    return out;
}

// Its parts that are values of a series, for their markings.
void add_parts(const typed_network& l, std::vector<std::optional<standard_value>>& out) {
    // One entry is pushed per part, whatever as_standard gives for it, so the entries keep the
    // order of the leg's parts.
    for (const rational& p : parts_in_order(l)) {
        out.push_back(as_standard(p));
    }
}

// How a row speaks of its divider: of Uout or of Vout; the current the scale asks at
// least, where a row drawing less is marked "!"; the output impedance, for a divider from
// Uin only.
struct row_words {
    std::string_view output = "Uout";
    std::optional<long double> least_current;
    bool impedance = true;
};

// One template words both the designed legs and the ones typed, so that the two kinds of row
// cannot drift apart. The calls to leg_text and add_parts are resolved by the type of the leg: the
// overloads for typed_network stand above, and the using-declarations bring those of ui into the
// same scope, where the local ones would otherwise hide them.
template <class Part>
designer_row row_of(const divider_in_circuit& f, const row_words& w, e_series s,
                    const divider_legs<Part>& legs, std::string_view separator) {
    designer_row row;
    const std::string r1 = leg_text(legs.r1, separator), r2 = leg_text(legs.r2, separator);
    row.legs = "R1 " + r1 + ", R2 " + r2;
    row.output = figure(f.uout, 6, separator) + " V (" + deviation(f.off, f.exact, separator) + ")";
    row.range = figure(f.low, 4, separator) + "–" + figure(f.high, 4, separator) + " V";
    row.current = format_quantity(static_cast<double>(f.current), unit::ampere, 3, separator);
    // Copied before the mark is added, because the two texts part ways here: the narrow column
    // gets " !" and the sentence gets the reason in words. With 5 mA asked and 4 mA drawn, the
    // column ends in "!" and the sentence names the 5 mA; a divider drawing exactly 5 mA is not
    // marked.
    std::string current_said = row.current;
    if (w.least_current && f.current < *w.least_current) {
        // Only the user's own divider: the designs never draw less.
        row.current += " !";
        current_said +=
            " – mniej niż najmniejsze obciążenie stabilizatora, " +
            format_quantity(static_cast<double>(*w.least_current), unit::ampere, 3, separator);
    }
    // The powers run through R1's parts first and then R2's, so the count of R1's parts is also
    // the index where R2 begins. With two parts in R1 and one in R2 the separators are none, ", "
    // and "; ", which gives "a, b; c".
    const auto first_of_r2 = static_cast<std::size_t>(parts_of(legs.r1));
    for (std::size_t i = 0; i < f.powers.size(); ++i) {
        row.powers.append(i == 0             ? ""
                          : i == first_of_r2 ? "; "
                                             : ", ")
            .append(watts(static_cast<double>(f.powers[i]), separator));
    }
    if (w.impedance) {
        row.impedance =
            format_quantity(static_cast<double>(f.output_impedance), unit::ohm, 3, separator);
    }
    // Built once the fields it quotes are filled in. The same sentence serves as the row button's
    // accessible name and as the text copied from that row, so a change of wording here shows in
    // both.
    row.sentence = row.legs + ": " + std::string(w.output) + " " + row.output + ", w tolerancji " +
                   row.range + ", prąd " + current_said + ", moc " + row.powers +
                   (w.impedance ? ", Rwy " + row.impedance : std::string());
    const auto volts = [&](long double x) { return copied_quantity(x, unit::volt, separator); };
    // The cells follow the order of copied_columns and must be changed together with it. Where the
    // row has no impedance a tab is put in its place. The last heading, "Najlepszy", has no cell
    // yet: designer_list_of appends it, with the best mark for a design and "Twój dzielnik" for
    // the user's own.
    row.columns = copied_text(r1) + "\t" + copied_text(r2) + "\t" + volts(f.uout) + "\t" +
                  copied_percent(f.off, separator) + "\t" + volts(f.low) + "\t" + volts(f.high) +
                  "\t" + copied_quantity(f.current, unit::ampere, separator) + "\t" + row.powers +
                  "\t" +
                  (w.impedance ? copied_quantity(f.output_impedance, unit::ohm, separator)
                               : std::string("\t")) +
                  "\t" + std::to_string(parts_of(legs.r1) + parts_of(legs.r2));
    // R1's parts go in before R2's, the same order as in the powers and in the worded legs, so the
    // markings read in step with the rest of the row.
    std::vector<std::optional<standard_value>> parts;
    add_parts(legs.r1, parts);
    add_parts(legs.r2, parts);
    row.marking = markings_of(parts, s, unit::ohm, separator);
    return row;
}

// How the rows of the reading's circuit are worded: a feedback's Vout, the least current it
// asks for, and no output impedance.
row_words words_of(const designer_reading& r) {
    // A divider from Uin takes the defaults of row_words: "Uout", no least current, and the output
    // impedance shown.
    if (!r.feedback) {
        return {};
    }
    row_words w{"Vout", std::nullopt, false};
    // The current is a floor only when the scale was given as a current; with the scale given as
    // R2 nothing is marked. The request is tested first, since a feedback can be read while its
    // scale box is not, and the user's own row is worded then too.
    if (r.request && r.request->scale == scale_kind::current) {
        w.least_current = approximate(r.request->scale_value);
    }
    return w;
}

// The user's own R1 and R2, in the circuit the reading holds.
designer_row own_row(const designer_reading& r, std::string_view separator) {
    // Needs r.own, and either r.feedback or r.conditions, since they are dereferenced without a
    // test. designer_list_of checks both before calling.
    const divider_legs<rational>& own = *r.own;
    // A feedback takes precedence over the conditions, the same choice as inputs_of and
    // designer_list_of make. The figures come from in_circuit for the legs as typed, with no
    // search involved.
    const divider_in_circuit f = r.feedback ? in_circuit(*r.feedback, own.r1, own.r2)
                                            : in_circuit(*r.conditions, own.r1, own.r2);
    return row_of(f, words_of(r), r.series, own, separator);
}

// Eleven headings for the cells that row_of joins with tabs, plus the one added last by
// designer_list_of. Their order is the order of the copied cells, so a column moved here has to
// move there as well.
constexpr std::array<copied_column, 11> copied_columns{{{"R1"},
                                                        {"R2"},
                                                        {"Uout", true},
                                                        {"Odchyłka", true},
                                                        {"Uout min", true},
                                                        {"Uout max", true},
                                                        {"Prąd", true},
                                                        {"Moc w częściach"},
                                                        {"Rwy", true},
                                                        {"Części"},
                                                        {"Najlepszy"}}};

// What the list was asked for, for the copied list's heading.
copied_inputs inputs_of(const designer_reading& r, std::string_view separator) {
    // Voltages are worded from the exact fraction, to as many as 15 digits, so that what was typed
    // comes back unrounded. Currents, in the function below, go through a floating approximation
    // and are rounded to 4 digits.
    const auto v = [&](rational x) {
        return format_quantity(x.num, x.den, unit::volt, 15, separator);
    };
    const auto a = [&](rational x) {
        return format_quantity(static_cast<double>(approximate(x)), unit::ampere, 4, separator);
    };
    copied_inputs out;
    if (r.feedback) {
        const regulator& g = *r.feedback;
        out = {{"Układ", std::string(tables::form_items[1])},
               {"Vout", v(g.vout)},
               {"Vref", v(g.typical.vref)},
               {"Vref od–do", format_range(static_cast<double>(approximate(g.vref_low)),
                                           static_cast<double>(approximate(g.vref_high)),
                                           unit::volt, 15, separator)},
               {"Vref na", g.typical.across == reference_across::lower ? "R2" : "R1"},
               {"Prąd wyprowadzenia", a(g.typical.pin_current)},
               {"Prąd wyprowadzenia najwyżej", a(g.pin_most)}};
    } else if (r.conditions) {
        const circuit& c = *r.conditions;
        // The tolerance is held as a fraction and shown as a percentage: 5 % is held as 5/100, and
        // times 100 it gives 5 again.
        const rational pct = exact::times(c.uin_tolerance, rational{100, 1}).value_or(rational{});
        out = {{"Układ", std::string(tables::form_items[0])},
               {"Uin", v(c.uin)},
               {"Tolerancja Uin", "±" + format_fraction(pct.num, pct.den, 15, separator) + " %"},
               {"Uout", v(c.uout)},
               {"RL", c.load ? ohms(*c.load, separator) : std::string()}};
    }
    if (const auto& q = r.request) {
        const bool amps = q->scale == scale_kind::current;
        // The two forms index their scale lists differently. The feedback's list has the current
        // first and R2 second, so its item is worked out from the kind; the divider's list follows
        // the order of scale_kind, so there the kind itself is the index.
        const std::string_view scale =
            r.feedback ? tables::feedback_scale_items[amps ? 0 : 1]
                       : tables::scale_items[static_cast<std::size_t>(q->scale)];
        out.emplace_back("Skala", std::string(scale));
        out.emplace_back("Wartość skali",
                         amps ? a(q->scale_value) : ohms(q->scale_value, separator));
        out.emplace_back("Szereg", r.parts_name);
        out.emplace_back("Najwięcej części", std::to_string(q->max_parts));
        out.emplace_back("Także części o znikomym wpływie", q->every_part ? "tak" : "nie");
    }
    return out;
}

// The floor matters for no_design::out_of_range alone, which leaves the switch for the wording
// below it. With a floor the divider's current had to lie between the least current and four times
// it; without one the scale had to lie between half and twice the value asked.
std::string why_none(no_design why, bool feedback, bool floor) {
    switch (why) {
    case no_design::too_many_digits:
        return feedback ? "Brak dzielnika: za wiele cyfr w Vout, Vref lub prądzie (najwyżej 9)."
                        : "Brak dzielnika: za wiele cyfr w Uin, Uout lub RL (najwyżej 9).";
    case no_design::out_of_memory:
        return std::string(out_of_memory_heading);
    case no_design::out_of_range:
        break;
    }
    return floor ? "Brak dzielnika z części od 1 Ω do 10 MΩ, który pobiera od prądu dzielnika "
                   "do jego czterokrotności."
                 : "Brak dzielnika z części od 1 Ω do 10 MΩ, który trzyma skalę od połowy do "
                   "dwukrotności wartości.";
}

// A regulator's least load is a floor: the designs draw from it to four times it.
std::string floor_heading(long double least, std::string_view separator) {
    // For a least load of 5 mA the heading says from 5 mA to 20 mA. It starts with a comma because
    // designer_list_of appends it to feedback_heading.
    return ", prąd dzielnika od " +
           format_quantity(static_cast<double>(least), unit::ampere, 3, separator) + " do " +
           format_quantity(static_cast<double>(4 * least), unit::ampere, 3, separator);
}

// Gives, for example, "dla Uin 12 V ±5 %, Uout 3,3 V, bez obciążenia:". A tolerance of zero is
// left out, while a missing load is said in words. The colon belongs to this text;
// feedback_heading ends without one, because the floor may still follow it.
std::string divider_heading(const circuit& c, std::string_view separator) {
    std::string out = "dla Uin " + format_fraction(c.uin.num, c.uin.den, 15, separator) + " V";
    if (c.uin_tolerance.num != 0) {
        const rational pct = exact::times(c.uin_tolerance, rational{100, 1}).value_or(rational{});
        out += " ±" + format_fraction(pct.num, pct.den, 15, separator) + " %";
    }
    out += ", Uout " + format_fraction(c.uout.num, c.uout.den, 15, separator) + " V, " +
           (c.load ? "RL " + ohms(*c.load, separator) : std::string("bez obciążenia")) + ":";
    return out;
}

// "dla Vout 5 V, Vref 1,25 V na R1, prąd ADJ 50 µA"
std::string feedback_heading(const regulator& g, std::string_view separator) {
    // Where the reference lies decides two words: across R2 the pin is called FB, across R1 it is
    // called ADJ. A typical pin current of zero is not mentioned.
    const bool lower = g.typical.across == reference_across::lower;
    const rational i = g.typical.pin_current;
    std::string out = "dla Vout " + format_fraction(g.vout.num, g.vout.den, 15, separator) +
                      " V, Vref " +
                      format_fraction(g.typical.vref.num, g.typical.vref.den, 15, separator) +
                      (lower ? " V na R2" : " V na R1");
    if (i.num != 0) {
        out += std::string(lower ? ", prąd FB " : ", prąd ADJ ") +
               format_quantity(static_cast<double>(approximate(i)), unit::ampere, 4, separator);
    }
    return out;
}

} // namespace

// The item that stands for a current differs by form: the first in the feedback's list, the third
// in the divider's. Any other item gives ohms. The answer is more than a label, as read_designer
// compares it with "A" to choose the unit in which the scale's box is read.
std::string_view scale_unit(list_index form, list_index scale) {
    if (form == 1) {
        return scale == 0 ? "A" : "Ω";
    }
    return scale == 2 ? "A" : "Ω";
}

namespace {

// A bare number, exactly: empty is 0; none where it does not read, with why, and `hint`
// where it is no number at all.
std::optional<rational> read_number(std::string_view text, std::string_view separator,
                                    std::string& message, std::string_view hint = {}) {
    // An empty box is a number here, zero, and not a failure; callers that need a value typed use
    // positive instead. The message is written only on failure, so a caller's message stays as it
    // was when the text reads.
    if (blank(text)) {
        return rational{0, 1};
    }
    const checked<rational> v = parse_exact(text, separator, unit::none);
    if (v) {
        return v.value;
    }
    // The hint replaces the general wording only where the text is no number at all. Other
    // failures, and calls without a hint, take the words of unread.
    message = *v.failure == failure_reason::not_a_number && !hint.empty()
                  ? with_separator(hint, separator)
                  : unread(*v.failure, unit::none, separator);
    return std::nullopt;
}

// Uin's tolerance as a fraction: empty is none; 0 to 50 %; none where it does not read.
std::optional<rational> read_tolerance(std::string_view text, std::string_view separator,
                                       std::string& message) {
    const std::optional<rational> v = read_number(text, separator, message);
    // Both ends are allowed: the comparisons are strict, so 0 and 50 pass while -1 and 51 are
    // refused. The check is made on the percentage as typed; the division by 100 comes after it,
    // so "5" is returned as 5/100.
    if (v && (v->num < 0 || below(rational{50, 1}, *v))) {
        message = "Tolerancja od 0 do 50 %";
        return std::nullopt;
    }
    return v ? exact::over(*v, rational{100, 1}) : std::nullopt;
}

// The user's own divider: both legs, or a word on the one missing.
void read_own(const designer_texts& t, std::string_view separator, designer_reading& out) {
    // With both boxes empty there is simply no divider of the user's own, and no message. With one
    // filled in, the loop reports the other as missing.
    if (blank(t.own_r1) && blank(t.own_r2)) {
        return;
    }
    // The index pairs each leg with its text and its message: 0 is R1 and 1 is R2. Both are parsed
    // even when the first fails, so each box gets its own message, and the divider is set only
    // when the two of them read.
    std::array<std::optional<typed_network>, 2> own;
    const std::array<const std::string*, 2> texts{&t.own_r1, &t.own_r2};
    for (std::size_t i = 0; i < 2; ++i) {
        const checked<typed_network> l = parse_leg(*texts[i], separator);
        if (l) {
            own[i] = l.value;
        } else {
            out.own_messages[i] =
                blank(*texts[i]) ? "Wpisz też ten opornik" : own_message(*l.failure);
        }
    }
    if (own[0] && own[1]) {
        out.own = divider_legs<rational>{*own[0], *own[1]};
    }
}

// A pin's current typed in µA, signed; empty is none.
std::optional<rational> read_current(std::string_view text, std::string_view separator,
                                     std::string& message) {
    // The box holds a bare number of microamperes, so the value is divided by a million: "50"
    // becomes 50/1000000 A. The sign is kept, since a current may flow either way through the pin,
    // and an empty box gives zero by way of read_number.
    const std::optional<rational> v =
        read_number(text, separator, message, "Wpisz prąd w μA, np. 50 lub -2,5");
    if (!v) {
        return std::nullopt;
    }
    const auto amperes = exact::over(*v, rational{1'000'000, 1});
    if (!amperes) {
        message = "Za wiele cyfr";
    }
    return amperes;
}

// Tried in this order, so the first mark in the list that occurs anywhere in the text wins, even
// if another stands earlier in it. The plain hyphen comes last, as it can also be the sign of a
// number.
constexpr std::array<std::string_view, 4> range_marks{"\u2013", "..", "\u00F7", "-"};

// Where the spread is typed as its edges ("1,2–1,3"), the mark between them.
std::optional<std::pair<std::size_t, std::string_view>> edges_mark(std::string_view text) {
    for (const std::string_view mark : range_marks) {
        // The search begins at the second byte, so a sign in front does not count as a mark: "-5"
        // is taken as a single number. An empty text finds nothing. For "1,2–1,3" the result is
        // position 3 with the dash; the mark is returned too, because its length tells where the
        // second edge begins.
        if (const std::size_t at = text.find(mark, 1); at != std::string_view::npos) {
            return std::pair{at, mark};
        }
    }
    return std::nullopt;
}

// The spread's label and unit as it is typed: "Rozrzut Vref ±" in %, or "Vref od–do" in V.
void spread_words(effect& e, std::string_view text) {
    // Asks edges_mark, the same test that read_spread makes, so the label and unit beside the box
    // agree with how its text will be read.
    const bool edges = edges_mark(text).has_value();
    e.steps.emplace_back(write(dw::lbl_rozrzut, edges ? "Vref od–do" : "Rozrzut Vref ±"));
    e.steps.emplace_back(write(dw::lbl_jrozrzut, edges ? "V" : "%"));
}

// The reference's spread: ± % of it, or its edges in volts ("1,2–1,3"), around the typical;
// empty is none.
std::optional<std::pair<rational, rational>> read_spread(std::string_view text, rational vref,
                                                         std::string_view separator,
                                                         std::string& message) {
    if (const auto edges = edges_mark(text)) {
        const auto [at, mark] = *edges;
        // Each edge is read as a voltage of its own, and when neither reads the lower one's
        // message is shown. Vref may equal an edge. Since it must be neither below the low edge
        // nor above the high one, edges typed in the wrong order are refused by the same test.
        const read_value low = positive(text.substr(0, at), unit::volt, separator);
        const read_value high = positive(text.substr(at + mark.size()), unit::volt, separator);
        if (!low.value || !high.value) {
            message = low.value ? high.message : low.message;
        } else if (below(vref, *low.value) || below(*high.value, vref)) {
            message = "Vref musi leżeć w tych granicach";
        } else {
            return std::pair{*low.value, *high.value};
        }
        return std::nullopt;
    }
    // A single number is a percentage of Vref, with the limits and messages of read_tolerance. An
    // empty box is a share of zero, which makes both edges equal to Vref.
    const std::optional<rational> share = read_tolerance(text, separator, message);
    if (!share) {
        return std::nullopt;
    }
    // The sign goes on the numerator of the share, which read_tolerance keeps from being negative.
    // For Vref 1,25 V and 4 % the edges are 1,25 × 0,96 = 1,2 V and 1,25 × 1,04 = 1,3 V. The
    // arithmetic is exact, so a product that does not fit gives no edge and ends in the message
    // about too many digits.
    const auto edge = [&](std::int64_t sign) {
        return exact::times(vref,
                            exact::plus(rational{1, 1}, rational{sign * share->num, share->den}));
    };
    const auto low = edge(-1), high = edge(1);
    if (!low || !high) {
        message = "Za wiele cyfr";
        return std::nullopt;
    }
    return std::pair{*low, *high};
}

// The regulator's figures, each with its message.
void read_feedback(const designer_texts& t, std::string_view separator, int parts_tenths,
                   designer_reading& out) {
    // The messages stand in a fixed order: Vout, Vref, its spread, the typical pin current and the
    // greatest one. computed writes them to the labels by that order, and save_regulator tests
    // them by index.
    std::array<std::string, 5>& m = out.feedback_messages;
    read_value vout = positive(t.vout, unit::volt, separator);
    const read_value vref = positive(t.vref, unit::volt, separator);
    // Vout has to be strictly greater than Vref, so equal values are refused. The comparison is
    // made only when both read, and on failure the whole result is replaced, which also takes the
    // value away and so keeps the regulator from being set.
    if (vout.value && vref.value && !below(*vref.value, *vout.value)) {
        vout = {std::nullopt, "Vout musi być większe od Vref"};
    }
    m[0] = vout.message;
    m[1] = vref.message;
    // The spread is read only once Vref is known, as its edges are worked out from it or compared
    // with it. Otherwise its message stays empty, and the user sees the one on Vref alone.
    const auto spread =
        vref.value ? read_spread(t.spread, *vref.value, separator, m[2]) : std::nullopt;
    const std::optional<rational> pin = read_current(t.pin, separator, m[3]);
    // Empty: the typical.
    const std::optional<rational> most =
        read_current(blank(t.pin_most) ? t.pin : t.pin_most, separator, m[4]);
    if (blank(t.pin_most)) {
        m[4].clear();
    }
    // The most reaches past the typical, the same way; signed, so compared by difference.
    const auto short_of = [](rational most, rational typical) {
        const auto d = exact::minus(most, typical);
        return !d || (typical.num >= 0 ? d->num < 0 : d->num > 0);
    };
    const bool most_short = pin && most && short_of(*most, *pin);
    if (most_short) {
        m[4] = "Co najmniej tyle, co prąd typowy";
    }
    // The regulator is set only when all of its figures hold together, so later code may use any
    // of its fields without asking again. The parts' tolerance comes in tenths of a percent, hence
    // the 1000: 10 becomes 10/1000, which is 1 %.
    if (vout.value && vref.value && spread && pin && most && !most_short) {
        const reference_across across =
            t.across == 1 ? reference_across::upper : reference_across::lower;
        out.feedback =
            regulator{*vout.value, {*vref.value, *pin, across}, spread->first, spread->second,
                      *most,       rational{parts_tenths, 1000}};
    }
}

// A divider from Uin: its circuit, each box with its message.
void read_divider(const designer_texts& t, std::string_view separator, int parts_tenths,
                  designer_reading& out) {
    // Fills the first four messages, in the order Uin, tolerance, Uout, load; the fifth, for the
    // scale, is written by read_designer. Every box is read whatever the others hold, so all the
    // messages appear at once.
    const read_value uin = positive(t.uin, unit::volt, separator);
    out.messages[0] = uin.message;
    const std::optional<rational> tolerance =
        read_tolerance(t.tolerance, separator, out.messages[1]);
    read_value uout = positive(t.uout, unit::volt, separator);
    // Uout must be strictly less than Uin. As for Vout in read_feedback, the failed comparison
    // drops the value together with setting the message, so the conditions stay unset.
    if (uout.value && uin.value && !below(*uout.value, *uin.value)) {
        uout = {std::nullopt, "Uout musi być mniejsze od Uin"};
    }
    out.messages[2] = uout.message;
    // An empty load box means no load, which is kept as an absent value and not as zero ohms. A
    // load typed but unreadable is told from it by this flag, and then the circuit is not set.
    const bool loaded = !blank(t.load);
    const read_value load = loaded ? positive(t.load, unit::ohm, separator) : read_value{};
    out.messages[3] = load.message;
    if (uin.value && tolerance && uout.value && (!loaded || load.value)) {
        out.conditions =
            circuit{*uin.value, *tolerance, *uout.value, load.value, rational{parts_tenths, 1000}};
    }
}

// A search of the series or set, the most parts and the rule chosen; the rest to be read.
designer_request parts_request(const designer_texts& t) {
    // Both read_designer and prepared start from this request, so the table made ahead is asked
    // for with the same series, set, number of parts and rule as the search that follows.
    designer_request q;
    // An own set takes precedence over the list's item; its series is then chosen by the set's
    // tolerance.
    q.series = t.own ? detail::series_like(t.own->tolerance_tenths)
                     : series_by_item[chosen_or(t.series, series_by_item.size(), 2)];
    q.own = t.own;
    // The list counts from 0 while a divider needs at least two parts, one per leg: items 0, 1 and
    // 2 stand for at most 2, 3 and 4 parts.
    q.max_parts = static_cast<int>(chosen_or(t.parts, 3, 1)) + 2;
    q.every_part = t.every_part;
    q.each_count = true;
    return q;
}

} // namespace

// Reads all the boxes without touching the window or the state. Messages are filled in
// independently of one another; the circuit is set when its own boxes read, the request when the
// circuit and the scale both do, and the user's divider on its own account. Callers tell what may
// be computed by which of these are present.
designer_reading read_designer(const designer_texts& t, std::string_view separator) {
    designer_reading out;
    const bool feedback = t.form == 1;
    // The number of scales differs between the forms, two for a feedback and four for a divider,
    // so the item is checked against the form's own count before it decides the unit or the kind.
    const list_index scale_item = chosen_or(t.scale, feedback ? 2 : 4, 0);
    const read_value scale = positive(
        t.scale_value, scale_unit(t.form, scale_item) == "A" ? unit::ampere : unit::ohm, separator);
    out.messages[4] = scale.message;
    designer_request q = parts_request(t);
    out.series = q.series;
    // Settled before either form is read, as the parts' tolerance becomes part of the circuit or
    // the regulator. An own set brings its own; otherwise it follows from the series.
    const int parts_tenths = t.own ? t.own->tolerance_tenths : tolerance_tenths(out.series);
    out.parts_name = t.own ? "zestawu „" + t.own_name + "”" : std::string(series_name(out.series));
    if (feedback) {
        read_feedback(t, separator, parts_tenths, out);
        if (out.feedback) {
            q.uout = out.feedback->vout;
            q.regulator = out.feedback->typical;
        }
        q.scale = scale_item == 0 ? scale_kind::current : scale_kind::r2;
    } else {
        read_divider(t, separator, parts_tenths, out);
        if (out.conditions) {
            q.uin = out.conditions->uin;
            q.uout = out.conditions->uout;
            q.load = out.conditions->load;
        }
        // The cast relies on the divider's scale list having the order of scale_kind. Reordering
        // either one alone would search for another quantity than the one shown.
        q.scale = static_cast<scale_kind>(scale_item);
    }
    // A request therefore implies that either the feedback or the conditions are set;
    // designer_list_of counts on it when it dereferences one of them.
    if ((out.feedback || out.conditions) && scale.value) {
        q.scale_value = *scale.value;
        out.request = q;
    }
    read_own(t, separator, out);
    return out;
}
// Works from the reading alone and returns plain data, with no access to the window's state,
// because computed hands it to a search that runs off the window's thread. The stop token travels
// in a copy of the request, so the reading itself is left as it was.
designer_list designer_list_of(const designer_reading& r, std::string_view separator,
                               std::stop_token stop) {
    designer_list out;
    if (!r.request) {
        out.heading = "Popraw wartości opisane obok pól.";
    } else {
        designer_request q = *r.request;
        q.stop = std::move(stop);
        const designer_report found =
            r.feedback ? report_dividers(q, *r.feedback) : report_dividers(q, *r.conditions);
        // Without any rows the heading carries the reason; a report that gives none is taken as
        // out of range. The rest of the function still runs, so the user's own divider can be
        // shown even when the search found nothing.
        if (found.rows.empty()) {
            out.heading = why_none(found.why_none.value_or(no_design::out_of_range),
                                   r.feedback.has_value(), words_of(r).least_current.has_value());
        } else {
            // Polish counts: 1 najlepszy, 2 to 4 najlepsze, 5 and more najlepszych.
            out.heading =
                counted(found.rows.size(), "Najlepszy", "najlepsze", "najlepszych") + " z " +
                r.parts_name + ", do " + std::to_string(q.max_parts) + " części, " +
                (r.feedback ? feedback_heading(*r.feedback, separator) +
                                  (words_of(r).least_current
                                       ? floor_heading(*words_of(r).least_current, separator)
                                       : std::string()) +
                                  ":"
                            : divider_heading(*r.conditions, separator));
        }
        const row_words words = words_of(r);
        // Gathered for all the rows before any is worded, since best_of_count_words takes the
        // whole list. The entries share the index of found.rows, and the loop below relies on
        // that.
        std::vector<counted_row> counts;
        for (const reported_design& d : found.rows) {
            counts.push_back({d.design.parts, deviation(d.figures.off, d.figures.exact, separator),
                              d.design.best_of_count});
        }
        const std::vector<std::string> bests = best_of_count_words(counts);
        for (std::size_t i = 0; i < found.rows.size(); ++i) {
            designer_row row =
                row_of(found.rows[i].figures, words, r.series, found.rows[i].design, separator);
            row.best = bests[i];
            // The tab is added even when the row is not the best of its count, so each design's
            // line has the cell for the last heading. The sentence gets its addition only where
            // there is something to say.
            row.columns.append("\t").append(row.best);
            if (!row.best.empty()) {
                row.sentence += "; " + best_of_count_sentence(counts[i], row.best);
            }
            out.rows.push_back(std::move(row));
        }
    }
    // Asks for a circuit but not for a request: with the scale's box unreadable the search is left
    // out, yet the user's own divider is still worked out and shown.
    if (r.own && (r.conditions || r.feedback)) {
        out.own = own_row(r, separator);
    }
    // With no row at all the copied text stays empty, and copy_list takes that as nothing to copy.
    // Otherwise it is the heading with the inputs, then one line per design and the user's own
    // divider last.
    if (!out.rows.empty() || out.own) {
        out.all = copied_heading(tables::designer_caption, inputs_of(r, separator), copied_columns);
        for (const designer_row& row : out.rows) {
            out.all += row.columns + "\n";
        }
        if (out.own) {
            out.all += out.own->columns + "\tTwój dzielnik\n";
        }
    }
    return out;
}

namespace detail {
namespace {

// Copies the boxes as they stand, with no checks. The set and its name are left empty, because the
// reader knows only the item chosen; with_own_set fills them in from the state, and has to do so
// before the texts are read for a search.
designer_texts texts_of(const reader& r) {
    return {.uin = r.text(dw::txt_uin),
            .tolerance = r.text(dw::txt_tol),
            .uout = r.text(dw::txt_uout),
            .load = r.text(dw::txt_rl),
            .scale_value = r.text(dw::txt_skala),
            .scale = r.selected(dw::cmb_skala),
            .series = r.selected(dw::cmb_szereg),
            .parts = r.selected(dw::cmb_czesci),
            .own_r1 = r.text(dw::txt_wr1),
            .own_r2 = r.text(dw::txt_wr2),
            .every_part = r.selected(dw::chk_znikome) == 1,
            .own = nullptr,
            .own_name = {},
            .form = r.selected(dw::cmb_uklad),
            .vout = r.text(dw::txt_vout),
            .vref = r.text(dw::txt_vref),
            .spread = r.text(dw::txt_rozrzut),
            .pin = r.text(dw::txt_ipin),
            .pin_most = r.text(dw::txt_imax),
            .across = r.selected(dw::cmb_vrefna)};
}

// Writes every property of the row whether or not there is one: a null row takes its texts from an
// empty designer_row and is hidden. Nothing of an earlier list can remain that way, be it a
// tooltip, the bold face or the colour bands.
void put_row(effect& e, std::size_t i, const designer_row* row) {
    const auto put = [&](control_id c, const std::string& text) {
        e.steps.emplace_back(write(c, text));
        e.steps.emplace_back(set(c, property::visible, row ? 1 : 0));
    };
    const designer_row none;
    const designer_row& d = row ? *row : none;
    put(dw::cmd_dzielnik[i], d.legs);
    e.steps.emplace_back(write(dw::cmd_dzielnik[i], d.sentence, property::accessible_name));
    // The best of each part count in bold, as the finder's column names it; no column has
    // room here, so the tooltip says it.
    e.steps.emplace_back(set(dw::cmd_dzielnik[i], property::bold, d.best.empty() ? 0 : 1));
    e.steps.emplace_back(
        write(dw::cmd_dzielnik[i],
              d.best.empty()
                  ? d.marking.text
                  : std::string("Najlepszy ").append(d.best).append("\n").append(d.marking.text),
              property::tooltip));
    put(dw::lbl_wyjscie[i], d.output);
    put(dw::lbl_zakres[i], d.range);
    put(dw::lbl_prad[i], d.current);
    put(dw::lbl_moc[i], d.powers);
    put(dw::lbl_rwy[i], d.impedance);
    e.steps.emplace_back(write(dw::pic_czesci[i], d.marking.band_names, property::accessible_name));
    e.steps.emplace_back(write(dw::pic_czesci[i], d.marking.text, property::tooltip));
    // The picture of the parts is shown only when there are bands to draw, which is narrower than
    // the rule for the texts: a row may be visible without its picture.
    e.steps.emplace_back(
        set(dw::pic_czesci[i], property::visible, d.marking.bands.empty() ? 0 : 1));
    e.steps.emplace_back(show_bands{dw::pic_czesci[i], d.marking.bands});
}

// The list as the window shows it: its heading, its rows and the user's own divider, and
// what each row copies.
effect shown(main_state& state, const designer_list& list) {
    effect e;
    e.steps.emplace_back(write(dw::lbl_wyniki, list.heading));
    // One slot per row button, the last used being the user's own divider at index
    // tables::designer_rows. Rows without a design get an empty string, which copy_row takes as
    // nothing to copy. The slots are replaced together with the rows on show, so a button copies
    // the row that the user sees.
    state.designer.copies.assign(dw::cmd_dzielnik.size(), {});
    for (std::size_t i = 0; i < tables::designer_rows; ++i) {
        const designer_row* row = i < list.rows.size() ? &list.rows[i] : nullptr;
        put_row(e, i, row);
        state.designer.copies[i] = row ? row->sentence : std::string();
    }
    put_row(e, tables::designer_rows, list.own ? &*list.own : nullptr);
    state.designer.copies[tables::designer_rows] = list.own ? list.own->sentence : std::string();
    state.designer.all = list.all;
    // The note about a copy belongs to the previous list, so it is cleared along with it.
    e.steps.emplace_back(write(dw::lbl_skopiowano, {}));
    return e;
}

// The figures each kind of regulator fills in, in the order of its list, in the user's
// decimal separator: Vref, its spread, the pin's current typical and at most (µA), the
// resistor the reference is across (1: R1) and the current through the divider.
struct regulator_kind {
    // Views only, so the struct owns no text. For the built-in kinds they point at literals; in
    // kind_chosen they may point into a regulator of the state, and are used there before the
    // state can change.
    std::string_view vref, spread, pin, pin_most;
    list_index across;
    std::string_view scale;
};
// The entries stand in the order of tables::regulator_kind_items. The first is empty on purpose of
// the lookup: kind_chosen returns before using it. Figures are written with a decimal comma and
// turned to the user's separator when they are put in the boxes.
constexpr std::array<regulator_kind, tables::regulator_kind_items.size()> regulator_kinds{{
    {},
    {"1,25", "1,2–1,3", "50", "100", 1, "5m"},
    {"0,8", "1", "0", "0", 0, "100μ"},
    {"0,6", "1", "0", "0", 0, "100μ"},
    {"2,495", "2,44–2,55", "2", "4", 0, "100μ"},
}};
constexpr list_index first_kind = 2; // shown when the window opens

// The schematic of the reference across R2 or R1.
step schematic(list_index across) {
    return set(dw::pic_uklad, property::picture,
               across == 1 ? res::bitmap_feedback_upper : res::bitmap_feedback_lower);
}

effect computed(main_state& state, designer_texts t, std::string_view separator);

// The built-in kinds, then the user's own regulators.
std::vector<std::string> regulator_items(const main_state& state) {
    // The order made here is the one own_regulator_at undoes: the built-in kinds first, then the
    // user's regulators as they stand in the state. Adding items in between would shift the
    // regulators chosen.
    std::vector<std::string> out(tables::regulator_kind_items.begin(),
                                 tables::regulator_kind_items.end());
    for (const own_regulator& g : state.parts.sets.regulators) {
        out.push_back(std::string("moje: ").append(shown_name(g.name)));
    }
    return out;
}

// The user's regulator at that item of the kinds list, if it is one.
const own_regulator* own_regulator_at(const main_state& state, list_index kind) {
    const auto& own = state.parts.sets.regulators;
    // For a built-in kind the subtraction wraps round to a huge number, which does no harm because
    // the result is used only after the kind itself has been compared. If there are five built-in
    // kinds, item 5 is the first of the user's regulators and item 6 the second.
    const auto at = static_cast<std::size_t>(kind) - regulator_kinds.size();
    return kind >= static_cast<list_index>(regulator_kinds.size()) && at < own.size() ? &own[at]
                                                                                      : nullptr;
}

effect kind_chosen(const main_state& state, list_index kind, std::string_view separator) {
    const own_regulator* own = own_regulator_at(state, kind);
    // The first item, no choice and an item beyond the lists all give an empty effect, so the
    // boxes keep what the user typed.
    if (!own && (kind <= 0 || static_cast<std::size_t>(kind) >= regulator_kinds.size())) {
        return {};
    }
    const regulator_kind k = own ? regulator_kind{own->vref,
                                                  own->spread,
                                                  own->pin,
                                                  own->pin_most,
                                                  static_cast<list_index>(own->across_r1 ? 1 : 0),
                                                  own->least_load}
                                 : regulator_kinds[static_cast<std::size_t>(kind)];
    effect e;
    for (const auto& [box, text] : {std::pair{dw::txt_vref, k.vref},
                                    {dw::txt_rozrzut, k.spread},
                                    {dw::txt_ipin, k.pin},
                                    {dw::txt_imax, k.pin_most}}) {
        e.steps.emplace_back(write(box, with_separator(text, separator)));
    }
    // A regulator kept without a least load leaves the scale as it is. With one, three things
    // change together: the value, the scale chosen, which becomes the current, and the unit beside
    // it, "A" for form 1 and item 0.
    if (!k.scale.empty()) {
        e.steps.emplace_back(write(dw::txt_skala, with_separator(k.scale, separator)));
        e.steps.emplace_back(set(dw::cmb_skala, property::selected, 0));
        e.steps.emplace_back(write(dw::lbl_jskala, std::string(scale_unit(1, 0))));
    }
    e.steps.emplace_back(set(dw::cmb_vrefna, property::selected, static_cast<int>(k.across)));
    e.steps.emplace_back(schematic(k.across));
    spread_words(e, k.spread);
    return e;
}

void say(effect& e, std::string text) {
    e.steps.emplace_back(write(dw::lbl_skopiowano, std::move(text)));
}

// The regulator saved in the sets' file: added to the file as this copy read it (the sets'
// window's edits left to that window), or in place of one of the same name.
effect regulator_stored(main_state& state, const reader& r, const own_regulator& g) {
    sets_state& s = state.parts;
    effect e;
    const std::string folder = r.sets_folder();
    // Nothing is written when the file could not be read, since the text saved below is built from
    // what was read and would replace the rest. Without a folder there is nowhere to save to.
    if (s.read_failed || folder.empty()) {
        say(e, s.read_failed ? "Pliku zestawów nie udało się odczytać: nie zapisano, by niczego "
                               "w nim nie stracić."
                             : "System nie podaje folderu na plik zestawów: nie zapisano.");
        return e;
    }
    part_sets file = read_sets(s.as_read.value_or("")).sets;
    const auto same = std::find_if(file.regulators.begin(), file.regulators.end(),
                                   [&](const own_regulator& o) { return o.name == g.name; });
    if (same != file.regulators.end()) {
        // The boxes know nothing of what the file's entry held unread, so it is carried over from
        // the entry being replaced; assigning g alone would lose it. The entry also keeps its
        // place in the list.
        own_regulator kept = g;
        kept.unread = same->unread;
        *same = std::move(kept);
    } else {
        file.regulators.push_back(g);
    }
    const std::string text = write_sets(file);
    // The state is left alone until the outcome is known. The step carries the text the file had
    // when read, and a change since then comes back as a status of its own. The handler runs
    // later, so it captures the sets, the text and the name by value.
    e.steps.emplace_back(save_file{
        window_id::designer, folder, std::string(sets_file_name), text, s.as_read, false,
        [file, text, name = g.name](main_state& st, const reader& rr, sysinfo::save_status said) {
            effect done;
            if (said == sysinfo::save_status::saved) {
                // Taking the new text as the one read lets the next save be compared with what was
                // just written. Only the regulators are taken into the state, so other edits not
                // yet saved in the sets' window stay as they are.
                st.parts.as_read = text;
                st.parts.sets.regulators = file.regulators;
                append(done, series_lists_refreshed(st, rr));
                // The lists are refreshed first, as the item selected here may not have existed
                // before. Its index is the number of built-in kinds plus the regulator's place, as
                // regulator_items lays them out; the search finds it, for the regulator was put in
                // this very list.
                const auto at =
                    std::find_if(file.regulators.begin(), file.regulators.end(),
                                 [&](const own_regulator& o) { return o.name == name; });
                done.steps.emplace_back(set(dw::cmb_rodzaj, property::selected,
                                            static_cast<int>(regulator_kinds.size()) +
                                                static_cast<int>(at - file.regulators.begin())));
                say(done, std::string("Zapisano stabilizator „")
                              .append(shown_name(name))
                              .append("” w pliku zestawów."));
            } else if (said == sysinfo::save_status::changed_since_read) {
                say(done, "Inna kopia programu zapisała zestawy, odkąd je wczytano: nie "
                          "zapisano. Wczytaj je w oknie „Moje części” i zapisz jeszcze raz.");
            } else {
                say(done, save_failure(st.parts, said));
            }
            return done;
        }});
    return e;
}

// The name typed: the regulator kept under it, once a regulator of that name is let go.
effect regulator_named(main_state& state, const reader& r, own_regulator g,
                       std::string_view typed) {
    // The name is tidied before it is checked or compared, so a name of blanks cannot pass as one
    // and the comparison is between names in the form in which they are kept.
    g.name = readable_name(typed);
    effect e;
    if (g.name.empty() || g.name.find_first_of("[]") != std::string::npos) {
        say(e, "Nie zapisano: nazwa nie może być pusta ani mieć nawiasu kwadratowego.");
        return e;
    }
    const auto& own = state.parts.sets.regulators;
    if (std::any_of(own.begin(), own.end(),
                    [&](const own_regulator& o) { return o.name == g.name; })) {
        // The figures are captured by value, since the answer comes after this function has
        // returned. Agreeing leads to the same regulator_stored as a new name does, which then
        // replaces the entry.
        e.steps.emplace_back(
            ask_user{window_id::designer,
                     {"Zapisz stabilizator", message_icon::question,
                      std::string("Stabilizator „")
                          .append(shown_name(g.name))
                          .append("” już jest. Zastąpić jego wartości?")},
                     [g](main_state& st, const reader& rr) { return regulator_stored(st, rr, g); },
                     {}});
        return e;
    }
    return regulator_stored(state, r, g);
}

// "Zapisz jako…": the feedback's figures, where they read, kept under a name asked for.
effect save_regulator(main_state& state, const reader& r) {
    const designer_texts t = texts_of(r);
    const designer_reading reading = read_designer(t, r.separator());
    const bool amps = t.scale == 0;
    effect e;
    const auto& m = reading.feedback_messages;
    // Vout's message, m[0], is left out: Vout belongs to the design and is not saved with the
    // regulator. The scale counts only when it is a current, because only then is it kept as the
    // least load. An unreadable Vref leaves the spread's message empty, but its own is enough to
    // stop here.
    if (!m[1].empty() || !m[2].empty() || !m[3].empty() || !m[4].empty() ||
        (amps && !reading.messages[4].empty())) {
        // computed puts the messages beside the boxes, which may not have been shown yet. The note
        // is added after its steps, as showing a list writes the same label empty.
        append(e, computed(state, t, r.separator()));
        say(e, "Nie zapisano: popraw wartości opisane obok pól.");
        return e;
    }
    // As the file keeps a figure: one line, no blanks at its ends, a decimal comma.
    const auto kept = [sep = r.separator()](std::string_view typed) {
        return with_comma(readable_name(typed), sep);
    };
    own_regulator g{{},
                    kept(t.vref),
                    kept(t.spread),
                    kept(t.pin),
                    kept(t.pin_most),
                    amps ? kept(t.scale_value) : std::string(),
                    t.across == 1,
                    {}};
    // When one of the user's own regulators is chosen, its name is offered, so changing a figure
    // and accepting the name leads to the question about replacing it. For a built-in kind the
    // name starts empty.
    const own_regulator* chosen = own_regulator_at(state, r.selected(dw::cmb_rodzaj));
    e.steps.emplace_back(
        ask_text{window_id::designer,
                 {"Zapisz stabilizator", message_icon::question, "Nazwa stabilizatora:"},
                 chosen ? shown_name(chosen->name) : std::string(),
                 [g](main_state& st, const reader& rr, const std::string& typed) {
                     return regulator_named(st, rr, g, typed);
                 }});
    return e;
}

// The headings of the columns that say something else of a regulator's feedback.
struct column_words {
    std::size_t column;
    std::string_view heading, tooltip;
};
// The numbers index both tables::designer_columns and the heading labels. The last entry blanks a
// heading and its tooltip, in step with row_words, which leaves out the impedance for a feedback.
constexpr std::array<column_words, 4> feedback_columns{{
    {2, "Vout", "Vout i odchyłka od wymaganego"},
    {3, "Vout w tolerancji",
     "Vout z Vref w rozrzucie, prądem wyprowadzenia od 0 do największego i częściami na "
     "granicach tolerancji"},
    {4, "Prąd", "Prąd z wyjścia przez R1; ! – mniej niż najmniejsze obciążenie stabilizatora"},
    {6, "", ""},
}};

// The form chosen: its inputs shown and the other's hidden, its scales, the columns'
// headings; the list emptied, as it was of the other form.
effect form_shown(list_index form, main_state& state) {
    effect e;
    const auto& table = tables::designer_controls;
    // The slot is also the control's number in the window. In the table 0 marks a control common
    // to both forms and is skipped; otherwise the number is the form plus one, so 1 is shown for
    // the divider and 2 for the feedback.
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        if (table[slot].form != 0) {
            e.steps.emplace_back(
                set(control_id{window_id::designer, static_cast<std::uint16_t>(slot)},
                    property::visible, table[slot].form == form + 1 ? 1 : 0));
        }
    }
    if (form == 1) {
        fill_list(e, dw::cmb_skala, tables::feedback_scale_items, 0);
    } else {
        fill_list(e, dw::cmb_skala, tables::scale_items, 0);
    }
    // The unit and the value are reset with the list, because an item or a value of the other form
    // would mean something else here: the first scale is a current for a feedback and a resistance
    // for a divider.
    e.steps.emplace_back(write(dw::lbl_jskala, std::string(scale_unit(form, 0))));
    e.steps.emplace_back(write(dw::txt_skala, form == 1 ? "100μ" : "10k"));
    for (const column_words& c : feedback_columns) {
        const tables::result_column& col = tables::designer_columns[c.column];
        e.steps.emplace_back(
            write(dw::lbl_kolumna[c.column], std::string(form == 1 ? c.heading : col.heading)));
        e.steps.emplace_back(write(dw::lbl_kolumna[c.column],
                                   std::string(form == 1 ? c.tooltip : col.tooltip),
                                   property::tooltip));
    }
    // An empty list, in place of whatever a search of the other form would bring.
    list_or_search(
        e, state, window_id::designer, dw::lbl_wyniki, true,
        [](std::stop_token) { return designer_list{}; },
        [](main_state& s, const designer_list& list) { return shown(s, list); });
    return e;
}

// The series' or set's item chosen in the list, its set where it is one.
void with_own_set(const main_state& state, designer_texts& t) {
    // Has to run before parts_request and read_designer, which test t.own to choose between the
    // set and the series. The chosen set is a local copy, so its parts and name can be moved out
    // of it.
    chosen_set own =
        own_item(state, element_kind::resistors, t.series, tables::designer_series_items.size(), 6);
    t.own = std::move(own.parts);
    t.own_name = std::move(own.name);
}

// The table the next search will take, made now on the window's worker.
effect prepared(const main_state& state, designer_texts t) {
    with_own_set(state, t);
    return {{table_ahead(window_id::designer, parts_request(t))}};
}

// The messages beside the boxes at once; the list once the search has run, off the
// window's thread.
effect computed(main_state& state, designer_texts t, std::string_view separator) {
    // The texts are taken by value so that the set can be added to them here. After that all the
    // messages and both forms' labels are written, including the empty ones, which clears what an
    // earlier reading left.
    with_own_set(state, t);
    const designer_reading reading = read_designer(t, separator);
    effect e;
    // Label i takes message i, so this order must match the one in which read_divider and
    // read_designer fill the messages; the feedback's labels below follow read_feedback in the
    // same way.
    const std::array<control_id, 5> messages{dw::lbl_buin, dw::lbl_btol, dw::lbl_buout, dw::lbl_brl,
                                             dw::lbl_bskala};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        e.steps.emplace_back(write(messages[i], reading.messages[i]));
    }
    const std::array<control_id, 5> feedback_messages{
        dw::lbl_bvout, dw::lbl_bvref, dw::lbl_brozrzut, dw::lbl_bipin, dw::lbl_bimax};
    for (std::size_t i = 0; i < feedback_messages.size(); ++i) {
        e.steps.emplace_back(write(feedback_messages[i], reading.feedback_messages[i]));
    }
    spread_words(e, t.spread);
    e.steps.emplace_back(write(dw::lbl_bwr1, reading.own_messages[0]));
    e.steps.emplace_back(write(dw::lbl_bwr2, reading.own_messages[1]));
    // The search is asked for only when there is a request. It gets the reading and the separator
    // as copies, the latter as a string of its own, since the view passed in need not last until
    // the search runs. The result comes back through shown, which alone stores what the rows copy.
    list_or_search(
        e, state, window_id::designer, dw::lbl_wyniki, reading.request.has_value(),
        [reading, separator = std::string(separator)](std::stop_token stop) {
            return designer_list_of(reading, separator, std::move(stop));
        },
        [](main_state& s, const designer_list& list) { return shown(s, list); });
    return e;
}

// What the window remembers between runs: the series only among those every run offers,
// the scale among those both forms offer, the regulators among the built-in ones.
const auto kept = std::to_array<kept_input>({{dw::cmb_uklad, tables::form_items.size()},
                                             {dw::txt_uin},
                                             {dw::txt_tol},
                                             {dw::txt_uout},
                                             {dw::txt_rl},
                                             {dw::cmb_rodzaj, tables::regulator_kind_items.size()},
                                             {dw::txt_vout},
                                             {dw::txt_vref},
                                             {dw::txt_rozrzut},
                                             {dw::txt_ipin},
                                             {dw::txt_imax},
                                             {dw::cmb_vrefna, tables::across_items.size()},
                                             {dw::cmb_skala, tables::feedback_scale_items.size()},
                                             {dw::txt_skala},
                                             {dw::cmb_szereg, tables::designer_series_items.size()},
                                             {dw::cmb_czesci, tables::parts_items.size()},
                                             {dw::chk_znikome, 2},
                                             {dw::txt_wr1},
                                             {dw::txt_wr2}});

// The last run's inputs put back, with what follows from them: the form shown, the scale's
// unit, the schematic and the spread's words.
void restore_inputs(effect& e, main_state& state) {
    // kept is indexed by position here: 0 is the form, 11 the resistor of the reference and 12 the
    // scale, so entries added to it must not shift these. The form is shown before the inputs are
    // restored, because form_shown refills the scale list and overwrites its value, which would
    // undo the restoring.
    const list_index form = kept_choice(state, kept[0]).value_or(0);
    if (form != 0) {
        append(e, form_shown(form, state));
    }
    restore(e, state, kept);
    e.steps.emplace_back(write(
        dw::lbl_jskala, std::string(scale_unit(form, kept_choice(state, kept[12]).value_or(0)))));
    e.steps.emplace_back(schematic(kept_choice(state, kept[11]).value_or(0)));
    spread_words(e, kept_text(state, dw::txt_rozrzut).value_or(""));
}

// Nothing in the main window's divider: the designer may come back as the user left it.
bool none_typed(const reader& r) {
    // Looks at Uin, Uout and R1 alone, the three that open_designer takes over.
    const divider_texts typed = divider_typed(r);
    return blank(typed.uin) && blank(typed.uout) && blank(typed.r1);
}

effect load_designer(main_state& state, const reader& r) {
    const std::string_view separator = r.separator();
    effect e;
    const designer_texts defaults;
    fill_list(e, dw::cmb_uklad, tables::form_items, 0);
    fill_list(e, dw::cmb_rodzaj, regulator_items(state), first_kind);
    fill_list(e, dw::cmb_vrefna, tables::across_items, 0);
    // Comes after the lists it selects in are filled, and before the remembered inputs, which
    // replace the figures it writes.
    append(e, kind_chosen(state, first_kind, separator));
    e.steps.emplace_back(write(dw::txt_vout, with_separator("3,3", separator)));
    fill_list(e, dw::cmb_skala, tables::scale_items, defaults.scale);
    fill_list(e, dw::cmb_szereg,
              series_items(state, tables::designer_series_items, element_kind::resistors),
              defaults.series);
    fill_list(e, dw::cmb_czesci, tables::parts_items, defaults.parts);
    e.steps.emplace_back(write(dw::txt_tol, std::string(zero_text)));
    // Runs over all the row buttons, the user's own divider included, so the window starts with
    // its rows empty and hidden.
    for (std::size_t i = 0; i < dw::cmd_dzielnik.size(); ++i) {
        put_row(e, i, nullptr);
    }
    // Follows the defaults, so that a box with nothing remembered keeps its default. open_designer
    // makes the same two tests for a closed window, and both must agree: otherwise the restored
    // inputs would be overwritten, or a window would open with neither.
    if (remembers(state, window_id::designer) && none_typed(r)) {
        restore_inputs(e, state);
    }
    e.steps.emplace_back(set(dw::txt_uin, property::focus));
    return e;
}

// Filled from the main window's divider as typed, and computed where it has all three.
effect open_designer(main_state& state, const reader& r, const source& from) {
    // Taken before the steps that open the window, and used throughout as the state it was in when
    // asked for.
    const bool open = r.window(window_id::designer) != window_state::closed;
    effect e;
    if (!state.parts.read) {
        append(e, sets_file_read(state, r));
    }
    append(e, inputs_read(state, r, window_id::designer));
    if (!open) {
        e.steps.emplace_back(open_window{window_id::designer, true, false});
    }
    // A closed window opened from the menu with nothing in the main window's boxes comes
    // back as the user left it the last time.
    const bool as_left = !open && none_typed(r) && remembers(state, window_id::designer);
    // A window already open is refilled only when the request comes from the main window,
    // window_id::table; from elsewhere it is brought up with its boxes untouched.
    if (!as_left && (!open || from.window == window_id::table)) {
        designer_texts t = open ? texts_of(r) : designer_texts{};
        if (!open) {
            t.tolerance = std::string(zero_text);
        }
        // A box the main window leaves blank gets a common case, so that Enter computes.
        divider_texts typed = divider_typed(r);
        // Asked before the boxes are filled in, because or_common moves the texts out and puts
        // common values in place of blanks. The search at once depends on what the user typed, not
        // on values supplied here.
        const bool all_typed = !blank(typed.uin) && !blank(typed.uout) && !blank(typed.r1);
        const auto or_common = [&](std::string& text, std::string_view common) {
            return blank(text) ? with_separator(common, r.separator()) : std::move(text);
        };
        t.uin = or_common(typed.uin, "12");
        t.uout = or_common(typed.uout, "3,3");
        t.scale_value = or_common(typed.r1, "10k");
        t.scale = 0;
        e.steps.emplace_back(write(dw::txt_uin, t.uin));
        e.steps.emplace_back(write(dw::txt_uout, t.uout));
        e.steps.emplace_back(write(dw::txt_skala, t.scale_value));
        if (open && t.form != 0) {
            append(e, form_shown(0, state));
            e.steps.emplace_back(set(dw::cmb_uklad, property::selected, 0));
        }
        e.steps.emplace_back(set(dw::cmb_skala, property::selected, 0));
        e.steps.emplace_back(write(dw::lbl_jskala, std::string(scale_unit(0, 0))));
        if (all_typed) {
            for (step& s : computed(state, t, r.separator()).steps) {
                e.steps.push_back(std::move(s));
            }
        }
    }
    e.steps.emplace_back(open_window{window_id::designer, false, true});
    return e;
}

} // namespace

// Turns each action into an effect, a list of steps for the caller to carry out; nothing here
// changes a control directly. Inputs are remembered on compute and not on each change, so what
// comes back in the next run is the last set that was computed with. An action not listed gives no
// steps.
effect designer_action(action a, main_state& state, const reader& r, const source& from) {
    switch (own<designer_do>(a)) {
    case designer_do::open:
        return open_designer(state, r, from);
    case designer_do::load:
        return load_designer(state, r);
    case designer_do::scale:
        return {{write(dw::lbl_jskala, std::string(scale_unit(r.selected(dw::cmb_uklad),
                                                              r.selected(dw::cmb_skala))))}};
    case designer_do::form:
        return form_shown(r.selected(dw::cmb_uklad), state);
    case designer_do::feedback_kind:
        return kind_chosen(state, r.selected(dw::cmb_rodzaj), r.separator());
    case designer_do::save_regulator:
        return save_regulator(state, r);
    case designer_do::feedback_across:
        return {{schematic(r.selected(dw::cmb_vrefna))}};
    case designer_do::parts:
        return prepared(state, texts_of(r));
    case designer_do::compute: {
        effect e = computed(state, texts_of(r), r.separator());
        append(e, remember(state, r, kept));
        return e;
    }
    case designer_do::copy_row:
        return copy_row(dw::cmd_dzielnik, state.designer.copies, dw::lbl_skopiowano, r, from);
    case designer_do::copy_all:
        return copy_list(state.designer.all, dw::lbl_skopiowano);
    default:
        return {};
    }
}

// The button pressed is turned into an index, which picks the text of the same place in the
// copies. A control not among the buttons gives an index equal to their number, past the end of
// copies as long as these are no more than the buttons. Before any list is shown the copies are
// empty, and pressing does nothing.
effect copy_row(std::span<const control_id> buttons, const std::vector<std::string>& copies,
                control_id said, const reader& r, const source& from) {
    const auto at = std::find(buttons.begin(), buttons.end(), from.control);
    const auto i = static_cast<std::size_t>(at - buttons.begin());
    if (i >= copies.size() || copies[i].empty()) {
        return {};
    }
    return {{copy_text{copies[i]}, write(said, copied(r.text(from.control)))}};
}

effect copy_list(const std::string& all, control_id said) {
    if (all.empty()) {
        return {{write(said, "Nie ma czego kopiować: najpierw Oblicz.")}};
    }
    return {{copy_text{all}, write(said, "Skopiowano całą listę, do wklejenia w arkusz.")}};
}

void designer_closed(main_state& state) {
    // Drops the rows' texts and the whole list, so nothing of a closed window can be copied when
    // it is opened again.
    state.designer = {};
}

// Its series list offers the sets of resistors as they are now.
effect designer_sets_changed(main_state& state, const reader& r) {
    effect e;
    // A closed window needs nothing, since load_designer fills both lists from the state when it
    // opens. For an open one the current choice is passed along with each list, together with the
    // item load_designer would start from for the regulators.
    if (r.window(window_id::designer) != window_state::closed) {
        refill_series(e, dw::cmb_szereg,
                      series_items(state, tables::designer_series_items, element_kind::resistors),
                      r.selected(dw::cmb_szereg), 2);
        refill_series(e, dw::cmb_rodzaj, regulator_items(state), r.selected(dw::cmb_rodzaj),
                      first_kind);
    }
    return e;
}

} // namespace detail
} // namespace kwarvex::ui
