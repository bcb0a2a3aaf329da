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
    const std::string target = path_in(folder, name);
    const std::string fresh = target + ".new";
    if (!f.make_folder(folder)) {
        return save_status::failed;
    }
    std::optional<std::string> now;
    if (!f.read(target, now)) {
        return save_status::failed;
    }
    if (!overwrite && now != as_read) {
        return save_status::changed_since_read;
    }
    // The old file stays whole until the rename: a failure or a crash before it leaves
    // it, one after it the new one.
    if (!f.write_flushed(fresh, text) || (now && !f.write_flushed(target + ".bak", *now)) ||
        !f.replace(fresh, target)) {
        f.remove(fresh);
        return save_status::failed;
    }
    return save_status::saved;
}

} // namespace kwarvex::sysinfo
