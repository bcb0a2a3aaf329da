#pragma once
// What a control, a menu item or a window's timer does, as a value the tables carry: a
// front-end hands it to ui::session and never names a control to decide what to do.
//
// Each window names its own actions in its module's header (`designer_do` and the like),
// and its module alone reads them; the session hands an action to the module of its
// window. `none` and `close` are every window's.

#include <cstddef>
#include <cstdint>

namespace kwarvex::ui {

enum class window_id : std::uint8_t { main, about, table, designer, finder, parts };
inline constexpr std::size_t window_count = 6;

// A control: its window and its place in that window's table (ui/controls.hpp names each).
struct control_id {
    window_id window = window_id::main;
    std::uint16_t slot = none;

    static constexpr std::uint16_t none = 0xFFFF;
    constexpr bool valid() const { return slot != none; }
    bool operator==(const control_id&) const = default;
};

struct action {
    window_id window = window_id::main;
    std::uint8_t code = 0;     // the window's own value; 0 is none
    static const action none;  // nothing: a menu's heading or a separator
    static const action close; // any owned window's OK, Esc or close box
    bool operator==(const action&) const = default;
};
inline constexpr action action::none{window_id::main, 0};
inline constexpr action action::close{window_id::main, 0xFF};

// A window's own action, of the enumeration its module declares with `window_of`; its
// values start at 1.
template <class Own>
constexpr action act(Own a) {
    return {window_of(a), static_cast<std::uint8_t>(a)};
}

// What the window's module reads of one of its actions.
template <class Own>
constexpr Own own(action a) {
    return static_cast<Own>(a.code);
}

} // namespace kwarvex::ui
