/*
 * Does the disk work behind save_file with the wide Windows calls, turning UTF-8 paths to UTF-16
 * on the way in and back on the way out. A save passes through it as lock, read, write_unique and
 * replace; the lock is a held_file_lock that the caller owns, and the temporaries are known only
 * by their paths. Opening for a read and renaming are tried again for about a second, because here
 * another program's open handle can block them. The folder lookups at the end stand apart from the
 * saving and load their DLL functions on demand.
 */
#include "sysinfo/files.hpp"
#include "sysinfo/system_library.hpp"

#include <cstdio>
#include <vector>
#include <windows.h>

namespace kwarvex::sysinfo {
namespace {

// The first call only measures, the second converts. The length is passed, so no terminating zero
// is counted; an empty text returns early because the call treats a length of 0 as an error.
std::wstring wide(const std::string& s) {
    if (s.empty()) {
        return {};
    }
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) {
        MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    }
    return out;
}

std::string narrow(const wchar_t* s) {
    // With a length of -1 the count includes the terminating zero: "ab" gives 3, and the zero is
    // popped below. So 1 means an empty text and 0 a failure, and both give an empty result.
    const int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) {
        return {};
    }
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, -1, out.data(), n, nullptr, nullptr);
    out.pop_back();
    return out;
}

// The file is held by another handle for now, or is being replaced.
bool in_use(DWORD error) {
    // ERROR_ACCESS_DENIED can also be a lasting refusal, which looks the same here; that is why
    // the callers limit their tries.
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

bool write_all(HANDLE h, std::string_view bytes) {
    bool ok = true;
    while (ok && !bytes.empty()) {
        DWORD put = 0;
        // WriteFile counts in 32 bits, so the bytes go in pieces of at most 1 MiB: 2.5 MiB takes
        // three writes if each is taken whole.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        ok = WriteFile(h, bytes.data(), chunk, &put, nullptr) != 0 && put > 0;
        bytes.remove_prefix(put);
    }
    // Flushed before success is told, as the callers rename the file next and its content has to
    // be on the disk by then.
    return ok && FlushFileBuffers(h) != 0;
}

// Owns the handle the lock was taken through; closing it lets the lock go. It can't be copied, as
// two owners would close the same handle twice.
class held_file_lock final : public file_lock {
public:
    explicit held_file_lock(HANDLE h) : h_(h) {}
    ~held_file_lock() override { CloseHandle(h_); }
    held_file_lock(const held_file_lock&) = delete;
    held_file_lock& operator=(const held_file_lock&) = delete;

private:
    HANDLE h_;
};

class windows_files final : public file_calls {
public:
    bool read(const std::string& path, std::optional<std::string>& bytes) override {
        bytes.reset();
        // Shared for deleting too, so that another copy's save can replace the file while
        // this one reads it; a file being replaced at this moment is tried again.
        HANDLE h = INVALID_HANDLE_VALUE;
        for (int attempt = 0; attempt < 40; ++attempt) {
            h = CreateFileW(wide(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            // An error that waiting can't cure, such as a missing file, ends the tries at once.
            if (h != INVALID_HANDLE_VALUE || !in_use(GetLastError())) {
                break;
            }
            Sleep(25);
        }
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD e = GetLastError();
            // A missing file or folder is a success with `bytes` left empty: save_file takes it as
            // a first save, not as a failure.
            return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
        }
        // Only a file on a disk: a device name (CON, COM1, a pipe) would hang the window.
        if (GetFileType(h) != FILE_TYPE_DISK) {
            CloseHandle(h);
            return false;
        }
        std::string all;
        char buffer[65536];
        DWORD got = 0;
        bool ok = true;
        // The end of the file is a read that succeeds with 0 bytes, so `ok` stays true there and
        // turns false only on a real error.
        while ((ok = ReadFile(h, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) {
            all.append(buffer, got);
        }
        CloseHandle(h);
        // Filled only after a whole read, so a caller never gets half a file.
        if (ok) {
            bytes = std::move(all);
        }
        return ok;
    }

    std::optional<std::uint64_t> size_of(const std::string& path) override {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data) ||
            (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return std::nullopt;
        }
        // Widened before the shift, which a 32-bit value could not take: high 1 and low 5 give
        // 4294967301.
        return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }

    bool make_folder(const std::string& path) override {
        const std::wstring w = wide(path);
        // Each folder from the drive's root down: "C:\" itself is never made.
        for (std::size_t at = w.find(L'\\', 3);; at = w.find(L'\\', at + 1)) {
            // "C:\Users\a" makes "C:\Users", then, with `at` at npos, the whole path.
            const std::wstring part = w.substr(0, at);
            // A folder that is there but closed to this user may answer with access denied, so
            // neither error stops the walk.
            if (!CreateDirectoryW(part.c_str(), nullptr) &&
                GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_ACCESS_DENIED) {
                return false;
            }
            if (at == std::wstring::npos) {
                break;
            }
        }
        // The errors let through above prove nothing, so the end of the path must now exist and be
        // a folder.
        const DWORD a = GetFileAttributesW(w.c_str());
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    bool write_flushed(const std::string& path, std::string_view bytes) override {
        const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            return false;
        }
        const bool ok = write_all(h, bytes);
        // The close stands first so that the handle is closed after a failed write too.
        return CloseHandle(h) != 0 && ok;
    }

    // Asked of every file, not only one marked a reparse point: Wine shows a Unix link as a
    // plain file, and only the handle's final path tells where it ends.
    std::string resolved(const std::string& path) override {
        const std::wstring w = wide(path);
        // Opened through the link, so that the system names where it ends.
        const HANDLE h =
            CreateFileW(w.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        // A file that is not there yet can't be opened; the path given is then the one to save to.
        if (h == INVALID_HANDLE_VALUE) {
            return path;
        }
        std::vector<wchar_t> to(32768);
        const DWORD n = GetFinalPathNameByHandleW(h, to.data(), static_cast<DWORD>(to.size()), 0);
        CloseHandle(h);
        // If the buffer is too small, the call returns the size it needs rather than a length
        // written, so such an `n` must not be used.
        if (n == 0 || n >= to.size()) {
            return path;
        }
        std::wstring out(to.data(), n);
        // The final path comes with a prefix that is taken off: "\\?\C:\a" becomes "C:\a", and
        // "\\?\UNC\srv\d" becomes "\\srv\d", as substr(7) keeps one backslash and a second is
        // added. UNC is tested first because the shorter prefix matches it too.
        if (out.starts_with(L"\\\\?\\UNC\\")) {
            out = L"\\" + out.substr(7);
        } else if (out.starts_with(L"\\\\?\\")) {
            out = out.substr(4);
        }
        return narrow(out.c_str());
    }

    lock_status lock(const std::string& path, std::unique_ptr<file_lock>& held) override {
        // Shared for everything, so that each copy can open the lock file; what keeps them apart
        // is the lock on its byte, not the opening.
        const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            return lock_status::failed;
        }
        // A save holds it for milliseconds; a copy stopped in a debugger is told as busy.
        const ULONGLONG until = GetTickCount64() + 2000;
        for (;;) {
            OVERLAPPED at{};
            // Locks the one byte at offset 0, which the zeroed OVERLAPPED names. A range past the
            // end may be locked, so the file can stay empty.
            if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
                held = std::make_unique<held_file_lock>(h);
                return lock_status::held;
            }
            // Kept at once, since CloseHandle may change the last error before the result is
            // chosen.
            const DWORD e = GetLastError();
            if (e != ERROR_LOCK_VIOLATION || GetTickCount64() > until) {
                CloseHandle(h);
                return e == ERROR_LOCK_VIOLATION ? lock_status::busy : lock_status::failed;
            }
            Sleep(5);
        }
    }

    bool read_only(const std::string& path) override {
        const DWORD a = GetFileAttributesW(wide(path).c_str());
        // Looks at the attribute alone, not at access rights. A missing file is not read-only.
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) != 0;
    }

    std::optional<std::string> write_unique(const std::string& like,
                                            std::string_view bytes) override {
        // CREATE_NEW makes the name or fails, a link standing there included.
        static unsigned made = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            char tail[48];
            // The process id sets copies running together apart, the counter the files of one
            // process, and the tick count a later process given the same id. At its longest the
            // tail is 31 characters and a zero, within the 48.
            std::snprintf(tail, sizeof tail, ".tmp-%lx-%x-%lx", GetCurrentProcessId(), ++made,
                          GetTickCount());
            const std::string name = like + tail;
            const HANDLE h = CreateFileW(wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
            if (h == INVALID_HANDLE_VALUE) {
                // Only a taken name is worth another try, which gets a new counter; other errors
                // end it.
                if (GetLastError() == ERROR_FILE_EXISTS) {
                    continue;
                }
                return std::nullopt;
            }
            const bool ok = write_all(h, bytes);
            // Closed before the delete, because the handle shares nothing and would block it.
            if (CloseHandle(h) == 0 || !ok) {
                DeleteFileW(wide(name).c_str());
                return std::nullopt;
            }
            return name;
        }
        return std::nullopt;
    }

    bool replace(const std::string& from, const std::string& to) override {
        // A reader that does not share deleting (an older copy, a virus scanner) holds the
        // file for a moment: the rename is tried again for a second.
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of becoming a
            // copy, which would not be one step. Both callers in save_file stay within one folder.
            if (MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
                return true;
            }
            if (!in_use(GetLastError())) {
                return false;
            }
            Sleep(25);
        }
        return false;
    }

    std::vector<std::string> left_beside(const std::string& like) override {
        std::vector<std::string> out;
        const std::size_t slash = like.find_last_of("\\/");
        // Keeps its separator, because the search returns bare names and remove needs whole paths.
        const std::string folder = slash == std::string::npos ? "" : like.substr(0, slash + 1);
        WIN32_FIND_DATAW found{};
        // The pattern has to match the tail that write_unique gives its names.
        const HANDLE h = FindFirstFileW(wide(like + ".tmp-*").c_str(), &found);
        // Finding nothing ends here as well: the list is simply empty.
        if (h == INVALID_HANDLE_VALUE) {
            return out;
        }
        do {
            out.push_back(folder + narrow(found.cFileName));
        } while (FindNextFileW(h, &found));
        FindClose(h);
        return out;
    }

    bool remove(const std::string& path) override { return DeleteFileW(wide(path).c_str()) != 0; }
};

} // namespace

std::unique_ptr<file_calls> system_file_calls() {
    return std::make_unique<windows_files>();
}

namespace {

// A known folder's path, looked up when first asked for: shell32 and ole32 cost the
// start-up nothing.
std::string known_folder_path(const GUID& id) {
    using known_folder = HRESULT WINAPI(const GUID&, DWORD, HANDLE, PWSTR*);
    using task_free = void WINAPI(void*);
    auto* const get = system_function<known_folder>(L"shell32.dll", "SHGetKnownFolderPath");
    auto* const release = system_function<task_free>(L"ole32.dll", "CoTaskMemFree");
    std::string out;
    PWSTR path = nullptr;
    // `release` is required before the call, so that no path is allocated that could not be freed.
    if (get && release && SUCCEEDED(get(id, 0, nullptr, &path)) && path) {
        out = narrow(path);
    }
    // Outside the success branch, because the caller has to free the path whether or not the call
    // succeeded.
    if (path && release) {
        release(path);
    }
    return out;
}

} // namespace

std::string windows_settings_folder() {
    static const GUID roaming_app_data{
        0x3EB685DB, 0x65F9, 0x4CF6, {0xA0, 0x3A, 0xE3, 0xEF, 0x65, 0x72, 0x9F, 0x3D}};
    const std::string out = known_folder_path(roaming_app_data);
    // An empty folder stays empty: path_in would make it "Kwarvex", a path relative to the current
    // folder. The folder named may not exist yet; nothing here makes it.
    return out.empty() ? out : path_in(out, "Kwarvex");
}

std::string windows_documents_folder() {
    static const GUID documents{
        0xFDD39AD0, 0x238F, 0x46AF, {0xAD, 0xB4, 0x6C, 0x85, 0x48, 0x03, 0x69, 0xC7}};
    return known_folder_path(documents);
}

} // namespace kwarvex::sysinfo
