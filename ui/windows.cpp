/*
 * Keeps one constant table of window modules and answers lookups from it, by id or as a whole; the
 * form lookups go through each row's form function.
 */
#include "ui/windows.hpp"

#include "ui/behaviour_steps.hpp"

#include <array>

namespace kwarvex::ui {
namespace {

// Row order matters: module_of uses the id's numeric value as the index, so a row out of place
// gives a window another's behaviour.
constexpr std::array<window_module, window_count> modules{{
    {main_form, detail::main_action, nullptr, nullptr},
    {about_form, detail::about_action, detail::about_closed, nullptr},
    {table_form, detail::table_action, nullptr, nullptr},
    {designer_form, detail::designer_action, detail::designer_closed,
     detail::designer_sets_changed},
    {finder_form, detail::finder_action, detail::finder_closed, detail::finder_sets_changed},
    {parts_form, detail::parts_action, nullptr, nullptr},
}};

} // namespace

std::span<const window_module> every_window() {
    return modules;
}

// An id past the last row falls back to row 0, the main form, instead of reading out of bounds.
const window_module& module_of(window_id w) {
    const auto i = static_cast<std::size_t>(w);
    return modules[i < modules.size() ? i : 0];
}

const form& form_of(window_id w) {
    return module_of(w).form_of();
}

std::span<const form* const> every_form() {
    // Built once, on the first call; the returned span stays valid because the array is static.
    static const std::array<const form*, window_count> forms = [] {
        std::array<const form*, window_count> out{};
        for (std::size_t i = 0; i < modules.size(); ++i) {
            out[i] = &modules[i].form_of();
        }
        return out;
    }();
    return forms;
}

} // namespace kwarvex::ui
