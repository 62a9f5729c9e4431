#include "frontends/plain/PlainIo.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ProgramEnd.h"
#include "platform/SystemErrors.h"

namespace {

struct Stream {
    int fd;
    plainio::Interrupt interrupt;
};

// Waits until `fd` is ready for `events` or the wake descriptor is readable;
// a signal that interrupts the wait returns too. The caller looks again.
void waitFor(const Stream& stream, short events) {
    pollfd fds[2] = {{stream.fd, events, 0}, {stream.interrupt.wakeDescriptor, POLLIN, 0}};
    ::poll(fds, stream.interrupt.wakeDescriptor >= 0 ? 2 : 1, -1);
}

ssize_t readSome(void* cookie, char* buffer, std::size_t size) {
    const auto& stream = *static_cast<const Stream*>(cookie);
    for (;;) {
        if (stream.interrupt.received() != 0) {
            errno = EINTR;
            return -1;
        }
        waitFor(stream, POLLIN);
        if (stream.interrupt.received() != 0)
            continue;
        const ssize_t n = ::read(stream.fd, buffer, size);
        if (n >= 0)
            return n;
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
    }
}

// Returns the bytes written; fewer than `size` is a failure (the stream's
// error flag), with errno saying why.
ssize_t writeAll(void* cookie, const char* data, std::size_t size) {
    const auto& stream = *static_cast<const Stream*>(cookie);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(stream.fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            // Cut short by a quit signal: the next write could block for good.
            if (done < size && stream.interrupt.received() != 0) {
                errno = EINTR;
                break;
            }
            continue;
        }
        if (n == 0) {
            errno = EIO;
            break;
        }
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        if (stream.interrupt.received() != 0) {
            errno = EINTR;
            break;
        }
        if (errno != EINTR)
            waitFor(stream, POLLOUT);
    }
    return static_cast<ssize_t>(done);
}

int closeStream(void* cookie) {
    delete static_cast<Stream*>(cookie);
    return 0;
}

std::FILE* open(int fd, const plainio::Interrupt& interrupt, const char* mode,
                cookie_io_functions_t functions) {
    functions.close = closeStream;
    auto* stream = new Stream{fd, interrupt};
    std::FILE* file = ::fopencookie(stream, mode, functions);
    if (file == nullptr)
        delete stream;
    return file;
}

}  // namespace

namespace plainio {

std::FILE* openInput(int fd, const Interrupt& interrupt) {
    return open(fd, interrupt, "r", {readSome, nullptr, nullptr, nullptr});
}

std::FILE* openOutput(int fd, const Interrupt& interrupt) {
    return open(fd, interrupt, "w", {nullptr, writeAll, nullptr, nullptr});
}

void failed(const char* what, int error, const Interrupt& interrupt) {
    if (const int signal = interrupt.received(); signal != 0)
        throw ProgramEnd{128 + signal};
    std::fprintf(stderr, "zomper: %s: %s\n", what, systemErrorText(error).c_str());
    throw ProgramEnd{1};
}

}  // namespace plainio
