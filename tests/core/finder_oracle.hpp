#pragma once
// The value finder's brute force: every series–parallel network of up to four parts of a
// small range, built by joining smaller ones every way and told apart by a canonical text
// of their own, weighed in GMP's exact rationals and ranked by the stated rule. Shared by
// the tests and the search fuzzer.

#include "core/finder.hpp"
#include "leg_oracle.hpp"

#include <algorithm>
#include <gmpxx.h>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kwarvex::test {

// A network as the oracle builds it: a part, or members joined 'S' (values add) or 'P'.
struct onet {
    std::optional<standard_value> part;
    char how = 'S';
    std::vector<onet> members;
};

inline std::string text_of(const onet& n) {
    if (n.part) {
        return std::to_string(n.part->mantissa) + "e" + std::to_string(n.part->exponent);
    }
    std::vector<std::string> inner;
    for (const onet& m : n.members) {
        inner.push_back(text_of(m));
    }
    std::sort(inner.begin(), inner.end());
    std::string out(1, n.how);
    out += "(";
    for (const std::string& s : inner) {
        out += s + ",";
    }
    return out + ")";
}

inline onet joined_net(const onet& a, const onet& b, char how) {
    onet n{std::nullopt, how, {}};
    for (const onet* x : {&a, &b}) {
        if (!x->part && x->how == how) {
            n.members.insert(n.members.end(), x->members.begin(), x->members.end());
        } else {
            n.members.push_back(*x);
        }
    }
    return n;
}

inline mpq_class value_of(const onet& n) {
    if (n.part) {
        return exact(*n.part);
    }
    mpq_class sum = 0;
    for (const onet& m : n.members) {
        sum += n.how == 'S' ? value_of(m) : mpq_class(1 / value_of(m));
    }
    return n.how == 'S' ? sum : mpq_class(1 / sum);
}

inline void leaves(const onet& n, std::vector<standard_value>& out) {
    if (n.part) {
        out.push_back(*n.part);
    }
    for (const onet& m : n.members) {
        leaves(m, out);
    }
}

inline onet from(const network& n) {
    onet o{n.part, n.how == joined::series ? 'S' : 'P', {}};
    for (const network& m : n.members) {
        o.members.push_back(from(m));
    }
    return o;
}

// The network's value with its part number `k` left out of its join; none where it is
// that part.
inline std::optional<mpq_class> value_without(const onet& n, int& k) {
    if (n.part) {
        return k-- == 0 ? std::nullopt : std::optional<mpq_class>(exact(*n.part));
    }
    std::optional<mpq_class> sum;
    for (const onet& m : n.members) {
        if (const auto v = value_without(m, k)) {
            const mpq_class term = n.how == 'S' ? *v : mpq_class(1 / *v);
            sum = sum ? mpq_class(*sum + term) : term;
        }
    }
    if (sum && n.how == 'P') {
        sum = mpq_class(1 / *sum);
    }
    return sum;
}

// Each part left out changes the value by a tenth of the series' tolerance or more.
inline bool every_part_works(const onet& n, int tenths) {
    std::vector<standard_value> all;
    leaves(n, all);
    const mpq_class v = value_of(n), f(tenths, 10000);
    for (int i = 0; all.size() > 1 && i < static_cast<int>(all.size()); ++i) {
        int k = i;
        if (abs(*value_without(n, k) - v) < f * v) {
            return false;
        }
    }
    return true;
}

struct ranked {
    std::string text;
    mpq_class error;
    int parts;
    int distinct;
    mpq_class value;
};

// Every network of up to `most` parts, each once, ranked by error, parts, different values
// and value; the finder's last tie-break, the networks' written order, is its own.
inline std::vector<ranked> every_network(const std::vector<standard_value>& parts, int most,
                                         const mpq_class& target, std::optional<int> rule) {
    std::vector<std::vector<onet>> by_size(static_cast<std::size_t>(most) + 1);
    std::set<std::string> seen;
    for (const standard_value& v : parts) {
        by_size[1].push_back({v, 'S', {}});
    }
    for (int k = 2; k <= most; ++k) {
        for (int i = 1; i <= k / 2; ++i) {
            for (const onet& a : by_size[static_cast<std::size_t>(i)]) {
                for (const onet& b : by_size[static_cast<std::size_t>(k - i)]) {
                    for (const char how : {'S', 'P'}) {
                        onet n = joined_net(a, b, how);
                        if (seen.insert(text_of(n)).second) {
                            by_size[static_cast<std::size_t>(k)].push_back(std::move(n));
                        }
                    }
                }
            }
        }
    }
    std::vector<ranked> out;
    for (int k = 1; k <= most; ++k) {
        for (const onet& n : by_size[static_cast<std::size_t>(k)]) {
            if (rule && !every_part_works(n, *rule)) {
                continue;
            }
            std::vector<standard_value> all;
            leaves(n, all);
            std::sort(all.begin(), all.end(), [](standard_value a, standard_value b) {
                return std::pair(a.exponent, a.mantissa) < std::pair(b.exponent, b.mantissa);
            });
            const int distinct =
                static_cast<int>(std::unique(all.begin(), all.end()) - all.begin());
            const mpq_class v = value_of(n);
            out.push_back({text_of(n), abs(v - target), k, distinct, v});
        }
    }
    std::sort(out.begin(), out.end(), [](const ranked& x, const ranked& y) {
        return std::tie(x.error, x.parts, x.distinct, x.value) <
               std::tie(y.error, y.parts, y.distinct, y.value);
    });
    return out;
}

// The parts of the request's table that it may use: in its range and not left out.
inline std::vector<standard_value> usable_parts(const finder_request& r) {
    std::vector<standard_value> parts;
    const auto q = [](rational x) { return mpq_class(x.num, x.den); };
    for (const oracle_leg& l : r.own ? legs_of(r.own->values, r.own->tolerance_tenths, false, false)
                                     : legs_of(r.series, r.first_decade, r.last_decade, false)) {
        const mpq_class v = exact(l.l.part);
        if (std::find(r.excluded.begin(), r.excluded.end(), l.l.part) == r.excluded.end() &&
            (!r.low || v >= q(*r.low)) && (!r.high || v <= q(*r.high))) {
            parts.push_back(l.l.part);
        }
    }
    return parts;
}

inline std::vector<ranked> with_each_count(const std::vector<ranked>& all, std::size_t n,
                                           int most) {
    return rows_with_each_count(
        std::vector<ranked>(all.begin(), all.begin() + std::min(n, all.size())), n, 1, most,
        [&](int k) -> std::optional<ranked> {
            const auto first =
                std::find_if(all.begin(), all.end(), [&](const ranked& x) { return x.parts <= k; });
            return first != all.end() ? std::optional(*first) : std::nullopt;
        },
        [](const ranked& x) { return x.error; });
}

// Where the finder's list differs from weighing every network: what differs; empty where
// it agrees row by row, within a tie any order the finder's own last rule gives. Asked
// for the nearest alone, it is asked again for the best of each count too.
inline std::string finder_mismatch(const finder_request& r) {
    const std::vector<ranked> all = every_network(
        usable_parts(r), r.max_parts, mpq_class(r.value.num, r.value.den),
        r.every_part ? std::nullopt
                     : std::optional(r.own ? r.own->tolerance_tenths : tolerance_tenths(r.series)));
    const auto mismatch = [&](const finder_request& q) -> std::string {
        const std::vector<ranked> expected =
            q.each_count
                ? with_each_count(all, q.count, q.max_parts)
                : std::vector<ranked>(all.begin(), all.begin() + std::min(q.count, all.size()));
        const std::string mode = q.each_count ? " (each count)" : "";
        const std::vector<found_network> got = find_networks(q).networks;
        if (got.size() != expected.size()) {
            return std::to_string(got.size()) + " rows for " + std::to_string(expected.size()) +
                   mode;
        }
        for (std::size_t i = 0; i < got.size(); ++i) {
            const std::string text = text_of(from(got[i].net));
            if (got[i].exact != (expected[i].error == 0)) {
                return text + ": exact or not" + mode;
            }
            const auto found = std::find_if(all.begin(), all.end(),
                                            [&](const ranked& x) { return x.text == text; });
            if (found == all.end()) {
                return text + ": no such network" + mode;
            }
            if (std::tie(found->error, found->parts, found->distinct, found->value) !=
                std::tie(expected[i].error, expected[i].parts, expected[i].distinct,
                         expected[i].value)) {
                return std::to_string(i) + ": " + text + " instead of " + expected[i].text + mode;
            }
            for (std::size_t j = 0; j < i; ++j) {
                if (text_of(from(got[j].net)) == text) {
                    return "twice: " + text + mode;
                }
            }
            if (got[i].best_of_count != buys(expected, i)) {
                return std::to_string(i) + ": " + text + " marked best of its count or not" + mode;
            }
        }
        return {};
    };
    if (const std::string m = mismatch(r); !m.empty() || r.each_count) {
        return m;
    }
    finder_request each = r;
    each.each_count = true;
    return mismatch(each);
}

} // namespace kwarvex::test
