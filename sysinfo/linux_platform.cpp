// Linux has no registry: this view answers the tool's own path with the first installed
// system-information program found on PATH, and has no folder entry. Programs start
// through posix_spawn, never a shell.
#include "sysinfo/sysinfo.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kwarvex::sysinfo {
namespace {

// Preferred first: the maintained HardInfo, then the desktops' own information centres.
constexpr std::array<std::string_view, 4> tools{"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk"};
constexpr std::string_view tool_key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr hkey tool_key_handle = 1;

bool is_executable_file(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Only absolute folders of PATH count: an empty or relative entry would mean the
// current folder, which is no place to pick a program from.
std::string find_tool() {
    const char* path_env = std::getenv("PATH");
    const std::string_view search = path_env ? path_env : "";
    for (std::string_view tool : tools) {
        std::size_t start = 0;
        while (start <= search.size()) {
            const std::size_t end = std::min(search.find(':', start), search.size());
            const std::string_view dir = search.substr(start, end - start);
            start = end + 1;
            if (dir.empty() || dir.front() != '/') {
                continue;
            }
            std::string candidate(dir);
            candidate += '/';
            candidate += tool;
            if (is_executable_file(candidate)) {
                return candidate;
            }
        }
    }
    return {};
}

class linux_platform final : public platform {
public:
    long open_key(hkey root, const std::string& name, std::uint32_t access, hkey& key) override {
        if (root != hkey_local_machine || name != tool_key) {
            return error_file_not_found;
        }
        if ((access & ~key_read) != 0) {
            return error_access_denied; // a read-only view
        }
        key = tool_key_handle;
        return error_success;
    }

    long query_value(hkey key, const std::string& value_name, std::uint32_t& type,
                     std::uint8_t* buffer, std::uint32_t& size) override {
        if (key != tool_key_handle || value_name != "PATH") {
            return error_file_not_found;
        }
        const std::string path = find_tool();
        if (path.empty()) {
            return error_file_not_found;
        }
        const std::size_t needed = path.size() + 1; // with the terminating zero
        if (needed > size) {
            size = static_cast<std::uint32_t>(std::min<std::size_t>(needed, UINT32_MAX));
            return error_more_data;
        }
        std::memcpy(buffer, path.c_str(), needed);
        size = static_cast<std::uint32_t>(needed);
        type = reg_sz;
        return error_success;
    }

    void close_key(hkey) override {}

    bool is_ordinary_file(const std::string& path) override {
        struct stat st {};
        const std::size_t slash = path.find_last_of('/');
        const bool hidden = path.compare(slash == std::string::npos ? 0 : slash + 1, 1, ".") == 0;
        return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !hidden;
    }

    bool start(const std::string& path) override {
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Its own session: the tool outlives us and our terminal.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        std::string program = path;
        std::array<char*, 2> argv{program.data(), nullptr};
        pid_t pid = 0;
        const int status =
            posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        if (status != 0) {
            return false;
        }
        // Not waited for, yet reaped when it ends, so it never lingers as a zombie.
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return true;
    }
};

} // namespace

std::unique_ptr<platform> make_platform() {
    return std::make_unique<linux_platform>();
}

} // namespace kwarvex::sysinfo
