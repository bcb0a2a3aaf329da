#include "sysinfo/files.hpp"

namespace kwarvex::sysinfo {

std::string path_in(const std::string& folder, const std::string& name) {
#ifdef _WIN32
    constexpr char separator = '\\';
#else
    constexpr char separator = '/';
#endif
    if (folder.empty() || folder.back() == separator) {
        return folder + name;
    }
    return folder + separator + name;
}

save_status save_file(file_calls& f, const std::string& folder, const std::string& name,
                      std::string_view text, const std::optional<std::string>& as_read,
                      bool overwrite) {
    if (!f.make_folder(folder)) {
        return save_status::folder_failed;
    }
    const std::string target = f.resolved(path_in(folder, name));
    // One copy at a time from here to the replace, the check that nobody else saved
    // included: two saves can neither mix nor empty the file.
    std::unique_ptr<file_lock> held;
    switch (f.lock(target + ".lock", held)) {
    case lock_status::held:
        break;
    case lock_status::busy:
        return save_status::busy;
    case lock_status::failed:
        return save_status::failed;
    }
    // Under the lock nobody else is saving: what a save left behind is a crash's.
    for (const std::string& stale : f.left_beside(target)) {
        f.remove(stale);
    }
    std::optional<std::string> now;
    if (!f.read(target, now)) {
        return save_status::failed;
    }
    if (!overwrite && now && now != as_read) {
        return save_status::changed_since_read;
    }
    if (now && f.read_only(target)) {
        return save_status::read_only;
    }
    // The old file stays whole until the rename: a failure or a crash before it leaves
    // it, one after it the new one. The copy kept is written as a file of its own and
    // renamed, so a link at ".bak" is replaced, never written through.
    const std::optional<std::string> fresh = f.write_unique(target, text);
    if (!fresh) {
        return save_status::failed;
    }
    if (now) {
        const std::optional<std::string> kept = f.write_unique(target, *now);
        if (!kept || !f.replace(*kept, target + ".bak")) {
            if (kept) {
                f.remove(*kept);
            }
            f.remove(*fresh);
            return save_status::backup_failed;
        }
    }
    if (!f.replace(*fresh, target)) {
        f.remove(*fresh);
        return save_status::failed;
    }
    return save_status::saved;
}

} // namespace kwarvex::sysinfo
