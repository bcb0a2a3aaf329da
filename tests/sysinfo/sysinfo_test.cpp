/*
 * Checks the registry reading and the choice of tool against a platform kept in memory, so no real
 * registry is read and no process starts. One table feeds whole launches: a case fills the fake's
 * values and files, launch_system_info runs, and the paths started and keys asked are compared.
 * The other table reads a single stored value through read_registry_value and compares the result
 * and the text left behind. The fake counts its open keys, and the tests expect that count to be
 * back at zero.
 */
#include "sysinfo/sysinfo.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

namespace kwarvex::sysinfo {
namespace {

const std::string tool_key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string folder_key = "SOFTWARE\\Microsoft\\Shared Tools Location";

struct stored_value {
    std::uint32_t type = reg_sz;
    std::string bytes; // as stored, with a terminating zero where the writer put one
    long status = error_success;
};

// The zero is added as a counted character, so the stored size is the text's length plus one, as a
// registry writer normally leaves it.
stored_value text(const std::string& s) {
    return {reg_sz, s + std::string(1, '\0')};
}

// A registry in memory that remembers what was asked of it.
class fake_platform final : public platform {
public:
    // Found by key name, then value name. A key exists here only through the values under it, so a
    // key without values cannot be opened.
    std::map<std::pair<std::string, std::string>, stored_value> values;
    std::set<std::string> files;     // ordinary files
    std::set<std::string> startable; // paths that start when asked
    std::vector<std::string> keys_asked;
    std::vector<std::string> started;
    std::vector<std::uint32_t> access_asked;
    int open_keys = 0;

    long open_key(hkey root, const std::string& name, std::uint32_t access, hkey& key) override {
        // Recorded before the lookup, so a key that turns out to be missing still counts as asked
        // for. The launch cases that expect folder_read without a folder value depend on this.
        access_asked.push_back(access);
        keys_asked.push_back(name);
        EXPECT_EQ(root, hkey_local_machine);
        for (const auto& [where, value] : values) {
            if (where.first == name) {
                // A fresh handle is given at each opening, 101 first, even for a name already
                // open, so closing one handle twice cannot pass for closing two.
                key_names_[++next_] = name;
                key = next_;
                ++open_keys;
                return error_success;
            }
        }
        return error_file_not_found;
    }

    long query_value(hkey key, const std::string& value_name, std::uint32_t& type,
                     std::uint8_t* buffer, std::uint32_t& size) override {
        // A handle that was closed or never given out makes at() throw, which fails the test.
        const auto found = values.find({key_names_.at(key), value_name});
        if (found == values.end()) {
            return error_file_not_found;
        }
        const stored_value& v = found->second;
        // A status set by the case comes back before size, type or buffer is touched.
        if (v.status != error_success) {
            return v.status;
        }
        // Too small a buffer gets no bytes, just the size needed, as the Windows call does it.
        if (v.bytes.size() > size) {
            size = static_cast<std::uint32_t>(v.bytes.size());
            return error_more_data;
        }
        std::memcpy(buffer, v.bytes.data(), v.bytes.size());
        // An empty value succeeds with size 0; read_registry_value must turn that into an error by
        // itself.
        size = static_cast<std::uint32_t>(v.bytes.size());
        type = v.type;
        return error_success;
    }

    void close_key(hkey key) override {
        EXPECT_EQ(key_names_.erase(key), 1u) << "closed a key that is not open";
        --open_keys;
    }

    bool is_ordinary_file(const std::string& path) override { return files.contains(path); }

    bool start(const std::string& path) override {
        // A refused path is not recorded, so started lists successes and not attempts.
        if (!startable.contains(path)) {
            return false;
        }
        started.push_back(path);
        return true;
    }

private:
    std::map<hkey, std::string> key_names_;
    hkey next_ = 100;
};

struct launch_case {
    std::string name;
    // An absent value leaves its key absent too, since nothing else is stored under it in these
    // cases.
    std::optional<stored_value> tool_path;   // try 1
    std::optional<stored_value> tool_folder; // try 2
    std::set<std::string> files;
    std::set<std::string> startable;
    bool started;
    std::string started_path;
    // Tells whether the second try was reached, which the outcome alone cannot show when nothing
    // starts.
    bool folder_read;
    friend std::ostream& operator<<(std::ostream& os, const launch_case& c) { return os << c.name; }
};

class launch_table : public testing::TestWithParam<launch_case> {};

TEST_P(launch_table, starts_the_tool_or_says_it_is_unavailable) {
    const launch_case& c = GetParam();
    fake_platform p;
    if (c.tool_path) {
        p.values[{tool_key, "PATH"}] = *c.tool_path;
    }
    if (c.tool_folder) {
        p.values[{folder_key, "MSINFO"}] = *c.tool_folder;
    }
    p.files = c.files;
    p.startable = c.startable;

    // The one fake plays all three parts, so what was read and what was started end up in the same
    // record.
    EXPECT_EQ(launch_system_info(p, p, p), c.started);
    EXPECT_EQ(p.started, c.started ? std::vector{c.started_path} : std::vector<std::string>{});
    const bool folder_read =
        std::find(p.keys_asked.begin(), p.keys_asked.end(), folder_key) != p.keys_asked.end();
    EXPECT_EQ(folder_read, c.folder_read);
    EXPECT_EQ(p.open_keys, 0) << "every opened key is closed";
    for (std::uint32_t access : p.access_asked) {
        EXPECT_EQ(access, key_read);
    }
}

const std::string exe = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string dir = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
// The path the second try is expected to build from the folder value: a backslash and this file
// name are added.
const std::string dir_exe = dir + "\\MSINFO32.EXE";

// The second try runs when the first value is not found, and not when a path that was read fails
// to start. An empty value is a read error, yet it also stops the launch. A path of 1024
// characters takes 1025 bytes with its zero, one too many for the buffer, so it counts as not
// found and the folder is used. An unreadable value goes the same way.
INSTANTIATE_TEST_SUITE_P(
    cases, launch_table,
    testing::Values(
        launch_case{"tool_path", text(exe), text(dir), {}, {exe}, true, exe, false},
        launch_case{"folder_with_file", {}, text(dir), {dir_exe}, {dir_exe}, true, dir_exe, true},
        launch_case{"folder_without_file", {}, text(dir), {}, {dir_exe}, false, "", true},
        launch_case{"folder_file_not_startable", {}, text(dir), {dir_exe}, {}, false, "", true},
        launch_case{"neither", {}, {}, {}, {}, false, "", true},
        launch_case{"tool_path_not_startable",
                    text(exe),
                    text(dir),
                    {dir_exe},
                    {dir_exe},
                    false,
                    "",
                    false},
        // Without its terminating zero the path is taken whole.
        launch_case{
            "no_terminating_zero", stored_value{reg_sz, exe}, {}, {}, {exe}, true, exe, false},
        // Read, but not as text: the path stays empty and cannot be started.
        launch_case{"expandable_text",
                    stored_value{reg_expand_sz, exe + '\0'},
                    text(dir),
                    {dir_exe},
                    {dir_exe},
                    false,
                    "",
                    false},
        launch_case{"empty_value",
                    stored_value{reg_sz, ""},
                    text(dir),
                    {dir_exe},
                    {dir_exe},
                    false,
                    "",
                    false},
        launch_case{"tool_path_too_long",
                    text(std::string(1024, 'x')),
                    text(dir),
                    {dir_exe},
                    {dir_exe},
                    true,
                    dir_exe,
                    true},
        launch_case{"tool_path_unreadable",
                    stored_value{reg_sz, "", error_access_denied},
                    text(dir),
                    {dir_exe},
                    {dir_exe},
                    true,
                    dir_exe,
                    true}),
    [](const auto& info) { return info.param.name; });

struct read_case {
    std::string name;
    stored_value value;
    // Set to something recognisable where a case must tell text that was emptied from text that
    // was left alone.
    std::string text_before;
    read_result result;
    std::string text_after;
    friend std::ostream& operator<<(std::ostream& os, const read_case& c) { return os << c.name; }
};

class read_table : public testing::TestWithParam<read_case> {};

TEST_P(read_table, reads_one_value_as_text) {
    const read_case& c = GetParam();
    fake_platform p;
    p.values[{tool_key, "PATH"}] = c.value;
    std::string text = c.text_before;
    EXPECT_EQ(read_registry_value(p, hkey_local_machine, tool_key, "PATH", text), c.result);
    EXPECT_EQ(text, c.text_after);
    EXPECT_EQ(p.open_keys, 0);
}

// Not found empties the text, while an error or a type that is neither text nor number leaves it
// as it was. Numbers are stored lowest byte first: 00 01 00 00 is 1 times 256, so "256", and four
// ff bytes give 4294967295, not -1. Bytes with zeros inside are given with their length, because a
// plain literal would end at the first zero. 1023 characters and a zero fill the buffer exactly.
INSTANTIATE_TEST_SUITE_P(
    cases, read_table,
    testing::Values(
        read_case{"text_replaces", text("C:\\a b\\x.exe"), "old", read_result::found,
                  "C:\\a b\\x.exe"},
        read_case{"longest_text", text(std::string(1023, 'y')), "", read_result::found,
                  std::string(1023, 'y')},
        read_case{"one_byte_too_long", text(std::string(1024, 'y')), "old", read_result::not_found,
                  ""},
        read_case{"number_in_decimal", stored_value{reg_dword, std::string("\x00\x01\x00\x00", 4)},
                  "old", read_result::found, "256"},
        read_case{"largest_number", stored_value{reg_dword, "\xff\xff\xff\xff"}, "",
                  read_result::found, "4294967295"},
        read_case{"other_type_keeps_text", stored_value{7, std::string("a\0b\0\0", 5)}, "kept",
                  read_result::found, "kept"},
        read_case{"size_zero", stored_value{reg_sz, ""}, "kept", read_result::error, "kept"},
        read_case{"query_fails", stored_value{reg_sz, "", error_access_denied}, "old",
                  read_result::not_found, ""}),
    [](const auto& info) { return info.param.name; });

TEST(read_registry_value, missing_key_or_value_empties_the_text) {
    fake_platform p;
    // This makes the key exist without the value asked for. The first read below fails at opening
    // the key, the second at the query, after a key was opened that must still be closed.
    p.values[{tool_key, "OTHER"}] = text("x");
    std::string text = "old";
    EXPECT_EQ(read_registry_value(p, hkey_local_machine, folder_key, "MSINFO", text),
              read_result::not_found);
    EXPECT_EQ(text, "");
    text = "old";
    EXPECT_EQ(read_registry_value(p, hkey_local_machine, tool_key, "PATH", text),
              read_result::not_found);
    EXPECT_EQ(text, "");
    EXPECT_EQ(p.open_keys, 0);
}

} // namespace
} // namespace kwarvex::sysinfo
