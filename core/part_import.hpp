#pragma once
// Values read from what people have: a bill of materials or a catalogue as CSV (comma or
// semicolon, quoted fields, with a header row or none), TSV, a column pasted from a
// spreadsheet, or a plain list; in UTF-8 with or without a byte-order mark, UTF-16 with
// one, or the Windows code page 1250.
//
// The value column is the one headed "Value", "Wartość", "Comment" or "Val", or else the
// one whose cells most often read as values. The kind is the set's, unless the units
// written name only others: then the one most of them name. Values of another kind and
// cells that do not read skip their line.

#include "combination.hpp"
#include "series.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kwarvex {

struct imported_parts {
    std::vector<standard_value> values; // ascending, each once
    element_kind kind;
    int lines_read = 0;                     // lines whose value was taken, repeats included
    int lines_skipped = 0;                  // the header not counted
    std::vector<std::string> first_skipped; // the first few, as they stood
    int unclosed_quote = 0; // the line where a quote opened and never closed, which took the
                            // rest of the file into one cell; 0: none
};

imported_parts import_parts(std::string_view bytes, element_kind unless_written);

// The text as UTF-8: a byte-order mark dropped; UTF-16 (with its mark) converted; bytes
// that are not UTF-8 taken as code page 1250.
std::string as_utf8(std::string_view bytes);

} // namespace kwarvex
