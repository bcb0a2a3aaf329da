/*
 * Finds a program's path in the registry and starts it, in two attempts built on one value reader.
 * The first value is the program's full path and is started as it stands. The second is a folder,
 * so the program's name is appended and the file is tested before the start. Only a missing first
 * value leads to the second attempt; an empty one ends the search.
 */
#include "sysinfo/sysinfo.hpp"

#include <array>

namespace kwarvex::sysinfo {

read_result read_registry_value(registry& reg, hkey root, const std::string& key_name,
                                const std::string& value_name, std::string& text) {
    hkey key = 0;
    // Read access is all a lookup needs, and all a normal user gets on the machine's keys.
    if (reg.open_key(root, key_name, key_read, key) != error_success) {
        text.clear();
        return read_result::not_found;
    }
    std::array<std::uint8_t, value_buffer_size> buffer{};
    std::uint32_t size = buffer.size();
    std::uint32_t type = 0;
    const long status = reg.query_value(key, value_name, type, buffer.data(), size);
    // The size comes back as the value's own, so a value of 1025 bytes fails here and buffer[size
    // - 1] below stays inside the array.
    if (status != error_success || size > buffer.size()) {
        text.clear();
        reg.close_key(key);
        return read_result::not_found;
    }
    // Must come before the length is worked out, as size - 1 would wrap round for zero.
    if (size == 0) {
        reg.close_key(key);
        return read_result::error;
    }
    // A text's returned size counts its terminating zero, which is not part of it.
    const std::size_t length = buffer[size - 1] == 0 ? size - 1 : size;
    if (type == reg_sz) {
        text.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
    } else if (type == reg_dword) {
        std::uint32_t number = 0; // little-endian, as the registry stores it
        for (std::size_t i = 0; i < 4 && i < size; ++i) {
            // The bytes 2C 01 00 00 add up as 44 + 1 · 256, so the text becomes "300".
            number |= std::uint32_t{buffer[i]} << (8 * i);
        }
        text = std::to_string(number);
    }
    reg.close_key(key);
    return read_result::found;
}

bool launch_system_info(registry& reg, file_test& files, program_starter& starter) {
    std::string path;
    switch (read_registry_value(reg, hkey_local_machine,
                                "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
    case read_result::found:
        return starter.start(path);
    case read_result::error:
        return false;
    case read_result::not_found:
        break;
    }
    if (read_registry_value(reg, hkey_local_machine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                            "MSINFO", path) != read_result::found) {
        return false;
    }
    path += "\\MSINFO32.EXE";
    return files.is_ordinary_file(path) && starter.start(path);
}

} // namespace kwarvex::sysinfo
