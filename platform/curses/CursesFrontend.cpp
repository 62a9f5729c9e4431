#include "platform/curses/CursesFrontend.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/ProgramEnd.h"
#include "platform/curses/TerminalText.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>

namespace {

// clang-format off
// The PC palette's eight base colours, in its order, as curses colours.
constexpr std::array<short, 8> kCursesColour = {
    COLOR_BLACK,    // 0 black
    COLOR_BLUE,     // 1 blue
    COLOR_GREEN,    // 2 green
    COLOR_CYAN,     // 3 cyan
    COLOR_RED,      // 4 red
    COLOR_MAGENTA,  // 5 magenta
    COLOR_YELLOW,   // 6 brown
    COLOR_WHITE,    // 7 light grey
};
// clang-format on

// DECSCUSR styles: blinking underline for the thin insert cursor, blinking
// block for the tall overwrite cursor, as a PC text screen shows them.
constexpr int kStyleUnderline = 3;
constexpr int kStyleBlock = 1;
// Ss as terminfo spells DECSCUSR.
constexpr std::string_view kDecscusr = "\x1b[%p1%d q";

// --- State shared with the signal handlers -------------------------------

volatile std::sig_atomic_t gQuitSignal = 0;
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

constexpr std::array<int, 3> kQuitSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 6> kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
constexpr std::array<int, 3> kOtherSignals = {SIGWINCH, SIGTSTP, SIGCONT};
struct Saved {
    int signal;
    struct sigaction action;
};
std::array<Saved, 12> gSavedActions{};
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
    if (gQuitSignal != 0) {
        emergencyRestore();
        _exit(128 + gQuitSignal);
    }
    gQuitSignal = signal;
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

// Signals first, before curses starts, so that curses leaves them to us.
// A signal the caller ignores (nohup, a background job) stays ignored.
void installSignalHandlers() {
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
    static_assert(kQuitSignals.size() + kCrashSignals.size() + kOtherSignals.size() <=
                  gSavedActions.size());
}

void restoreSignalHandlers() {
    while (gSavedCount > 0) {
        --gSavedCount;
        sigaction(gSavedActions[gSavedCount].signal, &gSavedActions[gSavedCount].action, nullptr);
    }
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

void drainWakePipe() {
    char buffer[64];
    while (read(gWakeRead, buffer, sizeof buffer) > 0) {
    }
}

// --- Terminal strings -----------------------------------------------------

// A terminfo string capability, or empty where the terminal lacks it.
std::string capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1))
        return {};
    return value;
}

std::string gCaptured;
int capture(int c) {
    gCaptured.push_back(static_cast<char>(c));
    return c;
}

// A capability as the bytes to send (padding applied).
std::string expand(const std::string& value) {
    gCaptured.clear();
    if (!value.empty())
        tputs(value.c_str(), 1, capture);
    return gCaptured;
}

void writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

[[noreturn]] void refuse(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    throw ProgramEnd{1};
}

}  // namespace

// --- Starting and ending --------------------------------------------------

CursesFrontend::CursesFrontend(bool asciiDrawing)
    : escapeDelays_(escapeDelays(std::getenv("ESCDELAY"))) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        refuse("zomper moet in een terminal draaien.");
    }
    std::setlocale(LC_ALL, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    unicodeDrawing_ = utf8_ && !asciiDrawing;
    decoder_ = KeyDecoder(utf8_);
    gHaveSavedModes = tcgetattr(STDIN_FILENO, &gSavedModes) == 0;
    if (!openWakePipe())
        refuse("zomper kan de terminal niet gebruiken.");
    installSignalHandlers();

    use_env(FALSE);  // the size comes from the terminal itself, not from LINES/COLUMNS
    use_tioctl(TRUE);
    terminal_ = newterm(nullptr, stdout, stdin);
    if (terminal_ == nullptr) {
        restoreSignalHandlers();
        closeWakePipe();
        refuse("zomper kent dit soort terminal niet; kies een ander terminaltype (TERM).");
    }
    set_term(terminal_);
    // A terminal that cannot place the cursor (TERM=dumb, a hard-copy one)
    // could only show the game as a jumble of lines.
    if (capability("cup").empty()) {
        endwin();
        delscreen(terminal_);
        terminal_ = nullptr;
        restoreSignalHandlers();
        closeWakePipe();
        refuse(
            "zomper kan in deze terminal de cursor niet verplaatsen; kies een ander terminaltype (TERM).");
    }
    inCursesMode_ = true;
    cbreak();
    noecho();
    nonl();
    // Ctrl-S would freeze the output of a program that never asks for it: it
    // arrives as a key like any other control key.
    struct termios modes {};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        def_prog_mode();
    }
    typeahead(-1);  // keys are read here, not by curses: never cut a frame short for them
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    idlok(stdscr, TRUE);
    if (has_colors() && start_color() == OK) {
        colours_ = true;
        sixteenColours_ = COLORS >= 16;
        // The game's colours, bright white on blue, become curses' normal ones:
        // curses returns to its normal colours after every update, so this way
        // a typed character costs no colour changes.
        normalForeground_ = sixteenColours_ ? COLOR_WHITE + 8 : COLOR_WHITE;
        assume_default_colors(normalForeground_, COLOR_BLUE);
    }
    cursorStyleFormat_ = capability("Ss");
    cursorStyleReset_ = expand(capability("Se"));
    // DECSCUSR 0 gives back the shape the player chose in his terminal; the
    // xterm description's Se names a steady block instead, which is wrong for
    // the many terminals that go by that name with a cursor of their own.
    if (!cursorStyleFormat_.empty() &&
        (cursorStyleReset_.empty() || cursorStyleFormat_ == kDecscusr)) {
        cursorStyleReset_ = tparm(cursorStyleFormat_.c_str(), 0);
    }
    learnTerminalKeys();

    // The crash reset: attributes off, cursor shown in its own shape, main screen back.
    std::string reset =
        expand(capability("sgr0")) + expand(capability("cnorm")) + expand(cursorStyleReset_);
    const std::string leave = capability("rmcup");
    if (!leave.empty()) {
        reset += expand(leave);
    } else {
        const std::string address = capability("cup");
        if (!address.empty())
            reset += expand(tparm(address.c_str(), LINES - 1, 0));
        reset += "\r\n";
    }
    gResetLength = std::min(reset.size(), sizeof gReset);
    std::memcpy(gReset, reset.data(), gResetLength);
}

CursesFrontend::~CursesFrontend() {
    release();
}

// The terminal's own sequences for the game's keys, where it names them.
void CursesFrontend::learnTerminalKeys() {
    struct Named {
        const char* name;
        Key key;
    };
    static constexpr std::array<Named, 8> kNamed = {{
        {"kcuu1", keys::up},
        {"kcud1", keys::down},
        {"kcub1", keys::left},
        {"kcuf1", keys::right},
        {"kich1", keys::insert},
        {"kdch1", keys::del},
        {"kf1", keys::f1},
        {"kent", Key::character(keys::enter)},
    }};
    for (const auto& named : kNamed) {
        const std::string sequence = capability(named.name);
        if (sequence.size() >= 2 && sequence[0] == '\x1b')
            decoder_.addSequence(sequence, named.key);
    }
}

void CursesFrontend::leaveCursesMode() {
    if (!inCursesMode_)
        return;
    endwin();
    if (cursorStyleChanged_)
        writeAll(cursorStyleReset_);
    cursorStyleChanged_ = false;
    inCursesMode_ = false;
}

void CursesFrontend::release() {
    if (terminal_ == nullptr)
        return;
    leaveCursesMode();
    restoreSignalHandlers();
    closeWakePipe();
    gResetLength = 0;
    delscreen(terminal_);
    terminal_ = nullptr;
}

// Leaves curses (the terminal's modes, cursor and main screen come back) and
// prints the last screen, so that it stays visible in the terminal.
void CursesFrontend::finish(const Screen& screen) {
    if (terminal_ == nullptr)
        return;
    leaveCursesMode();
    writeAll(finalScreenText(screen));
    release();
}

// The screen as text to print after curses: every row up to the last one
// with text, full width (at most the terminal's), in its colours.
std::string CursesFrontend::finalScreenText(const Screen& screen) const {
    int last = 0;
    for (int row = 1; row <= Screen::kRows; ++row) {
        if (!screen.rowText(row).empty())
            last = row;
    }
    const int width = std::min(Screen::kColumns, COLS > 0 ? COLS : Screen::kColumns);
    const std::string normal = expand(capability("sgr0"));
    const std::string foreground = capability("setaf");
    const std::string background = capability("setab");
    const std::string bold = expand(capability("bold"));
    const bool coloured = colours_ && !foreground.empty() && !background.empty();
    std::string out;
    for (int row = 1; row <= last; ++row) {
        int shownFg = -1;
        int shownBg = -1;
        for (int column = 1; column <= width; ++column) {
            const Cell& cell = screen.cell(row, column);
            if (coloured && (cell.fg != shownFg || cell.bg != shownBg)) {
                const bool bright = (cell.fg & 8) != 0;
                int fg = kCursesColour[cell.fg & 7];
                if (bright && sixteenColours_)
                    fg += 8;
                out += normal;
                if (bright && !sixteenColours_)
                    out += bold;
                out += expand(tparm(foreground.c_str(), fg));
                out += expand(tparm(background.c_str(), kCursesColour[cell.bg & 7]));
                shownFg = cell.fg;
                shownBg = cell.bg;
            }
            if (unicodeDrawing_) {
                cp437::appendUtf8(out, cp437::toUnicode(cell.ch));
            } else {
                out += terminal::asciiFallback(cell.ch);
            }
        }
        out += normal;
        out += '\n';
    }
    return out;
}

// --- Waiting for keys ------------------------------------------------------

double CursesFrontend::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double CursesFrontend::secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction =
        duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

// Draws the screen, then blocks in poll() until a key is decoded, the time is
// up or a signal needs attention. A lone ESC is given the escape delay to
// become a sequence before it is handed on as Escape.
bool CursesFrontend::waitForKeys(const Screen& screen, std::deque<Key>& keys,
                                 double timeoutSeconds) {
    const std::size_t before = keys.size();
    const double deadline = steadySeconds() + timeoutSeconds;
    bool looked = false;
    for (;;) {
        serviceSignals();
        draw(screen);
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

void CursesFrontend::deliver(const std::vector<Key>& decoded, std::deque<Key>& keys) const {
    if (tooSmall_)
        return;  // nothing of the game is visible: keys are not taken
    keys.insert(keys.end(), decoded.begin(), decoded.end());
}

// One poll of the terminal and the wake-up pipe; the bytes read go through
// the decoder. A terminal that is gone ends the program.
void CursesFrontend::readInput(int timeoutMs, std::deque<Key>& keys) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {gWakeRead, POLLIN, 0}};
    const int ready = poll(fds, 2, timeoutMs);
    if (ready < 0 && errno != EINTR)
        throw ProgramEnd{1};  // waiting itself fails: never spin on it
    if (ready <= 0)
        return;  // time up, or a signal: the caller looks
    if (fds[1].revents & POLLIN)
        drainWakePipe();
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
    if (gQuitSignal != 0)
        throw ProgramEnd{128 + gQuitSignal};
    if (gSuspended != 0) {
        gSuspended = 0;
        suspend();
    }
    if (gResized != 0) {
        gResized = 0;
        resize();
    }
    if (gContinued != 0) {
        gContinued = 0;
        fullRedraw_ = true;
    }
}

// Ctrl-Z: the terminal is handed back as it was, the process stops, and on
// its return the whole screen is drawn again.
void CursesFrontend::suspend() {
    leaveCursesMode();
    signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    const struct sigaction again = handlerAction(onSuspend, SA_RESTART);
    sigaction(SIGTSTP, &again, nullptr);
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

// --- Drawing ----------------------------------------------------------------

// Brings the terminal up to the screen model when it has changed: every cell
// goes into curses' picture and curses sends only what differs.
void CursesFrontend::draw(const Screen& screen) {
    if (drawn_ && !fullRedraw_ && screen.version() == drawnVersion_)
        return;
    const bool tooSmall = COLS < terminal::kMinColumns || LINES < terminal::kMinRows;
    if (fullRedraw_ || tooSmall != tooSmall_) {
        werase(stdscr);
        clearok(curscr, TRUE);
    }
    tooSmall_ = tooSmall;
    // The insert cursor (scan lines 7..8) is thin, the overwrite one (4..8) tall.
    const bool thin = screen.cursorEndLine() - screen.cursorStartLine() <= 1;
    if (tooSmall) {
        drawSizeMessage();
        setVisibility(0);
    } else {
        drawCells(screen);
        const bool visible = screen.cursorVisible() && screen.cursorRow() <= LINES;
        if (visible) {
            wmove(stdscr, screen.cursorRow() - 1, std::min(screen.cursorColumn(), COLS) - 1);
        }
        // Without style control, curses' "very visible" cursor stands in for the block.
        setVisibility(!visible ? 0 : (thin || !cursorStyleFormat_.empty()) ? 1 : 2);
    }
    wnoutrefresh(stdscr);
    doupdate();
    if (!tooSmall && screen.cursorVisible())
        setCursorStyle(thin ? kStyleUnderline : kStyleBlock);
    drawn_ = true;
    fullRedraw_ = false;
    drawnVersion_ = screen.version();
}

void CursesFrontend::drawCells(const Screen& screen) {
    const int rows = std::min(LINES, Screen::kRows);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = screen.cell(row, column);
            attr_t attributes = A_NORMAL;
            short pair = 0;
            const bool bright = (cell.fg & 8) != 0;
            if (colours_) {
                int fg = kCursesColour[cell.fg & 7];
                if (bright && sixteenColours_) {
                    fg += 8;
                } else if (bright) {
                    attributes |= A_BOLD;
                }
                pair = pairFor(fg, cell.bg & 7);
            } else {
                // Without colours, a light background (the load window's
                // highlight) shows in reverse video, as on a monochrome PC.
                if (bright)
                    attributes |= A_BOLD;
                if ((cell.bg & 7) == Screen::lightGrey)
                    attributes |= A_REVERSE;
            }
            const wchar_t glyph[2] = {unicodeDrawing_
                                          ? static_cast<wchar_t>(cp437::toUnicode(cell.ch))
                                          : static_cast<wchar_t>(terminal::asciiFallback(cell.ch)),
                                      L'\0'};
            cchar_t c;
            setcchar(&c, glyph, attributes, pair, nullptr);
            mvwadd_wch(stdscr, row - 1, column - 1, &c);
        }
    }
}

// A colour pair for a curses foreground and a palette background, made the
// first time it is needed (the game uses only a handful).
short CursesFrontend::pairFor(int foreground, int background) {
    if (foreground == normalForeground_ && background == Screen::blue)
        return 0;
    short& pair = pairs_[static_cast<std::size_t>(foreground * 8 + background)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS && nextPair_ < SHRT_MAX) {
        if (init_pair(nextPair_, static_cast<short>(foreground), kCursesColour[background]) == OK) {
            pair = nextPair_++;
        }
    }
    return pair;
}

void CursesFrontend::drawSizeMessage() {
    const auto message = terminal::sizeMessage(COLS, LINES, unicodeDrawing_);
    const int count = static_cast<int>(message.size());
    const int top = std::max(0, (LINES - count) / 2);
    for (int i = 0; i < count && top + i < LINES; ++i) {
        const int length = static_cast<int>(cp437::fromUtf8(message[i]).size());
        mvwaddstr(stdscr, top + i, std::max(0, (COLS - length) / 2), message[i].c_str());
    }
}

void CursesFrontend::setVisibility(int visibility) {
    if (visibility == shownVisibility_)
        return;
    curs_set(visibility);
    shownVisibility_ = visibility;
    shownStyle_ = -1;  // showing the cursor may reset its style
}

void CursesFrontend::setCursorStyle(int style) {
    if (cursorStyleFormat_.empty() || style == shownStyle_)
        return;
    writeAll(expand(tparm(cursorStyleFormat_.c_str(), style)));
    shownStyle_ = style;
    cursorStyleChanged_ = true;
}
