/*
 * Runs the Linux platform object against a real PATH, real files and real child processes. Shell
 * scripts under a temporary folder stand for the tools, and a started script reports through a
 * marker file that the test polls for. The fixture's tests change PATH and the current folder of
 * the whole process and TearDown puts the process in order again, so two of them must not run at
 * once in one process. Starting counts as complete when the script has reported and no child, not
 * even a zombie, is left.
 */
#include "sysinfo/sysinfo.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kwarvex::sysinfo {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string, which live_children and
// started both rely on.
std::string read_file(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Children of this process that still exist, zombies included.
int live_children() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string stat = read_file(entry.path() / "stat");
        // The program name stands in parentheses and may itself hold blanks or parentheses, so the
        // fields are counted from the last closing one. In "812 (my tool) S 700", skipping two
        // characters past it leaves "S 700": the state, then the parent. Entries that are not
        // processes, or whose process has just ended, read as empty and are skipped.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream rest(stat.substr(close + 2));
        char state = 0;
        int ppid = 0;
        rest >> state >> ppid;
        count += ppid == getpid();
    }
    return count;
}

template <class F>
bool wait_for(F done) {
    // Waits about five seconds at most, 500 rounds of 10 ms. The condition is asked once more
    // afterwards, so one that came true during the last sleep still counts.
    for (int i = 0; i < 500 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// A temporary PATH with fake tools in folders whose names have spaces in them.
class linux_view : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and the blank puts a space into the path of
        // each fake tool.
        root_ = fs::temp_directory_path() / ("kwarvex test " + std::to_string(getpid()));
        fs::create_directories(root_);
        old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override {
        setenv("PATH", old_path_.c_str(), 1);
        // A test may have made root_ the current folder; leaving it first keeps the process out of
        // a deleted folder.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(root_);
    }

    // A shell script that writes its argument count and its own name to a marker file,
    // with builtins only: the PATH it inherits may hold nothing else.
    fs::path tool(const std::string& folder, const std::string& name) {
        fs::create_directories(root_ / folder);
        const fs::path p = root_ / folder / name;
        // The stream closes at the end of this statement, which matters because Linux refuses to
        // execute a file still open for writing. The marker's path is quoted for the blank in
        // root_.
        std::ofstream(p) << "#!/bin/sh\necho \"$# $0\" > '" << marker().string() << "'\n";
        fs::permissions(p, fs::perms::owner_all);
        return p;
    }
    fs::path marker() const { return root_ / "started"; }
    bool started() const {
        const std::string s = read_file(marker());
        // The shell creates the marker empty before echo fills it, so the closing newline is the
        // sign that the report is whole.
        return !s.empty() && s.back() == '\n';
    }
    void set_path(const std::string& path) { setenv("PATH", path.c_str(), 1); }

    fs::path root_;
    std::string old_path_;
};

TEST_F(linux_view, finds_and_starts_the_preferred_tool_on_path) {
    const fs::path other = tool("first folder", "kinfocenter");
    const fs::path wanted = tool("second folder", "hardinfo");
    tool("relative", "hardinfo2");
    fs::current_path(root_);
    // The relative entry and the empty one both lead to folders under the current folder, so
    // hardinfo2 could be reached through them, yet hardinfo is expected. It also wins over
    // kinfocenter, which stands earlier on the PATH: the tool's rank counts before the folder's
    // place.
    set_path("relative::" + other.parent_path().string() + ":" + wanted.parent_path().string());

    const auto p = make_platform();
    std::string path;
    ASSERT_EQ(read_registry_value(*p, hkey_local_machine,
                                  "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path),
              read_result::found);
    EXPECT_EQ(path, wanted.string());
    std::string folder = "old";
    EXPECT_EQ(read_registry_value(*p, hkey_local_machine,
                                  "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", folder),
              read_result::not_found);

    ASSERT_TRUE(launch_system_info(*p, *p, *p));
    ASSERT_TRUE(wait_for([&] { return started(); }));
    EXPECT_EQ(read_file(marker()), "0 " + wanted.string() + "\n");
    EXPECT_TRUE(wait_for([] { return live_children() == 0; })) << "the tool was not reaped";
}

TEST_F(linux_view, no_tool_means_unavailable) {
    set_path((root_ / "empty").string());
    const auto p = make_platform();
    EXPECT_FALSE(launch_system_info(*p, *p, *p));
}

TEST_F(linux_view, starts_a_path_with_spaces_as_the_program_itself) {
    // A shell would break this name at the blanks and the semicolon. The marker must show no
    // arguments and the whole name.
    const fs::path script = tool("a folder", "my tool; rm -rf x");
    const auto p = make_platform();
    ASSERT_TRUE(p->start(script.string()));
    ASSERT_TRUE(wait_for([&] { return started(); }));
    EXPECT_EQ(read_file(marker()), "0 " + script.string() + "\n");
    EXPECT_TRUE(wait_for([] { return live_children() == 0; }));

    // Without an execute bit the start must fail in the call itself, as it must for a missing file
    // and an empty path.
    fs::permissions(script, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(p->start(script.string()));
    EXPECT_FALSE(p->start((root_ / "missing").string()));
    EXPECT_FALSE(p->start(""));
}

TEST_F(linux_view, is_read_only_and_tests_files) {
    const auto p = make_platform();
    hkey key = 0;
    EXPECT_EQ(
        p->open_key(hkey_local_machine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", 0x2003F, key),
        error_access_denied);

    const fs::path file = tool("files", "MSINFO32.EXE");
    // A leading dot makes a file hidden here, so it is not ordinary although it can be read.
    std::ofstream(root_ / "files" / ".hidden") << "x";
    EXPECT_TRUE(p->is_ordinary_file(file.string()));
    EXPECT_FALSE(p->is_ordinary_file((root_ / "files").string()));
    EXPECT_FALSE(p->is_ordinary_file((root_ / "files" / ".hidden").string()));
    EXPECT_FALSE(p->is_ordinary_file((root_ / "files" / "missing").string()));
}

} // namespace
} // namespace kwarvex::sysinfo
