/*
 * Turns the tool windows' inputs into "name=value" lines and back, and yields the file reads and
 * writes as effects for the caller to carry out. All of it works on one map in the state, keyed by
 * window and control name. inputs_read fills that map, restore turns its entries into steps that
 * set the controls, and remember samples the controls back into it. Reading has to come before
 * remembering: a write puts out the whole map, so entries not yet loaded would be lost from the
 * file.
 */
#include "ui/remembered.hpp"

#include "core/part_sets.hpp"
#include "sysinfo/files.hpp"
#include "ui/behaviour_steps.hpp"

#include <algorithm>
#include <charconv>

namespace kwarvex::ui {

namespace {

constexpr std::string_view heading = "# Kwarvex: pola okien narzędzi, zapamiętane między "
                                     "uruchomieniami. Usunięcie pliku przywraca domyślne.\n";

bool plain(std::string_view s) {
    return std::none_of(s.begin(), s.end(), control_character);
}

} // namespace

// Splits at the first '=', so "a=b=c" gives "a" the value "b=c"; of two lines with the same name
// the later wins.
std::map<std::string, std::string, std::less<>> read_inputs(std::string_view text) {
    std::map<std::string, std::string, std::less<>> out;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no '\n': for "b=2" the count would be 4 of 3 characters, and
        // removing more than the view holds is undefined.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::size_t eq = line.find('=');
        if (line.starts_with('#') || eq == std::string_view::npos || eq == 0 || !plain(line)) {
            continue;
        }
        out.insert_or_assign(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
    }
    return out;
}

std::string write_inputs(const std::map<std::string, std::string, std::less<>>& values) {
    std::string out(heading);
    for (const auto& [name, value] : values) {
        // A name with '=' would be split in the wrong place when read back.
        if (plain(value) && plain(name) && name.find('=') == std::string::npos) {
            out.append(name).append("=").append(value).append("\n");
        }
    }
    return out;
}

namespace detail {

namespace {

std::string key_of(control_id c) {
    return std::string(form_of(c.window).name) + "." + std::string(control_at(c).name);
}

std::string inputs_path(const reader& r) {
    const std::string folder = r.sets_folder();
    return folder.empty() ? folder : sysinfo::path_in(folder, std::string(inputs_file_name));
}

} // namespace

effect inputs_read(main_state& state, const reader& r, window_id w) {
    const std::string path = state.inputs.read ? std::string() : inputs_path(r);
    // Set even when there is no folder or the read fails, so a window opened later cannot replace
    // the map with the file's older values.
    state.inputs.read = true;
    if (path.empty()) {
        return {};
    }
    return {{read_file{w, path, [](main_state& s, const reader&, const file_read& f) {
                           if (f.outcome == file_outcome::done && f.bytes) {
                               s.inputs.values = read_inputs(*f.bytes);
                           }
                           return effect{};
                       }}}};
}

bool remembers(const main_state& state, window_id w) {
    // The dot ends the window's name, so a longer name with the same beginning does not match. In
    // the sorted map, lower_bound lands on the first key with this prefix if there is one.
    const std::string prefix = std::string(form_of(w).name) + ".";
    const auto at = state.inputs.values.lower_bound(prefix);
    return at != state.inputs.values.end() && at->first.starts_with(prefix);
}

effect remember(main_state& state, const reader& r, std::span<const kept_input> inputs) {
    bool changed = false;
    for (const kept_input& k : inputs) {
        std::string value;
        if (k.items == 0) {
            value = r.text(k.control);
        } else {
            const list_index i = r.selected(k.control);
            if (i < 0 || i >= k.items) {
                continue; // none chosen, or one the next run may not offer
            }
            value = std::to_string(i);
        }
        if (!plain(value)) {
            continue;
        }
        // A new key starts as an empty string, so a box left empty the first time does not count
        // as a change and causes no write by itself.
        auto& kept = state.inputs.values[key_of(k.control)];
        changed = changed || kept != value;
        kept = std::move(value);
    }
    const std::string path = inputs_path(r);
    if (!changed || path.empty() || inputs.empty()) {
        return {};
    }
    // Not the user's data: a write that fails is not worth a word.
    return {{write_file{inputs.front().control.window, path, write_inputs(state.inputs.values),
                        [](main_state&, const reader&, bool) { return effect{}; }}}};
}

std::optional<std::string> kept_text(const main_state& state, control_id c) {
    const auto found = state.inputs.values.find(key_of(c));
    return found == state.inputs.values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<list_index> kept_choice(const main_state& state, const kept_input& k) {
    const auto text = kept_text(state, k.control);
    list_index i = -1;
    // The number must fit list_index and the list: with 3 items "2" is taken, while "3", "-1" and
    // "40000" give none.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), i).ec != std::errc() ||
        i < 0 || i >= k.items) {
        return std::nullopt;
    }
    return i;
}

// Controls with nothing usable kept get no step, so they stay as they are.
void restore(effect& e, const main_state& state, std::span<const kept_input> inputs) {
    for (const kept_input& k : inputs) {
        if (k.items == 0) {
            if (const auto text = kept_text(state, k.control)) {
                e.steps.emplace_back(write(k.control, *text));
            }
        } else if (const auto i = kept_choice(state, k)) {
            e.steps.emplace_back(set(k.control, property::selected, *i));
        }
    }
}

} // namespace detail

} // namespace kwarvex::ui
