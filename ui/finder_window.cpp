// The value finder's window: its boxes read and checked, the ten nearest networks worded as
// rows, and their copies.
#include "core/big.hpp"
#include "core/marking.hpp"
#include "core/numbers.hpp"
#include "core/part_text.hpp"
#include "ui/behaviour_steps.hpp"
#include "ui/copied_list.hpp"
#include "ui/finder.hpp"
#include "ui/form.hpp"
#include "ui/part_words.hpp"

#include <algorithm>
#include <cmath>

namespace kwarvex::ui {
namespace {

using detail::set;
using detail::write;
namespace fw = ids::finder;

// The list's item number is the index here, so the order carries meaning. The second field is an
// item of the series list. The low and high texts go into the boxes as they stand and are read
// back by read_range like typed ones, so they must stay readable and within its limits.
constexpr std::array<kind_defaults, 3> kinds{{
    {element_kind::resistors, 3, "1 \u03A9", "10 M\u03A9", "\u03A9"},
    {element_kind::capacitors, 1, "1 pF", "10 mF", "\u03BCF"},
    {element_kind::inductors, 1, "1 nH", "1 H", "mH"},
}};
// A changed order in kinds_listed stops the build here, instead of quietly giving a kind another's
// range and unit.
static_assert(kinds[0].kind == kinds_listed[0] && kinds[1].kind == kinds_listed[1] &&
              kinds[2].kind == kinds_listed[2]);

constexpr const auto& series_by_item = tables::listed_series;

// A value of the box's unit in the parts' unit: pF and nH.
std::optional<rational> to_base(rational r, element_kind k) {
    // Multiplies exactly, so 4,7 μF, held as 47/10, becomes 4 700 000 pF with nothing rounded. The
    // result is empty when the product does not fit, which in_parts_unit turns into a message and
    // excluded_values into a refused entry.
    return exact::times(r, rational{static_cast<std::int64_t>(pow10(parts_shift(unit_of(k)))), 1});
}

// How values are written: capacitors as their box (pF to μF), inductors in henries from nH,
// which the mH box would write as thousandths.
unit shown_unit(element_kind k) {
    return k == element_kind::inductors ? unit::henry : unit_of(k);
}
int shown_shift(element_kind k) {
    return parts_shift(shown_unit(k));
}

// A part in the unit it is written in.
standard_value in_box(standard_value v, element_kind k) {
    // Only the exponent moves: with a shift of 6 from pF to μF, exponent 5 becomes −1 and the
    // mantissa stays as the series has it.
    return {v.mantissa, v.exponent - shown_shift(k)};
}

// Tells whether a range's upper end sits exactly on the edge between two decades. 1000 has decade
// 3 and equals 10^3, so it does; 4700 has decade 3 too, but does not. The test of d comes first so
// that pow10 is not asked for a negative power.
bool exact_power_of_ten(rational x) {
    const int d = decade_of(x);
    return d >= 0 && x.den == 1 && static_cast<std::uint64_t>(x.num) == pow10(d);
}

// Capacitors add in parallel; a join is written and drawn as they are wired.
bool wired_in_series(const network& n, element_kind k) {
    return as_wired(n.how, k) == joined::series;
}

// Works down the network recursively. A group inside another is put in brackets, while the
// outermost one, called with top left true, is not: 4,7 kΩ + (10 kΩ || 22 kΩ).
std::string network_text(const network& n, element_kind k, std::string_view separator,
                         bool top = true) {
    if (n.part) {
        return quantity(in_box(*n.part, k), shown_unit(k), separator);
    }
    std::string out;
    for (const network& m : n.members) {
        // The sign goes before each member but the first, and is that of the wiring, so capacitors
        // are joined by the sign of how they are soldered rather than of how their values add.
        out.append(out.empty() ? "" : join_sign(as_wired(n.how, k)))
            .append(network_text(m, k, separator, false));
    }
    return top ? out : "(" + out + ")";
}

// The shape as it is wired, for ui::network_drawing: "S(p,P(p,p))", "P(c,c)".
std::string shape_of(const network& n, element_kind k) {
    if (n.part) {
        return k == element_kind::capacitors ? "c" : k == element_kind::inductors ? "l" : "p";
    }
    // The letter is taken after as_wired as in network_text, so that the drawing and the text of
    // one row agree for capacitors too.
    std::string out(1, wired_in_series(n, k) ? 'S' : 'P');
    out += '(';
    for (std::size_t i = 0; i < n.members.size(); ++i) {
        out.append(i == 0 ? "" : ",").append(shape_of(n.members[i], k));
    }
    return out + ")";
}

// Walks the network depth first, left to right, the same order in which network_text and shape_of
// name the parts, so the markings line up with both. It appends to out without clearing it. Each
// entry it adds holds a value; the optional is the form markings_of is handed.
void parts_in_order(const network& n, std::vector<std::optional<standard_value>>& out,
                    element_kind k) {
    if (n.part) {
        out.push_back(in_box(*n.part, k));
    }
    for (const network& m : n.members) {
        parts_in_order(m, out, k);
    }
}

// Splits the box's text into values in the parts' unit. An entry that cannot be read is left out
// of the result and reported in message, and read_finder then makes no request at all, so a partly
// read list does not reach the search.
std::vector<standard_value> excluded_values(std::string_view text, element_kind k,
                                            std::string_view separator, std::string& message) {
    std::vector<standard_value> out;
    std::string token;
    // Ends the entry gathered so far. Separators in a row, as in "10; 22", give an empty token,
    // which is passed over and is no mistake.
    const auto flush = [&] {
        if (token.empty()) {
            return;
        }
        const checked<rational> v = parse_exact(token, separator, unit_of(k));
        const auto base = v ? to_base(v.value, k) : std::nullopt;
        // Zero and negative values are refused with the same message as unreadable text, before
        // as_standard is asked about them.
        if (!base || base->num <= 0) {
            // The first entry that fails keeps the message, so the user is led through the
            // mistakes from left to right.
            if (message.empty()) {
                message = "Nie rozumiem: " + token + "; oddziel wartości średnikiem";
            }
        } else if (const auto v = as_standard(*base); v && v->exponent >= 0) {
            out.push_back(*v); // a value of no series is simply never used
        }
        token.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A comma may be the decimal sign, so it ends an entry only before a space or at the end
        // of the text. In "4,7, 10" the first comma is followed by 7 and stays in the number, the
        // second by a space and splits, which gives "4,7" and "10".
        const bool list_comma = c == ',' && (i + 1 == text.size() || text[i + 1] == ' ');
        if (c == ';' || c == ' ' || c == '\t' || list_comma) {
            flush();
        } else {
            token += c;
        }
    }
    // The last value has no separator after it, so it would be lost without this call.
    flush();
    return out;
}

} // namespace

const kind_defaults& defaults_of(list_index kind) {
    // An item outside the table, such as a negative one where nothing is chosen, falls back to
    // resistors. The reference is to a constant of the whole program, so callers may keep it.
    return kinds[kind >= 0 && kind < 3 ? static_cast<std::size_t>(kind) : 0];
}

list_index kind_item(element_kind kind) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i].kind == kind) {
            return static_cast<list_index>(i);
        }
    }
    return 0;
}

std::string finder_value_text(rational value, element_kind kind, std::string_view separator) {
    // Besides being shown, this text is what reading_of compares the box with to tell whether the
    // table's exact value still holds. What open_finder stores and what it writes in the box must
    // therefore be the same string.
    return format_quantity(value.num, value.den, unit_of(kind), 6, separator);
}

namespace {

// A box's value in the parts' unit (pF, nH): too many digits where it does not fit.
std::optional<rational> in_parts_unit(const read_value& v, element_kind k, std::string& message) {
    // The message is overwritten only when a value was read but did not fit after the change of
    // unit. Where nothing was read, the reason already given by the reading stays.
    std::optional<rational> b = v.value ? to_base(*v.value, k) : std::nullopt;
    if (v.value && !b) {
        message = "Za wiele cyfr (najwyżej 18)";
    }
    return b;
}

// The range of single parts in the parts' unit, and the table's decades that hold it: from 1
// unit up, low below high, at most ten decades.
struct part_range {
    rational low, high;
    // Both decades are included: first 0 and last 6 mean seven of them.
    int first, last;
};
// Writes its messages straight into out, the lower end's at 1 and the upper end's at 2, and gives
// a range only when both ends are read and fit together.
std::optional<part_range> read_range(const finder_texts& t, element_kind k,
                                     std::string_view separator, finder_reading& out) {
    const unit u = unit_of(k);
    const read_value low_read = positive(t.low, u, separator);
    out.messages[1] = low_read.message;
    const auto low = in_parts_unit(low_read, k, out.messages[1]);
    // The parts' unit is the least the range may start from: a negative decade means below 1 Ω, 1
    // pF or 1 nH. The upper box is not read after this, so its message stays empty until the lower
    // one is put right.
    if (low && decade_of(*low) < 0) {
        out.messages[1] = "Najmniej 1 " + std::string(k == element_kind::resistors    ? "Ω"
                                                      : k == element_kind::capacitors ? "pF"
                                                                                      : "nH");
        return std::nullopt;
    }
    const read_value high_read = positive(t.high, u, separator);
    out.messages[2] = high_read.message;
    const auto high = in_parts_unit(high_read, k, out.messages[2]);
    // Tested only after both boxes were read, so that mistakes in both are told at once.
    if (!low || !high) {
        return std::nullopt;
    }
    // An upper end that is an exact power of ten closes the decade below it and opens no new one.
    // For 1 pF–10 mF the upper end is 10^10 pF, so last is 10 − 1 = 9 and the range is decades 0
    // to 9. Without the subtraction this default range of capacitors would be refused as eleven
    // decades.
    const part_range r{*low, *high, decade_of(*low),
                       decade_of(*high) - (exact_power_of_ten(*high) ? 1 : 0)};
    // Equal ends pass, since a range of a single value is allowed.
    if (below(r.high, r.low)) {
        out.messages[2] = "Musi być co najmniej tyle, ile najmniejsza";
    } else if (r.last - r.first > 9 || r.last > 10) {
        out.messages[2] = "Najwyżej 10 dekad od najmniejszej";
    } else {
        return r;
    }
    return std::nullopt;
}

} // namespace

// Reads all the boxes before deciding, so one press of the button brings every box's message. The
// request is filled only when the value, the range and the values left out were all read; callers
// take its absence as the sign that something is wrong.
finder_reading read_finder(const finder_texts& t, std::string_view separator) {
    finder_reading out;
    const kind_defaults& k = defaults_of(t.kind);
    out.kind = k.kind;
    // For a user's set this is the series its tolerance resembles, used to read the parts' bands.
    // The request's own series is worked out separately below, from the list's item.
    out.series = t.own ? detail::series_like(t.own->tolerance_tenths)
                       : series_by_item[chosen_or(t.series, series_by_item.size(), 3)];
    out.parts_name = t.own ? "zestawu „" + t.own_name + "”" : std::string(series_name(out.series));
    read_value value = positive(t.value, unit_of(k.kind), separator);
    // The table's exact value replaces the one read from the box, which was rounded to 6 digits.
    // The text must still be readable for that, and from_table later keeps the heading at those 6
    // digits.
    if (value.value && t.exact_value) {
        value.value = t.exact_value;
        out.from_table = true;
    }
    out.messages[0] = value.message;
    const auto target = in_parts_unit(value, k.kind, out.messages[0]);
    const std::optional<part_range> range = read_range(t, k.kind, separator, out);
    std::vector<standard_value> excluded =
        excluded_values(t.excluded, k.kind, separator, out.messages[3]);
    if (target && range && out.messages[3].empty()) {
        finder_request q;
        q.value = *target;
        q.series = series_by_item[chosen_or(t.series, series_by_item.size(), 3)];
        q.own = t.own;
        // The list's items count from 0, so item 2 asks for up to three parts. The clamp keeps a
        // negative item at one part and anything past the list at four.
        q.max_parts = std::clamp<int>(t.parts + 1, 1, 4);
        q.every_part = t.every_part;
        q.each_count = true;
        q.first_decade = range->first;
        // A range from 1 to 1 has first 0 and last −1, because its upper end is an exact power of
        // ten. Raising last to first leaves one decade to search instead of none.
        q.last_decade = std::max(range->first, range->last);
        q.low = range->low;
        q.high = range->high;
        q.excluded = std::move(excluded);
        out.request = std::move(q);
    }
    return out;
}

namespace {

// What the range typed leaves out of the set, said, never dropped unasked: " (2 wartości
// zestawu poza zakresem od–do)"; nothing for a series or where none is left out.
std::string left_out_of_range(const finder_request& q) {
    if (!q.own) {
        return {};
    }
    // Both ends belong to the range, so a value equal to either is not counted. The comparison is
    // exact and in the parts' unit, in which the request holds its range.
    const auto outside =
        std::count_if(q.own->values.begin(), q.own->values.end(), [&](standard_value v) {
            return (q.low && below(as_rational(v), *q.low)) ||
                   (q.high && below(*q.high, as_rational(v)));
        });
    if (outside == 0) {
        return {};
    }
    return " (" +
           counted(static_cast<std::size_t>(outside), "1 wartość zestawu", "wartości zestawu",
                   "wartości zestawu") +
           " poza zakresem od–do)";
}

// The order must match the cells of finder_row::columns: row_of writes the first six and
// finder_list_of appends the seventh. A column added here needs its cell there.
constexpr std::array<copied_column, 7> copied_columns{{{"Połączenie"},
                                                       {"Wartość", true},
                                                       {"Odchyłka", true},
                                                       {"Min", true},
                                                       {"Max", true},
                                                       {"Części"},
                                                       {"Najlepszy"}}};

// What the list was asked for, for the copied list's heading.
copied_inputs inputs_of(const finder_reading& r, rational typed, std::string_view separator) {
    // The request is taken without a test, so it must be present; finder_list_of returns before
    // this call when it is not.
    const finder_request& q = *r.request;
    const unit u = shown_unit(r.kind);
    const int shift = shown_shift(r.kind);
    const auto in_unit = [&](rational x) {
        const rational shown =
            exact::over(x, rational{static_cast<std::int64_t>(pow10(shift)), 1}).value_or(x);
        return format_quantity(shown.num, shown.den, u, 15, separator);
    };
    copied_inputs out{
        {"Rodzaj", std::string(tables::kind_items[static_cast<std::size_t>(kind_item(r.kind))])},
        {"Wartość", format_quantity(typed.num, typed.den, u, 15, separator)},
        {"Szereg", r.parts_name},
        {"Najwięcej części", std::to_string(q.max_parts)},
        {"Od", q.low ? in_unit(*q.low) : std::string()},
        {"Do", q.high ? in_unit(*q.high) : std::string()}};
    std::string left_out;
    for (const standard_value v : q.excluded) {
        left_out.append(left_out.empty() ? "" : "; ")
            .append(quantity(in_box(v, r.kind), u, separator));
    }
    out.emplace_back("Bez wartości", left_out);
    out.emplace_back("Także części o znikomym wpływie", q.every_part ? "tak" : "nie");
    return out;
}

// A network as a row, in the unit its kind is written in.
finder_row row_of(const found_network& f, const finder_reading& r, std::string_view separator) {
    const unit u = shown_unit(r.kind);
    // The search gives its values in the parts' unit, so each number written below is divided by
    // this scale: 10^9 for inductors, from nH to henries.
    const long double scale = std::pow(10.0L, shown_shift(r.kind));
    const auto written = [&](long double x, int digits) {
        return format_quantity(static_cast<double>(x / scale), u, digits, separator);
    };
    finder_row row;
    row.network = network_text(f.net, r.kind, separator);
    row.shape = shape_of(f.net, r.kind);
    row.value = written(f.value, 6) + " (" + deviation(f.off, f.exact, separator) + ")";
    row.range = format_range(static_cast<double>(f.low / scale),
                             static_cast<double>(f.high / scale), u, 4, separator);
    row.sentence = row.network + ": " + row.value + ", w tolerancji " + row.range;
    const auto cells = [&](long double x) { return copied_quantity(x / scale, u, separator); };
    // Six cells and no line end: the best-of-its-count cell can be worded only once all the
    // networks are known, so finder_list_of adds it and closes the line.
    row.columns = copied_text(row.network) + "\t" + cells(f.value) + "\t" +
                  copied_percent(f.off, separator) + "\t" + cells(f.low) + "\t" + cells(f.high) +
                  "\t" + std::to_string(parts_of(f.net));
    std::vector<std::optional<standard_value>> parts;
    parts_in_order(f.net, parts, r.kind);
    // The parts are already in the shown unit here, so u is passed with them; r.series, not the
    // request's, decides how the bands are read.
    row.marking = markings_of(parts, r.series, u, separator);
    return row;
}

} // namespace

// Runs on a worker when called from computed, so it works from its arguments alone and must not
// reach for the window's state. Every way out leaves a heading to show, even when there are no
// rows.
finder_list finder_list_of(const finder_reading& r, std::string_view separator,
                           std::stop_token stop) {
    finder_list out;
    if (!r.request) {
        out.heading = "Popraw wartości opisane obok pól.";
        return out;
    }
    // A copy, since the reading is const and the stop token belongs to this one run.
    finder_request q = *r.request;
    q.stop = std::move(stop);
    const unit u = shown_unit(r.kind);
    const int shift = shown_shift(r.kind);
    const finder_result result = find_networks(q);
    const std::vector<found_network>& found = result.networks;
    const rational typed =
        exact::over(q.value, rational{static_cast<std::int64_t>(pow10(shift)), 1})
            .value_or(q.value);
    // Asked before the test for an empty list, so that a search that ran out of memory is not
    // reported as a range without parts.
    if (result.out_of_memory) {
        out.heading = out_of_memory_heading;
        return out;
    }
    if (found.empty()) {
        out.heading = q.own ? "Brak części zestawu w podanym zakresie."
                            : "Brak części szeregu w podanym zakresie.";
        return out;
    }
    // A typed value is repeated to 15 digits, so that it reads as it was entered. A table's is cut
    // to 6, as the box shows it, though the search used it exactly.
    out.heading = counted(found.size(), "Najbliższe", "najbliższe", "najbliższych") + " z " +
                  r.parts_name + ", do " + std::to_string(q.max_parts) + " części, dla " +
                  format_quantity(typed.num, typed.den, u, r.from_table ? 6 : 15, separator);
    out.heading += left_out_of_range(q) + ":";
    out.all =
        copied_heading(tables::finder_caption, inputs_of(r, typed, separator), copied_columns);
    std::vector<counted_row> counts;
    // The wording of the best rows is made from the whole list at once, hence this pass before the
    // rows are built. The entries of counts and bests stay in step with found, and the loop below
    // relies on the same index.
    for (const found_network& f : found) {
        counts.push_back({parts_of(f.net), deviation(f.off, f.exact, separator), f.best_of_count});
    }
    const std::vector<std::string> bests = best_of_count_words(counts);
    for (std::size_t i = 0; i < found.size(); ++i) {
        finder_row row = row_of(found[i], r, separator);
        row.best = bests[i];
        // Appended even when empty, so that each copied line has the same seven columns as the
        // heading.
        row.columns.append("\t").append(row.best);
        if (!row.best.empty()) {
            row.sentence += "; " + best_of_count_sentence(counts[i], row.best);
        }
        out.all += row.columns + "\n";
        out.rows.push_back(std::move(row));
    }
    return out;
}

namespace detail {
namespace {

finder_texts texts_of(const reader& r) {
    // Only what the controls hold. The exact value and the user's set cannot be read from them and
    // are left empty here; reading_of fills them from the window's state.
    return {.value = r.text(fw::txt_wartosc),
            .low = r.text(fw::txt_od),
            .high = r.text(fw::txt_do),
            .excluded = r.text(fw::txt_bez),
            .kind = r.selected(fw::cmb_rodzaj),
            .series = r.selected(fw::cmb_szereg),
            .parts = r.selected(fw::cmb_czesci),
            .exact_value = std::nullopt,
            .every_part = r.selected(fw::chk_znikome) == 1,
            .own = nullptr,
            .own_name = {}};
}

void put_row(effect& e, std::size_t i, const finder_row* row) {
    // Without a row, this empty one is written and the controls are hidden, so no text, tooltip or
    // accessible name of an earlier list is left behind.
    const finder_row none;
    const finder_row& d = row ? *row : none;
    const auto put = [&](control_id c, const std::string& text) {
        e.steps.emplace_back(write(c, text));
        e.steps.emplace_back(set(c, property::visible, row ? 1 : 0));
    };
    put(fw::cmd_siec[i], d.network);
    e.steps.emplace_back(write(fw::cmd_siec[i], d.sentence, property::accessible_name));
    e.steps.emplace_back(write(fw::cmd_siec[i], d.marking.text, property::tooltip));
    e.steps.emplace_back(write(fw::pic_schemat[i], d.shape, property::shape));
    e.steps.emplace_back(write(fw::pic_schemat[i], row ? "Schemat: " + d.network : std::string(),
                               property::accessible_name));
    e.steps.emplace_back(set(fw::pic_schemat[i], property::visible, row ? 1 : 0));
    put(fw::lbl_wynik[i], d.value);
    put(fw::lbl_zakres[i], d.range);
    put(fw::lbl_najlepszy[i], d.best);
    e.steps.emplace_back(write(fw::pic_czesci[i], d.marking.band_names, property::accessible_name));
    e.steps.emplace_back(write(fw::pic_czesci[i], d.marking.text, property::tooltip));
    // Shown by whether there are bands, not by whether there is a row: a network whose parts have
    // none keeps its text but hides this picture.
    e.steps.emplace_back(
        set(fw::pic_czesci[i], property::visible, d.marking.bands.empty() ? 0 : 1));
    e.steps.emplace_back(show_bands{fw::pic_czesci[i], d.marking.bands});
}

// The list as the window shows it: its heading and rows, and what each row copies.
effect shown(main_state& state, const finder_list& list) {
    effect e;
    e.steps.emplace_back(write(fw::lbl_wyniki, list.heading));
    // One entry for each row's button, blank for those not in use, so that copy_row can go by the
    // button's index whatever the length of the list.
    state.finder.copies.assign(fw::cmd_siec.size(), {});
    // Goes through all the buttons rather than the rows found, so that a shorter list clears what
    // a longer one showed.
    for (std::size_t i = 0; i < fw::cmd_siec.size(); ++i) {
        const finder_row* row = i < list.rows.size() ? &list.rows[i] : nullptr;
        put_row(e, i, row);
        state.finder.copies[i] = row ? row->sentence : std::string();
    }
    state.finder.all = list.all;
    // The note that something was copied spoke of the previous list.
    e.steps.emplace_back(write(fw::lbl_skopiowano, {}));
    return e;
}

// The texts with the set chosen in the list, if one is, and the value filled from a table.
finder_reading reading_of(const main_state& state, finder_texts t, std::string_view separator) {
    chosen_set own =
        own_item(state, defaults_of(t.kind).kind, t.series, tables::finder_series_items.size(), 10);
    t.own = std::move(own.parts);
    t.own_name = std::move(own.name);
    // Holds only while the box shows the very text the table put there. One character changed, and
    // the value is read from the box like any other.
    if (state.finder.filled && state.finder.filled->first == t.value) {
        t.exact_value = state.finder.filled->second;
    }
    return read_finder(t, separator);
}

// A set chosen in the list: "Części od/do" its own lowest and highest values, so that
// none of them is left out unasked. A series chosen after it: the kind's range again,
// where the boxes still show the set's.
void range_follows_the_list(effect& e, main_state& state, finder_texts& t) {
    const kind_defaults& k = defaults_of(t.kind);
    const chosen_set own =
        own_item(state, k.kind, t.series, tables::finder_series_items.size(), 10);
    std::optional<std::pair<std::string, std::string>> range;
    // The set's values are taken as sorted, its first being the lowest and its last the highest.
    if (own.parts && !own.parts->values.empty()) {
        range = std::pair{part_code(own.parts->values.front(), k.kind),
                          part_code(own.parts->values.back(), k.kind)};
    } else if (state.finder.set_range && std::pair{t.low, t.high} == *state.finder.set_range) {
        range = std::pair{std::string(k.low), std::string(k.high)};
    } else {
        // The user has typed a range, or none was ever given for a set, so the boxes are left
        // alone.
        return;
    }
    // The steps change the boxes only later, while the caller goes on at once to prepare a table
    // from t, so t has to carry the new range as well.
    t.low = range->first;
    t.high = range->second;
    e.steps.emplace_back(write(fw::txt_od, t.low));
    e.steps.emplace_back(write(fw::txt_do, t.high));
    // Remembered as the text written, so that a later choice of a series can tell an untouched
    // range from one the user has edited.
    state.finder.set_range = own.parts ? range : std::nullopt;
}

// Where the boxes read, the table the next search will take, made now on the window's
// worker.
effect prepared(const main_state& state, const finder_texts& t, std::string_view separator) {
    const finder_reading reading = reading_of(state, t, separator);
    // Nothing is reported here. A box may be only half filled while the lists are being chosen,
    // and its message waits for the search to be asked for.
    if (!reading.request) {
        return {};
    }
    return {{table_ahead(window_id::finder, *reading.request)}};
}

// The messages beside the boxes at once; the list once the search has run, off the
// window's thread.
effect computed(main_state& state, const finder_texts& t, std::string_view separator) {
    const finder_reading reading = reading_of(state, t, separator);
    effect e;
    // In the order of finder_reading::messages: value, lower end, upper end, values left out.
    const std::array<control_id, 4> messages{fw::lbl_bwartosc, fw::lbl_bod, fw::lbl_bdo,
                                             fw::lbl_bbez};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // Written even when empty, which clears the message of a box put right since the last
        // time.
        e.steps.emplace_back(write(messages[i], reading.messages[i]));
    }
    // The first function runs off the window's thread and may outlive this call, so it holds
    // copies of the reading and of the separator, which came as a mere view. The second is given
    // the state and is the one that changes it.
    list_or_search(
        e, state, window_id::finder, fw::lbl_wyniki, reading.request.has_value(),
        [reading, separator = std::string(separator)](std::stop_token stop) {
            return finder_list_of(reading, separator, std::move(stop));
        },
        [](main_state& s, const finder_list& list) { return shown(s, list); });
    return e;
}

// The kind's units beside its boxes, its series and its range of parts.
void kind_chosen(effect& e, const main_state& state, list_index kind) {
    const kind_defaults& k = defaults_of(kind);
    // The list is built anew because the user's sets differ by kind, and with it the choice
    // returns to the kind's default series.
    fill_list(e, fw::cmb_szereg, series_items(state, tables::finder_series_items, k.kind),
              k.series);
    // The range's boxes hold their values with their units, so no unit stands beside them.
    e.steps.emplace_back(write(fw::lbl_jwartosc, std::string(k.unit)));
    e.steps.emplace_back(write(fw::txt_od, std::string(k.low)));
    e.steps.emplace_back(write(fw::txt_do, std::string(k.high)));
}

// What the window remembers between runs: the series only among those every run offers.
const auto kept = std::to_array<kept_input>({{fw::txt_wartosc},
                                             {fw::cmb_rodzaj, tables::kind_items.size()},
                                             {fw::cmb_szereg, tables::finder_series_items.size()},
                                             {fw::cmb_czesci, tables::finder_parts_items.size()},
                                             {fw::txt_od},
                                             {fw::txt_do},
                                             {fw::txt_bez},
                                             {fw::chk_znikome, 2}});

effect load_finder(main_state& state) {
    effect e;
    const finder_texts defaults;
    // kept[1] is the kind's entry, so its place in that array matters. The kind is needed before
    // anything else, since it decides which series, unit and range are filled in.
    const list_index kind = kept_choice(state, kept[1]).value_or(defaults.kind);
    fill_list(e, fw::cmb_rodzaj, tables::kind_items, kind);
    fill_list(e, fw::cmb_czesci, tables::finder_parts_items, defaults.parts);
    kind_chosen(e, state, kind);
    // A common case, so that the first Enter computes, unless the last run left its own; a
    // table fills its own value over either.
    e.steps.emplace_back(write(fw::txt_wartosc, "4k99"));
    // Comes after all the defaults, because later steps win: what the last run left replaces them,
    // and where it left nothing they stand.
    restore(e, state, kept);
    for (std::size_t i = 0; i < fw::cmd_siec.size(); ++i) {
        put_row(e, i, nullptr);
    }
    e.steps.emplace_back(set(fw::txt_wartosc, property::focus));
    return e;
}

// From a table: its result's value and kind, computed; from the menu, a closed one opens
// empty and an open one is raised as the user left it.
effect open_finder(main_state& state, const reader& r, const source& from) {
    // Taken before any step opens the window, since both the raising and the choice of texts below
    // depend on how it was.
    const bool open = r.window(window_id::finder) != window_state::closed;
    effect e;
    // The sets must be known before the series list is filled, as they are among its items.
    if (!state.parts.read) {
        append(e, sets_file_read(state, r));
    }
    append(e, inputs_read(state, r, window_id::finder));
    if (!open) {
        e.steps.emplace_back(open_window{window_id::finder, true, false});
    }
    // Notes are looked for only when the call came from the table's window; without them the
    // window is just opened or raised.
    const result_notes* notes =
        from.window == window_id::table ? notes_for(state, state.table.source) : nullptr;
    if (notes) {
        // In an open window the user's most parts, values left out and other choices are kept; a
        // closed one starts from the defaults. The kind, series, range and value are replaced in
        // both cases.
        finder_texts t = open ? texts_of(r) : finder_texts{};
        t.kind = kind_item(notes->kind);
        const kind_defaults& k = defaults_of(t.kind);
        t.series = k.series;
        t.low = std::string(k.low);
        t.high = std::string(k.high);
        t.value = finder_value_text(notes->value, notes->kind, r.separator());
        // Must be set before computed is called: reading_of looks here for the exact value, and
        // without it the rounded text would be searched.
        state.finder.filled = std::pair{t.value, notes->value};
        e.steps.emplace_back(set(fw::cmb_rodzaj, property::selected, t.kind));
        kind_chosen(e, state, t.kind);
        e.steps.emplace_back(write(fw::txt_wartosc, t.value));
        // Works from t and not from the reader, because the steps that fill the boxes have not
        // been carried out yet and the controls still hold their old texts.
        for (step& s : computed(state, t, r.separator()).steps) {
            e.steps.push_back(std::move(s));
        }
    }
    e.steps.emplace_back(open_window{window_id::finder, false, true});
    return e;
}

} // namespace

effect finder_action(action a, main_state& state, const reader& r, const source& from) {
    switch (own<finder_do>(a)) {
    case finder_do::open:
        return open_finder(state, r, from);
    case finder_do::load:
        return load_finder(state);
    case finder_do::kind: {
        effect e;
        state.finder.set_range.reset(); // the kind's own range, whatever the set's was
        kind_chosen(e, state, r.selected(fw::cmb_rodzaj));
        return e;
    }
    case finder_do::parts: {
        effect e;
        finder_texts t = texts_of(r);
        // Several controls lead to this action, and only a choice in the series list may touch the
        // range. The order matters too: the table is prepared from t after its range was changed.
        if (from.control == fw::cmb_szereg) {
            range_follows_the_list(e, state, t);
        }
        append(e, prepared(state, t, r.separator()));
        return e;
    }
    case finder_do::compute: {
        effect e = computed(state, texts_of(r), r.separator());
        // The inputs are remembered when a search is asked for, not at each change of a box.
        append(e, remember(state, r, kept));
        return e;
    }
    case finder_do::copy_row:
        return copy_row(fw::cmd_siec, state.finder.copies, fw::lbl_skopiowano, r, from);
    case finder_do::copy_all:
        return copy_list(state.finder.all, fw::lbl_skopiowano);
    default:
        return {};
    }
}

void finder_closed(main_state& state) {
    // Drops the copies, the table's value and the set's range together, so a window opened again
    // does not take an old exact value for its new text.
    state.finder = {};
}

// Its series list offers the sets of the kind chosen as they are now.
effect finder_sets_changed(main_state& state, const reader& r) {
    effect e;
    // A closed window needs nothing, as load_finder fills the list from the sets as they are when
    // it is next created.
    if (r.window(window_id::finder) != window_state::closed) {
        refill_series(e, fw::cmb_szereg,
                      series_items(state, tables::finder_series_items,
                                   defaults_of(r.selected(fw::cmb_rodzaj)).kind),
                      r.selected(fw::cmb_szereg), 3);
    }
    return e;
}

} // namespace detail
} // namespace kwarvex::ui
