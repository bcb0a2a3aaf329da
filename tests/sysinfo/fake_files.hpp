#pragma once
// Files in memory, for the saves' tests. Each call is a step; at `end_at` the program dies
// inside it (a write leaves half its bytes), at `fail_at` the call fails, as a full disk or
// a locked file does.

#include "sysinfo/files.hpp"

#include <map>
#include <set>
#include <string>

namespace kwarvex::sysinfo::test {

struct died {};

class fake_files final : public file_calls {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    int steps = 0, end_at = -1, fail_at = -1;

    bool read(const std::string& path, std::optional<std::string>& bytes) override {
        if (!step()) {
            return false;
        }
        const auto f = files.find(path);
        bytes = f == files.end() ? std::nullopt : std::optional(f->second);
        return true;
    }
    bool make_folder(const std::string& path) override {
        if (!step()) {
            return false;
        }
        folders.insert(path);
        return true;
    }
    bool write_flushed(const std::string& path, std::string_view bytes) override {
        if (steps == end_at) {
            files[path] = std::string(bytes.substr(0, bytes.size() / 2));
        }
        if (!step()) {
            return false;
        }
        files[path] = std::string(bytes);
        return true;
    }
    bool replace(const std::string& from, const std::string& to) override {
        if (!step() || !files.contains(from)) {
            return false;
        }
        files[to] = files[from];
        files.erase(from);
        return true;
    }
    bool remove(const std::string& path) override { return files.erase(path) == 1; }

private:
    bool step() {
        const int now = steps++;
        if (now == end_at) {
            throw died{};
        }
        return now != fail_at;
    }
};

// The same files, handed to a session that asks for its file calls anew each time.
class files_of final : public file_calls {
public:
    explicit files_of(fake_files& f) : f_(f) {}
    bool read(const std::string& p, std::optional<std::string>& b) override {
        return f_.read(p, b);
    }
    bool make_folder(const std::string& p) override { return f_.make_folder(p); }
    bool write_flushed(const std::string& p, std::string_view b) override {
        return f_.write_flushed(p, b);
    }
    bool replace(const std::string& from, const std::string& to) override {
        return f_.replace(from, to);
    }
    bool remove(const std::string& p) override { return f_.remove(p); }

private:
    fake_files& f_;
};

} // namespace kwarvex::sysinfo::test
