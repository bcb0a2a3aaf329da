/*
 * Brings a network into one written order and derives its key, exact value and typed form by
 * walking the tree. canonical merges and sorts from the innermost joins outward, with order_key
 * settling ties, and pair relies on it to order its two parts.
 */
#include "network.hpp"

#include <algorithm>

namespace kwarvex {
namespace {

void key_of(const network& n, std::vector<int>& out) {
    // One at a time: GCC 12 for 32-bit Windows takes an inserted list for an overflow.
    if (n.part) {
        out.push_back(0);
        out.push_back(n.part->exponent);
        out.push_back(n.part->mantissa);
        return;
    }
    out.push_back(1 + static_cast<int>(n.how));
    // The count ahead of the members keeps nested networks' keys from running together.
    out.push_back(static_cast<int>(n.members.size()));
    for (const network& m : n.members) {
        key_of(m, out);
    }
}

} // namespace

std::vector<int> order_key(const network& n) {
    std::vector<int> out;
    key_of(n, out);
    return out;
}

void canonical(network& n) {
    if (n.part) {
        return;
    }
    std::vector<network> flat;
    for (network& m : n.members) {
        // Members first: each has then taken in its own like joins, so splicing one level here is
        // enough, and equal networks give equal keys in the sort.
        canonical(m);
        if (!m.part && m.how == n.how) {
            flat.insert(flat.end(), m.members.begin(), m.members.end());
        } else {
            flat.push_back(std::move(m));
        }
    }
    std::sort(flat.begin(), flat.end(), [&](const network& a, const network& b) {
        if (a.part.has_value() != b.part.has_value()) {
            return a.part.has_value();
        }
        if (a.part) {
            return n.how == joined::series ? *a.part > *b.part : *b.part > *a.part;
        }
        const int pa = parts_of(a), pb = parts_of(b);
        // Keys are built only when the part counts tie, as each comparison allocates two vectors.
        return pa != pb ? pa < pb : order_key(a) < order_key(b);
    });
    n.members = std::move(flat);
}

network pair(standard_value a, standard_value b, joined how) {
    network n{std::nullopt, how, {single(a), single(b)}};
    canonical(n);
    return n;
}

std::optional<rational> exact_value(const network& n) {
    return value_with(n, [](standard_value v) { return std::optional(as_rational(v)); });
}

typed_network values_of(const network& n) {
    if (n.part) {
        return single(as_rational(*n.part));
    }
    // Keeps the order and nesting of n without sorting.
    typed_network out{std::nullopt, n.how, {}};
    for (const network& m : n.members) {
        out.members.push_back(values_of(m));
    }
    return out;
}

} // namespace kwarvex
