// Feeds arbitrary bytes to the readers of the user's sets: the file, the window's box and
// an import. None may crash; a file written from what was read reads back the same, line
// problems included, so that a save never loses or changes what a user wrote; a set as
// the window takes it (its name made readable, its values as the box reads them) reads
// back as it was saved; and every value read is written as a code that reads back to it.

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

// The first bytes typed as a name (up to the first '|'), the rest as the box's values.
void window_set_reads_back(std::string_view bytes) {
    const std::size_t bar = bytes.find('|');
    const std::string name = readable_name(bytes.substr(0, bar));
    if (name.empty() || name.find_first_of("[]") != std::string::npos) {
        return; // refused by the window
    }
    const auto kind = static_cast<element_kind>(bytes.size() % 3);
    part_sets s;
    s.sets.push_back(
        {name,
         kind,
         1 + static_cast<int>(bytes.size() % 500),
         read_values(bar == std::string_view::npos ? "" : bytes.substr(bar + 1), kind).values,
         {}});
    const sets_reading back = read_sets(write_sets(s));
    require(back.problems.empty() && back.sets.sets.size() == 1);
    const part_set& got = back.sets.sets.front();
    require(got.name == name && got.kind == kind &&
            got.tolerance_tenths == s.sets.front().tolerance_tenths &&
            got.values == s.sets.front().values);
}

// A regulator as the designer keeps it, its figures the fields between '|', each one line
// without blanks at its ends, as its boxes read: it reads back as it was saved.
void regulator_reads_back(std::string_view bytes) {
    own_regulator g;
    g.name = readable_name(bytes.substr(0, bytes.find('|')));
    if (g.name.empty() || g.name.find_first_of("[]") != std::string::npos) {
        return;
    }
    std::string* const fields[] = {&g.vref, &g.spread, &g.pin, &g.pin_most, &g.least_load};
    std::string_view rest = bytes;
    for (std::string* f : fields) {
        const std::size_t bar = rest.find('|');
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        *f = readable_name(rest.substr(0, rest.find('|')));
    }
    g.across_r1 = bytes.size() % 2 == 0;
    part_sets s;
    s.regulators.push_back(g);
    const sets_reading back = read_sets(write_sets(s));
    require(back.problems.empty() && back.sets.regulators.size() == 1 &&
            back.sets.regulators.front() == g);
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
    require(again.sets.regulators == first.sets.regulators);
    for (const part_set& s : first.sets.sets) {
        codes_read_back(s.values, s.kind);
    }
    window_set_reads_back(bytes);
    regulator_reads_back(bytes);
    for (const element_kind k :
         {element_kind::resistors, element_kind::capacitors, element_kind::inductors}) {
        codes_read_back(read_values(bytes, k).values, k);
        const imported_parts got = import_parts(bytes, k, bytes.size() % 2 == 0);
        codes_read_back(got.values, got.kind);
        require(got.first_skipped.size() <= 5 &&
                static_cast<std::size_t>(got.lines_skipped) >= got.first_skipped.size());
    }
    return 0;
}
