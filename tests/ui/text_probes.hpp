#pragma once
// What a user may type wrong in any box, each making the box's message say something else,
// for the checks that every message a tool window can show fits where it is shown.

#include <array>
#include <string_view>

namespace kwarvex::ui::test {

inline constexpr std::array<std::string_view, 9> box_probes{
    "",      "abc",       "0", "-5", "1234567890123456789", "1T", "10u; abc; 4k7x; 0,1p",
    "1k-2k", "4k7+220+1k"};

} // namespace kwarvex::ui::test
