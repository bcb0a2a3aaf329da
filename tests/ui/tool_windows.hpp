#pragma once
// What the tool windows' behaviour tests share: a reader of texts and choices the test sets,
// by window and control name, and what an effect writes to a control.

#include "ui/behaviour.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex::ui::test {

struct fake_reader final : reader {
    std::map<std::pair<window_id, std::string>, std::string> texts;
    std::map<std::uint16_t, list_index> lists; // by the list's slot in its window's table
    std::map<window_id, window_state> windows;
    std::string text(control_id c) const override {
        const auto found = texts.find({c.window, std::string(control_at(c).name)});
        return found == texts.end() ? std::string() : found->second;
    }
    list_index selected(control_id list) const override {
        const auto found = lists.find(list.slot);
        return found == lists.end() ? -1 : found->second;
    }
    std::string resource_string(int) const override { return {}; }
    local_time now() const override { return {}; }
    std::string_view separator() const override { return ","; }
    window_state window(window_id w) const override {
        const auto found = windows.find(w);
        return found == windows.end() ? window_state::closed : found->second;
    }
    bool searching(window_id) const override { return false; }
    std::string sets_folder() const override { return {}; }
};

// A copied list's lines split into their cells.
inline std::vector<std::vector<std::string>> cells_of(std::string_view all) {
    std::vector<std::vector<std::string>> out;
    while (!all.empty()) {
        const std::string_view line = all.substr(0, all.find('\n'));
        all.remove_prefix(std::min(all.size(), line.size() + 1));
        auto& cells = out.emplace_back();
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            cells.emplace_back(line.substr(from, tab - from));
            if (tab == std::string_view::npos) {
                break;
            }
            from = tab + 1;
        }
    }
    return out;
}

// The effect with each search it starts run to its end here, what it found in its place,
// as the session shows it once the worker hands it over.
inline effect searched(effect e, main_state& state) {
    effect out;
    for (step& s : e.steps) {
        if (const auto* search = std::get_if<start_search>(&s)) {
            if (const search_found found = search->run({})) {
                for (step& t : found(state, fake_reader{}).steps) {
                    out.steps.push_back(std::move(t));
                }
            }
        } else {
            out.steps.push_back(std::move(s));
        }
    }
    return out;
}

// The last text, or value, the effect gives that property of the control; none if none.
inline std::optional<std::string> written(const effect& e, control_id c,
                                          property what = property::text) {
    std::optional<std::string> out;
    for (const step& s : e.steps) {
        if (const auto* ch = std::get_if<change>(&s); ch && ch->control == c && ch->what == what) {
            const bool number = what == property::selected || what == property::visible ||
                                what == property::bold || what == property::picture;
            out = number ? std::to_string(ch->value) : ch->text;
        }
    }
    return out;
}

} // namespace kwarvex::ui::test
