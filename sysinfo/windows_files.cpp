/*
 * Carries out file reads, writes, moves and deletions through the wide-character Windows calls,
 * and finds the user's roaming settings folder. Paths come in as UTF-8 and are widened just before
 * each call; the settings folder goes the other way. Failures come back as false or an empty
 * string.
 */
#include "sysinfo/files.hpp"
#include "sysinfo/system_library.hpp"

#include <vector>
#include <windows.h>

namespace kwarvex::sysinfo {
namespace {

std::wstring wide(const std::string& s) {
    if (s.empty()) {
        return {};
    }
    // The first call only measures and the second fills. The length is passed explicitly, so no
    // terminating zero is counted, and text that cannot be converted gives an empty string.
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) {
        MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    }
    return out;
}

std::string narrow(const wchar_t* s) {
    // With -1 the count includes the terminating zero: "abc" gives 4, an empty string 1 and a
    // failure 0. The zero is popped off at the end.
    const int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) {
        return {};
    }
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, -1, out.data(), n, nullptr, nullptr);
    out.pop_back();
    return out;
}

class windows_files final : public file_calls {
public:
    // A missing file is a success with no bytes set, while an empty file is a success with an
    // empty string. After any other failure the result is false and bytes stays unset, even if
    // part of the file was read.
    bool read(const std::string& path, std::optional<std::string>& bytes) override {
        bytes.reset();
        const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD e = GetLastError();
            return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
        }
        std::string all;
        char buffer[65536];
        DWORD got = 0;
        bool ok = true;
        // A successful read of zero bytes marks the end of the file, so ok is false after the loop
        // only when a read failed.
        while ((ok = ReadFile(h, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) {
            all.append(buffer, got);
        }
        CloseHandle(h);
        if (ok) {
            bytes = std::move(all);
        }
        return ok;
    }

    bool make_folder(const std::string& path) override {
        const std::wstring w = wide(path);
        // Each folder from the drive's root down: "C:\" itself is never made.
        for (std::size_t at = w.find(L'\\', 3);; at = w.find(L'\\', at + 1)) {
            const std::wstring part = w.substr(0, at);
            if (!CreateDirectoryW(part.c_str(), nullptr) &&
                GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_ACCESS_DENIED) {
                return false;
            }
            if (at == std::wstring::npos) {
                break;
            }
        }
        // Existing names and refused access were let pass above, and either may hide a plain file
        // or a missing folder. This test of the full path decides.
        const DWORD a = GetFileAttributesW(w.c_str());
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    bool write_flushed(const std::string& path, std::string_view bytes) override {
        const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            return false;
        }
        bool ok = true;
        while (ok && !bytes.empty()) {
            DWORD put = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
            // A write may take fewer bytes than offered, so the view advances by what was put;
            // stopping at zero keeps the loop from running for ever.
            ok = WriteFile(h, bytes.data(), chunk, &put, nullptr) != 0 && put > 0;
            bytes.remove_prefix(put);
        }
        ok = ok && FlushFileBuffers(h) != 0;
        // CloseHandle stands first so that the handle is closed even when a write or the flush has
        // failed.
        return CloseHandle(h) != 0 && ok;
    }

    bool replace(const std::string& from, const std::string& to) override {
        return MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }

    bool remove(const std::string& path) override { return DeleteFileW(wide(path).c_str()) != 0; }
};

} // namespace

std::unique_ptr<file_calls> system_file_calls() {
    return std::make_unique<windows_files>();
}

std::string windows_settings_folder() {
    // Looked up when first asked for: shell32 and ole32 cost the start-up nothing.
    using known_folder = HRESULT WINAPI(const GUID&, DWORD, HANDLE, PWSTR*);
    using task_free = void WINAPI(void*);
    static const GUID roaming_app_data{
        0x3EB685DB, 0x65F9, 0x4CF6, {0xA0, 0x3A, 0xE3, 0xEF, 0x65, 0x72, 0x9F, 0x3D}};
    auto* const get = system_function<known_folder>(L"shell32.dll", "SHGetKnownFolderPath");
    auto* const release = system_function<task_free>(L"ole32.dll", "CoTaskMemFree");
    std::string out;
    PWSTR path = nullptr;
    // Both functions must be there before the path is asked for, since the caller has to free the
    // string it gets.
    if (get && release && SUCCEEDED(get(roaming_app_data, 0, nullptr, &path)) && path) {
        out = narrow(path);
    }
    if (path && release) {
        release(path);
    }
    return out.empty() ? out : path_in(out, "Kwarvex");
}

} // namespace kwarvex::sysinfo
