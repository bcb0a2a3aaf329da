#include "sysinfo/files.hpp"
#include "tests/sysinfo/fake_files.hpp"

#include <gtest/gtest.h>

namespace kwarvex::sysinfo {
namespace {

using test::died;
using test::fake_files;

const std::string folder = "/home/ala/.config/kwarvex";
const std::string target = path_in(folder, "części.txt");

// The program ended, or a call failed, at each step of a save in turn: the file holds the
// old sets or the new ones whole, and a failure says so.
TEST(save_file, ended_or_failed_at_any_step_leaves_the_old_file_or_the_new) {
    const std::string old_text = "[Szuflada]\n4k7\n", new_text = "[Szuflada]\n4k7\n10k\n";
    int steps = 0;
    {
        fake_files f;
        f.files[target] = old_text;
        ASSERT_EQ(save_file(f, folder, "części.txt", new_text, old_text), save_status::saved);
        EXPECT_EQ(f.files[target], new_text);
        EXPECT_EQ(f.files[target + ".bak"], old_text);
        EXPECT_FALSE(f.files.contains(target + ".new"));
        steps = f.steps;
    }
    for (int at = 0; at < steps; ++at) {
        fake_files ended;
        ended.files[target] = old_text;
        ended.end_at = at;
        EXPECT_THROW(save_file(ended, folder, "części.txt", new_text, old_text), died);
        EXPECT_TRUE(ended.files[target] == old_text || ended.files[target] == new_text) << at;

        fake_files failing;
        failing.files[target] = old_text;
        failing.fail_at = at;
        EXPECT_EQ(save_file(failing, folder, "części.txt", new_text, old_text), save_status::failed)
            << at;
        EXPECT_EQ(failing.files[target], old_text) << at;
        EXPECT_FALSE(failing.files.contains(target + ".new")) << at;
    }
}

// Another copy saved since this one read the file: nothing is written unless asked to.
TEST(save_file, never_silently_overwrites_what_another_copy_saved) {
    fake_files f;
    f.files[target] = "theirs";
    EXPECT_EQ(save_file(f, folder, "części.txt", "mine", std::string("as read")),
              save_status::changed_since_read);
    EXPECT_EQ(save_file(f, folder, "części.txt", "mine", std::nullopt),
              save_status::changed_since_read);
    EXPECT_EQ(f.files[target], "theirs");
    EXPECT_EQ(save_file(f, folder, "części.txt", "mine", std::nullopt, true), save_status::saved);
    EXPECT_EQ(f.files[target], "mine");
    EXPECT_EQ(f.files[target + ".bak"], "theirs");
    // The first save of all: no file, no copy kept.
    fake_files first;
    EXPECT_EQ(save_file(first, folder, "części.txt", "mine", std::nullopt), save_status::saved);
    EXPECT_TRUE(first.folders.contains(folder));
    EXPECT_FALSE(first.files.contains(target + ".bak"));
}

} // namespace
} // namespace kwarvex::sysinfo
