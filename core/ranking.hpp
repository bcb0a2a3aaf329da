#pragma once
// What every search ranks with: a candidate's distance to its target known exactly, and the
// list of the best n found so far by the search's own rule. A search says only what it
// looks up and how it weighs a candidate.

#include "rational.hpp"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <utility>
#include <vector>

namespace kwarvex {

// |value − target| = num / den, exactly, on unsigned whole numbers of any width (a narrower
// denominator makes the comparison cheaper); compared by their cross products, which the
// width must hold.
template <class Big, class Den = Big>
struct exact_distance {
    Big num{};
    Den den = Den(1);

    // Between value a/b and target c/d: |a·d − c·b| / (b·d).
    static exact_distance between(const fraction<Big>& value, const fraction<Big>& target) {
        return {(value.num * target.den).distance(target.num * value.den), value.den * target.den};
    }
    bool zero() const { return num == Big{}; }
    friend std::strong_ordering operator<=>(const exact_distance& x, const exact_distance& y) {
        return x.num.times(y.den) <=> y.num.times(x.den);
    }
    friend bool operator==(const exact_distance& x, const exact_distance& y) {
        return (x <=> y) == 0;
    }
};

// The best n, best first: `before(x, y)` is the search's rule. A candidate goes in after
// every one it does not come before, so that of two the rule cannot tell apart the one
// found first stays first.
template <class Candidate, class Before>
class ranked_list {
public:
    ranked_list(std::size_t n, Before before) : n_(n), before_(std::move(before)) {}

    // Whether it holds n: from then on a candidate must beat its last.
    bool full() const { return best_.size() >= n_; }
    const Candidate& last() const { return best_.back(); }
    bool enters(const Candidate& c) const { return !full() || before_(c, last()); }
    const std::vector<Candidate>& best() const { return best_; }
    std::vector<Candidate> take() { return std::move(best_); }

    // Kept where the rule puts it; whether it entered.
    bool offer(Candidate c) {
        if (!enters(c)) {
            return false;
        }
        enter(std::move(c));
        return true;
    }

    // Kept where the rule puts it, once it is known to enter (a search that weighs more
    // between the two asks only once).
    void enter(Candidate c) {
        if (full()) {
            best_.pop_back(); // c comes before it
        }
        if (best_.empty()) {
            best_.push_back(std::move(c));
            return;
        }
        const auto at =
            std::upper_bound(best_.begin(), best_.end(), c,
                             [&](const Candidate& x, const Candidate& y) { return before_(x, y); });
        best_.insert(at, std::move(c));
    }

private:
    std::size_t n_;
    Before before_;
    std::vector<Candidate> best_;
};

// Whether each row is the best of its part count and nearer than every row with fewer parts
// (no row above it has as many parts or fewer): what one more part buys.
template <class Row, class Parts>
std::vector<bool> best_of_each_count(const std::vector<Row>& rows, Parts&& parts) {
    std::vector<bool> out(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out[i] = std::none_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i),
                              [&](const Row& r) { return parts(r) <= parts(rows[i]); });
    }
    return out;
}

// The best of each count from `fewest` to `most` that `rows` (a search's best, nearest
// first) lacks and that buys something: the first row of `search_up_to(k)`, a search of up
// to k parts, where it has k. Past the first row's count none can buy more: it would come
// nearer than the nearest of all.
template <class Row, class Parts, class SearchUpTo>
std::vector<Row> missing_bests(const std::vector<Row>& rows, int fewest, int most, Parts&& parts,
                               SearchUpTo&& search_up_to) {
    const std::vector<bool> shown = best_of_each_count(rows, parts);
    std::vector<Row> out;
    for (int k = fewest; k <= most; ++k) {
        bool has = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            has = has || (shown[i] && parts(rows[i]) == k);
        }
        if (has || (!rows.empty() && parts(rows.front()) < k)) {
            continue;
        }
        for (Row& c : search_up_to(k)) {
            if (parts(c) == k) {
                out.push_back(std::move(c));
            }
        }
    }
    return out;
}

// The best n of a search with `added`, the best of counts it lacks (each ranking after
// every row of `best`): each takes the place of the last row that is not the best of its
// count, and they follow the rows, nearer first (`nearer`), then fewer parts.
template <class Row, class Parts, class Nearer>
std::vector<Row> with_each_count(std::vector<Row> best, std::vector<Row> added, std::size_t n,
                                 Parts&& parts, Nearer&& nearer) {
    while (!added.empty() && best.size() + added.size() > n) {
        const std::vector<bool> kept = best_of_each_count(best, parts);
        std::size_t last = best.size();
        for (std::size_t i = best.size(); i-- > 0;) {
            if (!kept[i]) {
                last = i;
                break;
            }
        }
        if (last == best.size()) {
            break; // every row is the best of its count
        }
        best.erase(best.begin() + static_cast<std::ptrdiff_t>(last));
    }
    std::stable_sort(added.begin(), added.end(), [&](const Row& x, const Row& y) {
        const auto o = nearer(x, y);
        return o != 0 ? o < 0 : parts(x) < parts(y);
    });
    for (Row& a : added) {
        if (best.size() >= n) {
            break;
        }
        best.push_back(std::move(a));
    }
    return best;
}

} // namespace kwarvex
