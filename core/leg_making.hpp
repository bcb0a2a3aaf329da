#pragma once
// How a table of legs is made, for the cache that keeps them. Inside the core only.

#include "legs.hpp"

#include <cstddef>

namespace kwarvex::detail {

// A series' parts over its decades, or a user's own, each a leg of its own.
void fill_singles(leg_table& t, e_series s, int first, int last);
void fill_singles(leg_table& t, const own_parts& own);
// Every leg, singles and pairs, sorted by value, into `t.all`, by `workers` threads.
void sort_legs(leg_table& t, bool every_pair, std::size_t workers);
// The legs a table will hold: n parts, and with pairs every two of them both ways.
std::size_t legs_for(std::size_t n, bool pairs);
std::size_t bytes_of(const leg_table& t);

} // namespace kwarvex::detail
