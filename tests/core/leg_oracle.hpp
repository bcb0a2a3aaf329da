#pragma once
// What the brute forces of the divider's searches share: the series' legs from a range of
// decades, each one part or two joined both ways, with their values in GMP's exact
// rationals, and the legs' order for ties.

#include "core/design.hpp"
#include "core/legs.hpp"

#include <algorithm>
#include <array>
#include <gmpxx.h>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace kwarvex::test {

inline mpq_class exact(standard_value v) {
    mpq_class q(v.mantissa);
    for (int i = 2; i < v.exponent; ++i) {
        q *= 10;
    }
    for (int i = v.exponent; i < 2; ++i) {
        q /= 10;
    }
    q.canonicalize();
    return q;
}

// A leg as the docs speak of it: its larger part, the smaller where it is a pair, the join.
struct stated_leg {
    standard_value part;
    std::optional<standard_value> second;
    joined how = joined::series;
    network as_network() const { return second ? pair(part, *second, how) : single(part); }
};

struct oracle_leg {
    stated_leg l;
    mpq_class value;
    int parts;
};

// Leaving either part out changes the pair by a tenth of the series' tolerance or more:
// the smaller a of a series pair a + b by a / (a + b), the larger b of a parallel pair by
// a / b.
inline bool both_parts_work(const mpq_class& a, const mpq_class& b, joined how, int tenths) {
    const mpq_class f(tenths, 10000);
    return (how == joined::series ? mpq_class(a / (a + b)) : mpq_class(a / b)) >= f;
}

// 10^first Ω to 10^(last + 1) Ω; with `pairs`, the pairs in series and in parallel too:
// every one with `every_part`, else those whose parts both work.
// The same of any parts, with their tolerance.
inline std::vector<oracle_leg> legs_of(const std::vector<standard_value>& values, int tenths,
                                       bool pairs, bool every_part) {
    std::vector<oracle_leg> out;
    for (const standard_value& v : values) {
        out.push_back({{v, std::nullopt, joined::series}, exact(v), 1});
    }
    for (std::size_t i = 0; pairs && i < values.size(); ++i) {
        for (std::size_t j = i; j < values.size(); ++j) {
            const mpq_class a = exact(values[i]), b = exact(values[j]);
            if (every_part || both_parts_work(a, b, joined::series, tenths)) {
                out.push_back({{values[j], values[i], joined::series}, a + b, 2});
            }
            if (every_part || both_parts_work(a, b, joined::parallel, tenths)) {
                out.push_back({{values[j], values[i], joined::parallel}, a * b / (a + b), 2});
            }
        }
    }
    return out;
}

inline std::vector<oracle_leg> legs_of(e_series s, int first, int last, bool pairs,
                                       bool every_part = false) {
    std::vector<standard_value> values;
    for (int e = first; e <= last; ++e) {
        for (const std::int16_t m : series_values(s)) {
            values.push_back({m, e});
        }
    }
    values.push_back({100, last + 1});
    return legs_of(values, tolerance_tenths(s), pairs, every_part);
}

// The tie rule as docs/calculations.md states it, after the value: a leg of one part
// before a pair, series before parallel, the smaller larger part, then the smaller smaller
// part. Compared by the parts' values, not by how the code keeps them.
inline std::tuple<bool, bool, standard_value, standard_value> leg_key(const stated_leg& l) {
    return {l.second.has_value(), l.second.has_value() && l.how == joined::parallel, l.part,
            l.second.value_or(standard_value{0, 0})};
}

// A drawer of twelve resistors (±1 %) from 100 Ω to 100 kΩ, in place of a series.
inline std::shared_ptr<const own_parts> drawer_of_twelve() {
    return std::make_shared<own_parts>(own_parts{{{100, 2},
                                                  {220, 2},
                                                  {470, 2},
                                                  {100, 3},
                                                  {220, 3},
                                                  {330, 3},
                                                  {470, 3},
                                                  {680, 3},
                                                  {100, 4},
                                                  {220, 4},
                                                  {470, 4},
                                                  {100, 5}},
                                                 10});
}

// Whether a row is what one more part buys: no row above it has as many parts or fewer.
template <class Row>
bool buys(const std::vector<Row>& rows, std::size_t i) {
    for (std::size_t j = 0; j < i; ++j) {
        if (rows[j].parts <= rows[i].parts) {
            return false;
        }
    }
    return true;
}

// Of a ranking of every candidate, the rows the docs state, in the finder and the designer: the n
// nearest; for each count from `fewest` to `most` that no row buys, the nearest of up to that many
// parts where it has that many (the fewest always), in place of the last row that buys nothing,
// after the rest, nearer first, then fewer parts.
template <class Row, class Nearest, class Error>
std::vector<Row> rows_with_each_count(std::vector<Row> rows, std::size_t n, int fewest, int most,
                                      Nearest&& nearest_of_up_to, Error&& error) {
    std::vector<Row> added;
    for (int k = fewest; k <= most; ++k) {
        bool bought = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            bought = bought || (rows[i].parts == k && buys(rows, i));
        }
        if (const std::optional<Row> best = nearest_of_up_to(k);
            !bought && best && best->parts == k) {
            added.push_back(*best);
        }
    }
    while (!added.empty() && rows.size() + added.size() > n) {
        std::size_t last = rows.size();
        for (std::size_t i = rows.size(); i-- > 0;) {
            if (!buys(rows, i)) {
                last = i;
                break;
            }
        }
        if (last == rows.size()) {
            break;
        }
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(last));
    }
    std::sort(added.begin(), added.end(), [&](const Row& x, const Row& y) {
        const auto ex = error(x), ey = error(y);
        return ex != ey ? ex < ey : x.parts < y.parts;
    });
    for (const Row& a : added) {
        if (rows.size() < n) {
            rows.push_back(a);
        }
    }
    return rows;
}

} // namespace kwarvex::test
