/*
 * Resolves symbolic links by hand, one hop at a time, so that the owner of each link can be
 * checked before it is followed.
 */
#include "platform/Links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

// Whether a link at `path` (with `link` its lstat) may be followed.
bool mayFollow(const std::string& path, const struct stat& link) {
    const auto slash = path.rfind('/');
    // The slash stays on the parent, so that for "/save" it is "/" and not an empty path.
    const std::string parent = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat dir {};
    if (::stat(parent.c_str(), &dir) != 0)
        return false;
    const bool sharedSticky = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    return !sharedSticky || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

}  // namespace

std::optional<std::string> followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (!mayFollow(path, info))
            return std::nullopt;
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        // readlink cuts a long target short without an error, so a full buffer is refused as
        // possibly incomplete.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
            return std::nullopt;
        const std::string to(buffer, static_cast<std::size_t>(length));
        const auto slash = path.rfind('/');
        // A relative target replaces the last component: "/a/b" pointing to "c" becomes "/a/c".
        path =
            (to.front() == '/' || slash == std::string::npos) ? to : path.substr(0, slash + 1) + to;
    }
    return std::nullopt;
}
