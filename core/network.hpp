#pragma once
// Parts joined: a part, or two or more networks joined one way, none of them joined that
// same way (a + (b + c) is a + b + c). The one shape of parts joined: the finder's networks,
// a divider's legs (a part, or two joined), the tables' pairs and a leg as the user typed it.
// Parts join as resistors do (joined.hpp); for capacitors the caller swaps the two.
//
// Of a series' or a set's parts, the members are kept in the order they are written and
// compared in: parts first, the larger first in a sum and the smaller first in a reciprocal
// join ("3,3 kΩ + 56 Ω", "10 kΩ || 22 kΩ"), then networks, fewer parts first. A leg as typed
// keeps the order it was typed in.

#include "joined.hpp"
#include "rational.hpp"
#include "series.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace kwarvex {

template <class Part>
struct basic_network {
    std::optional<Part> part; // a part; else `members` joined `how`
    joined how = joined::series;
    std::vector<basic_network> members;
    bool operator==(const basic_network&) const = default;
};

// Of standard values, in the base unit of their kind.
using network = basic_network<standard_value>;
// As typed, any positive value, in ohms.
using typed_network = basic_network<rational>;

template <class Part>
basic_network<Part> single(Part p) {
    return {p, joined::series, {}};
}

// Two parts joined `how`, in the order they are written.
network pair(standard_value a, standard_value b, joined how);

// In the written order: its members' too, and joins of its own kind taken in.
void canonical(network& n);
// The order networks are written and compared in, as numbers: a part as its exponent and
// mantissa, a network as its join, its size and its members.
std::vector<int> order_key(const network& n);

template <class Part>
int parts_of(const basic_network<Part>& n) {
    if (n.part) {
        return 1;
    }
    int out = 0;
    for (const basic_network<Part>& m : n.members) {
        out += parts_of(m);
    }
    return out;
}

// Every part, in the order they are written.
template <class Part>
void parts_in_order(const basic_network<Part>& n, std::vector<Part>& out) {
    if (n.part) {
        out.push_back(*n.part);
    }
    for (const basic_network<Part>& m : n.members) {
        parts_in_order(m, out);
    }
}
template <class Part>
std::vector<Part> parts_in_order(const basic_network<Part>& n) {
    std::vector<Part> out;
    parts_in_order(n, out);
    return out;
}

// Its value from its parts' by `value_of`: a double, a fraction of any width.
template <class Part, class Value>
auto value_with(const basic_network<Part>& n, Value&& value_of) {
    if (n.part) {
        return value_of(*n.part);
    }
    auto v = value_with(n.members.front(), value_of);
    for (std::size_t i = 1; i < n.members.size(); ++i) {
        v = joined_value(v, value_with(n.members[i], value_of), n.how);
    }
    return v;
}

// For what is shown to a few digits.
template <class Part>
long double approximate(const basic_network<Part>& n) {
    return value_with(n, [](const Part& p) { return approximate(p); });
}

// Exactly, where its terms fit 64 bits.
std::optional<rational> exact_value(const network& n);

// A divider's two legs.
template <class Part>
struct divider_legs {
    basic_network<Part> r1;
    basic_network<Part> r2;
    bool operator==(const divider_legs&) const = default;
};

// A typed leg of the parts' values, in the order they are written.
typed_network values_of(const network& n);

} // namespace kwarvex
