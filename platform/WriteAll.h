#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

// Writes `size` bytes to `fd`, going on after a signal; returns how many were
// written: fewer on an error, which errno then names.
inline std::size_t writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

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
