#pragma once
// Finding and starting the system's System Information tool. The registry, the file test
// and the start of a program are reached through the small interfaces below, so that the
// lookup runs the same against Windows, against the Linux view and against a test's fake.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kwarvex::sysinfo {

using hkey = std::uintptr_t;
// HKEY_LOCAL_MACHINE as its 32-bit handle value; each platform maps it to its own.
inline constexpr hkey hkey_local_machine = 0x80000002;
inline constexpr std::uint32_t key_read = 0x20019;
inline constexpr std::uint32_t reg_sz = 1;
inline constexpr std::uint32_t reg_expand_sz = 2;
inline constexpr std::uint32_t reg_dword = 4;
inline constexpr long error_success = 0;
inline constexpr long error_file_not_found = 2;
inline constexpr long error_access_denied = 5;
inline constexpr long error_more_data = 234;

// The three advapi32 calls, with their status codes (0 is success).
class registry {
public:
    virtual ~registry() = default;
    virtual long open_key(hkey root, const std::string& name, std::uint32_t access, hkey& key) = 0;
    // size: the buffer's size in bytes on the way in, the value's size on the way out.
    virtual long query_value(hkey key, const std::string& value_name, std::uint32_t& type,
                             std::uint8_t* buffer, std::uint32_t& size) = 0;
    virtual void close_key(hkey key) = 0;
};

class file_test {
public:
    virtual ~file_test() = default;
    // A file that exists and is neither a folder, nor hidden, nor a system file.
    virtual bool is_ordinary_file(const std::string& path) = 0;
};

class program_starter {
public:
    virtual ~program_starter() = default;
    // Starts the file at path itself (never a command line) in a normal window with the
    // focus, without waiting for it; false when it could not be started.
    virtual bool start(const std::string& path) = 0;
};

struct platform : registry, file_test, program_starter {};

// The Windows registry and process start on Windows; a read-only view elsewhere.
std::unique_ptr<platform> make_platform();

enum class read_result {
    found,     // the value is in the text (or the text kept, for a type we do not read)
    not_found, // the key or value is missing or too long; the text is empty
    error,     // the value has no content at all: the lookup cannot go on
};

inline constexpr std::size_t value_buffer_size = 1024;

// Reads one value as text: a text value as it is, a number as its decimal digits.
read_result read_registry_value(registry& reg, hkey root, const std::string& key_name,
                                const std::string& value_name, std::string& text);

// Tries the tool's own path, then its folder; true when the tool was started.
bool launch_system_info(registry& reg, file_test& files, program_starter& starter);

} // namespace kwarvex::sysinfo
