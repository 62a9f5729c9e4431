#pragma once

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>

// The request to quit (SIGINT, SIGTERM or SIGHUP) as the program's signal
// handlers note it: a write that blocks gives up once it has come, so that a
// reader that stops reading cannot keep the program from ending.
inline volatile std::sig_atomic_t gQuitSignalReceived = 0;
// From a signal handler: `signal` asks the program to quit.
inline void noteQuitSignal(int signal) {
    gQuitSignalReceived = signal;
}
// The quit signal received so far, or 0.
inline int quitSignalReceived() {
    return gQuitSignalReceived;
}

// Waits until `fd` can be written (poll), a quit signal comes or `timeoutMs`
// have passed (negative: no limit). No quit signal is lost between the look
// at the flag and the wait.
enum class Writable { yes, quit, timedOut };
Writable waitUntilWritable(int fd, int timeoutMs);

// Writes `size` bytes to `fd`, going on after a signal and, on a descriptor
// that does not block, waiting until it can be written; `socket`: with
// send(), which never blocks. Returns how many were written: fewer on an
// error, which errno then names, when a quit signal came while the write was
// blocked or waiting (errno EINTR), or when the descriptor took nothing for
// `patienceMs` (negative: no limit; errno ETIMEDOUT).
std::size_t writeAll(int fd, const void* data, std::size_t size, bool socket = false,
                     int patienceMs = -1);

// Reads `size` bytes from `fd`, going on after a signal; returns how many were
// read: fewer at the end of the file or on an error, which errno then names.
inline std::size_t readAll(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}
