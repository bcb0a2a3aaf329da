#include "ui/behaviour.hpp"

#include "core/divider.hpp"
#include "resources/resource_ids.hpp"
#include "ui/form.hpp"

#include <algorithm>

namespace kwarvex::ui {
namespace {

namespace mw = ids::main;
namespace aw = ids::about;
namespace tw = ids::table;

change write(control_id control, std::string text, property what = property::text) {
    return {control, what, std::move(text), 0};
}

change set(control_id control, property what, int value = 0) {
    return {control, what, {}, value};
}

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
        l.items.push_back(item.text);
    }
    return l;
}

effect start_main() {
    effect e;
    e.steps.emplace_back(set(mw::img_dz, property::picture, res::bitmap_divider));
    e.steps.emplace_back(open_window{window_id::about, false, false});
    // Checked as data, with its panel: nothing runs the option's action again.
    e.steps.emplace_back(set(mw::opt_dz, property::checked));
    for (step& s : panels(true).steps) {
        e.steps.push_back(std::move(s));
    }
    e.steps.emplace_back(items_of(mw::cmb_pol, connection_items));
    e.steps.emplace_back(items_of(mw::cmb_elem, element_items));
    e.steps.emplace_back(set(mw::txt_uin, property::focus));
    return e;
}

effect load_about(const reader& r) {
    effect e;
    e.steps.emplace_back(set(aw::pic_icon, property::picture, about_form().icon));
    e.steps.emplace_back(write(aw::lbl_program, r.resource_string(res::string_program)));
    e.steps.emplace_back(write(aw::lbl_copyright, r.resource_string(res::string_copyright)));
    e.steps.emplace_back(write(aw::lbl_rights, r.resource_string(res::string_rights)));
    e.steps.emplace_back(write(aw::lbl_opis, std::string(invitation)));
    e.steps.emplace_back(set(aw::cmd_OK, property::focus));
    return e;
}

effect tick(main_state& state, const reader& r) {
    const local_time now = r.now();
    effect e;
    e.steps.emplace_back(write(mw::godzina, clock_text(now)));
    e.steps.emplace_back(write(mw::godzina, date_tooltip(now), property::tooltip));
    state.sel_elem = r.selected(mw::cmb_elem);
    state.sel_pol = r.selected(mw::cmb_pol);
    const presentation_row* row = presentation_for(combination_at(state.sel_pol, state.sel_elem));
    // The panel keeps what it showed while the lists name no row.
    if (!row || row == state.shown) {
        return e;
    }
    state.shown = row;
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
    return e;
}

effect show_table(main_state& state, control_id control) {
    effect e;
    const result_notes* notes = notes_for(state, control);
    if (!notes) {
        e.steps.emplace_back(show_message{window_id::main, nothing_to_compare()});
        return e;
    }
    // Filled and sized while hidden, then shown.
    e.steps.emplace_back(open_window{window_id::table, false, false});
    state.design_copies.clear();
    for (const design_row& d : notes->design) {
        state.design_copies.push_back(d.copy);
    }
    for (change& c : table_texts(*notes)) {
        e.steps.emplace_back(std::move(c));
    }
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

effect result_menu(const main_state& state, const reader& r, const source& from) {
    const bool has = notes_for(state, from.control) && !r.text(from.control).empty();
    return {{pop_up_menu{from.control,
                         {{copy_item, "Ctrl+C", action::copy_result, has},
                          {copy_with_unit_item, "Ctrl+Shift+C", action::copy_result_with_unit, has},
                          {{}, {}, action::none, true},
                          {table_item, {}, action::result_table, has}}}}};
}

effect about(const reader& r) {
    // Beside the main window when it comes on screen; a shown one stays where it is.
    return {{open_window{window_id::about, r.window(window_id::about) != window_state::shown},
             set(aw::cmd_OK, property::focus)}};
}

effect end(const reader& r) {
    effect e;
    // The owned windows go with the main window, shown or hidden.
    for (const window_id w : {window_id::about, window_id::table}) {
        if (r.window(w) != window_state::closed) {
            e.steps.emplace_back(close_window{w});
        }
    }
    e.steps.emplace_back(close_window{window_id::main});
    return e;
}

effect close(main_state& state, const reader& r, window_id w) {
    if (w == window_id::main) {
        return end(r);
    }
    if (w == window_id::about) {
        state.program_bold = false;
    }
    return {{close_window{w}}};
}

} // namespace

std::vector<std::pair<std::string_view, std::string>> effect::texts(window_id w) const {
    std::vector<std::pair<std::string_view, std::string>> out;
    for (const step& s : steps) {
        if (const auto* c = std::get_if<change>(&s);
            c && c->control.window == w && c->what == property::text) {
            out.emplace_back(control_at(c->control).name, c->text);
        }
    }
    return out;
}

const message* effect::shown() const {
    const auto* m = first<show_message>();
    return m ? &m->shown : nullptr;
}

namespace {

// The note under a result, with the whole of it in its tooltip, since the line may be cut.
void note(effect& e, control_id label, const std::optional<result_notes>& notes) {
    e.steps.emplace_back(write(label, notes ? notes->line : ""));
    e.steps.emplace_back(write(label, notes ? notes->whole : "", property::tooltip));
}

} // namespace

effect divider_effect(main_state& state, std::string_view uin, std::string_view uout,
                      std::string_view r1, std::string_view separator) {
    const divider_outcome o = divider_command(uin, uout, r1, separator);
    effect e = apply<3>(o.inputs, {mw::txt_uin, mw::txt_uout, mw::txt_R1}, mw::txt_R2, o.out,
                        separator, {});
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
effect result_action(action a, main_state& state, const reader& r, const source& from) {
    switch (a) {
    case action::result_menu:
        return result_menu(state, r, from);
    case action::copy_result:
        return {{copy_text{r.text(from.control)}}};
    case action::copy_result_with_unit:
        if (const result_notes* notes = notes_for(state, from.control)) {
            return {{copy_text{notes->with_unit}}};
        }
        return {};
    default:
        return show_table(state, from.control);
    }
}

// The About and table windows' own actions.
effect owned_action(action a, main_state& state, const reader& r, const source& from) {
    switch (a) {
    case action::load_about:
        state.program_bold = false;
        return load_about(r);
    case action::blink:
        state.program_bold = !state.program_bold;
        return {{set(aw::lbl_program, property::bold, state.program_bold ? 1 : 0)}};
    case action::write_mail:
        return {{request::open_mail}};
    case action::system_info:
        return {{request::start_system_info}};
    case action::copy_value: {
        // A design copies its whole line; a value, what its button says.
        const auto design = std::find(tw::cmd_projekt.begin(), tw::cmd_projekt.end(), from.control);
        const auto row = static_cast<std::size_t>(design - tw::cmd_projekt.begin());
        const std::string value =
            design != tw::cmd_projekt.end() && row < state.design_copies.size()
                ? state.design_copies[row]
                : r.text(from.control);
        return {{copy_text{value}, write(tw::lbl_skopiowano, copied(value))}};
    }
    default:
        return close(state, r, from.window);
    }
}

} // namespace

effect perform(action a, main_state& state, const reader& r, const source& from) {
    const auto text = [&](control_id box) { return r.text(box); };
    switch (a) {
    case action::none:
        return {};
    case action::start:
        return start_main();
    case action::tick:
        return tick(state, r);
    case action::show_divider:
    case action::show_combination:
        return panels(a == action::show_divider);
    case action::compute_divider:
        return divider_effect(state, text(mw::txt_uin), text(mw::txt_uout), text(mw::txt_R1),
                              r.separator());
    case action::compute_combination:
        return combination_effect(state, text(mw::txt_p1), text(mw::txt_p2), r.separator());
    case action::clear_divider: {
        state.divider_notes.reset();
        effect e = clear({mw::txt_uin, mw::txt_uout, mw::txt_R1, mw::txt_R2});
        note(e, mw::lbl_stddz, std::nullopt);
        return e;
    }
    case action::clear_combination: {
        state.combination_notes.reset();
        effect e = clear({mw::txt_p1, mw::txt_p2, mw::txt_p3});
        note(e, mw::lbl_stdp, std::nullopt);
        return e;
    }
    case action::divider_table:
        return show_table(state, mw::txt_R2);
    case action::combination_table:
        return show_table(state, mw::txt_p3);
    case action::result_menu:
    case action::copy_result:
    case action::copy_result_with_unit:
    case action::result_table:
        return result_action(a, state, r, from);
    case action::end:
        return end(r);
    case action::about:
        return about(r);
    case action::load_about:
    case action::blink:
    case action::write_mail:
    case action::system_info:
    case action::copy_value:
    case action::close:
        return owned_action(a, state, r, from);
    }
    return {};
}

std::optional<action> copy_key(bool shift, bool has_selection) {
    if (shift) {
        return action::copy_result_with_unit;
    }
    if (!has_selection) {
        return action::copy_result;
    }
    return std::nullopt;
}

const result_notes* notes_for(const main_state& state, control_id control) {
    const auto& notes = control == mw::txt_R2 ? state.divider_notes : state.combination_notes;
    return notes ? &*notes : nullptr;
}

std::vector<change> table_texts(const result_notes& notes) {
    std::vector<change> out{write(tw::lbl_wynik, notes.heading)};
    const auto put = [&](control_id control, const std::string& text, bool shown) {
        out.push_back(write(control, text));
        out.push_back(set(control, property::visible, shown ? 1 : 0));
    };
    // A picture of bands says its colours to a screen reader and in its tooltip.
    const auto marked = [&](control_id picture, const row_marking& m) {
        out.push_back(write(picture, m.band_names, property::accessible_name));
        out.push_back(write(picture, m.band_names, property::tooltip));
        out.push_back(set(picture, property::visible, m.bands.empty() ? 0 : 1));
    };
    for (int i = 0; i < table_row_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const standard_row* row = at < notes.table.size() ? &notes.table[at] : nullptr;
        const standard_row none;
        const standard_row& r = row ? *row : none;
        put(tw::lbl_seria[at], row ? r.series + " " + r.side : "", row != nullptr);
        put(tw::cmd_wartosc[at], r.value, row != nullptr);
        const row_marking none_marked;
        const row_marking& m = at < notes.markings.size() ? notes.markings[at] : none_marked;
        out.push_back(write(tw::cmd_wartosc[at], m.text, property::tooltip));
        marked(tw::pic_paski[at], m);
        put(tw::lbl_opis[at], r.detail, row != nullptr);
        put(tw::lbl_tolerancja[at], r.tolerance, row && notes.divider);
        put(tw::lbl_obciazenie[at], r.load, row && notes.divider);
    }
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
    out.push_back(write(tw::lbl_skopiowano, {}));
    return out;
}

std::string copied(std::string_view value) {
    return "Skopiowano: " + std::string(value);
}

message nothing_to_compare() {
    return {"Kwarvex", message_icon::none, "Najpierw oblicz wynik."};
}

std::string cut_to_fit(std::string_view text, int width,
                       const std::function<int(std::string_view)>& measure) {
    if (measure(text) <= width) {
        return std::string(text);
    }
    constexpr std::string_view ellipsis = "…";
    const std::size_t e = text.find('E');
    const std::string_view tail = e == std::string_view::npos ? std::string_view{} : text.substr(e);
    std::string_view head = text.substr(0, text.size() - tail.size());
    // Digits, separators and signs are one byte each; drop them from the end of the head.
    while (!head.empty()) {
        const std::string shown = std::string(head).append(ellipsis).append(tail);
        if (measure(shown) <= width) {
            return shown;
        }
        head.remove_suffix(1);
    }
    return std::string(ellipsis).append(tail);
}

std::string result_tooltip(std::string_view tooltip, std::string_view value, bool cut) {
    if (!cut) {
        return std::string(tooltip);
    }
    return tooltip.empty() ? std::string(value) : std::string(tooltip).append(": ").append(value);
}

} // namespace kwarvex::ui
