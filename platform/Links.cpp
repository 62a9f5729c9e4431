/*
 * Decides where a path really leads before it is used. followLinks resolves one link at a time,
 * asking mayUseInDirectory about each before reading its target, and inheritedDescriptor where the
 * target is no absolute path.
 */
#include "platform/Links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string_view>

bool mayUseInDirectory(const std::string& path, uid_t owner) {
    const auto slash = path.rfind('/');
    // The slash is kept, so that "/x" has the parent "/" and not an empty path.
    const std::string parent = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat dir {};
    // A directory that cannot be examined counts as a refusal.
    if (::stat(parent.c_str(), &dir) != 0)
        return false;
    const bool sharedSticky = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    return !sharedSticky || owner == ::geteuid() || owner == dir.st_uid;
}

std::optional<int> inheritedDescriptor(const std::string& path) {
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
    for (const std::string_view folder :
         {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
          std::string_view(own)}) {
        // At most nine digits, so that std::stoi cannot overflow an int.
        if (!path.starts_with(folder) || path.size() == folder.size() ||
            path.size() - folder.size() > 9)
            continue;
        const std::string_view number = std::string_view(path).substr(folder.size());
        if (number.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return std::stoi(std::string(number));
    }
    return std::nullopt;
}

std::optional<std::string> followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        // The owner checked is the link's, as lstat reports it, not its target's.
        if (!mayUseInDirectory(path, info.st_uid))
            return std::nullopt;
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        // readlink cuts a long target silently, so a full buffer is taken as cut short.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
            return std::nullopt;
        const std::string to(buffer, static_cast<std::size_t>(length));
        // "pipe:[1234]", "socket:[1234]": the descriptor itself is the file.
        if (to.front() != '/' && inheritedDescriptor(path))
            return path;
        // "/tmp/a" linking to "b/c" becomes "/tmp/b/c".
        const auto slash = path.rfind('/');
        path =
            (to.front() == '/' || slash == std::string::npos) ? to : path.substr(0, slash + 1) + to;
    }
    return std::nullopt;
}
