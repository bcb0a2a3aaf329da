/*
 * Turns the raw bytes of a parts list into values for one kind of element, with counts of what was
 * left out. import_parts drives the path: as_utf8 settles the encoding, delimiter_of tries splits
 * by calling rows_of, and rows_of then cuts the text for good. columns_of picks the value and
 * designator columns, and table_columns::kind_of tells which family a row belongs to, if it can.
 * Rows of another family are only tallied; the rest go through read_part and are kept or counted
 * as skipped. The functions share no state; a stop request makes rows_of give up with no rows.
 */
#include "part_import.hpp"

#include "part_sets.hpp"
#include "part_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace kwarvex {
namespace {

// Limits only the rows kept as text; lines_skipped goes on counting past it.
constexpr std::size_t shown_skipped = 5;

// The first byte carries the length mark and the top bits, each later one 0x80 and six more bits.
// U+0142 takes the second branch: 0x142 >> 6 is 5, giving 0xC5, and the low six bits are 2, giving
// 0x82. The callers pass no surrogates: from_utf16 replaces lone ones and cp1250 holds none.
void append_utf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 110 means two bytes, 1110 three, 11110 four.
        // 0xC5 >> 5 is 6, so n is 2. A continuation byte where a character should start matches
        // none of them and gives 0.
        const std::size_t n = b < 0x80         ? 1
                              : (b >> 5) == 6  ? 2
                              : (b >> 4) == 14 ? 3
                              : (b >> 3) == 30 ? 4
                                               : 0;
        // A length of 0 has to end the scan here, or i would never advance. The second test keeps
        // the loop below inside the text when the last character is cut short.
        if (n == 0 || i + n > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

// Indexed by byte − 0x80, so the 128 entries must stay in byte order; lower bytes are ASCII and
// are not looked up. 0xFFFD, the replacement character, fills the places that have no character.
constexpr std::array<std::uint16_t, 128> cp1250{
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Expects the byte order mark to be off already. An odd last byte has no partner and is dropped.
std::string from_utf16(std::string_view s, bool big_endian) {
    std::string out;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(s[i + (big_endian ? 1 : 0)]);
        const auto hi = static_cast<unsigned char>(s[i + (big_endian ? 0 : 1)]);
        std::uint32_t c = static_cast<std::uint32_t>(hi) << 8 | lo;
        // A high surrogate followed by a low one makes a single character beyond 0xFFFF: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of 2 passes over the
        // second half.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < s.size()) {
            const auto lo2 = static_cast<unsigned char>(s[i + 2 + (big_endian ? 1 : 0)]);
            const auto hi2 = static_cast<unsigned char>(s[i + 2 + (big_endian ? 0 : 1)]);
            const std::uint32_t d = static_cast<std::uint32_t>(hi2) << 8 | lo2;
            if (d >= 0xDC00 && d < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
                i += 2;
            }
        }
        // A surrogate still here had no partner and has no UTF-8 form, so the replacement
        // character stands in for it.
        append_utf8(out, c >= 0xD800 && c < 0xE000 ? 0xFFFD : c);
    }
    return out;
}

// The rows' cells, split at `delimiter` outside quotes; "" inside quotes is one quote, and
// a quoted field may hold a line break. `unclosed`: the line of a quote never closed.
std::vector<std::vector<std::string>> rows_of(std::string_view text, char delimiter,
                                              int* unclosed = nullptr,
                                              const std::stop_token& stop = {}) {
    // One row is open from the start, so rows.back() is valid for the first cell.
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    // was_quoted says the current cell has already had a quoted stretch. Once it has and holds
    // text, a further quote is an ordinary character: "ab"c" reads as abc".
    bool quoted = false, was_quoted = false;
    int line = 1, opened_at = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Asked once every 65536 characters, the first included, to keep the check cheap. The
        // empty result looks like an empty text, so the caller must ask the token itself to tell
        // them apart.
        if (i % (std::size_t{1} << 16) == 0 && stop.stop_requested()) {
            return {};
        }
        const char c = text[i];
        // Line breaks inside quotes count too, so opened_at is a line of the text and not a row
        // number.
        line += c == '\n' ? 1 : 0;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && (cell.empty() || !was_quoted)) {
            quoted = true;
            was_quoted = true;
            opened_at = line;
        } else if (c == delimiter && delimiter != '\n') {
            // With '\n' as the delimiter this branch is passed over, so that a line break ends the
            // row and not just the cell.
            rows.back().push_back(std::move(cell));
            cell.clear();
            was_quoted = false;
        } else if (c == '\n') {
            rows.back().push_back(std::move(cell));
            cell.clear();
            was_quoted = false;
            rows.emplace_back();
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped, so CR LF ends a row just as LF does;
            // inside quotes it is kept.
            cell += c;
        }
    }
    // The text need not end in a line break, so the last cell is closed here.
    rows.back().push_back(std::move(cell));
    if (unclosed) {
        *unclosed = quoted ? opened_at : 0;
    }
    // Rows of nothing but blanks go. A final line break thus leaves no row behind, and empty lines
    // do not upset the equal-width test in delimiter_of. The result may be empty.
    std::erase_if(rows, [](const std::vector<std::string>& r) {
        return std::all_of(r.begin(), r.end(), [](const std::string& c) {
            return c.find_first_not_of(" \t") == std::string::npos;
        });
    });
    return rows;
}

// A delimiter splits every row into as many cells, more than one; tabs first.
char delimiter_of(std::string_view text, const std::stop_token& stop) {
    // The comma comes last because it may be a decimal separator: "R1;4,7k" is split at the
    // semicolon into R1 and 4,7k before a comma is tried.
    for (const char d : {'\t', ';', ','}) {
        const auto rows = rows_of(text, d, nullptr, stop);
        // Only the first 50 rows must agree in width, so a ragged row further down does not rule a
        // delimiter out. Later code therefore checks a row's size before indexing it.
        const std::size_t checked = std::min<std::size_t>(rows.size(), 50);
        if (!rows.empty() && rows.front().size() > 1 &&
            std::all_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(checked),
                        [&](const auto& r) { return r.size() == rows.front().size(); })) {
            return d;
        }
    }
    return '\n'; // one cell a line
}

// Also trims spaces and tabs at both ends. Bytes outside A to Z pass unchanged, which keeps
// multi-byte UTF-8 letters whole.
std::string lowered_ascii(std::string_view s) {
    std::string out;
    for (const char c : s) {
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto first = out.find_first_not_of(" \t");
    const auto last = out.find_last_not_of(" \t");
    return first == std::string::npos ? "" : out.substr(first, last - first + 1);
}

struct column_choice {
    std::size_t column = 0;
    bool header = false;
};

// A known heading in the first row decides at once, the leftmost if there are several. Otherwise
// the column with the most cells that read_part can read wins, leaving out not_this.
column_choice value_column(const std::vector<std::vector<std::string>>& rows, element_kind k,
                           std::size_t not_this) {
    if (rows.empty()) {
        return {};
    }
    for (std::size_t c = 0; c < rows.front().size(); ++c) {
        const std::string h = lowered_ascii(rows.front()[c]);
        if (h == "value" || h == "wartość" || h == "wartosc" || h == "comment" || h == "val") {
            return {c, true};
        }
    }
    std::size_t best = 0;
    // Below zero, so that the first column allowed is taken even when none of its cells can be
    // read.
    int best_count = -1;
    for (std::size_t c = 0; c < rows.front().size(); ++c) {
        if (c == not_this) {
            continue;
        }
        int count = 0;
        for (const auto& r : rows) {
            count += c < r.size() && read_part(r[c], k).reading ? 1 : 0;
        }
        // Strictly more, so on a tie the leftmost column stays.
        if (count > best_count) {
            best = c;
            best_count = count;
        }
    }
    return {best, false};
}

// The designators in a cell ("C1,C2,C5", "R1-R4", "U1 U2"): each one's family; none where
// any word is not a designator (letters, then digits, then letters or digits).
std::optional<std::vector<part_family>> designators(std::string_view cell) {
    std::vector<part_family> out;
    std::size_t i = 0;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < cell.size()) {
        const char c = cell[i];
        if (c == ',' || c == ';' || c == ' ' || c == '\t' || c == '-') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < cell.size() && letter(cell[i])) {
            ++i;
        }
        const std::size_t letters = i - start;
        const std::size_t numbers = i;
        while (i < cell.size() && digit(cell[i])) {
            ++i;
        }
        // A value such as "10k" starts with a digit, has no letters and is refused here, which
        // keeps value columns from passing as designators. Any other unexpected character ends
        // here too, so the loop cannot stall on it.
        if (letters == 0 || letters > 4 || i == numbers) {
            return std::nullopt;
        }
        // Takes in a suffix, as in "U1A"; the family rests on the leading letters alone.
        while (i < cell.size() && (letter(cell[i]) || digit(cell[i]) || cell[i] == '_')) {
            ++i;
        }
        out.push_back(family_of(cell.substr(start, letters)));
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

// The column of reference designators: headed so, or else the one where most rows hold
// them, at least half; none where no column does.
std::optional<std::size_t> reference_column(const std::vector<std::vector<std::string>>& rows,
                                            std::size_t value_column, bool header) {
    if (rows.empty()) {
        return std::nullopt;
    }
    if (header) {
        for (std::size_t c = 0; c < rows.front().size(); ++c) {
            const std::string h = lowered_ascii(rows.front()[c]);
            if (c != value_column && (h == "reference" || h == "references" || h == "ref" ||
                                      h == "refs" || h == "designator" || h == "designators" ||
                                      h == "refdes" || h == "oznaczenie" || h == "oznaczenia")) {
                return c;
            }
        }
    }
    std::optional<std::size_t> best;
    std::size_t best_count = 0;
    for (std::size_t c = 0; c < rows.front().size(); ++c) {
        std::size_t count = 0;
        for (const auto& r : rows) {
            count += c < r.size() && designators(r[c]) ? 1 : 0;
        }
        if (c != value_column && count > best_count) {
            best = c;
            best_count = count;
        }
    }
    // A heading row is not counted in the half: with a heading and ten rows below it, five cells
    // with designators are enough, as 5 * 2 >= 11 - 1. The rows are not empty here, so the
    // subtraction cannot wrap.
    return best_count * 2 >= rows.size() - (header ? 1 : 0) ? best : std::nullopt;
}

// Only three families can fill a set of values; the others have no element kind.
std::optional<element_kind> kind_of(part_family f) {
    switch (f) {
    case part_family::resistor:
        return element_kind::resistors;
    case part_family::capacitor:
        return element_kind::capacitors;
    case part_family::inductor:
        return element_kind::inductors;
    default:
        return std::nullopt;
    }
}

// The way back from kind_of. Inside this unnamed namespace it hides, from here on, the overload
// that takes letters, so designators, which calls that one, has to stand above it.
part_family family_of(element_kind k) {
    return k == element_kind::resistors    ? part_family::resistor
           : k == element_kind::capacitors ? part_family::capacitor
                                           : part_family::inductor;
}

// A row's family, where its designators or the unit in its value name one.
struct row_kind {
    std::optional<part_family> family;
    int parts = 1; // its designators, one where it has none
};

struct table_columns {
    column_choice value;
    std::optional<std::size_t> references;

    // Designators outrank the value's unit, and the first one speaks for the whole row: "C1,C2,C5"
    // gives capacitor and 3 parts. With neither to go by, the family stays empty and the caller
    // treats the row as possibly its own.
    row_kind kind_of(const std::vector<std::string>& r, element_kind set_kind) const {
        if (references && *references < r.size()) {
            if (const auto d = designators(r[*references])) {
                return {d->front(), static_cast<int>(d->size())};
            }
        }
        if (value.column < r.size()) {
            if (const part_result p = read_part(r[value.column], set_kind);
                p.reading && p.reading->kind) {
                return {family_of(*p.reading->kind), 1};
            }
        }
        return {};
    }
};

// The designators first, so that a column of them is never taken for values ("R1").
table_columns columns_of(const std::vector<std::vector<std::string>>& rows, element_kind k) {
    // No column has this index, so passing it excludes nothing.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    const column_choice headed = value_column(rows, k, none);
    const auto refs = reference_column(rows, headed.header ? headed.column : none, headed.header);
    // Without a value heading the values are looked for again, this time leaving out the
    // designator column just found.
    return {headed.header ? headed : value_column(rows, k, refs.value_or(none)), refs};
}

std::string line_of(const std::vector<std::string>& row, char delimiter) {
    std::string out;
    for (const std::string& c : row) {
        // Puts the delimiter back between cells, though not the quotes that rows_of removed. Empty
        // cells at the front add no delimiter, since out is still empty then.
        out += (out.empty() ? "" : std::string(1, delimiter == '\n' ? ' ' : delimiter)) + c;
    }
    return out;
}

} // namespace

std::string as_utf8(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return std::string(bytes.substr(3));
    }
    // The marks are looked for before the UTF-8 check, which would refuse 0xFF and 0xFE and send
    // the text to the single-byte table below.
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        return from_utf16(bytes.substr(2), bytes[0] == '\xFE');
    }
    if (valid_utf8(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Reached only when the bytes are not UTF-8, so each byte is taken as one character.
        append_utf8(out, b < 0x80 ? b : cp1250[b - 0x80]);
    }
    return out;
}

// Compares the whole prefix, whatever its case: "led" is a diode, while a prefix not in the table
// gives other.
part_family family_of(std::string_view letters) {
    std::string up;
    for (const char c : letters) {
        up += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    struct named {
        std::string_view letters;
        part_family family;
    };
    static constexpr std::array<named, 22> known{{
        {"R", part_family::resistor},
        {"RN", part_family::resistor},
        {"RA", part_family::resistor},
        {"RP", part_family::resistor},
        {"C", part_family::capacitor},
        {"L", part_family::inductor},
        {"FB", part_family::inductor},
        {"U", part_family::integrated_circuit},
        {"IC", part_family::integrated_circuit},
        {"Q", part_family::transistor},
        {"T", part_family::transistor},
        {"VT", part_family::transistor},
        {"D", part_family::diode},
        {"LED", part_family::diode},
        {"VD", part_family::diode},
        {"ZD", part_family::diode},
        {"J", part_family::connector},
        {"P", part_family::connector},
        {"X", part_family::connector},
        {"CN", part_family::connector},
        {"CON", part_family::connector},
        {"JP", part_family::connector},
    }};
    for (const named& n : known) {
        if (n.letters == up) {
            return n.family;
        }
    }
    return part_family::other;
}

imported_parts import_parts(std::string_view bytes, element_kind set_kind, bool set_is_empty,
                            std::stop_token stop) {
    const std::string text = as_utf8(bytes);
    const char delimiter = delimiter_of(text, stop);
    int unclosed = 0;
    const auto rows = rows_of(text, delimiter, &unclosed, stop);
    imported_parts out{{}, set_kind, 0, 0, {}, unclosed};
    // A stopped scan leaves no rows, which would otherwise pass for an empty list.
    if (stop.stop_requested()) {
        out.stopped = true;
        return out;
    }
    const table_columns at = columns_of(rows, set_kind);
    const auto first_row = rows.begin() + (at.value.header ? 1 : 0);
    if (set_is_empty) {
        // One counter per element kind, indexed by the enum's value, so a fourth kind needs a
        // larger array. It counts rows, not designators.
        std::array<int, 3> named{};
        for (auto r = first_row; r != rows.end(); ++r) {
            if (const row_kind k = at.kind_of(*r, set_kind); k.family && kind_of(*k.family)) {
                ++named[static_cast<std::size_t>(*kind_of(*k.family))];
            }
        }
        // An empty set takes the kind that most rows name. On a tie max_element gives the first,
        // so the lower enum value wins; if no row names a kind, set_kind stays.
        if (const auto most = std::max_element(named.begin(), named.end()); *most > 0) {
            out.kind = static_cast<element_kind>(most - named.begin());
            out.kind_taken = true;
        }
    }
    for (auto r = first_row; r != rows.end(); ++r) {
        const row_kind k = at.kind_of(*r, set_kind);
        if (k.family && *k.family != family_of(out.kind)) {
            // Counts parts, not rows: a row "C1,C2,C5" met while reading resistors adds 3 to the
            // capacitors. The array needs a slot for each family.
            out.other_kinds[static_cast<std::size_t>(*k.family)] += k.parts;
            continue;
        }
        // Read anew with out.kind, which may no longer be the set_kind that the columns were
        // chosen with.
        const part_result p = at.value.column < r->size()
                                  ? read_part((*r)[at.value.column], out.kind)
                                  : part_result{};
        // The designator and the value can disagree: a row marked R1 whose value reads as a
        // capacitance is skipped here. A value that names no kind is accepted as out.kind.
        if (p.reading && (!p.reading->kind || *p.reading->kind == out.kind)) {
            out.values.push_back(p.reading->value);
            ++out.lines_read;
        } else {
            ++out.lines_skipped;
            if (out.first_skipped.size() < shown_skipped) {
                out.first_skipped.push_back(line_of(*r, delimiter));
            }
        }
    }
    sort_values(out.values);
    return out;
}

} // namespace kwarvex
