// Drawing: the screen model brought onto the terminal through curses, the
// notice for a window that is too small, the cursor's visibility and shape,
// and the last screen as text for after curses.
#include <algorithm>
#include <array>
#include <climits>

#include "frontends/terminal/CursesFrontend.h"
#include "frontends/terminal/TerminalText.h"
#include "frontends/terminal/Terminfo.h"
#include "platform/Cp437.h"

// Last: curses's macros would rename what the headers above declare.
#include "frontends/terminal/Curses.h"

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

// A cell's colours as the terminal shows them: a bright foreground is colour
// 8..15 where the terminal has sixteen colours, else the base colour in bold.
struct TerminalColours {
    short foreground;
    short background;
    bool bold;
};

TerminalColours terminalColours(const Cell& cell, bool sixteenColours) {
    const bool bright = (cell.fg & 8) != 0;
    short foreground = kCursesColour[cell.fg & 7];
    if (bright && sixteenColours)
        foreground = static_cast<short>(foreground + 8);
    return {foreground, kCursesColour[cell.bg & 7], bright && !sixteenColours};
}

wchar_t glyph(std::uint8_t ch, bool utf8) {
    return utf8 ? static_cast<wchar_t>(cp437::toUnicode(ch))
                : static_cast<wchar_t>(terminal::asciiFallback(ch));
}

// DECSCUSR styles: blinking underline for the thin insert cursor, blinking
// block for the tall overwrite cursor, as a PC text screen shows them.
constexpr int kStyleUnderline = 3;
constexpr int kStyleBlock = 1;

}  // namespace

// Brings the terminal up to the screen model when it has changed: every cell
// goes into curses' picture and curses sends only what differs.
void CursesFrontend::draw(const Screen& screen) {
    shownScreen_ = &screen;
    if (drawn_ && !fullRedraw_ && screen.version() == drawnVersion_ && storyShown() == drawnStory_)
        return;
    const bool tooSmall = COLS < terminal::kMinColumns || LINES < terminal::kMinRows;
    if (fullRedraw_ || tooSmall != tooSmall_) {
        werase(stdscr);
        clearok(curscr, TRUE);
        underShown_ = {};
    }
    tooSmall_ = tooSmall;
    // The insert cursor (scan lines 7..8) is thin, the overwrite one (4..8) tall.
    const bool thin = screen.cursorEndLine() - screen.cursorStartLine() <= 1;
    if (tooSmall) {
        drawSizeMessage();
        setVisibility(0);
    } else if (review_.active()) {
        drawReview(story_.offScreenEnd(screen));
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
    if (!tooSmall && terminal::storyRowsUnder(LINES) > 0)
        drawStoryUnder(story_.offScreenEnd(screen));
    wnoutrefresh(stdscr);
    doupdate();
    if (!tooSmall && !review_.active() && screen.cursorVisible())
        setCursorStyle(thin ? kStyleUnderline : kStyleBlock);
    drawn_ = true;
    fullRedraw_ = false;
    drawnVersion_ = screen.version();
    drawnStory_ = storyShown();
}

void CursesFrontend::drawCells(const Screen& screen) {
    const int rows = std::min(LINES, Screen::kRows);
    std::array<cchar_t, Screen::kColumns> line;
    for (int row = 1; row <= rows; ++row) {
        // Cells of the same colours as the one before share its attributes
        // and pair: only the character differs.
        int shownFg = -1;
        int shownBg = -1;
        cchar_t coloured{};
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = screen.cell(row, column);
            const wchar_t text[2] = {glyph(cell.ch, unicodeDrawing_), L'\0'};
            if (cell.fg == shownFg && cell.bg == shownBg) {
                coloured.chars[0] = text[0];
                line[column - 1] = coloured;
                continue;
            }
            attr_t attributes = A_NORMAL;
            short pair = 0;
            if (colours_) {
                const TerminalColours shown = terminalColours(cell, sixteenColours_);
                if (shown.bold)
                    attributes |= A_BOLD;
                pair = pairFor(shown.foreground, shown.background);
            } else {
                // Without colours, a light background (the load window's
                // highlight) shows in reverse video, as on a monochrome PC.
                if ((cell.fg & 8) != 0)
                    attributes |= A_BOLD;
                if ((cell.bg & 7) == Screen::lightGrey)
                    attributes |= A_REVERSE;
            }
            setcchar(&coloured, text, attributes, pair, nullptr);
            shownFg = cell.fg;
            shownBg = cell.bg;
            line[column - 1] = coloured;
        }
        // The row in one call: it leaves the cursor where it is.
        mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), Screen::kColumns);
    }
}

// A colour pair for two curses colours, made the first time it is needed (the
// game uses only a handful); the game's normal colours are pair 0.
short CursesFrontend::pairFor(short foreground, short background) {
    if (foreground == normalForeground_ && background == COLOR_BLUE)
        return 0;
    short& pair = pairs_[static_cast<std::size_t>(foreground * 8 + background)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS && nextPair_ < SHRT_MAX) {
        if (init_pair(nextPair_, foreground, background) == OK)
            pair = nextPair_++;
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
    terminfo::writeAll(terminfo::expand(cursorStyleFormat_, style));
    shownStyle_ = style;
    cursorStyleChanged_ = true;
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
    const std::string normal = terminfo::expand(terminfo::capability("sgr0"));
    const std::string foreground = terminfo::capability("setaf");
    const std::string background = terminfo::capability("setab");
    const std::string bold = terminfo::expand(terminfo::capability("bold"));
    const bool coloured = colours_ && !foreground.empty() && !background.empty();
    std::string out;
    for (int row = 1; row <= last; ++row) {
        int shownFg = -1;
        int shownBg = -1;
        for (int column = 1; column <= width; ++column) {
            const Cell& cell = screen.cell(row, column);
            if (coloured && (cell.fg != shownFg || cell.bg != shownBg)) {
                const TerminalColours shown = terminalColours(cell, sixteenColours_);
                out += normal;
                if (shown.bold)
                    out += bold;
                out += terminfo::expand(foreground, shown.foreground);
                out += terminfo::expand(background, shown.background);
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
