// The Windows implementation against a real registry, real files and real processes.
// Keys are written under a test key of the current user; the machine-wide keys of the
// System Information lookup are touched only under Wine, in its throwaway prefix.
#include "sysinfo/files.hpp"
#include "sysinfo/sysinfo.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <windows.h>

namespace kwarvex::sysinfo {
namespace {

// SetUp and TearDown delete this whole tree, so nothing worth keeping may be stored under it.
const char* const test_key = "Software\\KwarvexTest";
const char* const tool_key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const folder_key = "SOFTWARE\\Microsoft\\Shared Tools Location";

hkey handle(HKEY key) {
    return reinterpret_cast<hkey>(key);
}

// Wine's ntdll exports this function and Windows' own does not. The library is loaded in each
// process, so asking for its handle is enough.
bool under_wine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// The bytes are stored as given, so text needs with_zero first. A failed ASSERT leaves this helper
// but not the test that called it.
void set_value(HKEY root, const char* key, const char* name, DWORD type, const std::string& bytes) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(k, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(k);
}

std::string with_zero(const std::string& s) {
    return s + std::string(1, '\0');
}

std::string lower(std::string s) {
    // Going through unsigned char matters, because tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string folder_of_this_program() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path);
    // The last backslash is kept, so a file name can be added directly: "C:\bin\t.exe" gives
    // "C:\bin\".
    return s.substr(0, s.find_last_of('\\') + 1);
}

class windows_platform : public testing::Test {
protected:
    void SetUp() override {
        platform_ = make_platform();
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        // GetTempPathA ends its answer with a backslash, and root_ ends with one too, so relative
        // paths are simply appended. The blank puts a space into each path the tests start.
        root_ = std::string(temp) + "kwarvex test " + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(root_.c_str(), nullptr);
        marker_ = root_ + "started.txt";
        // A child inherits the environment as it is when it starts, so this must be set before any
        // helper is started.
        SetEnvironmentVariableA("KWARVEX_MARKER", marker_.c_str());
        RegDeleteTreeA(HKEY_CURRENT_USER, test_key);
    }
    void TearDown() override {
        RegDeleteTreeA(HKEY_CURRENT_USER, test_key);
        // Outside Wine these are the machine's real keys and must be left alone.
        if (under_wine()) {
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, tool_key);
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, folder_key);
        }
    }

    // A copy of the helper program at root_ + relative (folders made as needed).
    std::string helper_at(const std::string& relative) {
        const std::string target = root_ + relative;
        // Makes each folder below root_ in turn, parents first. For "Program Files\Kwarvex
        // Tool\tool.exe" that is "Program Files", then "Program Files\Kwarvex Tool"; the file name
        // has no backslash after it and is not made a folder. A folder that already exists makes
        // the call fail, which is harmless.
        for (std::size_t i = root_.size(); (i = target.find('\\', i)) != std::string::npos; ++i) {
            CreateDirectoryA(target.substr(0, i).c_str(), nullptr);
        }
        // FALSE lets the copy replace an earlier one. The helper program must lie beside the test
        // program.
        EXPECT_TRUE(CopyFileA((folder_of_this_program() + "sysinfo_helper.exe").c_str(),
                              target.c_str(), FALSE));
        return target;
    }

    // The helper's report: the file it ran from and its argument count. A 32-bit process
    // takes about a minute to start under emulation, so this waits up to three.
    std::optional<std::pair<std::string, int>> started() {
        // 18000 rounds of 10 ms are 180 seconds.
        for (int i = 0; i < 18000; ++i) {
            std::ifstream in(marker_);
            std::string module;
            int argc = 0;
            if (std::getline(in, module) && in >> argc) {
                // Windows may refuse to delete a file that is still open, so the stream is closed
                // first. The marker has to go, or the next call in the same test would take this
                // report for a new one.
                in.close();
                DeleteFileA(marker_.c_str());
                return std::pair{module, argc};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    std::unique_ptr<platform> platform_;
    std::string root_;
    std::string marker_;
};

struct value_case {
    // Also the name of the registry value, so the cases can stand side by side under one key.
    const char* name;
    DWORD type;
    std::string bytes;
    read_result result;
    std::string text; // after reading into "kept"
    friend std::ostream& operator<<(std::ostream& os, const value_case& c) { return os << c.name; }
};

TEST_F(windows_platform, reads_values_of_each_kind) {
    // An empty text still holds its zero, one byte, and is found; a value with no bytes at all is
    // an error and leaves "kept". Expandable text is found but neither expanded nor copied. The
    // number is 0x2a plus 0x01 times 256, 42 + 256 = 298. With their zeros, 1023 characters take
    // 1024 bytes and fit, while 1024 take 1025 and do not.
    const std::array<value_case, 7> cases{{
        {"text", REG_SZ, with_zero("C:\\Program Files\\x y\\tool.exe"), read_result::found,
         "C:\\Program Files\\x y\\tool.exe"},
        {"empty text", REG_SZ, with_zero(""), read_result::found, ""},
        {"expandable", REG_EXPAND_SZ, with_zero("%SystemRoot%\\x.exe"), read_result::found, "kept"},
        {"number", REG_DWORD, std::string("\x2a\x01\x00\x00", 4), read_result::found, "298"},
        {"longest", REG_SZ, with_zero(std::string(1023, 'a')), read_result::found,
         std::string(1023, 'a')},
        {"too long", REG_SZ, with_zero(std::string(1024, 'a')), read_result::not_found, ""},
        {"no content", REG_BINARY, "", read_result::error, "kept"},
    }};
    for (const value_case& c : cases) {
        set_value(HKEY_CURRENT_USER, test_key, c.name, c.type, c.bytes);
        std::string text = "kept";
        EXPECT_EQ(
            read_registry_value(*platform_, handle(HKEY_CURRENT_USER), test_key, c.name, text),
            c.result)
            << c;
        EXPECT_EQ(text, c.text) << c;
    }
    std::string text = "kept";
    EXPECT_EQ(read_registry_value(*platform_, handle(HKEY_CURRENT_USER), test_key, "missing", text),
              read_result::not_found);
    EXPECT_EQ(text, "");
    // Here the key itself is missing, which gives the same result as a missing value.
    EXPECT_EQ(read_registry_value(*platform_, handle(HKEY_CURRENT_USER), "Software\\KwarvexNone",
                                  "x", text),
              read_result::not_found);
}

TEST_F(windows_platform, a_long_value_fails_without_writing_past_the_buffer) {
    set_value(HKEY_CURRENT_USER, test_key, "long", REG_SZ, with_zero(std::string(1500, 'b')));
    hkey key = 0;
    ASSERT_EQ(platform_->open_key(handle(HKEY_CURRENT_USER), test_key, key_read, key),
              ERROR_SUCCESS);
    // The 64 bytes past the stated size are a guard zone. The value takes 1501 bytes with its
    // zero, so a write that ignored size would change the 0xAB there.
    std::array<std::uint8_t, value_buffer_size + 64> buffer{};
    buffer.fill(0xAB);
    std::uint32_t size = value_buffer_size;
    std::uint32_t type = 0;
    EXPECT_EQ(platform_->query_value(key, "long", type, buffer.data(), size), ERROR_MORE_DATA);
    EXPECT_TRUE(std::all_of(buffer.begin() + value_buffer_size, buffer.end(),
                            [](std::uint8_t b) { return b == 0xAB; }));
    platform_->close_key(key);
}

TEST_F(windows_platform, a_key_opened_for_reading_cannot_write) {
    set_value(HKEY_CURRENT_USER, test_key, "v", REG_SZ, with_zero("x"));
    hkey key = 0;
    ASSERT_EQ(platform_->open_key(handle(HKEY_CURRENT_USER), test_key, key_read, key),
              ERROR_SUCCESS);
    const BYTE data[] = "y";
    // Writes through the platform's own handle, past its interface, so the refusal comes from the
    // access the key was opened with. The query after it shows that the same handle still reads.
    EXPECT_EQ(RegSetValueExA(reinterpret_cast<HKEY>(key), "v", 0, REG_SZ, data, sizeof data),
              ERROR_ACCESS_DENIED);
    std::uint8_t buffer[16] = {};
    std::uint32_t size = sizeof buffer;
    std::uint32_t type = 0;
    EXPECT_EQ(platform_->query_value(key, "v", type, buffer, size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    platform_->close_key(key);
}

TEST_F(windows_platform, tells_an_ordinary_file) {
    const std::string file = helper_at("files\\MSINFO32.EXE");
    const std::string hidden = helper_at("files\\hidden.exe");
    const std::string system = helper_at("files\\system.exe");
    // The three files are copies of one program, so the attributes alone make the difference.
    SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesA(system.c_str(), FILE_ATTRIBUTE_SYSTEM);
    EXPECT_TRUE(platform_->is_ordinary_file(file));
    EXPECT_FALSE(platform_->is_ordinary_file(hidden));
    EXPECT_FALSE(platform_->is_ordinary_file(system));
    EXPECT_FALSE(platform_->is_ordinary_file(root_ + "files"));
    EXPECT_FALSE(platform_->is_ordinary_file(root_ + "files\\missing.exe"));
}

TEST_F(windows_platform, starts_the_file_a_path_with_spaces_names) {
    // What a command line split at the first blank would start instead.
    helper_at("Program.exe");
    const std::string tool = helper_at("Program Files\\Kwarvex Tool\\tool.exe");
    ASSERT_TRUE(platform_->start(tool));
    const auto report = started();
    ASSERT_TRUE(report);
    EXPECT_EQ(lower(report->first), lower(tool));
    EXPECT_EQ(report->second, 1); // the path is the program, not arguments
    // A path that cannot be started must be reported by the call itself, without waiting for a
    // marker.
    EXPECT_FALSE(platform_->start(root_ + "missing.exe"));
    EXPECT_FALSE(platform_->start(""));
}

TEST_F(windows_platform, launches_system_information_from_the_machine_keys) {
    if (!under_wine()) {
        GTEST_SKIP() << "writes machine-wide keys: only in Wine's throwaway prefix";
    }
    // Starts with neither key present, so both tries fail and nothing is launched.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, tool_key);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, folder_key);
    EXPECT_FALSE(launch_system_info(*platform_, *platform_, *platform_));

    const std::string folder = root_ + "Shared Tools\\MSInfo";
    const std::string in_folder = helper_at("Shared Tools\\MSInfo\\MSINFO32.EXE");
    // With the folder key alone, the second try must add the file name to a folder stored without
    // a closing backslash.
    set_value(HKEY_LOCAL_MACHINE, folder_key, "MSINFO", REG_SZ, with_zero(folder));
    ASSERT_TRUE(launch_system_info(*platform_, *platform_, *platform_));
    auto report = started();
    ASSERT_TRUE(report);
    EXPECT_EQ(lower(report->first), lower(in_folder));

    const std::string tool = helper_at("Program Files\\MSInfo\\msinfo32.exe");
    // Both keys are now present and both name a program that exists, so the report shows that the
    // tool's own path goes first.
    set_value(HKEY_LOCAL_MACHINE, tool_key, "PATH", REG_SZ, with_zero(tool));
    ASSERT_TRUE(launch_system_info(*platform_, *platform_, *platform_));
    report = started();
    ASSERT_TRUE(report);
    EXPECT_EQ(lower(report->first), lower(tool));

    // The folder key stays but its file is gone: a folder value alone is not enough to launch.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, tool_key);
    DeleteFileA(in_folder.c_str());
    EXPECT_FALSE(launch_system_info(*platform_, *platform_, *platform_));
}

// The user's roaming application data, through the known-folder API.
TEST(windows_folders, keeps_the_sets_in_the_roaming_application_data) {
    const std::string folder = windows_settings_folder();
    char expected[MAX_PATH] = {};
    // The call gives 0 when the variable is not set, and the test then stops here instead of
    // comparing with an empty path.
    ASSERT_GT(GetEnvironmentVariableA("APPDATA", expected, MAX_PATH), 0U);
    EXPECT_EQ(folder, std::string(expected) + "\\Kwarvex");
}

} // namespace
} // namespace kwarvex::sysinfo
