#pragma once
// Values read from what people have: a bill of materials or a catalogue as CSV (comma or
// semicolon, quoted fields, with a header row or none), TSV, a column pasted from a
// spreadsheet, or a plain list; in UTF-8 with or without a byte-order mark, UTF-16 with
// one, or the Windows code page 1250.
//
// The value column is the one headed "Value", "Wartość", "Comment" or "Val", or else the
// one whose cells most often read as values. A row's kind is what its reference
// designators name (R, RN: resistors; C: capacitors; L, FB: inductors; U, Q, D, J…: other
// parts), else the unit written in its value, else the set's. A set with values keeps its
// kind; an empty one takes the kind of most rows that name one. Rows of another kind are
// skipped and counted by what they are; values that do not read skip their row.

#include "combination.hpp"
#include "series.hpp"

#include <array>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex {

// What a reference designator says a part is.
enum class part_family : std::uint8_t {
    resistor,
    capacitor,
    inductor,
    integrated_circuit, // U, IC
    transistor,         // Q, T
    diode,              // D, LED
    connector,          // J, P, X, CN
    other,
};
inline constexpr std::size_t part_family_count = 8;

// The family of a designator's letters ("R", "rn", "FB"), other where none is known.
part_family family_of(std::string_view letters);

struct imported_parts {
    std::vector<standard_value> values; // ascending, each once
    element_kind kind = element_kind::resistors;
    int lines_read = 0;                     // lines whose value was taken, repeats included
    int lines_skipped = 0;                  // the header not counted
    std::vector<std::string> first_skipped; // the first few, as they stood
    int unclosed_quote = 0;  // the line where a quote opened and never closed, which took the
                             // rest of the file into one cell; 0: none
    bool kind_taken = false; // an empty set took the kind most rows name, its own or not
    // The parts in rows of another kind, by family: each designator one part; a row with
    // none but a unit of another kind, one.
    std::array<int, part_family_count> other_kinds{};
    bool stopped = false; // asked to stop: nothing read
};

// Into a set of `set_kind`, empty or not; stops soon once `stop` asks.
imported_parts import_parts(std::string_view bytes, element_kind set_kind, bool set_is_empty,
                            std::stop_token stop = {});

// The text as UTF-8: a byte-order mark dropped; UTF-16 (with its mark) converted; bytes
// that are not UTF-8 taken as code page 1250.
std::string as_utf8(std::string_view bytes);

} // namespace kwarvex
