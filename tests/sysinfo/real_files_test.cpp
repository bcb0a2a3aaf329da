// The save against the system's own files: Linux's, or Windows' under Wine.
#include "sysinfo/files.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace kwarvex::sysinfo {
namespace {

// Copies the UTF-8 bytes as they are. On Windows path::string() would convert to the active code
// page and could lose the Polish letters.
std::string utf8(const std::filesystem::path& p) {
    const std::u8string s = p.u8string();
    return {reinterpret_cast<const char*>(s.data()), s.size()};
}

TEST(system_files, save_replaces_keeps_the_previous_and_refuses_a_folder_it_cannot_make) {
    const auto root =
        std::filesystem::temp_directory_path() / std::filesystem::path(u8"kwarvex-próba-żółw");
    // Clears what an interrupted run left. The first save says that no file was read, so a
    // leftover file would make it answer changed_since_read.
    std::filesystem::remove_all(root);
    const std::string folder = utf8(root / u8"Ustawienia użytkownika");
    const auto files = system_file_calls();

    ASSERT_EQ(save_file(*files, folder, "części.txt", "pierwsze\n", std::nullopt),
              save_status::saved);
    ASSERT_EQ(save_file(*files, folder, "części.txt", "drugie\n", std::string("pierwsze\n")),
              save_status::saved);
    std::optional<std::string> now, kept, fresh;
    ASSERT_TRUE(files->read(path_in(folder, "części.txt"), now));
    ASSERT_TRUE(files->read(path_in(folder, "części.txt.bak"), kept));
    // Reading an absent file succeeds and gives no value, so this shows that the temporary copy is
    // gone, not that the read failed.
    ASSERT_TRUE(files->read(path_in(folder, "części.txt.new"), fresh));
    EXPECT_EQ(now, "drugie\n");
    EXPECT_EQ(kept, "pierwsze\n");
    EXPECT_EQ(fresh, std::nullopt);
    // The file now holds "drugie", so a caller that still believes in "pierwsze" is refused.
    EXPECT_EQ(save_file(*files, folder, "części.txt", "trzecie\n", std::string("pierwsze\n")),
              save_status::changed_since_read);

    // A folder where a file stands: nothing is made, and the save says it failed.
    const std::string blocked = path_in(path_in(folder, "części.txt"), "podfolder");
    EXPECT_EQ(save_file(*files, blocked, "części.txt", "x", std::nullopt), save_status::failed);
    ASSERT_TRUE(files->read(path_in(folder, "części.txt"), now));
    EXPECT_EQ(now, "drugie\n");
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace kwarvex::sysinfo
