// The tables of legs, shared and kept while they fit the budget: the least recently used
// that no search holds is dropped first.
#include "leg_making.hpp"
#include "leg_workers.hpp"
#include "legs.hpp"

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <new>

namespace kwarvex {
namespace {

using detail::bytes_of;
using detail::fill_singles;
using detail::legs_for;
using detail::sort_legs;
using detail::workers_for;

// A series over its decades, or a user's own parts; and whether every pair is kept.
struct table_key {
    e_series series = e_series::e3;
    int first = 0, last = 0;
    own_parts own;
    bool every_pair = false;
    bool operator==(const table_key&) const = default;
};

struct kept {
    table_key key;
    std::shared_ptr<const leg_table> table;
};

std::mutex cache_lock;
std::list<kept> cache; // the most recently used first

std::size_t kept_bytes() {
    std::size_t total = 0;
    for (const kept& k : cache) {
        total += bytes_of(*k.table);
    }
    return total;
}

template <class Fill>
std::shared_ptr<const leg_table> kept_table(const table_key& key, bool pairs, Fill&& fill) {
    const std::scoped_lock hold(cache_lock);
    const auto found = std::find_if(cache.begin(), cache.end(), [&](const kept& k) {
        return k.key == key && (!pairs || !k.table->all.empty());
    });
    if (found != cache.end()) {
        cache.splice(cache.begin(), cache, found);
        return cache.front().table;
    }
    try {
        auto t = std::make_shared<leg_table>();
        fill(*t);
        // Room first: of the tables no search holds, this one's without pairs goes, and the
        // least recently used go until the new one fits.
        const std::size_t wanted = legs_for(t->units.size(), pairs) * sizeof(leg_entry);
        for (auto it = cache.end(); it != cache.begin();) {
            --it;
            if (it->table.use_count() == 1 &&
                (it->key == key || kept_bytes() + wanted > leg_budget)) {
                it = cache.erase(it);
            }
        }
        if (pairs) {
            sort_legs(*t, key.every_pair, workers_for(wanted / sizeof(leg_entry)));
        }
        cache.push_front({key, std::move(t)});
        return cache.front().table;
    } catch (const std::bad_alloc&) {
        cache.clear(); // what the searches hold stays theirs
        return nullptr;
    }
}

} // namespace

std::shared_ptr<const leg_table> leg_table_of(e_series s, int first, int last, bool pairs,
                                              bool every_pair) {
    return kept_table({s, first, last, {}, every_pair}, pairs,
                      [&](leg_table& t) { fill_singles(t, s, first, last); });
}

std::shared_ptr<const leg_table> leg_table_of(const own_parts& own, bool pairs, bool every_pair) {
    return kept_table({e_series::e3, -1, -1, own, every_pair}, pairs,
                      [&](leg_table& t) { fill_singles(t, own); });
}

std::shared_ptr<const leg_table> leg_table_for(const table_request& r) {
    if (r.own) {
        return searchable(*r.own, r.own_last) ? leg_table_of(*r.own, r.pairs, r.every_pair)
                                              : nullptr;
    }
    return leg_table_of(r.series, r.first, r.last, r.pairs, r.every_pair);
}

namespace detail {

std::size_t kept_leg_bytes() {
    const std::scoped_lock hold(cache_lock);
    return kept_bytes();
}

void drop_leg_tables() {
    const std::scoped_lock hold(cache_lock);
    cache.clear();
}

} // namespace detail
} // namespace kwarvex
