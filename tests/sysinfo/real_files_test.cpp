// The save against the system's own files: Linux's, or Windows' under Wine.
#include "sysinfo/files.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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
    std::filesystem::remove_all(root);
    const std::string folder = utf8(root / u8"Ustawienia użytkownika");
    const auto files = system_file_calls();

    ASSERT_EQ(save_file(*files, folder, "części.txt", "pierwsze\n", std::nullopt),
              save_status::saved);
    ASSERT_EQ(save_file(*files, folder, "części.txt", "drugie\n", std::string("pierwsze\n")),
              save_status::saved);
    std::optional<std::string> now, kept;
    ASSERT_TRUE(files->read(path_in(folder, "części.txt"), now));
    ASSERT_TRUE(files->read(path_in(folder, "części.txt.bak"), kept));
    EXPECT_EQ(now, "drugie\n");
    EXPECT_EQ(kept, "pierwsze\n");
    EXPECT_EQ(files->left_beside(path_in(folder, "części.txt")), std::vector<std::string>{});
    EXPECT_EQ(save_file(*files, folder, "części.txt", "trzecie\n", std::string("pierwsze\n")),
              save_status::changed_since_read);

    // A folder where a file stands: nothing is made, and the save says it failed.
    const std::string blocked = path_in(path_in(folder, "części.txt"), "podfolder");
    EXPECT_EQ(save_file(*files, blocked, "części.txt", "x", std::nullopt),
              save_status::folder_failed);
    ASSERT_TRUE(files->read(path_in(folder, "części.txt"), now));
    EXPECT_EQ(now, "drugie\n");
    std::filesystem::remove_all(root);
}

// A fresh folder for one test, gone after it.
struct scratch_folder {
    std::filesystem::path root;
    explicit scratch_folder(const char* name)
        : root(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~scratch_folder() {
        std::error_code ignored;
        std::filesystem::permissions(root / "zestawy.txt", std::filesystem::perms::owner_all,
                                     ignored);
        std::filesystem::remove_all(root, ignored);
    }
    std::string folder() const { return utf8(root); }
    std::string path(const char* name) const { return utf8(root / name); }
};

// A text that shows a mix at once: one copy's line, over and over.
std::string text_of(int copy, int round) {
    std::string line = "[Kopia " + std::to_string(copy) + " zapis " + std::to_string(round) + "]\n";
    std::string all;
    for (int i = 0; i < 2000; ++i) {
        all += line;
    }
    return all;
}

bool whole(const std::string& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string::npos || text.size() % (end + 1) != 0) {
        return false;
    }
    for (std::size_t at = 0; at < text.size(); at += end + 1) {
        if (text.compare(at, end + 1, text, 0, end + 1) != 0) {
            return false;
        }
    }
    return text.size() / (end + 1) == 2000;
}

// One copy of the program saving `rounds` times, each over what it last read: where
// another copy saved meanwhile, it reads again, as the window offers. Whatever it reads
// must be one save's text whole. Returns the saves it made, or -1 on a broken file, a
// failed read or a failed save, said in `wrong`.
int save_many(const std::string& folder, int copy, int rounds, std::string& wrong) {
    const auto files = system_file_calls();
    const std::string path = path_in(folder, "zestawy.txt");
    int made = 0;
    for (int round = 0; round < rounds; ++round) {
        std::optional<std::string> as_read;
        if (!files->read(path, as_read)) {
            wrong = "a read failed in round " + std::to_string(round);
            return -1;
        }
        if (as_read && !whole(*as_read)) {
            wrong = "a mixed file in round " + std::to_string(round);
            return -1;
        }
        switch (const save_status s =
                    save_file(*files, folder, "zestawy.txt", text_of(copy, round), as_read)) {
        case save_status::saved:
            ++made;
            break;
        case save_status::changed_since_read:
        case save_status::busy:
            break;
        default:
            wrong = "a save failed (" + std::to_string(static_cast<int>(s)) + ") in round " +
                    std::to_string(round);
            return -1;
        }
    }
    return made;
}

// Two copies saving at once, many times over: the file is always one save's text whole,
// never a mix, never empty, and the last save stands. As threads (each its own lock and
// files, as two programs have) and, where there is fork, as two processes.
TEST(system_files, two_copies_saving_at_once_never_mix_or_empty_the_file) {
    const scratch_folder d("kwarvex-dwie-kopie");
    int made[2] = {0, 0};
    std::string wrong[2];
    {
        std::jthread a([&] { made[0] = save_many(d.folder(), 0, 150, wrong[0]); });
        std::jthread b([&] { made[1] = save_many(d.folder(), 1, 150, wrong[1]); });
    }
    EXPECT_GT(made[0], 0) << wrong[0];
    EXPECT_GT(made[1], 0) << wrong[1];
#ifndef _WIN32
    pid_t children[2];
    for (int copy = 0; copy < 2; ++copy) {
        children[copy] = ::fork();
        if (children[copy] == 0) {
            std::string ignored;
            ::_exit(save_many(d.folder(), copy, 150, ignored) > 0 ? 0 : 1);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
#endif
    const auto files = system_file_calls();
    std::optional<std::string> now;
    ASSERT_TRUE(files->read(d.path("zestawy.txt"), now));
    ASSERT_TRUE(now);
    EXPECT_TRUE(whole(*now));
    EXPECT_EQ(files->left_beside(d.path("zestawy.txt")), std::vector<std::string>{});
}

#ifndef _WIN32
mode_t mode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Links and modes as a careful editor keeps them: a link at the file stays a link to its
// target, which is replaced; a link at ".bak" is replaced, never written through; the
// file's mode stays, a new file is 0600, and a read-only file is left as it is.
TEST(system_files, links_and_modes_stay_as_they_were) {
    const scratch_folder d("kwarvex-linki");
    const auto files = system_file_calls();
    std::filesystem::create_directories(d.root / "gdzie-indziej");
    std::ofstream(d.root / "gdzie-indziej" / "zestawy.txt") << "stare\n";
    std::ofstream(d.root / "notatki.txt") << "notatki\n";
    std::filesystem::create_symlink("gdzie-indziej/zestawy.txt", d.root / "zestawy.txt");
    std::filesystem::create_symlink("../notatki.txt", d.root / "gdzie-indziej" / "zestawy.txt.bak");
    ::chmod((d.root / "gdzie-indziej" / "zestawy.txt").c_str(), 0640);

    ASSERT_EQ(save_file(*files, d.folder(), "zestawy.txt", "nowe\n", std::string("stare\n")),
              save_status::saved);
    EXPECT_TRUE(S_ISLNK(mode_of(d.path("zestawy.txt"))));
    const std::string real = utf8(d.root / "gdzie-indziej" / "zestawy.txt");
    std::optional<std::string> now, kept, notes;
    ASSERT_TRUE(files->read(real, now));
    ASSERT_TRUE(files->read(real + ".bak", kept));
    ASSERT_TRUE(files->read(d.path("notatki.txt"), notes));
    EXPECT_EQ(now, "nowe\n");
    EXPECT_EQ(kept, "stare\n");
    EXPECT_EQ(notes, "notatki\n");
    EXPECT_FALSE(S_ISLNK(mode_of(real + ".bak")));
    EXPECT_EQ(mode_of(real) & 07777, 0640U);

    const scratch_folder fresh("kwarvex-nowy");
    ASSERT_EQ(save_file(*files, fresh.folder(), "zestawy.txt", "a\n", std::nullopt),
              save_status::saved);
    EXPECT_EQ(mode_of(fresh.path("zestawy.txt")) & 07777, 0600U);
    EXPECT_EQ(files->size_of(fresh.path("zestawy.txt")), std::optional<std::uint64_t>(2));
    EXPECT_EQ(files->size_of(fresh.folder()), std::nullopt);
    // A device or a FIFO is not read: neither would ever end or answer.
    EXPECT_FALSE(files->read("/dev/zero", now));
    ASSERT_EQ(::mkfifo(fresh.path("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(files->read(fresh.path("fifo"), now));
    ::chmod(fresh.path("zestawy.txt").c_str(), 0444);
    EXPECT_EQ(save_file(*files, fresh.folder(), "zestawy.txt", "b\n", std::string("a\n")),
              save_status::read_only);
    ASSERT_TRUE(files->read(fresh.path("zestawy.txt"), now));
    EXPECT_EQ(now, "a\n");
}
#else
// The links of the test below, made here where the system makes them: Windows' own, which
// take a right an ordinary user may lack. Wine's CreateSymbolicLinkW says yes and makes
// none, so under Wine the test's runner makes them as Unix links and names their folder.
std::optional<std::filesystem::path> linked_folder(const scratch_folder& d) {
    if (const char* made = std::getenv("KWARVEX_LINKED")) {
        return std::filesystem::path(made);
    }
    std::filesystem::create_directories(d.root / "gdzie-indziej");
    std::ofstream(d.root / "gdzie-indziej" / "zestawy.txt", std::ios::binary) << "stare\n";
    std::ofstream(d.root / "notatki.txt", std::ios::binary) << "notatki\n";
    const auto link = [](const std::filesystem::path& at, const std::filesystem::path& to) {
        return CreateSymbolicLinkW(at.c_str(), to.c_str(),
                                   SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0 &&
               GetFileAttributesW(at.c_str()) != INVALID_FILE_ATTRIBUTES;
    };
    if (!link(d.root / "zestawy.txt", L"gdzie-indziej\\zestawy.txt") ||
        !link(d.root / "gdzie-indziej" / "zestawy.txt.bak", L"..\\notatki.txt")) {
        return std::nullopt;
    }
    return d.root;
}

// Where a path ends, through any link on it.
std::wstring final_path(const std::filesystem::path& p) {
    const HANDLE h =
        CreateFileW(p.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    std::wstring out(32768, L'\0');
    const DWORD n = GetFinalPathNameByHandleW(h, out.data(), static_cast<DWORD>(out.size()), 0);
    CloseHandle(h);
    out.resize(n < out.size() ? n : 0);
    return out;
}

// A link at the file is followed: its target is replaced and the link stays a link; a link
// at ".bak" is replaced, never written through.
TEST(system_files, a_link_at_the_file_or_its_bak_is_never_written_through) {
    const scratch_folder d("kwarvex-linki");
    const auto files = system_file_calls();
    const std::optional<std::filesystem::path> root = linked_folder(d);
    if (!root) {
        GTEST_SKIP() << "no right to make a link here";
    }
    const std::wstring target = final_path(*root / "gdzie-indziej" / "zestawy.txt");
    ASSERT_EQ(final_path(*root / "zestawy.txt"), target);
    ASSERT_EQ(save_file(*files, utf8(*root), "zestawy.txt", "nowe\n", std::string("stare\n")),
              save_status::saved);
    EXPECT_EQ(final_path(*root / "zestawy.txt"), target); // still a link to it
    const std::string real = utf8(*root / "gdzie-indziej" / "zestawy.txt");
    std::optional<std::string> now, kept, notes;
    ASSERT_TRUE(files->read(real, now));
    ASSERT_TRUE(files->read(real + ".bak", kept));
    ASSERT_TRUE(files->read(utf8(*root / "notatki.txt"), notes));
    EXPECT_EQ(now, "nowe\n");
    EXPECT_EQ(kept, "stare\n");
    EXPECT_EQ(notes, "notatki\n");
    EXPECT_EQ(final_path(*root / "gdzie-indziej" / "zestawy.txt.bak"), target + L".bak");
}

// A file with the read-only attribute is left as it is.
TEST(system_files, a_read_only_file_is_left_as_it_is) {
    const scratch_folder d("kwarvex-tylko-do-odczytu");
    const auto files = system_file_calls();
    ASSERT_EQ(save_file(*files, d.folder(), "zestawy.txt", "a\n", std::nullopt),
              save_status::saved);
    const std::wstring w = d.root / "zestawy.txt";
    ASSERT_TRUE(SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(save_file(*files, d.folder(), "zestawy.txt", "b\n", std::string("a\n")),
              save_status::read_only);
    SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_NORMAL);
    std::optional<std::string> now;
    ASSERT_TRUE(files->read(d.path("zestawy.txt"), now));
    EXPECT_EQ(now, "a\n");
}

// A reader that holds the file a moment without sharing its deletion (a virus scanner, an
// older copy) delays a save, but does not fail it; the program's own reads share it.
TEST(system_files, a_reader_holding_the_file_a_moment_does_not_fail_a_save) {
    const scratch_folder d("kwarvex-czytelnik");
    const auto files = system_file_calls();
    ASSERT_EQ(save_file(*files, d.folder(), "zestawy.txt", "a\n", std::nullopt),
              save_status::saved);
    const std::wstring w = d.root / "zestawy.txt";
    const HANDLE held = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::jthread let_go([held] {
        Sleep(200);
        CloseHandle(held);
    });
    EXPECT_EQ(save_file(*files, d.folder(), "zestawy.txt", "b\n", std::string("a\n")),
              save_status::saved);
    let_go.join();
    std::optional<std::string> now;
    ASSERT_TRUE(files->read(d.path("zestawy.txt"), now));
    EXPECT_EQ(now, "b\n");
}
#endif

} // namespace
} // namespace kwarvex::sysinfo
