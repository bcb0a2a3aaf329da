/*
 * Carries out the file steps of save_file() with POSIX calls. The object keeps no state: reading,
 * writing and flushing each open and close their own descriptor, and failure is reported as false.
 * Descriptors are opened with O_CLOEXEC, so a program started meanwhile does not inherit them.
 */
#include "sysinfo/files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kwarvex::sysinfo {
namespace {

class posix_files final : public file_calls {
public:
    bool read(const std::string& path, std::optional<std::string>& bytes) override {
        bytes.reset();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // A missing file is a success with bytes left unset; an empty file gives an empty
            // string.
            return errno == ENOENT;
        }
        std::string all;
        char buffer[65536];
        ssize_t got = 0;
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

    bool make_folder(const std::string& path) override {
        // Makes each level in turn: /a/b gives /a, then /a/b. Searching from 1 skips the leading
        // slash, which would give an empty first name.
        for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
            const std::string part = path.substr(0, at);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
            if (at == std::string::npos) {
                break;
            }
        }
        // mkdir gives EEXIST for a plain file of that name too, so the kind is checked here.
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    bool write_flushed(const std::string& path, std::string_view bytes) override {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        bool ok = true;
        while (ok && !bytes.empty()) {
            const ssize_t put = ::write(fd, bytes.data(), bytes.size());
            if (put > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(put));
            } else {
                ok = put < 0 && errno == EINTR;
            }
        }
        // Flushed before save_file() renames it, or the new name could reach the disk ahead of the
        // bytes.
        ok = ok && ::fsync(fd) == 0;
        // close stands first in the test so that it runs after a failure too.
        return ::close(fd) == 0 && ok;
    }

    bool replace(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return false;
        }
        // The rename itself reaches the disk once its folder is flushed.
        const std::size_t slash = to.rfind('/');
        // The slash is kept, so that /name gives / and not an empty folder.
        const std::string folder = slash == std::string::npos ? "." : to.substr(0, slash + 1);
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        return true;
    }

    bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
};

} // namespace

std::unique_ptr<file_calls> system_file_calls() {
    return std::make_unique<posix_files>();
}

std::string windows_settings_folder() {
    return {};
}

} // namespace kwarvex::sysinfo
