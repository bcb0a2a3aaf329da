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
        EXPECT_EQ(f.left_beside(target), std::vector<std::string>{});
        EXPECT_EQ(f.locks_held, 0);
        steps = f.steps;
    }
    for (int at = 0; at < steps; ++at) {
        fake_files ended;
        ended.files[target] = old_text;
        ended.end_at = at;
        EXPECT_THROW(save_file(ended, folder, "części.txt", new_text, old_text), died);
        EXPECT_TRUE(ended.files[target] == old_text || ended.files[target] == new_text) << at;

        // Each failure names its cause: the folder, the copy kept as ".bak", or the file.
        const save_status cause[] = {save_status::folder_failed, save_status::failed,
                                     save_status::failed,        save_status::failed,
                                     save_status::backup_failed, save_status::backup_failed,
                                     save_status::failed};
        ASSERT_EQ(steps, static_cast<int>(std::size(cause)));
        fake_files failing;
        failing.files[target] = old_text;
        failing.fail_at = at;
        EXPECT_EQ(save_file(failing, folder, "części.txt", new_text, old_text), cause[at]) << at;
        EXPECT_EQ(failing.files[target], old_text) << at;
        EXPECT_EQ(failing.left_beside(target), std::vector<std::string>{}) << at;
        EXPECT_EQ(failing.locks_held, 0) << at;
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
    // A file gone since it was read (its folder removed, say) holds nothing to lose.
    fake_files gone;
    EXPECT_EQ(save_file(gone, folder, "części.txt", "mine", std::string("as read")),
              save_status::saved);
    // The first save of all: no file, no copy kept.
    fake_files first;
    EXPECT_EQ(save_file(first, folder, "części.txt", "mine", std::nullopt), save_status::saved);
    EXPECT_TRUE(first.folders.contains(folder));
    EXPECT_FALSE(first.files.contains(target + ".bak"));
}

// What stands around the file is kept as a careful editor keeps it.
TEST(save_file, keeps_links_read_only_files_and_what_another_copy_is_saving) {
    const std::string old_text = "[Szuflada]\n4k7\n", new_text = "[Szuflada]\n10k\n";
    {
        // A link at the file: its target is replaced, and the link stays a link.
        fake_files f;
        const std::string real = "/home/ala/zestawy/części.txt";
        f.links[target] = real;
        f.files[real] = old_text;
        ASSERT_EQ(save_file(f, folder, "części.txt", new_text, old_text), save_status::saved);
        EXPECT_EQ(f.files[real], new_text);
        EXPECT_EQ(f.files[real + ".bak"], old_text);
        EXPECT_EQ(f.links[target], real);
        EXPECT_FALSE(f.files.contains(target));
    }
    {
        // A link at ".bak": the link is replaced, what it points at is never written.
        fake_files f;
        f.files[target] = old_text;
        f.links[target + ".bak"] = "/home/ala/notatki.txt";
        f.files["/home/ala/notatki.txt"] = "notatki";
        ASSERT_EQ(save_file(f, folder, "części.txt", new_text, old_text), save_status::saved);
        EXPECT_EQ(f.files["/home/ala/notatki.txt"], "notatki");
        EXPECT_EQ(f.files[target + ".bak"], old_text);
        EXPECT_FALSE(f.links.contains(target + ".bak"));
    }
    {
        // A read-only file, or one another copy holds locked: left as it is, and said.
        fake_files f;
        f.files[target] = old_text;
        f.read_only_files.insert(target);
        EXPECT_EQ(save_file(f, folder, "części.txt", new_text, old_text), save_status::read_only);
        f.read_only_files.clear();
        f.locked_elsewhere = true;
        EXPECT_EQ(save_file(f, folder, "części.txt", new_text, old_text), save_status::busy);
        EXPECT_EQ(f.files[target], old_text);
        EXPECT_FALSE(f.files.contains(target + ".bak"));
        EXPECT_EQ(f.locks_held, 0);
    }
    {
        // What a save that died left beside the file goes with the next save.
        fake_files f;
        f.files[target] = old_text;
        f.files[target + ".tmp-7"] = "[Szuflad";
        ASSERT_EQ(save_file(f, folder, "części.txt", new_text, old_text), save_status::saved);
        EXPECT_EQ(f.left_beside(target), std::vector<std::string>{});
    }
}

} // namespace
} // namespace kwarvex::sysinfo
