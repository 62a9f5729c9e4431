#include "platform/WriteAll.h"

#ifdef __EMSCRIPTEN__

// The browser edition writes to no descriptor that could block: the page
// takes what the program says, and there is no transcript. No wait, no
// sockets.
Writable waitUntilWritable(int, int) {
    return quitSignalReceived() == 0 ? Writable::yes : Writable::quit;
}

namespace {

ssize_t sendNow(int fd, const char* bytes, std::size_t size) {
    return ::write(fd, bytes, size);
}

}  // namespace

#else

#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>

#include <array>

namespace {

constexpr auto kQuitSignals = std::to_array<int>({SIGINT, SIGTERM, SIGHUP});

}  // namespace

Writable waitUntilWritable(int fd, int timeoutMs) {
    // The quit signals are held back while the flag is read, and let through
    // only inside ppoll(): one that comes in between interrupts the wait
    // instead of being missed by it.
    sigset_t quit;
    sigemptyset(&quit);
    for (int s : kQuitSignals) sigaddset(&quit, s);
    sigset_t before;
    if (pthread_sigmask(SIG_BLOCK, &quit, &before) != 0)
        return quitSignalReceived() == 0 ? Writable::yes : Writable::quit;
    int ready = 1;
    if (quitSignalReceived() == 0) {
        sigset_t during = before;
        for (int s : kQuitSignals) sigdelset(&during, s);
        pollfd target{fd, POLLOUT, 0};
        const timespec timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
        ready = ::ppoll(&target, 1, timeoutMs < 0 ? nullptr : &timeout, &during);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (quitSignalReceived() != 0)
        return Writable::quit;
    return ready == 0 ? Writable::timedOut : Writable::yes;
}

namespace {

// A socket never waits: what it cannot take now is waited for in poll.
ssize_t sendNow(int fd, const char* bytes, std::size_t size) {
    return ::send(fd, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
}

}  // namespace

#endif

std::size_t writeAll(int fd, const void* data, std::size_t size, bool socket, int patienceMs) {
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = socket ? sendNow(fd, bytes + done, size - done)
                                 : ::write(fd, bytes + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            // Cut short by a quit signal: the next write could block for good.
            if (done < size && quitSignalReceived() != 0) {
                errno = EINTR;
                break;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) {
            if (quitSignalReceived() != 0)
                break;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const Writable writable = waitUntilWritable(fd, patienceMs);
            if (writable == Writable::yes)
                continue;
            errno = writable == Writable::quit ? EINTR : ETIMEDOUT;
            break;
        }
        if (n == 0)
            errno = EIO;
        break;
    }
    return done;
}
