// Feeds arbitrary bytes to the readers of the user's sets: the file, the window's box and
// an import. None may crash; a file written from what was read reads back the same, line
// problems included, so that a save never loses or changes what a user wrote; and every
// value read is written as a code that reads back to it.

#include "core/part_import.hpp"
#include "core/part_sets.hpp"
#include "core/part_text.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace kwarvex;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void codes_read_back(const std::vector<standard_value>& values, element_kind k) {
    for (const standard_value v : values) {
        const part_result back = read_part(part_code(v, k), k);
        require(back.reading && back.reading->value == v);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const sets_reading first = read_sets(bytes);
    const std::string saved = write_sets(first.sets);
    const sets_reading again = read_sets(saved);
    require(write_sets(again.sets) == saved);
    require(again.problems.size() == first.problems.size());
    require(again.sets.sets.size() == first.sets.sets.size());
    for (const part_set& s : first.sets.sets) {
        codes_read_back(s.values, s.kind);
    }
    for (const element_kind k :
         {element_kind::resistors, element_kind::capacitors, element_kind::inductors}) {
        codes_read_back(read_values(bytes, k).values, k);
        const imported_parts got = import_parts(bytes, k);
        codes_read_back(got.values, got.kind);
        require(got.first_skipped.size() <= 5 &&
                static_cast<std::size_t>(got.lines_skipped) >= got.first_skipped.size());
    }
    return 0;
}
