#include "platform/TranscriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Links.h"
#include "platform/WriteAll.h"

namespace {

// A reader that takes nothing for this long has stopped reading: the
// transcript is given up rather than the game held up.
constexpr int kPatienceMs = 2000;

}  // namespace

bool TranscriptFile::open(const std::string& path) {
    close();
    const auto target = followLinks(path);
    if (!target)
        return false;
    const auto inherited = inheritedDescriptor(*target);
    struct stat info {};
    int fd = -1;
    if (inherited && ::fstat(*inherited, &info) == 0 && S_ISSOCK(info.st_mode)) {
        // A socket cannot be opened again by its name: it is shared, and
        // written with send(), which never waits.
        fd = ::fcntl(*inherited, F_DUPFD_CLOEXEC, 3);
    } else {
        // O_NOFOLLOW: a link put there since it was looked at is refused too;
        // an inherited pipe is opened through its link, as a description of its own.
        fd = ::open(target->c_str(),
                    O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                        (inherited ? 0 : O_CREAT | O_NOFOLLOW),
                    0666);
    }
    if (fd < 0)
        return false;
    const bool usable = ::fstat(fd, &info) == 0 &&
                        (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) ||
                         (inherited && S_ISSOCK(info.st_mode))) &&
                        (inherited || mayUseInDirectory(*target, info.st_uid));
    // A regular file waits for nothing; a pipe or a device stays without
    // blocking, so that a write to a reader that stops reading waits in poll()
    // and a quit signal ends that wait.
    const int flags = ::fcntl(fd, F_GETFL);
    if (!usable || flags < 0 ||
        (S_ISREG(info.st_mode) && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    regular_ = S_ISREG(info.st_mode);
    socket_ = S_ISSOCK(info.st_mode);
    openLine_ = 0;
    return true;
}

bool TranscriptFile::append(std::string_view text) {
    if (fd_ < 0)
        return false;
    const std::size_t written = writeAll(fd_, text.data(), text.size(), socket_, kPatienceMs);
    if (written < text.size()) {
        cutBack(text.substr(0, written));
        close();
        return false;
    }
    const auto lineEnd = text.rfind('\n');
    openLine_ =
        lineEnd == std::string_view::npos ? openLine_ + text.size() : text.size() - lineEnd - 1;
    return true;
}

// The file ends with what this object wrote: the part after the last line
// end (of this write, or of the ones before) is cut off.
void TranscriptFile::cutBack(std::string_view written) {
    if (!regular_)
        return;
    const auto lineEnd = written.rfind('\n');
    const std::size_t open = lineEnd == std::string_view::npos ? openLine_ + written.size()
                                                               : written.size() - lineEnd - 1;
    struct stat info {};
    if (open == 0 || ::fstat(fd_, &info) != 0 || static_cast<std::size_t>(info.st_size) < open)
        return;
    [[maybe_unused]] const int ignored = ::ftruncate(fd_, info.st_size - static_cast<off_t>(open));
}

void TranscriptFile::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}
