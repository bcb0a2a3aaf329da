/*
 * Reads a part's value from the start of a text and writes one back as a short code. read_part
 * moves a cursor over digits, decimal mark, prefix and unit, gathering digits as an integer and
 * the scale as a power of ten. as_part then turns these into three digits and a decade in the
 * kind's base unit, with no floating point, so no value is rounded. part_code goes the other way,
 * and the forms it picks are ones read_part accepts.
 */
#include "part_text.hpp"

#include "units.hpp"

#include <array>
#include <cstdint>

namespace kwarvex {
namespace {

// The kinds' base units and their boxes' units against the SI unit.
int base_exponent(element_kind k) {
    return k == element_kind::resistors ? 0 : k == element_kind::capacitors ? -12 : -9;
}
// Used where neither prefix nor unit is written. A bare "100" for a capacitor is 100 μF: -6
// against the base's -12 makes it 100 · 10^6 pF.
int bare_exponent(element_kind k) {
    return k == element_kind::resistors ? 0 : k == element_kind::capacitors ? -6 : -3;
}

// What is left of the text. `take` moves on only after a full match, so alternatives can be tried
// in turn, and a copy of the cursor serves to look ahead without losing the place.
struct cursor {
    std::string_view rest;
    bool starts(std::string_view s) const { return rest.substr(0, s.size()) == s; }
    bool take(std::string_view s) {
        if (!starts(s)) {
            return false;
        }
        rest.remove_prefix(s.size());
        return true;
    }
    bool digit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
    // Takes one blank, hence the loops around its calls. No-break and thin spaces count, as they
    // often stand between a number and its unit.
    bool blank() {
        return take(" ") || take("\t") || take("\u00A0") || take("\u2009") || take("\u202F");
    }
};

// Null where no prefix stands at the cursor, which then does not move.
const prefix* prefix_of(cursor& c) {
    const prefix* p = any_prefix_at(c.rest);
    if (p) {
        c.rest.remove_prefix(p->text.size());
    }
    return p;
}

// The unit symbol at the cursor, taken, and the kind it names.
std::optional<element_kind> unit_of(cursor& c) {
    // Longer spellings must come before their beginnings: were "ohm" tried before "ohms", the "s"
    // left over would fail ends_here. Both the Greek omega and the ohm sign are listed.
    for (const std::string_view ohm : {"\u03A9", "\u2126", "ohms", "ohm", "Ohm", "OHM", "R", "r"}) {
        if (c.take(ohm)) {
            return element_kind::resistors;
        }
    }
    if (c.take("F") || c.take("f")) {
        return element_kind::capacitors;
    }
    if (c.take("H") || c.take("h")) {
        return element_kind::inductors;
    }
    return std::nullopt;
}

struct digits {
    std::uint64_t value = 0;
    int count = 0;    // significant, after leading zeros
    int fraction = 0; // of them after the mark
    bool any = false;
    bool overflow = false;
};

// Adds to `d`, so the part before the mark and the part after it come from two calls. Leading
// zeros are not significant but still shift the value after the mark: "0,047" gives value 47,
// count 2, fraction 3.
void read_digits(cursor& c, digits& d, bool after_mark) {
    while (c.digit()) {
        const int v = c.rest.front() - '0';
        c.rest.remove_prefix(1);
        d.any = true;
        if (d.count == 0 && v == 0) {
            d.fraction += after_mark ? 1 : 0;
            continue;
        }
        // 18 digits fit in 64 bits. Further ones are still passed over, so the cursor ends behind
        // the number, but they are not added.
        if (++d.count > 18) {
            d.overflow = true;
            continue;
        }
        d.value = d.value * 10 + static_cast<std::uint64_t>(v);
        d.fraction += after_mark ? 1 : 0;
    }
}

// Whether the value may stop here. A space, "/" or "," may follow, as in "100nF/50V"; a letter, a
// digit, "%" or "." means that the text is something else, such as "1%" or "1.2.3".
bool ends_here(const cursor& c) {
    if (c.rest.empty()) {
        return true;
    }
    const char ch = c.rest.front();
    const bool ascii_letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    return !ascii_letter && !(ch >= '0' && ch <= '9') && ch != '%' && ch != '.';
}

part_result as_part(const digits& d, int exponent, std::optional<element_kind> written,
                    element_kind k) {
    if (d.overflow) {
        return {std::nullopt, part_misread::too_many_digits};
    }
    // Must come before the loop that strips zeros, which would not end for 0.
    if (d.value == 0) {
        return {std::nullopt, part_misread::out_of_range};
    }
    // value · 10^shift base units; as a mantissa of three digits and its decade.
    std::uint64_t m = d.value;
    // For "4k7" as a resistor: value 47, exponent 3, fraction 1, so shift is 2. Padding makes it
    // 470 and shift 1, so the decade is 3: 4,70 · 10^3 ohms. The written unit's base is used
    // before k's.
    int shift = exponent - d.fraction - base_exponent(written.value_or(k));
    // Zeros at the end are not counted as digits: "4700" has two significant ones and passes,
    // while "4,999k" has four and is refused.
    while (m % 10 == 0) {
        m /= 10;
        ++shift;
    }
    int length = 1;
    for (std::uint64_t x = m; x >= 10; x /= 10) {
        ++length;
    }
    if (length > 3) {
        return {std::nullopt, part_misread::too_many_digits};
    }
    for (; length < 3; ++length) {
        m *= 10;
        --shift;
    }
    // m · 10^shift = m / 100 · 10^(shift + 2)
    const int decade = shift + 2;
    // A decade of 11 starts at 10^11 itself, so only the mantissa 100 is within the range.
    if (decade < -1 || decade > 11 || (decade == 11 && m != 100)) {
        return {std::nullopt, part_misread::out_of_range}; // 0,1 to 10^11 base units
    }
    // "R12" is 120 with decade -1 and passes; "R123" would need thousandths of an ohm.
    if (decade == -1 && m % 10 != 0) {
        return {std::nullopt, part_misread::too_many_digits}; // not whole hundredths
    }
    return {part_reading{{static_cast<std::int16_t>(m), decade}, written}, {}};
}

} // namespace

part_result read_part(std::string_view text, element_kind k) {
    cursor c{text};
    while (c.blank()) {
    }
    digits d;
    std::optional<element_kind> written;
    int exponent = bare_exponent(k);
    // "R47": a resistor below an ohm.
    if ((c.starts("R") || c.starts("r")) && c.rest.size() > 1 && c.rest[1] >= '0' &&
        c.rest[1] <= '9') {
        // The letter is the decimal mark with nothing before it, so all the digits count as after
        // the mark: "R47" is 47 with fraction 2.
        c.rest.remove_prefix(1);
        read_digits(c, d, true);
        written = element_kind::resistors;
        exponent = 0;
    } else {
        read_digits(c, d, false);
        if (!d.any) {
            return {};
        }
        // A mark counts only with a digit right after it. Once it has, a letter further on can no
        // longer be a second mark, so "4.7k3" is refused.
        if ((c.starts(".") || c.starts(",")) && c.rest.size() > 1 && c.rest[1] >= '0' &&
            c.rest[1] <= '9') {
            c.rest.remove_prefix(1);
            read_digits(c, d, true);
            while (c.blank()) {
            }
        } else {
            // Looks ahead on a copy: in "100n" or "10 k" no digit follows the letter directly, so
            // `c` stays put and the prefix is read again further down.
            cursor code = c;
            const prefix* p = prefix_of(code);
            const bool r = !p && (code.take("R") || code.take("r"));
            if ((p || r) && code.digit()) {
                // "4k7", "2u2", "4R7": the letter is the decimal mark
                c = code;
                read_digits(c, d, true);
                exponent = p ? p->exponent : 0;
                written = r ? std::optional(element_kind::resistors) : std::nullopt;
                // A unit may still follow the code, as in "2u2F"; with R as the mark the kind is
                // already known.
                if (p) {
                    written = unit_of(c);
                }
                return ends_here(c) ? as_part(d, exponent, written, k) : part_result{};
            }
            while (c.blank()) {
            }
        }
        if (const prefix* p = prefix_of(c)) {
            exponent = p->exponent;
            written = unit_of(c);
            if (!written && !ends_here(c)) {
                return {}; // "4,7 kV": another quantity
            }
        } else {
            // A unit alone means the unit itself, so "1 F" is one farad; with no unit either, the
            // exponent stays that of the kind's boxes.
            written = unit_of(c);
            if (written) {
                exponent = 0;
            }
        }
    }
    // A unit's name spelled on ("1 F" reads, "1 Farad" does not): a letter after it is
    // another word.
    return ends_here(c) ? as_part(d, exponent, written, k) : part_result{};
}

// Expects what as_part makes: a mantissa from 100 to 999 and a decade from -1 to 11.
std::string part_code(standard_value v, element_kind k) {
    // v is m / 100 · 10^e base units: choose the prefix that leaves one to three digits
    // before the mark.
    struct shown {
        int exponent; // against the base unit
        std::string_view letter;
    };
    constexpr std::array<shown, 4> resistors{{{0, "R"}, {3, "k"}, {6, "M"}, {9, "G"}}};
    constexpr std::array<shown, 4> capacitors{{{0, "p"}, {3, "n"}, {6, "u"}, {9, "m"}}};
    constexpr std::array<shown, 4> inductors{{{0, "n"}, {3, "u"}, {6, "m"}, {9, "H"}}};
    const auto& table = k == element_kind::resistors    ? resistors
                        : k == element_kind::capacitors ? capacitors
                                                        : inductors;
    std::size_t at = 0;
    // The first entry also serves values below one base unit, such as 0,47 pF.
    while (at + 1 < table.size() && v.exponent >= table[at + 1].exponent) {
        ++at;
    }
    // digits before the mark: the decade's place over the prefix, plus one
    const int before = v.exponent - table[at].exponent + 1;
    std::string all = std::to_string(v.mantissa); // three digits
    // Only zeros after the mark are dropped; those before it carry the size, as in "100n".
    while (all.size() > 1 && all.back() == '0' && static_cast<int>(all.size()) > before) {
        all.pop_back();
    }
    std::string whole, fraction;
    // Below one base unit: 470 with exponent -1 has no digit before the mark, giving "R47" for a
    // resistor and "0p47" for a capacitor.
    if (before <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-before), '0') + all;
    } else {
        while (static_cast<int>(all.size()) < before) {
            all.push_back('0');
        }
        whole = all.substr(0, static_cast<std::size_t>(before));
        fraction = all.substr(static_cast<std::size_t>(before));
    }
    if (k == element_kind::resistors && table[at].exponent == 0) {
        return fraction.empty() ? whole + "R" : (whole == "0" ? "R" : whole + "R") + fraction;
    }
    // H is a unit and not a prefix: read_part would refuse "1H5", because a digit follows the
    // unit. So whole henries and up take a point, "1.5H".
    if (k == element_kind::inductors && table[at].exponent == 9) {
        return fraction.empty() ? whole + "H" : whole + "." + fraction + "H";
    }
    return whole + std::string(table[at].letter) + fraction;
}

} // namespace kwarvex
