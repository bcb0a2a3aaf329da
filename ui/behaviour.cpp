#include "ui/behaviour.hpp"

#include "core/divider.hpp"
#include "resources/resource_ids.hpp"

namespace kwarvex::ui {
namespace {

using enum connection_kind;
using enum element_kind;

constexpr std::array<presentation_row, 6> presentation{{
    {{series, inductors}, res::bitmap_series_inductors, {"L1", "L2", "Lx"}, "", "mH"},
    {{series, capacitors}, res::bitmap_series_capacitors, {"C1", "C2", "Cx"}, "μ", "F"},
    {{series, resistors}, res::bitmap_series_resistors, {"R1", "R2", "Rx"}, "Ω", ""},
    {{parallel, inductors}, res::bitmap_parallel_inductors, {"L1", "L2", "Lx"}, "", "mH"},
    {{parallel, capacitors}, res::bitmap_parallel_capacitors, {"C1", "C2", "Cx"}, "μ", "F"},
    {{parallel, resistors}, res::bitmap_parallel_resistors, {"R1", "R2", "Rx"}, "Ω", ""},
}};

template <std::size_t n>
effect apply(const std::array<std::string, n>& inputs, const std::array<std::string_view, n>& boxes,
             std::string_view result_box, const outcome& out, std::string_view separator,
             std::string_view box_label) {
    effect e;
    for (std::size_t i = 0; i < n; ++i) {
        e.writes.push_back({boxes[i], inputs[i]});
    }
    if (const auto* r = std::get_if<result>(&out)) {
        e.writes.push_back({result_box, r->text});
    }
    e.shown = message_for(out, separator, box_label);
    return e;
}

effect clear(std::initializer_list<std::string_view> boxes) {
    effect e;
    for (std::string_view b : boxes) {
        e.writes.push_back({b, {}});
    }
    return e;
}

} // namespace

const presentation_row* presentation_for(std::optional<combination> c) {
    for (const presentation_row& row : presentation) {
        if (c && row.which == *c) {
            return &row;
        }
    }
    return nullptr;
}

effect divider_effect(main_state& state, std::string_view uin, std::string_view uout,
                      std::string_view r1, std::string_view separator) {
    const divider_outcome o = divider_command(uin, uout, r1, separator);
    effect e =
        apply<3>(o.inputs, {"txt_uin", "txt_uout", "txt_R1"}, "txt_R2", o.out, separator, {});
    if (std::holds_alternative<result>(o.out)) {
        state.divider_notes = divider_notes(uin, uout, r1, separator);
        e.writes.push_back({"lbl_stddz", state.divider_notes ? state.divider_notes->line : ""});
    }
    return e;
}

effect combination_effect(main_state& state, std::string_view p1, std::string_view p2,
                          std::string_view separator) {
    const combination_outcome o =
        combination_command(p1, p2, combination_at(state.sel_pol, state.sel_elem), separator);
    // A failing box is named as the panel shows it (L1, Cx…), once a row is shown.
    std::string_view label;
    if (const auto* f = std::get_if<failure>(&o.out); f && state.shown) {
        label = state.shown
                    ->names[static_cast<std::size_t>(f->where) - static_cast<std::size_t>(box::p1)];
    }
    effect e = apply<2>(o.inputs, {"txt_p1", "txt_p2"}, "txt_p3", o.out, separator, label);
    if (std::holds_alternative<result>(o.out)) {
        state.combination_notes =
            combination_notes(combination_at(state.sel_pol, state.sel_elem), p1, p2, separator);
        e.writes.push_back(
            {"lbl_stdp", state.combination_notes ? state.combination_notes->line : ""});
    }
    return e;
}

effect clear_divider(main_state& state) {
    state.divider_notes.reset();
    return clear({"txt_uin", "txt_uout", "txt_R1", "txt_R2", "lbl_stddz"});
}

effect clear_combination(main_state& state) {
    state.combination_notes.reset();
    return clear({"txt_p1", "txt_p2", "txt_p3", "lbl_stdp"});
}

const result_notes* notes_for(const main_state& state, std::string_view control) {
    const auto& notes = control == "txt_R2" || control == "cmd_tabdz" ? state.divider_notes
                                                                      : state.combination_notes;
    return notes ? &*notes : nullptr;
}

std::vector<indexed_write> table_texts(const result_notes& notes) {
    std::vector<indexed_write> out{{"lbl_wynik", -1, notes.subject + " = " + notes.with_unit}};
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const standard_row* row = at < notes.table.size() ? &notes.table[at] : nullptr;
        out.push_back({"lbl_seria", i, row ? row->series + " " + row->side : ""});
        out.push_back({"cmd_wartosc", i, row ? row->value : ""});
        out.push_back({"lbl_opis", i, row ? row->detail : ""});
    }
    out.push_back({"lbl_skopiowano", -1, ""});
    return out;
}

std::string copied(std::string_view value) {
    return "Skopiowano: " + std::string(value);
}

message nothing_to_compare() {
    return {"Kwarvex", message_icon::none, "Najpierw oblicz wynik."};
}

tick_view tick(main_state& state, const local_time& now, list_index pol_index,
               list_index elem_index) {
    tick_view v{clock_text(now), date_tooltip(now), std::nullopt};
    state.sel_elem = elem_index;
    state.sel_pol = pol_index;
    const presentation_row* row = presentation_for(combination_at(state.sel_pol, state.sel_elem));
    if (row && row != state.shown) {
        state.shown = row;
        panel_view p{row->bitmap, {}, {}};
        constexpr std::array<std::array<std::string_view, 3>, 3> labels{{
            {"lbl_p1", "lbl_f1", "lbl_j1"},
            {"lbl_p2", "lbl_f2", "lbl_j2"},
            {"lbl_p3", "lbl_f3", "lbl_j3"},
        }};
        constexpr std::array<std::string_view, 3> boxes{"txt_p1", "txt_p2", "txt_p3"};
        for (std::size_t i = 0; i < 3; ++i) {
            p.captions.push_back({labels[i][0], std::string(row->names[i])});
            p.captions.push_back({labels[i][1], std::string(row->prefix)});
            p.captions.push_back({labels[i][2], std::string(row->unit)});
            p.accessible_names.push_back({boxes[i], std::string(row->names[i])});
        }
        v.panel = std::move(p);
    }
    return v;
}

about_step on_about_command(about_state now) {
    switch (now) {
    case about_state::closed:
        return {about_state::shown, true, true};
    case about_state::hidden:
        return {about_state::shown, false, true};
    case about_state::shown:
        return {about_state::shown, false, false};
    }
    return {now, false, false};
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
