#pragma once
// Turns a window's table into Qt widgets: one generic walk, a widget per control, each
// named, placed, worded, coloured and ordered as the table says.

#include "ui/form.hpp"

#include <QWidget>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class QMenuBar;

namespace kwarvex {

class built_form {
public:
    // Builds every control of `f` under `client`, the window's client area.
    built_form(QWidget* client, const ui::form& f);

    // The fixed text colours again, against the window's palette of now.
    void follow_palette() const;
    // By the control's place in the table: nothing is looked up by name.
    QWidget* widget(const ui::control& c) const;
    // The widget of a control of that kind, as the class that kind is built with.
    template <class W>
    W* get(const ui::control& c, ui::control_kind kind) const {
        if (c.kind != kind) {
            wrong_kind(c);
        }
        return static_cast<W*>(widget(c));
    }
    // The control a widget realises; null for none of the table's.
    const ui::control* control_of(const QWidget* w) const;
    const std::vector<std::pair<const ui::control*, QWidget*>>& all() const { return widgets_; }

private:
    [[noreturn]] static void wrong_kind(const ui::control& c);

    std::span<const ui::control> table_;
    std::vector<std::pair<const ui::control*, QWidget*>> widgets_; // by slot
};

// The window's name, title, frame kind and, for a dialog, its fixed size.
void apply_window(QWidget* window, const ui::form& f);

// The menus of `f` on `bar`; choosing an item runs `run` with its action.
void build_menus(QMenuBar* bar, const ui::form& f, const std::function<void(ui::action)>& run);

} // namespace kwarvex
