#pragma once
// Outcomes as short texts, so that a table row reads as what the user would see.

#include "core/numbers.hpp"
#include "core/outcome.hpp"

#include <string>
#include <variant>

namespace kwarvex::test {

inline std::string show(failure_reason r) {
    switch (r) {
    case failure_reason::not_a_number:
        return "NaN";
    case failure_reason::out_of_range:
        return "range";
    case failure_reason::overflow:
        return "overflow";
    }
    return "?";
}

template <class T>
std::string show(const checked<T>& n) {
    return n ? std::to_string(n.value) : show(*n.failure);
}

inline std::string show(box b) {
    constexpr const char* names[] = {"uin", "uout", "r1", "r2", "p1", "p2", "p3"};
    return names[static_cast<int>(b)];
}

// "=text" a result, "!message" a warning, "-" nothing, "box:reason" a failure.
inline std::string show(const outcome& o) {
    struct visitor {
        std::string operator()(const nothing&) const { return "-"; }
        std::string operator()(const result& r) const { return std::string("=").append(r.text); }
        std::string operator()(const warning& w) const {
            return w == warning::divider_inputs ? "!inputs" : "!values";
        }
        std::string operator()(const failure& f) const {
            return show(f.where) + ":" + show(f.reason);
        }
    };
    return std::visit(visitor{}, o);
}

inline constexpr std::string_view pl = ",";
inline constexpr std::string_view en = ".";

} // namespace kwarvex::test
