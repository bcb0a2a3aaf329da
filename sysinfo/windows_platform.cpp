// The real registry (ANSI calls, as the stored paths are in the system code page), the
// file attributes, and CreateProcessA with the path as the program itself.
#include "sysinfo/sysinfo.hpp"

#include <windows.h>

namespace kwarvex::sysinfo {
namespace {

// Predefined keys are sign-extended handles on 64-bit Windows.
HKEY native(hkey key) {
    return key == hkey_local_machine ? HKEY_LOCAL_MACHINE : reinterpret_cast<HKEY>(key);
}

class windows_platform final : public platform {
public:
    long open_key(hkey root, const std::string& name, std::uint32_t access, hkey& key) override {
        HKEY opened = nullptr;
        const LONG status = RegOpenKeyExA(native(root), name.c_str(), 0, access, &opened);
        if (status == ERROR_SUCCESS) {
            key = reinterpret_cast<hkey>(opened);
        }
        return status;
    }

    long query_value(hkey key, const std::string& value_name, std::uint32_t& type,
                     std::uint8_t* buffer, std::uint32_t& size) override {
        DWORD value_type = 0;
        DWORD value_size = size;
        const LONG status = RegQueryValueExA(native(key), value_name.c_str(), nullptr, &value_type,
                                             buffer, &value_size);
        type = value_type;
        size = value_size;
        return status;
    }

    void close_key(hkey key) override { RegCloseKey(native(key)); }

    bool is_ordinary_file(const std::string& path) override {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes &
                (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
    }

    bool start(const std::string& path) override {
        // The application name fixes the file; the quoted command line only gives the
        // tool its own name as argument zero, so spaces in the path change nothing.
        std::string command_line = "\"" + path + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process)) {
            return false;
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

} // namespace

std::unique_ptr<platform> make_platform() {
    return std::make_unique<windows_platform>();
}

} // namespace kwarvex::sysinfo
