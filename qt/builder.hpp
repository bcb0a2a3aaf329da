#pragma once
// Turns a window's table into Qt widgets: one generic walk, a widget per control, each
// named, placed, worded, coloured and ordered as the table says. The window classes then
// find their controls here by name and only wire events to the shared behaviour.

#include "ui/form.hpp"

#include <QWidget>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QMenuBar;

namespace kwarvex {

class built_form {
public:
    // Builds every control of `f` under `client`, the window's client area.
    built_form(QWidget* client, const ui::form& f);

    QWidget* widget(std::string_view name, int index = -1) const;
    template <class W>
    W* get(std::string_view name, int index = -1) const {
        return static_cast<W*>(widget(name, index));
    }
    const std::vector<std::pair<const ui::control*, QWidget*>>& all() const { return widgets_; }

private:
    std::vector<std::pair<const ui::control*, QWidget*>> widgets_;
};

// The window's title, icon-less frame kind and client size in pixels.
void apply_window(QWidget* window, const ui::form& f);

// The menus of `f` on `bar`; choosing an item runs `run` with its command.
void build_menus(QMenuBar* bar, const ui::form& f, const std::function<void(ui::command)>& run);

} // namespace kwarvex
