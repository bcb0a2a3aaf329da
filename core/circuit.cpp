#include "circuit.hpp"

#include "big.hpp"

#include <algorithm>
#include <cmath>

namespace kwarvex {
namespace {

using real = long double;

// The leg's value with each part scaled by `factor`.
real value_at(const typed_network& l, real factor) {
    return value_with(l, [&](rational part) { return approximate(part) * factor; });
}

// Exactly, as whole numbers: parts of 64-bit terms, legs of 128, the loaded leg of 192, the
// ratio of 320 and its comparison with Uout / Uin of 448 bits all fit the 512 of `wide`.
fraction<wide> exact_of(rational r) {
    return {wide(static_cast<std::uint64_t>(r.num)), wide(static_cast<std::uint64_t>(r.den))};
}

fraction<wide> exact_of(const typed_network& l) {
    return value_with(l, [](rational part) { return exact_of(part); });
}

// The leg's value exactly, where its terms fit 64 bits.
std::optional<rational> exact_leg(const typed_network& l) {
    return value_with(l, [](rational part) { return std::optional(part); });
}

// Uout′ = Uout exactly: p·R1d·Uin = Uout·(R1·p_d + p·R1d), with p = R2 ∥ RL.
bool gives_exactly(const circuit& c, const typed_network& r1, const typed_network& r2) {
    const fraction<wide> a = exact_of(r1);
    fraction<wide> p = exact_of(r2);
    if (c.load) {
        p = joined_value(p, exact_of(*c.load), joined::parallel);
    }
    const fraction<wide> uin = exact_of(c.uin), uout = exact_of(c.uout);
    const wide share = p.num * a.den, all = a.num * p.den + share;
    return share * uin.num * uout.den == uout.num * all * uin.den;
}

// The power in each part of a leg of that value carrying that current: its parts in series
// carry its current, in parallel its voltage. Their sum.
real add_powers(std::vector<long double>& out, const typed_network& l, real current, real value) {
    real all = 0;
    const bool shared_voltage = !l.part && l.how == joined::parallel;
    for (const rational& part : parts_in_order(l)) {
        const real r = approximate(part), voltage = current * value;
        out.push_back(shared_voltage ? voltage * voltage / r : current * current * r);
        all += out.back();
    }
    return all;
}

real parallel(real a, real b) {
    return joined_value(a, b, joined::parallel);
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// One part of a leg as typed; why not, where it is no positive value.
std::optional<failure_reason> add_part(std::vector<typed_network>& parts, std::string_view text,
                                       std::string_view separator) {
    const auto v = parse_exact(trim(text), separator, unit::ohm);
    if (!v) {
        return v.failure;
    }
    if (v.value.num <= 0) {
        return failure_reason::out_of_range;
    }
    parts.push_back(single(v.value));
    return std::nullopt;
}

} // namespace

checked<typed_network> parse_leg(std::string_view text, std::string_view separator) {
    typed_network out;
    std::string_view rest = text;
    for (const auto& [mark, how] : {std::pair<std::string_view, joined>{"||", joined::parallel},
                                    {"\u2225", joined::parallel},
                                    {"+", joined::series},
                                    {"\u2500", joined::series}}) {
        // A leading "+" is a sign, not a join.
        if (const std::size_t at = rest.find(mark, 1);
            at != std::string_view::npos && !trim(rest.substr(0, at)).empty()) {
            out.how = how;
            const std::string_view first = rest.substr(0, at);
            const std::string_view second = rest.substr(at + mark.size());
            for (const std::string_view part : {first, second}) {
                if (const auto why = add_part(out.members, part, separator)) {
                    return checked<typed_network>::fail(*why);
                }
            }
            return checked<typed_network>::of(out);
        }
    }
    std::vector<typed_network> one;
    if (const auto why = add_part(one, text, separator)) {
        return checked<typed_network>::fail(*why);
    }
    return checked<typed_network>::of(one.front());
}

divider_in_circuit in_circuit(const circuit& c, const typed_network& r1, const typed_network& r2) {
    const real uin = approximate(c.uin);
    const real tu = approximate(c.uin_tolerance), tp = approximate(c.part_tolerance);
    const auto with_load = [&](real x) { return c.load ? parallel(x, approximate(*c.load)) : x; };
    const auto out_at = [&](real u, real a, real b) {
        const real p = with_load(b);
        return u * p / (a + p);
    };
    divider_in_circuit f;
    const real a = approximate(r1), b = approximate(r2);
    f.uout = out_at(uin, a, b);
    std::optional<rational> p = exact_leg(r2);
    if (c.load) {
        p = joined_value<std::optional<rational>>(p, *c.load, joined::parallel);
    }
    f.exact_uout = exact::over(exact::times(c.uin, p), exact::plus(exact_leg(r1), p));
    f.exact = gives_exactly(c, r1, r2);
    f.off =
        f.exact ? 0.0 : static_cast<double>((f.uout - approximate(c.uout)) / approximate(c.uout));
    f.low = out_at(uin * (1 - tu), value_at(r1, 1 + tp), value_at(r2, 1 - tp));
    f.high = out_at(uin * (1 + tu), value_at(r1, 1 - tp), value_at(r2, 1 + tp));
    f.current = uin / (a + with_load(b));
    f.leg_powers = {add_powers(f.powers, r1, f.current, a),
                    add_powers(f.powers, r2, f.uout / b, b)};
    f.output_impedance = with_load(parallel(a, b));
    return f;
}

namespace {

// Vout′ = Vref · (x + y) / x + I · y: the reference across x, the pin's current through y.
template <class T>
T regulated(const T& vref, const T& pin, const T& x, const T& y) {
    return vref * (x + y) / x + pin * y;
}

// Vout′ exactly, where its terms fit 64 bits.
std::optional<rational> exact_vout(const regulator& g, const typed_network& across,
                                   const typed_network& other) {
    const std::optional<rational> x = exact_leg(across), y = exact_leg(other);
    return exact::plus(exact::times(g.typical.vref, exact::over(exact::plus(x, y), x)),
                       exact::times(g.typical.pin_current, y));
}

} // namespace

divider_in_circuit in_circuit(const regulator& g, const typed_network& r1,
                              const typed_network& r2) {
    const bool lower = g.typical.across == reference_across::lower;
    const typed_network& across = lower ? r2 : r1;
    const typed_network& other = lower ? r1 : r2;
    const real vref = approximate(g.typical.vref), pin = approximate(g.typical.pin_current);
    const real x = approximate(across), y = approximate(other), tp = approximate(g.part_tolerance);
    divider_in_circuit f;
    f.uout = regulated(vref, pin, x, y);
    f.exact_uout = exact_vout(g, across, other);
    const auto off = exact::minus(f.exact_uout, g.vout); // none, where a term passes 64 bits
    f.exact = off && off->num == 0;
    const real wanted = approximate(g.vout);
    f.off = f.exact ? 0.0 : static_cast<double>((f.uout - wanted) / wanted);
    // Vout′ is monotone in each of the four alone, so its extremes are at corners.
    f.low = f.high = f.uout;
    for (const rational v : {g.vref_low, g.vref_high}) {
        for (const rational i : {rational{0, 1}, g.pin_most}) {
            for (const real sx : {1 - tp, 1 + tp}) {
                for (const real sy : {1 - tp, 1 + tp}) {
                    const real corner = regulated(approximate(v), approximate(i),
                                                  value_at(across, sx), value_at(other, sy));
                    f.low = std::min(f.low, corner);
                    f.high = std::max(f.high, corner);
                }
            }
        }
    }
    // R1 carries the current the output drives; R2 that and the pin's, or less it.
    const real a = approximate(r1), b = approximate(r2);
    f.current = lower ? vref / b + pin : vref / a;
    const real through_r2 = lower ? vref / b : f.current + pin;
    f.leg_powers = {add_powers(f.powers, r1, f.current, a),
                    add_powers(f.powers, r2, through_r2, b)};
    return f;
}

} // namespace kwarvex
