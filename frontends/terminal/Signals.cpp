#include "frontends/terminal/Signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/WriteAll.h"

namespace {

volatile std::sig_atomic_t gResized = 0;
volatile std::sig_atomic_t gSuspended = 0;
volatile std::sig_atomic_t gContinued = 0;
int gWakeRead = -1;
int gWakeWrite = -1;

// What a crash writes to put the terminal back: prebuilt, as a handler may
// only call write() and tcsetattr().
char gReset[512];
std::size_t gResetLength = 0;
struct termios gSavedModes {};
bool gHaveSavedModes = false;

constexpr auto kQuitSignals = std::to_array<int>({SIGINT, SIGTERM, SIGHUP});
constexpr auto kCrashSignals =
    std::to_array<int>({SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT});
// The other signals whose default action ends the process (and the real-time
// ones, SIGRTMIN to SIGRTMAX): the terminal is put back before they do. SIGPIPE and SIGXFSZ are
// ignored for the whole program (ignoreWriteSignals), so that a write fails instead.
constexpr auto kEndingSignals =
    std::to_array<int>({SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGTRAP, SIGSYS,
                        SIGPOLL, SIGPWR, SIGSTKFLT});
constexpr auto kOtherSignals = std::to_array<int>({SIGWINCH, SIGTSTP, SIGCONT});
struct Saved {
    int signal;
    struct sigaction action;
};
std::array<Saved, 64> gSavedActions{};
std::size_t gSavedCount = 0;

void wake() {
    const int savedErrno = errno;
    if (gWakeWrite >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t ignored = write(gWakeWrite, &byte, 1);
    }
    errno = savedErrno;
}

void emergencyRestore() {
    std::size_t done = 0;
    while (done < gResetLength) {
        const ssize_t n = write(STDOUT_FILENO, gReset + done, gResetLength - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (gHaveSavedModes)
        tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
}

// A second request to quit before the program got round to the first means
// it is not waiting for keys (busy or stuck): restore and leave at once.
void onQuit(int signal) {
    if (const int first = quitSignalReceived(); first != 0) {
        emergencyRestore();
        _exit(128 + first);
    }
    noteQuitSignal(signal);
    wake();
}

void onResize(int) {
    gResized = 1;
    wake();
}

void onSuspend(int) {
    gSuspended = 1;
    wake();
}

void onContinue(int) {
    gContinued = 1;
    wake();
}

void onCrash(int signal) {
    emergencyRestore();
    std::raise(signal);  // the handler was reset: the default action follows
}

bool ignoredAtStart(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

struct sigaction handlerAction(void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    return action;
}

// Installs a handler, keeping the disposition it replaces for the end.
void install(int signal, void (*handler)(int), int flags) {
    if (gSavedCount == gSavedActions.size())
        return;
    const struct sigaction action = handlerAction(handler, flags);
    Saved& saved = gSavedActions[gSavedCount];
    if (sigaction(signal, &action, &saved.action) == 0) {
        saved.signal = signal;
        ++gSavedCount;
    }
}

bool take(volatile std::sig_atomic_t& flag) {
    if (flag == 0)
        return false;
    flag = 0;
    return true;
}

}  // namespace

namespace signals {

void saveTerminalModes() {
    gHaveSavedModes = tcgetattr(STDIN_FILENO, &gSavedModes) == 0;
}

bool openWakePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    gWakeRead = fds[0];
    gWakeWrite = fds[1];
    return true;
}

void closeWakePipe() {
    if (gWakeRead >= 0)
        close(gWakeRead);
    if (gWakeWrite >= 0)
        close(gWakeWrite);
    gWakeRead = gWakeWrite = -1;
}

int wakeDescriptor() {
    return gWakeRead;
}

void drainWakePipe() {
    char buffer[64];
    while (read(gWakeRead, buffer, sizeof buffer) > 0) {
    }
}

// Signals first, before curses starts, so that curses leaves them to us.
void installHandlers() {
    for (int s : kQuitSignals) {
        if (!ignoredAtStart(s))
            install(s, onQuit, 0);
    }
    install(SIGWINCH, onResize, SA_RESTART);
    if (!ignoredAtStart(SIGTSTP))
        install(SIGTSTP, onSuspend, SA_RESTART);
    install(SIGCONT, onContinue, SA_RESTART);
    for (int s : kCrashSignals) {
        if (s == SIGQUIT && ignoredAtStart(s))
            continue;
        install(s, onCrash, SA_RESETHAND | SA_NODEFER);
    }
    for (int s : kEndingSignals) {
        if (!ignoredAtStart(s))
            install(s, onCrash, SA_RESETHAND | SA_NODEFER);
    }
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) {
        if (!ignoredAtStart(s))
            install(s, onCrash, SA_RESETHAND | SA_NODEFER);
    }
    // 33 real-time signals at most (glibc: 34 to 64).
    static_assert(kQuitSignals.size() + kCrashSignals.size() + kEndingSignals.size() +
                      kOtherSignals.size() + 33 <=
                  gSavedActions.size());
}

void installQuitHandlers() {
    for (int s : kQuitSignals) {
        if (!ignoredAtStart(s))
            install(s, onQuit, 0);
    }
}

void ignoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void restoreHandlers() {
    while (gSavedCount > 0) {
        --gSavedCount;
        sigaction(gSavedActions[gSavedCount].signal, &gSavedActions[gSavedCount].action, nullptr);
    }
}

void setCrashReset(std::string_view bytes) {
    gResetLength = 0;  // a crash meanwhile writes nothing rather than half of it
    const std::size_t length = std::min(bytes.size(), sizeof gReset);
    if (length > 0)
        std::memcpy(gReset, bytes.data(), length);
    gResetLength = length;
}

void restoreTerminalAfterCrash() {
    emergencyRestore();
}

int quitSignal() {
    return quitSignalReceived();
}

bool takeResized() {
    return take(gResized);
}

bool takeSuspendRequest() {
    return take(gSuspended);
}

bool takeContinued() {
    return take(gContinued);
}

void stopProcess() {
    signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    const struct sigaction again = handlerAction(onSuspend, SA_RESTART);
    sigaction(SIGTSTP, &again, nullptr);
}

}  // namespace signals
