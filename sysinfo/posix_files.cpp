/*
 * Does the disk work behind save_file with plain POSIX calls. During a save, one object resolves
 * the target, takes an flock on the file beside it, clears old temporaries, reads the present
 * bytes, writes new ones under unique names and renames them into place. The object itself holds
 * no state: the lock lives in a held_flock that the caller owns, and a temporary is known only by
 * its path. write_unique and left_beside have to agree on the ".tmp-" part of the name, or
 * leftovers of a crash are no longer found.
 */
#include "sysinfo/files.hpp"

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kwarvex::sysinfo {
namespace {

// Keeps the slash, so that a name can be appended directly: "/a/b" gives "/a/", "/b" gives "/" and
// a bare "b" gives "./".
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// write may take only part of the bytes, so the rest is offered again until none is left. The
// fsync comes before success is told, because the callers rename the file next and the name must
// not reach the disk ahead of its content.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(put));
        } else if (put == 0 || errno != EINTR) {
            return false;
        }
    }
    return ::fsync(fd) == 0;
}

// Owns the descriptor the lock hangs on: closing it lets the lock go. It can't be copied, since a
// second close could hit a descriptor opened since under the same number.
class held_flock final : public file_lock {
public:
    explicit held_flock(int fd) : fd_(fd) {}
    ~held_flock() override { ::close(fd_); }
    held_flock(const held_flock&) = delete;
    held_flock& operator=(const held_flock&) = delete;

private:
    int fd_;
};

class posix_files final : public file_calls {
public:
    bool read(const std::string& path, std::optional<std::string>& bytes) override {
        bytes.reset();
        // Opened without waiting, and read only if it is a file: a FIFO or a device there
        // (/dev/zero, a terminal) would hang the window or never end.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        // No file is a success with `bytes` left empty, which is how save_file tells a first save
        // from an unreadable file.
        if (fd < 0) {
            return errno == ENOENT;
        }
        struct stat st {};
        // Asked of the open descriptor, so the file tested is the very one read.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return false;
        }
        std::string all;
        char buffer[65536];
        ssize_t got = 0;
        // An interrupted read appends nothing and goes round again; 0 ends the loop at the end of
        // the file, and -1 with another error is caught below.
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
            all.append(buffer, static_cast<std::size_t>(got > 0 ? got : 0));
        }
        ::close(fd);
        if (got < 0) {
            return false;
        }
        bytes = std::move(all);
        return true;
    }

    std::optional<std::uint64_t> size_of(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(st.st_size);
    }

    bool make_folder(const std::string& path) override {
        for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
            // "/a/b" makes "/a", then "/a/b": the search starts at 1 to skip the root's slash, and
            // npos takes the whole path.
            const std::string part = path.substr(0, at);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
            if (at == std::string::npos) {
                break;
            }
        }
        // EEXIST also comes where a plain file has the name, so what stands there is checked at
        // the end.
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    bool write_flushed(const std::string& path, std::string_view bytes) override {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        const bool ok = write_all(fd, bytes);
        // The close stands first so that it runs after a failed write too.
        return ::close(fd) == 0 && ok;
    }

    std::string resolved(const std::string& path) override {
        std::string at = path;
        // As the kernel follows links, and as far: a loop ends as it does there.
        for (int hop = 0; hop < 40; ++hop) {
            struct stat st {};
            if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
                // A path with nothing there is returned as it is, so a link to a missing file
                // yields the place where that file will be made.
                return at;
            }
            std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
            const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
            // readlink cuts a long target without an error, so a full buffer counts as cut.
            if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) {
                return at;
            }
            to.resize(static_cast<std::size_t>(n));
            // A relative target counts from the link's folder: "/u/sets" pointing to "d/sets"
            // becomes "/u/d/sets".
            at = to.front() == '/' ? to : folder_of(at) + to;
        }
        return at;
    }

    lock_status lock(const std::string& path, std::unique_ptr<file_lock>& held) override {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            return lock_status::failed;
        }
        // A save holds it for milliseconds; a copy stopped in a debugger is told as busy.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() > until) {
                // Kept before the close, which may change errno.
                const bool busy = errno == EWOULDBLOCK;
                ::close(fd);
                return busy ? lock_status::busy : lock_status::failed;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        held = std::make_unique<held_flock>(fd);
        return lock_status::held;
    }

    bool read_only(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            return false;
        }
        // Its owner's write bit, as an editor honours it; root's access() would say yes.
        if (st.st_uid == ::geteuid()) {
            return (st.st_mode & S_IWUSR) == 0;
        }
        // For someone else's file the system decides, group rights and a read-only mount included.
        return ::access(path.c_str(), W_OK) != 0;
    }

    std::optional<std::string> write_unique(const std::string& like,
                                            std::string_view bytes) override {
        // mkostemp writes the unique letters into `name` itself. The file lies in the folder of
        // `like`, so the later rename stays within one file system.
        std::string name = like + ".tmp-XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            return std::nullopt;
        }
        struct stat st {};
        // The mask drops the file type bits: 0100644 becomes 0644. Where `like` can't be looked
        // up, the 0600 of mkostemp stays.
        const bool ok = (::stat(like.c_str(), &st) != 0 || ::fchmod(fd, st.st_mode & 07777) == 0) &&
                        write_all(fd, bytes);
        if (::close(fd) != 0 || !ok) {
            ::unlink(name.c_str());
            return std::nullopt;
        }
        return name;
    }

    bool replace(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return false;
        }
        // The rename itself reaches the disk once its folder is flushed; until then a
        // power cut can undo it, so a failure here is a failed save.
        const int fd = ::open(folder_of(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool flushed = ::fsync(fd) == 0;
        return ::close(fd) == 0 && flushed;
    }

    std::vector<std::string> left_beside(const std::string& like) override {
        std::vector<std::string> out;
        const std::string folder = folder_of(like);
        // Without a slash, npos + 1 is 0 and the whole of `like` is the name. "/u/sets" looks for
        // "sets.tmp-", which passes over its ".lock" and ".bak".
        const std::string start = like.substr(like.rfind('/') + 1) + ".tmp-";
        DIR* const d = ::opendir(folder.c_str());
        if (d == nullptr) {
            return out;
        }
        while (const dirent* e = ::readdir(d)) {
            if (std::string_view(e->d_name).starts_with(start)) {
                out.push_back(folder + e->d_name);
            }
        }
        ::closedir(d);
        return out;
    }

    bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
};

} // namespace

std::unique_ptr<file_calls> system_file_calls() {
    return std::make_unique<posix_files>();
}

// Both folder functions answer empty here. path_in turns an empty folder into a bare relative
// name, so test for empty before building a path.
std::string windows_settings_folder() {
    return {};
}

std::string windows_documents_folder() {
    return {};
}

} // namespace kwarvex::sysinfo
