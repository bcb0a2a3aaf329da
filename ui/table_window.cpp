// The table window's behaviour: filled from a result's notes while hidden, then shown;
// each value and design copied by a click.
#include "ui/behaviour_steps.hpp"
#include "ui/form.hpp"

#include <algorithm>

namespace kwarvex::ui {
namespace {

using detail::set;
using detail::write;
namespace tw = ids::table;

} // namespace

// Builds the whole set of changes for one result, writing each row's and design's controls whether
// they are used or not. An unused one is blanked and hidden, so text written for an earlier result
// can't remain. Notes past table_row_count or design_row_count are not shown.
std::vector<change> table_texts(const result_notes& notes) {
    std::vector<change> out{write(tw::lbl_wynik, notes.heading)};
    const auto put = [&](control_id control, const std::string& text, bool shown) {
        out.push_back(write(control, text));
        out.push_back(set(control, property::visible, shown ? 1 : 0));
    };
    // A picture of bands says its colours to a screen reader and in its tooltip.
    const auto marked = [&](control_id picture, const row_marking& m) {
        // A row without a marking gets empty names here, which replace those of an earlier result,
        // and its picture is hidden.
        out.push_back(write(picture, m.band_names, property::accessible_name));
        out.push_back(write(picture, m.band_names, property::tooltip));
        out.push_back(set(picture, property::visible, m.bands.empty() ? 0 : 1));
    };
    for (int i = 0; i < table_row_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Null marks a row past the end of the table: with 4 rows in the notes, index 3 gets a
        // pointer and index 4 gets null, and r then refers to the empty `none`.
        const standard_row* row = at < notes.table.size() ? &notes.table[at] : nullptr;
        const standard_row none;
        const standard_row& r = row ? *row : none;
        // The test on row keeps an unused label empty; joining two empty strings would leave a
        // single space.
        put(tw::lbl_seria[at], row ? r.series + " " + r.side : "", row != nullptr);
        put(tw::cmd_wartosc[at], r.value, row != nullptr);
        const row_marking none_marked;
        const row_marking& m = at < notes.markings.size() ? notes.markings[at] : none_marked;
        out.push_back(write(tw::cmd_wartosc[at], m.text, property::tooltip));
        marked(tw::pic_paski[at], m);
        put(tw::lbl_opis[at], r.detail, row != nullptr);
        // The tolerance and load columns are hidden for a combination, though their text is still
        // written.
        put(tw::lbl_tolerancja[at], r.tolerance, row && notes.divider);
        put(tw::lbl_obciazenie[at], r.load, row && notes.divider);
    }
    // Shown by its own text and not by the number of designs, because the heading may also say why
    // there are none.
    put(tw::lbl_projekt, notes.design_heading, !notes.design_heading.empty());
    for (std::size_t i = 0; i < design_row_count; ++i) {
        const design_row* d = i < notes.design.size() ? &notes.design[i] : nullptr;
        put(tw::lbl_pseria[i], d ? d->series : "", d != nullptr);
        put(tw::cmd_projekt[i], d ? d->value : "", d != nullptr);
        const row_marking none_marked;
        const row_marking& m =
            i < notes.design_markings.size() ? notes.design_markings[i] : none_marked;
        out.push_back(write(tw::cmd_projekt[i], m.text, property::tooltip));
        marked(tw::pic_ppaski[i], m);
        put(tw::lbl_pwynik[i], d ? d->output : "", d != nullptr);
        put(tw::lbl_pobciazenie[i], d ? d->load : "", d != nullptr);
    }
    put(tw::lbl_uwaga, notes.divider ? std::string(divider_footnote) : "", notes.divider);
    out.push_back(set(tw::cmd_projektant, property::visible, notes.divider ? 1 : 0));
    // Clears the message of the last copy, which belongs to the result shown before.
    out.push_back(write(tw::lbl_skopiowano, {}));
    return out;
}

std::string copied(std::string_view value) {
    return "Skopiowano: " + std::string(value);
}

message nothing_to_compare() {
    return {"Kwarvex", message_icon::none, "Najpierw oblicz wynik."};
}

namespace detail {

// Without notes it answers with a message and leaves state.table as it was. Otherwise the steps
// run in a fixed order: open hidden, write the texts, draw the bands, set the size, open as shown.
effect show_table(main_state& state, control_id control) {
    effect e;
    const result_notes* notes = notes_for(state, control);
    if (!notes) {
        e.steps.emplace_back(show_message{window_id::main, nothing_to_compare()});
        return e;
    }
    // Filled and sized while hidden, then shown.
    state.table.source = control;
    e.steps.emplace_back(open_window{window_id::table, false, false});
    // Kept in design order, so entry i belongs to button cmd_projekt[i], on which table_texts
    // writes design i. Clearing first drops the previous result's lines.
    state.table.design_copies.clear();
    for (const design_row& d : notes->design) {
        state.table.design_copies.push_back(d.copy);
    }
    for (change& c : table_texts(*notes)) {
        e.steps.emplace_back(std::move(c));
    }
    // Each picture gets a step, with an empty list where the notes have no marking, so none is
    // passed over while it holds an earlier result's bands.
    for (std::size_t i = 0; i < table_row_count; ++i) {
        e.steps.emplace_back(
            show_bands{tw::pic_paski[i], i < notes->markings.size()
                                             ? notes->markings[i].bands
                                             : std::vector<std::vector<std::uint32_t>>{}});
    }
    for (std::size_t i = 0; i < design_row_count; ++i) {
        e.steps.emplace_back(
            show_bands{tw::pic_ppaski[i], i < notes->design_markings.size()
                                              ? notes->design_markings[i].bands
                                              : std::vector<std::vector<std::uint32_t>>{}});
    }
    const table_size size = table_size_for(static_cast<int>(notes->table.size()), notes->divider);
    e.steps.emplace_back(size_window{window_id::table, size.width, size.height});
    e.steps.emplace_back(open_window{window_id::table, false, true});
    return e;
}

effect table_action(action a, main_state& state, const reader& r, const source& from) {
    if (own<table_do>(a) != table_do::copy_value) {
        return {};
    }
    // A design copies its whole line; a value, what its button says.
    const auto design = std::find(tw::cmd_projekt.begin(), tw::cmd_projekt.end(), from.control);
    // For a button outside the designs, find gives the end and row equals the array's size; the
    // test on design comes first below, so row is then never used as an index.
    const auto row = static_cast<std::size_t>(design - tw::cmd_projekt.begin());
    const std::string value =
        design != tw::cmd_projekt.end() && row < state.table.design_copies.size()
            ? state.table.design_copies[row]
            : r.text(from.control);
    return {{copy_text{value}, write(tw::lbl_skopiowano, copied(value))}};
}

} // namespace detail
} // namespace kwarvex::ui
