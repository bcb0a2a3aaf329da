#pragma once
// Files in memory, for the saves' tests. Each call that changes or reads a file is a
// step; at `end_at` the program dies inside it (a write leaves half its bytes), at
// `fail_at` the call fails, as a full disk or a locked file does.

#include "sysinfo/files.hpp"

#include <map>
#include <set>
#include <string>

namespace kwarvex::sysinfo::test {

// Derives from nothing, so a handler for std::exception does not catch it; unwinding still runs
// destructors, which releases held locks.
struct died {};

class fake_files final : public file_calls {
public:
    std::map<std::string, std::string> files;
    // Only resolved() follows these, and by one hop; reads and writes use the path exactly as
    // given.
    std::map<std::string, std::string> links; // a link's path, and where it points
    std::set<std::string> folders, read_only_files;
    std::map<std::string, std::uint64_t> sizes; // a file's size where it is not its bytes'.
    bool locked_elsewhere = false;
    int locks_held = 0;
    // Indices count from 0, so fail_at = 2 fails the third counted call; -1 never matches.
    int steps = 0, end_at = -1, fail_at = -1;

    // A missing file is a success with an empty optional; false means the call itself failed, and
    // bytes is then left untouched.
    bool read(const std::string& path, std::optional<std::string>& bytes) override {
        if (!step()) {
            return false;
        }
        const auto f = files.find(path);
        bytes = f == files.end() ? std::nullopt : std::optional(f->second);
        return true;
    }
    std::optional<std::uint64_t> size_of(const std::string& path) override {
        if (const auto size = sizes.find(path); size != sizes.end()) {
            return size->second;
        }
        const auto f = files.find(path);
        return f == files.end() ? std::nullopt : std::optional<std::uint64_t>(f->second.size());
    }
    bool make_folder(const std::string& path) override {
        if (!step()) {
            return false;
        }
        folders.insert(path);
        return true;
    }
    bool write_flushed(const std::string& path, std::string_view bytes) override {
        return write(path, bytes);
    }
    std::string resolved(const std::string& path) override {
        const auto l = links.find(path);
        return l == links.end() ? path : l->second;
    }
    // The step is spent before the busy check, so a busy attempt counts too. held is set only on
    // success.
    lock_status lock(const std::string&, std::unique_ptr<file_lock>& held) override {
        if (!step()) {
            return lock_status::failed;
        }
        if (locked_elsewhere) {
            return lock_status::busy;
        }
        held = std::make_unique<counted>(locks_held);
        return lock_status::held;
    }
    bool read_only(const std::string& path) override { return read_only_files.contains(path); }
    std::optional<std::string> write_unique(const std::string& like,
                                            std::string_view bytes) override {
        const std::string name = like + ".tmp-" + std::to_string(++made_);
        return write(name, bytes) ? std::optional(name) : std::nullopt;
    }
    bool replace(const std::string& from, const std::string& to) override {
        if (!step() || !files.contains(from)) {
            return false;
        }
        // Replacing a link drops the link itself and leaves the file it pointed at unchanged, as a
        // rename does.
        links.erase(to);
        files[to] = files[from];
        files.erase(from);
        return true;
    }
    bool remove(const std::string& path) override { return files.erase(path) == 1; }
    std::vector<std::string> left_beside(const std::string& like) override {
        std::vector<std::string> out;
        for (const auto& [name, bytes] : files) {
            if (name.starts_with(like + ".tmp-")) {
                out.push_back(name);
            }
        }
        return out;
    }

private:
    // Counts itself in locks_held for as long as it lives; it keeps a reference, so the fake must
    // outlive the lock.
    struct counted final : file_lock {
        explicit counted(int& n) : n_(n) { ++n_; }
        ~counted() override { --n_; }
        int& n_;
    };

    bool write(const std::string& path, std::string_view bytes) {
        // Tested before step(), which advances the count and throws: 5 bytes leave the first 2
        // behind. A failing write, by contrast, leaves the earlier contents alone.
        if (steps == end_at) {
            files[path] = std::string(bytes.substr(0, bytes.size() / 2));
        }
        if (!step()) {
            return false;
        }
        files[path] = std::string(bytes);
        return true;
    }
    bool step() {
        const int now = steps++;
        if (now == end_at) {
            throw died{};
        }
        return now != fail_at;
    }
    int made_ = 0;
};

// The same files, handed to a session that asks for its file calls anew each time.
class files_of final : public file_calls {
public:
    // Holds a reference only, so f must outlive this object.
    explicit files_of(fake_files& f) : f_(f) {}
    bool read(const std::string& p, std::optional<std::string>& b) override {
        return f_.read(p, b);
    }
    std::optional<std::uint64_t> size_of(const std::string& p) override { return f_.size_of(p); }
    bool make_folder(const std::string& p) override { return f_.make_folder(p); }
    bool write_flushed(const std::string& p, std::string_view b) override {
        return f_.write_flushed(p, b);
    }
    std::string resolved(const std::string& p) override { return f_.resolved(p); }
    lock_status lock(const std::string& p, std::unique_ptr<file_lock>& held) override {
        return f_.lock(p, held);
    }
    bool read_only(const std::string& p) override { return f_.read_only(p); }
    std::optional<std::string> write_unique(const std::string& like, std::string_view b) override {
        return f_.write_unique(like, b);
    }
    bool replace(const std::string& from, const std::string& to) override {
        return f_.replace(from, to);
    }
    bool remove(const std::string& p) override { return f_.remove(p); }
    std::vector<std::string> left_beside(const std::string& like) override {
        return f_.left_beside(like);
    }

private:
    fake_files& f_;
};

} // namespace kwarvex::sysinfo::test
