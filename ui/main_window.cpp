// The main window's behaviour: its start, the half-second tick, both calculators' panels,
// their result boxes' menu and copies, and the end of the program.
#include "core/divider.hpp"
#include "resources/resource_ids.hpp"
#include "ui/behaviour_steps.hpp"
#include "ui/form.hpp"
#include "ui/windows.hpp"

namespace kwarvex::ui {
namespace {

using detail::set;
using detail::write;
namespace mw = ids::main;

// Turns one calculation's outcome into steps: the inputs are written back first, then the result,
// then any message. The result box gets a step only when `out` holds a result, so after a failure
// it keeps its earlier text. The message is looked up separately, which lets one outcome give both
// a result and a warning.
template <std::size_t n>
effect apply(const std::array<std::string, n>& inputs, const std::array<control_id, n>& boxes,
             control_id result_box, const outcome& out, std::string_view separator,
             std::string_view box_label) {
    effect e;
    for (std::size_t i = 0; i < n; ++i) {
        e.steps.emplace_back(write(boxes[i], inputs[i]));
    }
    if (const auto* r = std::get_if<result>(&out)) {
        e.steps.emplace_back(write(result_box, r->text));
    }
    if (auto m = message_for(out, separator, box_label)) {
        e.steps.emplace_back(show_message{window_id::main, std::move(*m)});
    }
    return e;
}

effect clear(std::initializer_list<control_id> boxes) {
    effect e;
    for (control_id b : boxes) {
        e.steps.emplace_back(write(b, {}));
    }
    return e;
}

// Both pictures are set in the same effect, so one panel appears as the other goes.
effect panels(bool divider) {
    effect e;
    e.steps.emplace_back(set(mw::pic_dz, property::visible, divider ? 1 : 0));
    e.steps.emplace_back(set(mw::pic_po, property::visible, divider ? 0 : 1));
    return e;
}

template <class Items>
list_items items_of(control_id list, const Items& items) {
    list_items l{list, {}};
    for (const auto& item : items) {
        l.items.emplace_back(item.text);
    }
    return l;
}

effect start_main() {
    effect e;
    e.steps.emplace_back(set(mw::img_dz, property::picture, res::bitmap_divider));
    e.steps.emplace_back(open_window{window_id::about, false, false});
    // Checked as data, with its panel: nothing runs the option's action again.
    e.steps.emplace_back(set(mw::opt_dz, property::checked));
    // The range binds to a member of the returned effect, which keeps that temporary alive until
    // the loop ends, so its steps can be moved out.
    for (step& s : panels(true).steps) {
        e.steps.push_back(std::move(s));
    }
    e.steps.emplace_back(items_of(mw::cmb_pol, connection_items));
    e.steps.emplace_back(items_of(mw::cmb_elem, element_items));
    e.steps.emplace_back(set(mw::txt_uin, property::focus));
    return e;
}

// Besides the clock, this samples both lists into the state. combination_effect computes from
// these samples and not from the lists themselves, so the chosen combination is the one seen at
// the last tick.
effect tick(main_state& state, const reader& r) {
    const local_time now = r.now();
    effect e;
    e.steps.emplace_back(write(mw::godzina, clock_text(now)));
    e.steps.emplace_back(write(mw::godzina, date_tooltip(now), property::tooltip));
    state.sel_elem = r.selected(mw::cmb_elem);
    state.sel_pol = r.selected(mw::cmb_pol);
    // The row is compared with the shown one by address, and that pointer is kept from tick to
    // tick, so presentation_for must hand out rows that stay in place.
    const presentation_row* row = presentation_for(combination_at(state.sel_pol, state.sel_elem));
    // The panel keeps what it showed while the lists name no row.
    if (!row || row == state.shown) {
        return e;
    }
    // Remembering the row spares the panel a rewrite every half second. combination_effect also
    // takes the names for its messages from here.
    state.shown = row;
    // Each line belongs to one box and holds its name, prefix and unit labels in that order; the
    // loop below relies on the positions 0, 1 and 2.
    constexpr std::array<std::array<control_id, 3>, 3> labels{{
        {mw::lbl_p1, mw::lbl_f1, mw::lbl_j1},
        {mw::lbl_p2, mw::lbl_f2, mw::lbl_j2},
        {mw::lbl_p3, mw::lbl_f3, mw::lbl_j3},
    }};
    constexpr std::array<control_id, 3> boxes{mw::txt_p1, mw::txt_p2, mw::txt_p3};
    for (std::size_t i = 0; i < 3; ++i) {
        e.steps.emplace_back(write(labels[i][0], std::string(row->names[i])));
        e.steps.emplace_back(write(labels[i][1], std::string(row->prefix)));
        e.steps.emplace_back(write(labels[i][2], std::string(row->unit)));
        e.steps.emplace_back(
            write(boxes[i], std::string(row->names[i]), property::accessible_name));
    }
    e.steps.emplace_back(set(mw::pic_polaczenia, property::picture, row->bitmap));
    e.steps.emplace_back(
        write(mw::pic_polaczenia, schematic_name(row->which), property::accessible_name));
    return e;
}

// The entries are enabled only if the box has both stored notes and text, since the copies and the
// table draw on one or the other. The bare entry between them has no action and does not depend on
// `has`.
effect result_menu(const main_state& state, const reader& r, const source& from) {
    const bool has = notes_for(state, from.control) && !r.text(from.control).empty();
    return {{pop_up_menu{
        from.control,
        {{copy_item, "Ctrl+C", act(main_do::copy_result), has},
         {copy_with_unit_item, "Ctrl+Shift+C", act(main_do::copy_result_with_unit), has},
         {{}, {}, action::none, true},
         {table_item, {}, act(main_do::result_table), has}}}}};
}

// The note under a result, with the whole of it in its tooltip, since the line may be cut.
void note(effect& e, control_id label, const std::optional<result_notes>& notes) {
    // Without notes both the line and its tooltip are written empty, which is how the clear
    // actions wipe them.
    e.steps.emplace_back(write(label, notes ? notes->line : ""));
    e.steps.emplace_back(write(label, notes ? notes->whole : "", property::tooltip));
}

} // namespace

effect divider_effect(main_state& state, std::string_view uin, std::string_view uout,
                      std::string_view r1, std::string_view separator) {
    const divider_outcome o = divider_command(uin, uout, r1, separator);
    effect e = apply<3>(o.inputs, {mw::txt_uin, mw::txt_uout, mw::txt_R1}, mw::txt_R2, o.out,
                        separator, {});
    // Only an outcome with `used` replaces the notes. Otherwise the stored notes and the label
    // stay as they were, along with a result box that apply() did not write.
    if (o.used) {
        state.divider_notes = divider_notes(o, separator);
        note(e, mw::lbl_stddz, state.divider_notes);
    }
    return e;
}

effect combination_effect(main_state& state, std::string_view p1, std::string_view p2,
                          std::string_view separator) {
    const std::optional<combination> chosen = combination_at(state.sel_pol, state.sel_elem);
    const combination_outcome o = combination_command(p1, p2, chosen, separator);
    // A failing box is named as the panel shows it (L1, Cx…), once a row is shown.
    std::string_view label;
    // The failing box becomes an index by its distance from p1: p1 gives 0, the next box 1. This
    // needs the panel's boxes to follow one another in the enum, and a box before p1 would wrap to
    // a huge index. With no row shown yet, the label stays empty.
    if (const auto* f = std::get_if<failure>(&o.out); f && state.shown) {
        label = state.shown
                    ->names[static_cast<std::size_t>(f->where) - static_cast<std::size_t>(box::p1)];
    }
    effect e = apply<2>(o.inputs, {mw::txt_p1, mw::txt_p2}, mw::txt_p3, o.out, separator, label);
    if (o.exact) {
        state.combination_notes = combination_notes(o, chosen, separator);
        note(e, mw::lbl_stdp, state.combination_notes);
    } else if (const auto lost = below_whole_units(o, chosen, separator)) {
        // The warning stands; the line says why a value typed positive read as 0.
        e.steps.emplace_back(write(mw::lbl_stdp, *lost));
        e.steps.emplace_back(write(mw::lbl_stdp, *lost, property::tooltip));
    }
    return e;
}

namespace {

// What a result box offers: its menu, its copies and its table.
effect result_action(main_do a, main_state& state, const reader& r, const source& from) {
    // `from.control` tells which result box was used, so both panels share these actions.
    // main_action sends only four actions here, which leaves result_table for the default.
    switch (a) {
    case main_do::result_menu:
        return result_menu(state, r, from);
    case main_do::copy_result:
        return {{copy_text{r.text(from.control)}}};
    case main_do::copy_result_with_unit:
        // Without notes the effect is empty, so no copy step is made at all.
        if (const result_notes* notes = notes_for(state, from.control)) {
            return {{copy_text{notes->with_unit}}};
        }
        return {};
    default:
        return detail::show_table(state, from.control);
    }
}

} // namespace

// Shift is tested first, so copying with the unit goes ahead even when part of the text is
// selected. Without Shift, a selection gives no action.
std::optional<action> copy_key(bool shift, bool has_selection) {
    if (shift) {
        return act(main_do::copy_result_with_unit);
    }
    if (!has_selection) {
        return act(main_do::copy_result);
    }
    return std::nullopt;
}

// Any control other than txt_R2 is taken as the combination's box. The pointer leads into `state`
// and holds only until those notes are replaced or reset.
const result_notes* notes_for(const main_state& state, control_id control) {
    const auto& notes = control == mw::txt_R2 ? state.divider_notes : state.combination_notes;
    return notes ? &*notes : nullptr;
}

namespace {

// `head`, cut from its end until it fits with "…" before `tail`; `keep` characters at least.
std::optional<std::string> cut_head(std::string_view head, std::string_view tail, std::size_t keep,
                                    int width,
                                    const std::function<int(std::string_view)>& measure) {
    constexpr std::string_view ellipsis = "…";
    // Digits, separators and signs are one byte each; drop them from the end of the head.
    while (head.size() >= keep) {
        // The ellipsis is counted in the width from the first try. With one unit per character, a
        // width of 7 and `keep` 5, "3333,3333" loses three digits and comes back as "3333,3…".
        const std::string shown = std::string(head).append(ellipsis).append(tail);
        if (measure(shown) <= width) {
            return shown;
        }
        // With `keep` at 0 the loop condition is always true, so this is the way out; removing a
        // character from an empty view is undefined.
        if (head.empty()) {
            break;
        }
        head.remove_suffix(1);
    }
    return std::nullopt;
}

// "142857,142857" as "1,42857142857E+05": the form a cut keeps the size of.
std::optional<std::string> in_exponent_form(std::string_view text) {
    const bool minus = text.starts_with('-');
    const std::string_view body = text.substr(minus ? 1 : 0);
    const std::size_t whole = body.find_first_not_of("0123456789");
    const std::string_view digits_whole = body.substr(0, whole);
    // The exponent is counted from the digits of the whole part, which works only if the first one
    // is not zero. "0,0012" is therefore refused.
    if (digits_whole.empty() || digits_whole.front() == '0') {
        return std::nullopt;
    }
    // The separator is copied from the text itself; a whole number has none to copy and gets a
    // comma.
    const std::string_view separator =
        whole == std::string_view::npos ? std::string_view(",") : body.substr(whole, 1);
    std::string digits(digits_whole);
    if (whole != std::string_view::npos) {
        digits.append(body.substr(whole + 1));
    }
    // Trailing zeros go, but one digit always stays: "33000000" becomes "3,3E+07" and "1000"
    // becomes "1E+03".
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    // Taken from the whole part and not from `digits`, whose length also counts decimals and has
    // lost its trailing zeros.
    const std::size_t exponent = digits_whole.size() - 1;
    std::string out(minus ? "-" : "");
    out += digits.front();
    if (digits.size() > 1) {
        out.append(separator).append(digits.substr(1));
    }
    out.append(exponent < 10 ? "E+0" : "E+").append(std::to_string(exponent));
    return out;
}

} // namespace

// Shortens a number so that its size can still be read. With one unit per character,
// "142857,142857" gives "142857,14…" at width 10; at 7 not even "142857,…" fits, so it goes
// through the exponent form to "1,…E+05".
std::string cut_to_fit(std::string_view text, int width,
                       const std::function<int(std::string_view)>& measure) {
    if (measure(text) <= width) {
        return std::string(text);
    }
    // An exponent is split off as the tail and never cut, since losing it would change the size
    // the number seems to have.
    const std::size_t e = text.find('E');
    const std::string_view tail = e == std::string_view::npos ? std::string_view{} : text.substr(e);
    const std::string_view head = text.substr(0, text.size() - tail.size());
    if (tail.empty()) {
        // The whole part and its separator stay, else the size would not show: "3333…" could
        // be 3333 or 33 333 333. Where they do not fit, the exponent form.
        const std::size_t whole = head.find_first_not_of("-0123456789");
        // A whole number must keep all its digits, so its one try is the full text with the
        // ellipsis added, and after that comes the exponent form.
        const std::size_t keep = whole == std::string_view::npos ? head.size() : whole + 1;
        if (auto shown = cut_head(head, tail, keep, width, measure)) {
            return *shown;
        }
        // The exponent form has an 'E', so the second call has a tail and cannot come back here.
        if (const auto exponent = in_exponent_form(text)) {
            return cut_to_fit(*exponent, width, measure);
        }
    }
    // Reached with an exponent, or with a number such as "0,0012" that has no exponent form. If
    // nothing fits, the ellipsis and tail are returned anyway, so the text may be wider than
    // `width`.
    return cut_head(head, tail, 0, width, measure).value_or(std::string("…").append(tail));
}

// The full value is added only when the box shows a cut one; it follows the box's own tooltip, or
// stands alone if there is none.
std::string result_tooltip(std::string_view tooltip, std::string_view value, bool cut) {
    if (!cut) {
        return std::string(tooltip);
    }
    return tooltip.empty() ? std::string(value) : std::string(tooltip).append(": ").append(value);
}

namespace detail {

effect end(const reader& r) {
    effect e;
    // The owned windows go with the main window, shown or hidden.
    // Every one of them: a toolkit that closes what is left when the program quits would
    // otherwise ask that window's way out again.
    for (std::size_t i = 1; i < window_count; ++i) {
        const auto w = static_cast<window_id>(i);
        if (r.window(w) != window_state::closed) {
            e.steps.emplace_back(close_window{w});
        }
    }
    e.steps.emplace_back(close_window{window_id::main});
    return e;
}

// Closing the main window ends the program. For any other window its module's `closed` hook, if it
// has one, clears that window's state before the closing step is handed back; end() does not run
// these hooks.
effect close(main_state& state, const reader& r, window_id w) {
    if (w == window_id::main) {
        return end(r);
    }
    // What its rows showed, and the rest of its own state, goes with it.
    if (const auto closed = module_of(w).closed) {
        closed(state);
    }
    return {{close_window{w}}};
}

divider_texts divider_typed(const reader& r) {
    return {r.text(mw::txt_uin), r.text(mw::txt_uout), r.text(mw::txt_R1)};
}

// Picks the work for each of the main window's actions. Nothing is written to a control here:
// changes to the program's own state are made at once, and those to the windows are returned as
// steps. An action without a case gives an empty effect.
effect main_action(action does, main_state& state, const reader& r, const source& from) {
    const auto text = [&](control_id box) { return r.text(box); };
    const auto a = own<main_do>(does);
    switch (a) {
    case main_do::start:
        return start_main();
    case main_do::tick:
        return tick(state, r);
    case main_do::show_divider:
    case main_do::show_combination:
        return panels(a == main_do::show_divider);
    case main_do::compute_divider:
        return divider_effect(state, text(mw::txt_uin), text(mw::txt_uout), text(mw::txt_R1),
                              r.separator());
    case main_do::compute_combination:
        return combination_effect(state, text(mw::txt_p1), text(mw::txt_p2), r.separator());
    case main_do::clear_divider: {
        // The stored notes go together with the boxes and the label; left behind, they would still
        // give copy_result_with_unit a value to copy.
        state.divider_notes.reset();
        effect e = clear({mw::txt_uin, mw::txt_uout, mw::txt_R1, mw::txt_R2});
        note(e, mw::lbl_stddz, std::nullopt);
        return e;
    }
    case main_do::clear_combination: {
        // The lists' samples and the shown row are kept, so the panel still fits its combination
        // after clearing.
        state.combination_notes.reset();
        effect e = clear({mw::txt_p1, mw::txt_p2, mw::txt_p3});
        note(e, mw::lbl_stdp, std::nullopt);
        return e;
    }
    case main_do::divider_table:
        return show_table(state, mw::txt_R2);
    case main_do::combination_table:
        return show_table(state, mw::txt_p3);
    case main_do::result_menu:
    case main_do::copy_result:
    case main_do::copy_result_with_unit:
    case main_do::result_table:
        return result_action(a, state, r, from);
    case main_do::end:
        return end_asked(state, r);
    default:
        return {};
    }
}

} // namespace detail
} // namespace kwarvex::ui
