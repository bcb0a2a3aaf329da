/*
 * Turns the text of the user's parts into sets and regulators, and writes them out again in the
 * same form. read_sets passes each line from each_line to a sets_reader, whose two pointers
 * remember the open section, so a heading must precede its lines and the kind must precede the
 * values read under it. values_of, shared by read_sets and read_values, has read_part read the
 * single values. A line that fails goes both into the problems and, in a file of sets, raw into an
 * unread list that write_sets copies out. The name functions at the end fit a name to the file or
 * to a window's box.
 */
#include "part_sets.hpp"

#include "part_text.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace kwarvex {
namespace {

constexpr std::string_view header = "# Kwarvex: moje części";

// The result is a view into the caller's text and lives no longer than it. Only ASCII blanks go; a
// no-break space stays.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// "rodzaj: rezystory" (or with "="): the setting's value, where the line is that setting.
std::optional<std::string_view> setting(std::string_view line, std::string_view key) {
    if (line.substr(0, key.size()) != key) {
        return std::nullopt;
    }
    // What follows the key must be a mark, after blanks at most. So "prąd maks.: 5" is not taken
    // for "prąd": the rest begins with "m", not with ":" or "=".
    line = trimmed(line.substr(key.size()));
    if (line.empty() || (line.front() != ':' && line.front() != '=')) {
        return std::nullopt;
    }
    return trimmed(line.substr(1));
}

// Compares with the words kind_word gives, so what write_sets writes is what reads back. The match
// is exact, letter case included.
std::optional<element_kind> kind_named(std::string_view word) {
    for (const element_kind k : kinds_listed) {
        if (word == kind_word(k)) {
            return k;
        }
    }
    return std::nullopt;
}

// Tenths are written only where there are some: 50 gives "5 %", 5 gives "0,5 %". tolerance_of
// reads both back to the same number.
std::string tolerance_text(int tenths) {
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        out += ',' + std::to_string(tenths % 10);
    }
    return out + " %";
}

// The line's values, split at ";" and blanks; a unit written apart ("4,7 kΩ") stays with
// its number. None where any of them does not read.
std::optional<line_fault> values_of(std::string_view line, element_kind k,
                                    std::vector<standard_value>& out) {
    std::vector<std::string> tokens;
    std::string token;
    const auto flush = [&] {
        if (token.empty()) {
            return;
        }
        // A token that begins like a number, or with R as in "R47", opens a new value; any other
        // joins the one before. "4,7 kΩ 10k" so gives "4,7 kΩ" and "10k". With nothing before it,
        // such a token stands alone and is left to read_part to judge.
        const char first = token.front();
        const bool starts_number = (first >= '0' && first <= '9') || first == 'R' || first == 'r';
        if (!starts_number && !tokens.empty()) {
            tokens.back() += ' ' + token;
        } else {
            tokens.push_back(token);
        }
        token.clear();
    };
    for (const char c : line) {
        if (c == ';' || c == ' ' || c == '\t') {
            flush();
        } else if (control_character(c)) {
            return line_fault::bad_value; // "4k7\0reszta" is not 4k7: the line is kept whole
        } else {
            token += c;
        }
    }
    // The last token has no separator after it, so it is flushed here.
    flush();
    // Values gather here and reach `out` only once the whole line has read. A line with one bad
    // value adds none, so a line kept as unread does not also leave some of its values in the set.
    std::vector<standard_value> found;
    for (const std::string& t : tokens) {
        const part_result r = read_part(t, k);
        if (!r.reading) {
            return r.why == part_misread::out_of_range ? line_fault::out_of_range
                                                       : line_fault::bad_value;
        }
        // A written unit overrides k inside read_part, so the value would be in another kind's
        // base unit: "100nF" among resistors comes back in picofarads and must not be stored as
        // ohms.
        if (r.reading->kind && *r.reading->kind != k) {
            return line_fault::other_kind;
        }
        found.push_back(r.reading->value);
    }
    out.insert(out.end(), found.begin(), found.end());
    return std::nullopt;
}

// Calls `take` with the line's number, from 1, and its text without the line end. Blank lines
// count too, so the numbers match an editor's. A last line without a line break is still taken,
// and a break at the very end adds no empty line.
template <class Line>
void each_line(std::string_view text, Line&& take) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Files with CRLF ends leave a carriage return here; dropped, it does not end up in the
        // unread lines that are written back.
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        take(++number, line);
    }
}

} // namespace

// Works on digits and not on floating point, so a decimal comma or point reads alike whatever the
// locale. "0,5%" gives whole "0" and tenth "5", so 5 tenths; "12" gives 120.
std::optional<int> tolerance_of(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.back() == '%') {
        text = trimmed(text.substr(0, text.size() - 1));
    }
    const std::size_t mark = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, mark);
    const std::string_view tenth = mark == std::string_view::npos ? "" : text.substr(mark + 1);
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // At most two digits before the mark and, where there is a mark, exactly one after it: "5,",
    // ",5" and "1,25" are refused. The short length also keeps the sum below from overflowing.
    if (whole.empty() || whole.size() > 2 || !digits(whole) || !digits(tenth) || tenth.size() > 1 ||
        (mark != std::string_view::npos && tenth.empty())) {
        return std::nullopt;
    }
    int tenths = 0;
    for (const char c : whole) {
        tenths = tenths * 10 + (c - '0');
    }
    tenths = tenths * 10 + (tenth.empty() ? 0 : tenth.front() - '0');
    // Two digits and a tenth can reach 999, so the range is checked last: "0" and "50,1" (501) are
    // refused.
    return tenths >= 1 && tenths <= 500 ? std::optional(tenths) : std::nullopt;
}

std::string_view kind_word(element_kind k) {
    // Indexed by the enumerator's number, so the order of the words must follow the order of
    // element_kind.
    constexpr std::array<std::string_view, 3> words{"cewki", "kondensatory", "rezystory"};
    return words[static_cast<std::size_t>(k)];
}

// unique drops only equal neighbours, so the sort has to come first.
void sort_values(std::vector<standard_value>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

namespace {

// The regulator's figures by the words the file names them with.
struct regulator_field {
    std::string_view key;
    // Which member the word fills. regulator_line and write_sets share this table, so the words
    // read and the words written cannot drift apart.
    std::string own_regulator::*field;
};
constexpr std::array<regulator_field, 5> regulator_fields{{
    {"vref", &own_regulator::vref},
    {"rozrzut", &own_regulator::spread},
    {"prąd", &own_regulator::pin},
    {"prąd maks.", &own_regulator::pin_most},
    {"obciążenie", &own_regulator::least_load},
}};

// A figure holding a control character is not taken; its line then fails as a whole and is kept
// raw.
bool plain(std::string_view s) {
    return std::none_of(s.begin(), s.end(), control_character);
}

// One line of a regulator's section: true where it was one of its figures.
bool regulator_line(own_regulator& g, std::string_view line) {
    for (const regulator_field& f : regulator_fields) {
        if (const auto value = setting(line, f.key); value && plain(*value)) {
            g.*f.field = *value;
            return true;
        }
    }
    if (const auto across = setting(line, "na"); across && (*across == "R1" || *across == "R2")) {
        g.across_r1 = *across == "R1";
        return true;
    }
    return false;
}

} // namespace

namespace {

// The file read a line at a time, each to the set or the regulator whose section it is in.
struct sets_reader {
    sets_reading out;
    // At most one of `set` and `regulator` is not null; both are null before the first heading and
    // after a heading with no name. Each points at the last element of its vector and is set anew
    // when one is added, since growth may move the elements.
    part_set* set = nullptr;
    own_regulator* regulator = nullptr;

    // Goes to the open section, or to the file's own list where none is open.
    void keep(std::string_view line) {
        (regulator ? regulator->unread : set ? set->unread : out.sets.unread).emplace_back(line);
    }
    // The line is both reported and kept: the report is for showing, the kept copy is what
    // write_sets puts back.
    void problem(int number, std::string_view line, line_fault f) {
        out.problems.push_back(
            {number, std::string(line), f, set ? set->kind : element_kind::resistors});
        keep(line);
    }

    // Closes the section before. After "[]" both pointers are null, so that heading and the lines
    // up to the next one go to the file's unread list, not to the set above.
    void section(int number, std::string_view raw, std::string_view name) {
        regulator = nullptr;
        if (name.empty()) {
            set = nullptr;
            problem(number, raw, line_fault::bad_name);
            return;
        }
        set = &out.sets.sets.emplace_back();
        set->name = name;
    }

    // "rodzaj: stabilizator" before anything else of the section: a regulator's, not a set's.
    bool becomes_regulator(std::string_view line) {
        const auto word = setting(line, "rodzaj");
        // A section that already holds values, unread lines or a tolerance other than the default
        // stays a set. The line then goes on to set_line, where "stabilizator" names no kind and
        // is reported as bad_kind.
        if (!word || *word != regulator_word || !set->values.empty() || !set->unread.empty() ||
            set->tolerance_tenths != part_set{}.tolerance_tenths) {
            return false;
        }
        regulator = &out.sets.regulators.emplace_back();
        // section() has already added a set for this heading; its name moves to the regulator
        // before the empty set is removed, and `set` is cleared because its element is gone.
        regulator->name = std::move(set->name);
        out.sets.sets.pop_back();
        set = nullptr;
        return true;
    }

    // Whatever is neither setting is tried as values, under the kind in force at this line. Values
    // of several lines pile up unsorted until read_sets ends.
    void set_line(int number, std::string_view raw, std::string_view line) {
        if (const auto word = setting(line, "rodzaj")) {
            const auto k = kind_named(*word);
            if (!k) {
                problem(number, raw, line_fault::bad_kind);
            } else {
                set->kind = *k;
            }
        } else if (const auto percent = setting(line, "tolerancja")) {
            const auto tenths = tolerance_of(*percent);
            if (!tenths) {
                problem(number, raw, line_fault::bad_tolerance);
            } else {
                set->tolerance_tenths = *tenths;
            }
        } else if (const auto fault = values_of(line, set->kind, set->values)) {
            problem(number, raw, *fault);
        }
    }

    void take(int number, std::string_view raw) {
        const std::string_view line = trimmed(raw);
        // The header is dropped because write_sets puts it in anew; kept, it would double with
        // each save.
        if (line.empty() || line == header) {
            return;
        }
        // The user's own remarks are kept like unread lines but are no problem to report.
        if (line.front() == '#') {
            keep(raw);
        } else if (line.front() == '[' && line.back() == ']') {
            section(number, raw, trimmed(line.substr(1, line.size() - 2)));
        } else if (regulator) {
            if (!regulator_line(*regulator, line)) {
                problem(number, raw, line_fault::bad_setting);
            }
        } else if (!set) {
            // This test must precede becomes_regulator and set_line, which use `set` without
            // checking it.
            problem(number, raw, line_fault::no_set);
        } else if (!becomes_regulator(line)) {
            set_line(number, raw, line);
        }
    }
};

} // namespace

// Sorting waits until the whole text is read, since a set's values may be spread over many lines.
sets_reading read_sets(std::string_view text) {
    sets_reader r;
    each_line(text, [&](int number, std::string_view raw) { r.take(number, raw); });
    for (part_set& s : r.out.sets.sets) {
        sort_values(s.values);
    }
    return std::move(r.out);
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of `s` (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
std::size_t utf8_sequence(std::string_view s) {
    // `s` must not be empty: the first byte is read unchecked. `follows` checks the length, so a
    // sequence cut short at the end gives 0.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto follows = [&](std::size_t i, unsigned char low, unsigned char high) {
        return i < s.size() && at(i) >= low && at(i) <= high;
    };
    const unsigned char b = at(0);
    if (b < 0x80) {
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        return follows(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned char low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned char low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

} // namespace

std::string shown_name(std::string_view name) {
    std::string out;
    std::size_t units = 0; // UTF-16, as the boxes count
    while (!name.empty()) {
        const std::size_t n = utf8_sequence(name);
        // A four-byte sequence is a surrogate pair in UTF-16; anything else, the replacement mark
        // included, is one unit. Checked before appending, so no character is halved: with 32766
        // units used, one that needs two is left out whole.
        units += n == 4 ? 2 : 1;
        if (units > name_box_limit) {
            break;
        }
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            name.remove_prefix(1);
        } else {
            out += name.substr(0, n);
            name.remove_prefix(n);
        }
    }
    return out;
}

// Counts as shown_name does, so it is true exactly where that one cuts the name.
bool too_long_to_show(std::string_view name) {
    std::size_t units = 0;
    while (!name.empty()) {
        const std::size_t n = utf8_sequence(name);
        units += n == 4 ? 2 : 1;
        name.remove_prefix(n == 0 ? 1 : n);
    }
    return units > name_box_limit;
}

// The replacing comes before the trimming, so that a line break at either end becomes a space and
// goes as well.
std::string readable_name(std::string_view typed) {
    std::string out(typed);
    for (char& c : out) {
        if (control_character(c)) {
            c = ' ';
        }
    }
    return std::string(trimmed(out));
}

std::string write_sets(const part_sets& s) {
    std::string out(header);
    out += '\n';
    // Written before the first heading, so that on reading they again belong to no section.
    for (const std::string& line : s.unread) {
        out += line + '\n';
    }
    for (const part_set& set : s.sets) {
        out += "\n[" + set.name + "]\n";
        // The kind comes before the values, which carry it only in part: "100n" names no unit and
        // reads by the set's kind. Unread lines follow the values.
        out += "rodzaj: " + std::string(kind_word(set.kind)) + '\n';
        out += "tolerancja: " + tolerance_text(set.tolerance_tenths) + '\n';
        out += write_values(set.values, set.kind);
        for (const std::string& line : set.unread) {
            out += line + '\n';
        }
    }
    for (const own_regulator& g : s.regulators) {
        out += "\n[" + g.name + "]\n";
        // Must be the first line of the section, for becomes_regulator to turn it into a
        // regulator.
        out += "rodzaj: " + std::string(regulator_word) + '\n';
        for (const regulator_field& f : regulator_fields) {
            if (!(g.*f.field).empty()) {
                out.append(f.key).append(": ").append(g.*f.field).append("\n");
            }
        }
        out += std::string("na: ") + (g.across_r1 ? "R1" : "R2") + '\n';
        for (const std::string& line : g.unread) {
            out += line + '\n';
        }
    }
    return out;
}

// Each line here is values and nothing else: a "#" remark, a heading or a setting is reported as
// bad_value. Values from lines that read are returned even where others fail.
values_reading read_values(std::string_view text, element_kind k) {
    values_reading out;
    each_line(text, [&](int number, std::string_view raw) {
        const std::string_view line = trimmed(raw);
        if (line.empty()) {
            return;
        }
        if (const auto fault = values_of(line, k, out.values)) {
            out.problems.push_back({number, std::string(raw), *fault, k});
        }
    });
    sort_values(out.values);
    return out;
}

std::string write_values(const std::vector<standard_value>& values, element_kind k) {
    std::string out;
    for (const standard_value v : values) {
        out += part_code(v, k) + '\n';
    }
    return out;
}

} // namespace kwarvex
