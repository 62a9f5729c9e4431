#pragma once

#include <cstdio>

// Plain mode's standard input and output as C streams over their descriptors,
// made for whatever surrounds the program: a descriptor left non-blocking by
// another program is waited on in poll() (never spun on), a write goes out
// whole or fails, and a quit signal interrupts a wait on either of them.
namespace plainio {

// What interrupts a wait: a descriptor that becomes readable when a quit
// signal arrives (the signal handlers' wake pipe; -1 for none), and the quit
// signal received so far (nullptr, or 0 from it, for none).
struct Interrupt {
    int wakeDescriptor = -1;
    int (*signal)() = nullptr;
    int received() const { return signal != nullptr ? signal() : 0; }
};

// A stream that reads `fd`, each read waiting in poll() for input or the
// interrupt. A read fails with EINTR once a quit signal has arrived, and with
// its own error otherwise. Nothing if the stream cannot be made.
std::FILE* openInput(int fd, const Interrupt& interrupt);

// A stream that writes `fd`: each write goes out whole, waiting (poll) where
// the descriptor is full, unless a quit signal arrives while it waits; any
// other error fails the write. Nothing if the stream cannot be made.
std::FILE* openOutput(int fd, const Interrupt& interrupt);

// Ends the program after a read or write of plain mode's streams failed with
// `error`: with 128 + N after the quit signal N, otherwise with "zomper:
// `what`: <the error>" on standard error and status 1 (throws ProgramEnd).
[[noreturn]] void failed(const char* what, int error, const Interrupt& interrupt);

}  // namespace plainio
