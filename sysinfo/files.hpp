#pragma once
// The user's file of sets of parts, saved so that a crash or a full disk at any moment
// leaves the old file or the new one whole, never a mix: under a lock that every copy of
// the program takes, the new text is written to a file of its own beside the file (beside
// a link's target, so the link stays a link) and flushed, the old one is kept as ".bak"
// the same way, and the new replaces the file in one step. The few calls this takes sit
// behind `file_calls`, so that a test can fail or end the save at each of them. Paths are
// UTF-8.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwarvex::sysinfo {

// A lock held until it is dropped.
class file_lock {
public:
    virtual ~file_lock() = default;
};

enum class lock_status : std::uint8_t { held, busy, failed };

class file_calls {
public:
    virtual ~file_calls() = default;
    // The whole file into `bytes`; none where there is no such file; false on a failure,
    // and where the path names no file but a device or a pipe.
    virtual bool read(const std::string& path, std::optional<std::string>& bytes) = 0;
    // The size of the file; none where it is no file (a folder, a device) or not there.
    virtual std::optional<std::uint64_t> size_of(const std::string& path) = 0;
    // The folder and those above it; true where it is there already.
    virtual bool make_folder(const std::string& path) = 0;
    // A new or emptied file, written, flushed to the disk and closed: a file the user chose.
    virtual bool write_flushed(const std::string& path, std::string_view bytes) = 0;
    // The file a link at `path` ends at (links followed); `path` where it is none.
    virtual std::string resolved(const std::string& path) = 0;
    // `path` locked against every other copy's lock on it, waiting a moment at most;
    // `held` keeps it.
    virtual lock_status lock(const std::string& path, std::unique_ptr<file_lock>& held) = 0;
    // The file is there and may not be written (its mode, its read-only attribute).
    virtual bool read_only(const std::string& path) = 0;
    // A file of its own beside `like`, under a unique name made atomically (never through
    // a link): `bytes` in it, flushed, with `like`'s mode, or 0600 where there is no
    // `like`. Its path, or none. Its name starts with `like`'s and ".tmp-".
    virtual std::optional<std::string> write_unique(const std::string& like,
                                                    std::string_view bytes) = 0;
    // `from` renamed over `to` in one step, `to` replaced where it exists (a link there
    // itself, not what it points to), and the rename flushed to the disk.
    virtual bool replace(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& path) = 0;
    // The files write_unique made beside `like` that are still there.
    virtual std::vector<std::string> left_beside(const std::string& like) = 0;
};

// The system's own: POSIX calls with fsync, or the Windows W calls with
// MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH).
std::unique_ptr<file_calls> system_file_calls();

// Where the program keeps its file: Windows' roaming application data (the known-folder
// API) and "Kwarvex"; elsewhere the front-end's own (Qt's standard paths). Empty where
// the system names none.
std::string windows_settings_folder();
// The user's documents (FOLDERID_Documents), where a file dialog first opens.
std::string windows_documents_folder();

enum class save_status : std::uint8_t {
    saved,
    changed_since_read, // another copy of the program saved since this one read the file
    busy,               // another copy is saving it and did not finish in a moment
    read_only,          // the file may not be written: it is left as it is
    folder_failed,      // the folder could not be made: nothing was written
    backup_failed,      // the copy of the old file as ".bak" could not be kept: nothing replaced
    failed,             // the file, the disk or a name refused: nothing was replaced
};

// `text` saved as `name` in `folder`. `as_read`: the file's bytes when this copy last read
// or saved it, none where there was no file; where the file now holds anything else, it
// is left as it is and `changed_since_read` said, unless `overwrite`. A file gone since
// it was read is no change: there is nothing of anyone's to lose.
save_status save_file(file_calls& f, const std::string& folder, const std::string& name,
                      std::string_view text, const std::optional<std::string>& as_read,
                      bool overwrite = false);

// The path of `name` in `folder`, with the system's separator.
std::string path_in(const std::string& folder, const std::string& name);

} // namespace kwarvex::sysinfo
