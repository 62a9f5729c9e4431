#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/Ascii.h"
#include "platform/Links.h"
#include "platform/WriteAll.h"

// Unnamed temporary files (O_TMPFILE, linked in through /proc): Linux.
#if defined(O_TMPFILE)
#define ZOMPER_UNNAMED_FILES 1
#else
#define ZOMPER_UNNAMED_FILES 0
#endif

bool Files::matches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || ascii::lower(pattern[p]) == ascii::lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<unsigned char> Files::bytesOf(const std::vector<std::int16_t>& words) {
    std::vector<unsigned char> bytes;
    bytes.reserve(words.size() * 2);
    for (const std::int16_t w : words) {
        const auto u = static_cast<std::uint16_t>(w);
        bytes.push_back(static_cast<unsigned char>(u & 0xFF));
        bytes.push_back(static_cast<unsigned char>(u >> 8));
    }
    return bytes;
}

std::vector<std::int16_t> Files::wordsOf(const unsigned char* bytes, std::size_t count) {
    std::vector<std::int16_t> words(count);
    for (std::size_t i = 0; i < count; ++i) {
        words[i] = static_cast<std::int16_t>(
            static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    }
    return words;
}

#ifdef __EMSCRIPTEN__

// The browser edition has no file system: its saves are the page's, and
// WebFiles (frontends/web) overrides each of these.
std::vector<std::string> Files::find(std::string_view) const {
    return {};
}

bool Files::isRegularFile(std::string_view) const {
    return false;
}

std::optional<std::vector<std::int16_t>> Files::readWords(std::string_view, std::size_t) const {
    return std::nullopt;
}

Files::Written Files::writeWords(std::string_view, const std::vector<std::int16_t>&, Placing) {
    return Written::no;
}

bool Files::isNoFile(std::string_view) const {
    return false;
}

int Files::syncDirectory(int) {
    return 0;
}

#else

namespace {

constexpr std::string_view kTempPrefix = ".zomper-save-";
// How old a temporary save must be before a later save removes it.
constexpr std::time_t kLeftoverSeconds = 10 * 60;

// The directory holding `path`, for the temporary file beside it.
std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> Files::find(std::string_view pattern) const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory_.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (matches(pattern, name))
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

bool Files::isRegularFile(std::string_view name) const {
    struct stat info {};
    return ::stat((directory_ / std::string(name)).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Files::isNoFile(std::string_view name) const {
    struct stat info {};
    return ::stat((directory_ / std::string(name)).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

int Files::syncDirectory(int dirFd) {
    return ::fsync(dirFd);
}

std::optional<std::vector<std::int16_t>> Files::readWords(std::string_view name,
                                                          std::size_t count) const {
    const std::string path = (directory_ / std::string(name)).string();
    // Non-blocking, so that a FIFO named like a save cannot hang the game; it is
    // then refused as no regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(count * 2);
    const std::size_t got = readAll(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (got < bytes.size())
        return std::nullopt;
    return wordsOf(bytes.data(), count);
}

namespace {

// A temporary save in `dirFd` that a run did not get to rename (it was
// killed in between) is removed by a later save in that directory, once it is
// old enough not to be another game's save in progress: only regular files of
// the player's, named by the pattern below and linked nowhere else.
void removeLeftovers(int dirFd) {
    const int listFd = ::dup(dirFd);
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (dir == nullptr) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    const std::time_t oldEnough = std::time(nullptr) - kLeftoverSeconds;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != kTempPrefix.size() + 6 || !name.starts_with(kTempPrefix))
            continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1 &&
            info.st_mtime < oldEnough)
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

#if ZOMPER_UNNAMED_FILES
// A fresh name for a temporary save: the pattern and six random letters.
std::string temporaryName() {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[6] = {};
    if (::getentropy(random, sizeof random) != 0) {
        const auto seed =
            static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(std::time(nullptr));
        for (std::size_t i = 0; i < sizeof random; ++i)
            random[i] = static_cast<unsigned char>(seed >> (4 * i));
    }
    std::string name(kTempPrefix);
    for (const unsigned char r : random) name.push_back(kLetters[r % kLetters.size()]);
    return name;
}
#endif

// Writes the save into an unnamed file in the directory (O_TMPFILE) and gives
// it a temporary name only once it is complete and on disk, so that a kill
// during the write leaves nothing behind. Returns that name; an empty one
// where the system cannot do this (then `written` says whether the failure was
// the write itself).
std::string writeUnnamed(int dirFd, mode_t mode, const std::vector<unsigned char>& bytes,
                         bool& written) {
    written = true;
#if ZOMPER_UNNAMED_FILES
    const int fd = ::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0)
        return {};
    written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes.data(), bytes.size()) == bytes.size() &&
              ::fsync(fd) == 0;
    std::string name;
    if (written) {
        // AT_EMPTY_PATH would need a privilege; the descriptor's name in /proc does not.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int tries = 0; tries < 10 && name.empty(); ++tries) {
            std::string candidate = temporaryName();
            if (::linkat(AT_FDCWD, self.c_str(), dirFd, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0)
                name = std::move(candidate);
            else if (errno != EEXIST)
                break;
        }
    }
    ::close(fd);
    return name;
#else
    (void)dirFd;
    (void)mode;
    (void)bytes;
    return {};
#endif
}

// The same with a named temporary file (mkstemp), where the system has no
// unnamed ones: a kill during the write leaves it for removeLeftovers.
std::string writeNamed(int dirFd, mode_t mode, const std::vector<unsigned char>& bytes,
                       const std::string& directory) {
    std::string path = directory + "/" + std::string(kTempPrefix) + "XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        return {};
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes.data(), bytes.size()) == bytes.size() &&
              ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    std::string name = path.substr(path.rfind('/') + 1);
    if (!ok) {
        ::unlinkat(dirFd, name.c_str(), 0);
        return {};
    }
    return name;
}

// Gives the finished temporary save `temp` in `dirFd` the name `target`
// without replacing anything there (renameat2 with RENAME_NOREPLACE, or a
// hard link where the file system cannot do that): whatever appeared under
// that name meanwhile stays, and the caller hears it is taken.
Files::Written placeAsNew(int dirFd, const std::string& temp, const std::string& target) {
    if (::renameat2(dirFd, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return Files::Written::yes;
    if (errno == EEXIST)
        return Files::Written::taken;
    if (errno != EINVAL && errno != ENOSYS)
        return Files::Written::no;
    if (::linkat(dirFd, temp.c_str(), AT_FDCWD, target.c_str(), 0) != 0)
        return errno == EEXIST ? Files::Written::taken : Files::Written::no;
    ::unlinkat(dirFd, temp.c_str(), 0);
    return Files::Written::yes;
}

// What became of the file that had the target's name when a save was put in
// its place.
enum class Earlier {
    none,      // there was none
    kept,      // it is under the temporary name now
    replaced,  // it is gone
};

// Puts the finished temporary save `temp` in `dirFd` in the place of `target`.
// The two are exchanged where the file system can do that (renameat2 with
// RENAME_EXCHANGE), so that the earlier file stays, under the temporary name,
// until the new one is safe; elsewhere the save is renamed over it.
Files::Written placeOver(int dirFd, const std::string& temp, const std::string& target,
                         Earlier& earlier) {
    earlier = Earlier::kept;
    if (::renameat2(dirFd, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
        return Files::Written::yes;
    earlier = errno == ENOENT ? Earlier::none : Earlier::replaced;
    if (::renameat(dirFd, temp.c_str(), AT_FDCWD, target.c_str()) != 0)
        return Files::Written::no;
    return Files::Written::yes;
}

// Holds every signal that can be held while a temporary save has a name: a
// handler or a default action that ended the program there would leave it
// behind, complete (a new save, or the earlier file it replaces). They arrive
// once the name is gone.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t all;
        ::sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &saved_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t saved_{};
};

}  // namespace

// The words go to a temporary file beside the target, which is flushed to disk
// and then given the target's name: a save is either wholly written or not at
// all, and an earlier file of that name survives every failure. A save that is
// a symbolic link stays one: the file it points to is the one replaced. The
// new file keeps the permissions of the one it replaces. A file that could not
// be opened for writing (read-only for the player) is refused, not replaced,
// and so is everything that is no regular file. A save counts as written once
// its directory is on disk too; where that fails, the earlier file is put back
// (a new name is taken away again) and the save has failed. Only where the
// file system could not keep the earlier file aside does the save, in its
// place already, count as written.
Files::Written Files::writeWords(std::string_view name, const std::vector<std::int16_t>& words,
                                 Placing placing) {
    const std::vector<unsigned char> bytes = bytesOf(words);
    const auto target = followLinks((directory_ / std::string(name)).string());
    if (!target)
        return Written::no;
    const std::string targetDirectory = parentOf(*target);
    mode_t mode = 0;
    struct stat old {};
    if (placing == Placing::over && ::stat(target->c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return Written::no;
        const int probe = ::open(target->c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (probe < 0)
            return Written::no;
        ::close(probe);
        mode = old.st_mode & 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const int dirFd = ::open(targetDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return Written::no;
    removeLeftovers(dirFd);
    const SignalsHeld held;
    bool written = false;
    std::string temp = writeUnnamed(dirFd, mode, bytes, written);
    if (temp.empty() && written)
        temp = writeNamed(dirFd, mode, bytes, targetDirectory);
    Written result = Written::no;
    Earlier earlier = Earlier::none;
    if (!temp.empty()) {
        if (placing == Placing::asNew)
            result = placeAsNew(dirFd, temp, *target);
        else
            result = placeOver(dirFd, temp, *target, earlier);
        if (result != Written::yes)
            ::unlinkat(dirFd, temp.c_str(), 0);
    }
    // A file system that cannot sync a directory says EINVAL; any other
    // failure may lose the new name in a crash, and the save is taken back.
    if (result == Written::yes && syncDirectory(dirFd) != 0 && errno != EINVAL) {
        if (earlier == Earlier::kept)
            result =
                ::renameat2(dirFd, temp.c_str(), AT_FDCWD, target->c_str(), RENAME_EXCHANGE) == 0
                    ? Written::no
                    : Written::yes;
        else if (earlier == Earlier::none)
            result = ::unlink(target->c_str()) == 0 ? Written::no : Written::yes;
    }
    if (earlier == Earlier::kept)  // the earlier file, or the new one taken back
        ::unlinkat(dirFd, temp.c_str(), 0);
    ::close(dirFd);
    return result;
}

#endif
