// Starting and ending the terminal front end: the terminal taken over, its
// keys and cursor strings learnt, the crash reset prepared; and the terminal
// left as it was found.
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "frontends/terminal/CursesFrontend.h"
#include "frontends/terminal/Signals.h"
#include "frontends/terminal/TerminalText.h"
#include "frontends/terminal/Terminfo.h"
#include "platform/Language.h"
#include "platform/ProgramEnd.h"

// Last: curses's macros would rename what the headers above declare.
#include "frontends/terminal/Curses.h"

namespace {

// Ss as terminfo spells DECSCUSR.
constexpr std::string_view kDecscusr = "\x1b[%p1%d q";

// The message goes to standard error, broken between words where that is a
// terminal narrower than the message.
[[noreturn]] void refuse(std::string_view message) {
    struct winsize size {};
    const int width = ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
    for (const auto& line : terminal::messageLines(message, width))
        std::fprintf(stderr, "%s\n", line.c_str());
    throw ProgramEnd{1};
}

// Throws std::bad_alloc where less memory is left (under ulimit -v or -d) than
// the locale, the terminal's description and curses take to set up and draw a
// terminal of this size. Short of it, curses would crash, or end the program
// with a message of its own, or take the terminal for one it does not know.
void requireTerminalMemory() {
    // The locale, the description and curses' own, then its windows by the
    // cell: 684 KB in all at 80 x 25, 1.5 MB at 200 x 60 (from the peak of
    // the program's address space, playing).
    constexpr std::size_t kFixed = 640 * 1024;
    constexpr std::size_t kPerCell = 128;
    std::size_t cells = 80 * 25;
    struct winsize size {};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0)
        cells = std::max(cells, static_cast<std::size_t>(size.ws_col) * size.ws_row);
    const std::size_t bytes = kFixed + cells * kPerCell;
    void* room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    ::munmap(room, bytes);
}

// Ends a curses screen that was never shown, leaving the terminal as it was
// for the lines of plain mode. newterm() has put the terminal in curses'
// modes (`before` are the ones it had) and the start of curses (the
// alternate screen, where the terminal has one) into curses' output, which
// would go out as the screen ends: it goes to /dev/null.
void discardScreen(::screen* unused, const struct termios* before) {
    std::fflush(stdout);
    const int terminal = ::dup(STDOUT_FILENO);
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool away = terminal >= 0 && nothing >= 0 && ::dup2(nothing, STDOUT_FILENO) >= 0;
    delscreen(unused);
    if (away)
        ::dup2(terminal, STDOUT_FILENO);
    if (nothing >= 0)
        ::close(nothing);
    if (terminal >= 0)
        ::close(terminal);
    if (before != nullptr)
        tcsetattr(STDOUT_FILENO, TCSANOW, before);
}

}  // namespace

CursesFrontend::CursesFrontend(bool asciiDrawing, WithoutCursorAddressing withoutCursor)
    : escapeDelays_(escapeDelays(std::getenv("ESCDELAY"))) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        refuse(translated(named("notATerminal", "zomper moet in een terminal draaien.")));
    }
    requireTerminalMemory();
    // The character set is all that curses and the game take from the
    // locale: the other categories stay "C", as in plain mode, and are not loaded.
    std::setlocale(LC_CTYPE, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    unicodeDrawing_ = utf8_ && !asciiDrawing;
    decoder_ = KeyDecoder(utf8_);
    signals::saveTerminalModes();
    if (!signals::openWakePipe())
        refuse(translated(named("terminalUnusable", "zomper kan de terminal niet gebruiken.")));
    signals::installHandlers();

    use_env(FALSE);  // the size comes from the terminal itself, not from LINES/COLUMNS
    use_tioctl(TRUE);
    struct termios before {};
    const bool haveModes = tcgetattr(STDOUT_FILENO, &before) == 0;
    terminal_ = newterm(nullptr, stdout, stdin);
    if (terminal_ == nullptr) {
        signals::restoreHandlers();
        signals::closeWakePipe();
        refuse(translated(named(
            "terminalUnknown",
            "zomper kent dit soort terminal niet; kies een ander terminaltype (TERM) of speel met --plain.")));
    }
    set_term(terminal_);
    // A terminal that cannot place the cursor (TERM=dumb, a hard-copy one)
    // could only show the game as a jumble of lines.
    if (terminfo::capability("cup").empty()) {
        if (withoutCursor == WithoutCursorAddressing::throwCursorless) {
            discardScreen(terminal_, haveModes ? &before : nullptr);
            terminal_ = nullptr;
            signals::restoreHandlers();
            signals::closeWakePipe();
            std::setlocale(LC_CTYPE, "C");
            throw Cursorless{};
        }
        endwin();
        delscreen(terminal_);
        terminal_ = nullptr;
        signals::restoreHandlers();
        signals::closeWakePipe();
        refuse(translated(named(
            "terminalNoCursor",
            "zomper kan in deze terminal de cursor niet verplaatsen; kies een ander terminaltype (TERM).")));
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
        // Light grey on blue, for the running text under the screen, where
        // bright white is a colour of its own (with eight, it is the normal
        // colours without bold).
        if (sixteenColours_ && nextPair_ < COLOR_PAIRS &&
            init_pair(nextPair_, COLOR_WHITE, COLOR_BLUE) == OK)
            pairs_[COLOR_WHITE * 8 + COLOR_BLUE] = nextPair_++;
    }
    cursorStyleFormat_ = terminfo::capability("Ss");
    cursorStyleReset_ = terminfo::expand(terminfo::capability("Se"));
    // DECSCUSR 0 gives back the shape the player chose in his terminal; the
    // xterm description's Se names a steady block instead, which is wrong for
    // the many terminals that go by that name with a cursor of their own.
    if (!cursorStyleFormat_.empty() &&
        (cursorStyleReset_.empty() || cursorStyleFormat_ == kDecscusr)) {
        cursorStyleReset_ = terminfo::expand(cursorStyleFormat_, 0);
    }
    learnTerminalKeys();
    // The mouse wheel pages through the running text where the terminal
    // reports the mouse; curses switches the reports on and off with its mode.
    const std::string mouseKey = terminfo::capability("kmous");
    if (!mouseKey.empty() && mousemask(BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr) != 0) {
        mouse_ = true;
        decoder_.expectOldMouseReports(mouseKey == "\x1b[M");
    }

    // The crash reset: attributes off, cursor shown in its own shape, no mouse
    // reports, main screen back.
    std::string reset = terminfo::expand(terminfo::capability("sgr0")) +
                        terminfo::expand(terminfo::capability("cnorm")) + cursorStyleReset_;
    if (mouse_) {
        const std::string mouseModes = terminfo::capability("XM");
        reset += mouseModes.empty() ? std::string("\x1b[?1000l") : terminfo::expand(mouseModes, 0);
    }
    const std::string leave = terminfo::capability("rmcup");
    if (!leave.empty()) {
        reset += terminfo::expand(leave);
    } else {
        reset += terminfo::expand(terminfo::capability("cup"), LINES - 1, 0);
        reset += "\r\n";
    }
    signals::setCrashReset(reset);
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
    static constexpr std::array<Named, 10> kNamed = {{
        {"kcuu1", keys::up},
        {"kcud1", keys::down},
        {"kcub1", keys::left},
        {"kcuf1", keys::right},
        {"kich1", keys::insert},
        {"kdch1", keys::del},
        {"kpp", terminalKeys::pageUp},
        {"knp", terminalKeys::pageDown},
        {"kf1", keys::f1},
        {"kent", Key::character(keys::enter)},
    }};
    for (const auto& named : kNamed) {
        const std::string sequence = terminfo::capability(named.name);
        if (sequence.size() >= 2 && sequence[0] == '\x1b')
            decoder_.addSequence(sequence, named.key);
    }
}

void CursesFrontend::leaveCursesMode() {
    if (!inCursesMode_)
        return;
    endwin();
    if (cursorStyleChanged_)
        terminfo::writeAll(cursorStyleReset_);
    cursorStyleChanged_ = false;
    inCursesMode_ = false;
}

void CursesFrontend::release() {
    if (terminal_ == nullptr)
        return;
    leaveCursesMode();
    signals::restoreHandlers();
    signals::closeWakePipe();
    signals::setCrashReset({});
    delscreen(terminal_);
    terminal_ = nullptr;
}

// Leaves curses (the terminal's modes, cursor and main screen come back) and
// prints the last screen, so that it stays visible in the terminal.
void CursesFrontend::finish(const Screen& screen, int) {
    if (terminal_ == nullptr)
        return;
    leaveCursesMode();
    terminfo::writeAll(finalScreenText(screen));
    release();
}
