// Waiting for keys: the clocks, the poll of the terminal and the wake pipe,
// the signals' requests (quit, resize, Ctrl-Z) served between two polls.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <string_view>

#include "frontends/terminal/CursesFrontend.h"
#include "frontends/terminal/Signals.h"
#include "platform/Clock.h"
#include "platform/ProgramEnd.h"

// Last: curses's macros would rename what the headers above declare.
#include "frontends/terminal/Curses.h"

double CursesFrontend::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double CursesFrontend::secondsSinceMidnight() {
    return localSecondsSinceMidnight();
}

// Draws the screen, then blocks in poll() until a key is decoded, the time is
// up or a signal needs attention. A lone ESC is given the escape delay to
// become a sequence before it is handed on as Escape.
bool CursesFrontend::waitForKeys(const Screen& screen, const Wait&, Input& input,
                                 double timeoutSeconds) {
    std::deque<Key>& keys = input.keys;
    const std::size_t before = keys.size();
    const double deadline = steadySeconds() + timeoutSeconds;
    bool looked = false;
    for (;;) {
        serviceSignals();
        draw(screen);
        if (!tooSmall_ && !heldKeys_.empty()) {
            keys.insert(keys.end(), heldKeys_.begin(), heldKeys_.end());
            heldKeys_.clear();
        }
        const double now = steadySeconds();
        const double escapeDelay =
            decoder_.holdsLoneEscape() ? escapeDelays_.loneEscape : escapeDelays_.sequence;
        if (decoder_.pending() && now - pendingSince_ >= escapeDelay) {
            std::vector<Key> decoded;
            decoder_.delayPassed(decoded);
            deliver(decoded, keys);
        }
        if (keys.size() > before)
            return true;
        if (looked && timeoutSeconds >= 0 && now >= deadline)
            return false;

        double wait = timeoutSeconds < 0 ? -1.0 : std::max(0.0, deadline - now);
        if (decoder_.pending()) {
            const double escape = std::max(0.0, pendingSince_ + escapeDelay - now);
            wait = wait < 0 ? escape : std::min(wait, escape);
        }
        const int waitMs =
            wait < 0 ? -1 : static_cast<int>(std::min(std::ceil(wait * 1000.0), double(INT_MAX)));
        readInput(waitMs, keys);
        looked = true;
    }
}

void CursesFrontend::deliver(const std::vector<Key>& decoded, std::deque<Key>& keys) {
    // Nothing of the game is visible: the keys wait until it is.
    std::deque<Key>& into = tooSmall_ ? heldKeys_ : keys;
    for (Key key : decoded) {
        // The review's keys are the front end's; any other key ends the
        // review and goes to the game.
        if (terminalKeys::isReviewKey(key)) {
            reviewStep(key);
            continue;
        }
        if (review_.active()) {
            review_.leave();
            ++reviewSteps_;
        }
        into.push_back(key);
    }
}

// One poll of the terminal and the wake-up pipe; the bytes read go through
// the decoder. A terminal that is gone ends the program.
void CursesFrontend::readInput(int timeoutMs, std::deque<Key>& keys) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals::wakeDescriptor(), POLLIN, 0}};
    const int ready = poll(fds, 2, timeoutMs);
    if (ready < 0 && errno != EINTR)
        throw ProgramEnd{1};  // waiting itself fails: never spin on it
    if (ready <= 0)
        return;  // time up, or a signal: the caller looks
    if (fds[1].revents & POLLIN)
        signals::drainWakePipe();
    if (fds[0].revents & POLLNVAL)
        throw ProgramEnd{128 + SIGHUP};
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
        return;
    char buffer[512];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0)
        throw ProgramEnd{128 + SIGHUP};
    std::vector<Key> decoded;
    decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), decoded);
    if (decoder_.pending())
        pendingSince_ = steadySeconds();
    deliver(decoded, keys);
}

void CursesFrontend::serviceSignals() {
    if (signals::quitSignal() != 0)
        throw ProgramEnd{128 + signals::quitSignal()};
    if (signals::takeSuspendRequest())
        suspend();
    if (signals::takeResized())
        resize();
    if (signals::takeContinued())
        resume();
}

// Continued after a stop that was not ours (kill -STOP, then fg): the shell
// has meanwhile put its own modes on the terminal (echo, canonical input,
// Ctrl-S), so the game's are put back before the screen is drawn again.
void CursesFrontend::resume() {
    if (inCursesMode_ && !isendwin())
        reset_prog_mode();
    fullRedraw_ = true;
}

// Ctrl-Z: the terminal is handed back as it was, the process stops, and on
// its return the whole screen is drawn again.
void CursesFrontend::suspend() {
    leaveCursesMode();
    signals::stopProcess();
    inCursesMode_ = true;  // the next update takes the terminal back
    shownVisibility_ = -1;
    shownStyle_ = -1;
    resize();
}

void CursesFrontend::resize() {
    struct winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
    fullRedraw_ = true;
}
