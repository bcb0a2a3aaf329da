#pragma once
// The finder's boxes as a user fills them, in the scenarios the tests of the description and
// of both programs share: each program types them, and the rows it shows are those the
// description makes of these texts.

#include "ui/finder.hpp"

#include <string>

namespace kwarvex::ui::test {

// A resistance at the kind's default range, 1 Ω to 10 MΩ, E24, from up to `parts` + 1
// parts (the list's item).
inline finder_texts resistors(std::string value, list_index parts = 2) {
    finder_texts t;
    t.value = std::move(value);
    t.low = "1";
    t.high = "10M";
    t.parts = parts;
    return t;
}

} // namespace kwarvex::ui::test
