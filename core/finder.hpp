#pragma once
// Any value from standard parts: the networks of up to four parts of a series that come
// nearest a value, ranked.
//
// Every series–parallel network (network.hpp) of up to four parts, each counted once
// however its parts are written.
//
// Ranked by |value′ − value|, compared exactly on whole numbers; ties go to fewer parts,
// then fewer different values, then the lower value′, then the networks' order (parts
// before networks, larger parts first).
//
// The search meets in the middle on the series' table of legs (legs.hpp): one part, and
// two, are looked up near the value; three are each part with the pair the rest needs; four
// are each pair with the pair the rest needs, and each two parts with the pair the rest
// needs under them; around every look-up the legs are weighed outward, nearest first,
// until none can enter the list.

#include "joined.hpp"
#include "legs.hpp"
#include "network.hpp"
#include "rational.hpp"
#include "series.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace kwarvex {

struct finder_request {
    rational value; // positive, in the parts' unit
    e_series series = e_series::e24;
    int max_parts = 3; // 1 to 4
    // The table's parts: 10^first_decade to 10^(last_decade + 1) units, decades 0 to 10;
    // of them those from `low` to `high`, and none of `excluded`.
    int first_decade = 0;
    int last_decade = 6;
    std::optional<rational> low, high;
    std::vector<standard_value> excluded;
    std::size_t count = 10;
    // The user's own parts in place of the series and its decades, from 1 to 10^11 units,
    // with their tolerance.
    std::shared_ptr<const own_parts> own;
    // Every network, with `every_part`; else only those where each part does real work:
    // leaving it out (a part in series shorted, a part in parallel removed) changes the
    // value by at least a tenth of the series' tolerance.
    bool every_part = false;
    // Among the rows, the best network of one part, and of each count up to `max_parts`
    // that is nearer than every network with fewer parts (what one more part buys), each
    // marked; else the nearest alone (ranking.hpp).
    bool each_count = false;
    // Asked to stop: the search ends soon, with whatever it has.
    std::stop_token stop;
};

// A network found, with what a row says of it: its value, its deviation from the value
// asked for, and its range with every part at the edges of its tolerance (each part scaled
// alike, so the network too), in the parts' unit.
struct found_network {
    network net;
    bool exact = false; // its value is the one asked for, exactly
    long double value = 0;
    double off = 0; // (value − asked) / asked; 0 only when exact
    long double low = 0, high = 0;
    bool best_of_count = false; // no row above it has as many parts or fewer
};

struct finder_result {
    std::vector<found_network> networks; // best first
    bool out_of_memory = false;
};

// None where no part is left to use, the value is not positive, a part of the user's own
// is out of range, or memory ran out.
finder_result find_networks(const finder_request& r);

// The table of legs a search of r's series or set, range, parts and rule takes, made now
// where it is not kept, as the designer's (designer.hpp).
std::shared_ptr<const leg_table> table_for(const finder_request& r);

} // namespace kwarvex
