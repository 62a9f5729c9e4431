// The running text that has left the screen, drawn: the review over the
// screen's rows, its last row saying how to page and how to go back, and the
// rows under the screen of a tall window; and the review's keys.
#include <algorithm>
#include <string>

#include "frontends/terminal/CursesFrontend.h"
#include "frontends/terminal/TerminalText.h"
#include "platform/Cp437.h"

// Last: curses's macros would rename what the headers above declare.
#include "frontends/terminal/Curses.h"

namespace {

// The review in the screen's own bright white on blue, the text under the
// screen in light grey on blue, so that it does not pass for the screen, and
// the review's last row in reverse.
enum Style { kReviewed, kUnder, kReviewLine };

}  // namespace

// A row of 80 columns in one call, the text (code page 437) cut or filled
// with blanks.
void CursesFrontend::drawStoryRow(int row, const std::string& codes, int style) {
    // Bright white is the screen's normal colours; light grey on blue a pair
    // made at the start where bright white has a colour of its own, else the
    // normal colours without bold.
    const bool bright = style != kUnder;
    attr_t attributes = A_NORMAL;
    short pair = 0;
    if (bright && !(colours_ && sixteenColours_))
        attributes |= A_BOLD;
    if (style == kReviewLine)
        attributes |= A_REVERSE;
    if (!bright && colours_ && sixteenColours_)
        pair = pairs_[static_cast<std::size_t>(COLOR_WHITE * 8 + COLOR_BLUE)];
    std::wstring cells(Screen::kColumns, L' ');
    for (std::size_t i = 0; i < codes.size() && i < cells.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(codes[i]);
        cells[i] = unicodeDrawing_ ? static_cast<wchar_t>(cp437::toUnicode(code))
                                   : static_cast<wchar_t>(terminal::asciiFallback(code));
    }
    wattr_set(stdscr, attributes, pair, nullptr);
    mvwaddnwstr(stdscr, row - 1, 0, cells.data(), Screen::kColumns);
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
}

// In the screen's rows (25, or 24 in a window of 24): a page of the story,
// and under it the row that says how to go on.
void CursesFrontend::drawReview(std::size_t offScreenEnd) {
    const int rows = std::min(LINES, Screen::kRows) - 1;
    const auto page = review_.page(story_, offScreenEnd, static_cast<std::size_t>(rows));
    for (int row = 1; row <= rows; ++row) {
        const std::size_t number = page.first + static_cast<std::size_t>(row - 1);
        drawStoryRow(row, number < page.end ? story_.line(number) : std::string(), kReviewed);
    }
    drawStoryRow(rows + 1,
                 cp437::fromUtf8(terminal::reviewLine(
                     page, story_.begin(), offScreenEnd - story_.begin(), Screen::kColumns)),
                 kReviewLine);
}

// The newest lines that have left the screen, oldest first, from the first
// row under the screen down.
void CursesFrontend::drawStoryUnder(std::size_t offScreenEnd) {
    const int rows = terminal::storyRowsUnder(LINES);
    // Curses keeps them as drawn, until the window is erased.
    if (underShown_.rows == rows && underShown_.end == offScreenEnd)
        return;
    underShown_ = {.end = offScreenEnd, .rows = rows};
    const std::size_t count =
        std::min(static_cast<std::size_t>(rows), offScreenEnd - story_.begin());
    const std::size_t first = offScreenEnd - count;
    for (int i = 0; i < rows; ++i) {
        const std::size_t number = first + static_cast<std::size_t>(i);
        drawStoryRow(Screen::kRows + 1 + i,
                     number < offScreenEnd ? story_.line(number) : std::string(), kUnder);
    }
}

void CursesFrontend::reviewStep(Key key) {
    if (shownScreen_ == nullptr || tooSmall_)
        return;
    using Step = terminal::Review::Step;
    const Step step = key == terminalKeys::pageUp     ? Step::pageUp
                      : key == terminalKeys::pageDown ? Step::pageDown
                      : key == terminalKeys::wheelUp  ? Step::wheelUp
                                                      : Step::wheelDown;
    const std::size_t offScreenEnd = story_.offScreenEnd(*shownScreen_);
    const auto under = static_cast<std::size_t>(terminal::storyRowsUnder(LINES));
    review_.step(step, story_, offScreenEnd, under,
                 static_cast<std::size_t>(std::min(LINES, Screen::kRows) - 1));
    ++reviewSteps_;
}
