/*
 * Gives a leg's value roughly or exactly; a lone part is converted directly, a pair joined by its
 * `how`.
 */
#include "design.hpp"

#include "pairs.hpp"

namespace kwarvex {

long double approximate(const leg& l) {
    const long double a = approximate(l.part);
    return l.second ? joined_value(a, approximate(*l.second), l.how) : a;
}

std::optional<rational> exact_value(const leg& l) {
    if (!l.second) {
        return as_rational(l.part);
    }
    return exact_value(part_pair{*l.second, l.part, l.how});
}

} // namespace kwarvex
