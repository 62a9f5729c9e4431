/*
 * Keeps the finished lines of the running text and works out which of them to show again once they
 * have left the screen. Lines come in through add(); comparing the newest ones with the screen's
 * rows tells where the part out of sight ends. The review takes that end on each call, moves its
 * own end line by it and cuts a page from it, which reviewLine() describes. Places are line
 * numbers, not indexes into the deque.
 */
#include "frontends/terminal/Story.h"

#include <algorithm>
#include <cmath>

#include "platform/Cp437.h"
#include "platform/Language.h"

namespace terminal {

void Story::add(const TextLine& line) {
    if (line.kind != TextKind::text && !holdsInput(line.kind) && line.kind != TextKind::diploma)
        return;
    lines_.push_back(cp437::fromUtf8(line.text));
    if (lines_.size() > kKeptLines) {
        lines_.pop_front();
        // Counting the dropped line keeps the numbers of the others unchanged, though their
        // indexes shift by one.
        ++dropped_;
    }
}

namespace {

// Whether the row holds the line (a complete line has no blanks at its end).
bool holds(const Screen& screen, int row, const std::string& line) {
    if (line.size() > static_cast<std::size_t>(Screen::kColumns))
        return false;
    for (int column = 1; column <= Screen::kColumns; ++column) {
        const auto at = static_cast<std::size_t>(column - 1);
        // Past the line's end the row must be blank, so "ab" does not match a row "abc", and an
        // empty line matches only a blank row.
        const auto shown = at < line.size() ? static_cast<std::uint8_t>(line[at]) : ' ';
        if (screen.charAt(row, column) != shown)
            return false;
    }
    return true;
}

}  // namespace

// The newest lines against the rows up to `lastRow`, upwards.
std::size_t Story::matchingRows(const Screen& screen, int lastRow) const {
    std::size_t n = 0;
    for (int row = std::min(lastRow, Screen::kTextRows); row >= 1 && n < lines_.size(); --row) {
        if (!holds(screen, row, lines_[lines_.size() - 1 - n]))
            break;
        ++n;
    }
    return n;
}

// The cursor stands on the row the game writes next, after the lines it has
// ended; where it has gone back onto the last of them, that row counts too.
std::size_t Story::onScreen(const Screen& screen) const {
    const int row = screen.cursorRow();
    return std::max(matchingRows(screen, row - 1), matchingRows(screen, row));
}

// With 34 rows, 9 lie under the screen and ceil(8.5) is 9, so all 9 are used; with 33, 8 is less
// than ceil(8.25) = 9, giving 0.
int storyRowsUnder(int windowRows) {
    const int under = windowRows - Screen::kRows;
    return under > 0 && under >= std::ceil(windowRows * kStoryUnderShare) ? under : 0;
}

bool Review::step(Step step, const Story& story, std::size_t offScreenEnd, std::size_t shownUnder,
                  std::size_t rows) {
    const std::size_t begin = story.begin();
    // This must come first: the unsigned subtractions below would wrap if the end lay before the
    // oldest line.
    if (offScreenEnd <= begin || rows == 0) {
        active_ = false;
        return false;
    }
    // The end of the oldest full page, or of all there is if that is shorter; paging back stops
    // here.
    const std::size_t lowest = begin + std::min(offScreenEnd - begin, rows);
    const bool back = step == Step::pageUp || step == Step::wheelUp;
    const std::size_t lines = step == Step::pageUp || step == Step::pageDown ? rows : kWheelLines;
    if (!active_) {
        if (!back)
            return false;
        const std::size_t inSight = std::min(shownUnder, offScreenEnd - begin);
        end_ = std::max(lowest, offScreenEnd - inSight);
        active_ = true;
        return true;
    }
    // Since the last step, old lines may have been dropped or the page height changed; the clamp
    // also keeps end_ - lowest from wrapping.
    end_ = std::clamp(end_, lowest, offScreenEnd);
    if (back) {
        end_ = end_ - lowest >= lines ? end_ - lines : lowest;
    } else if (end_ >= offScreenEnd) {
        active_ = false;
    } else {
        end_ = std::min(offScreenEnd, end_ + lines);
    }
    return active_;
}

Review::Page Review::page(const Story& story, std::size_t offScreenEnd, std::size_t rows) const {
    const std::size_t begin = story.begin();
    const std::size_t last = std::max(offScreenEnd, begin);
    // Clamped again because the story can change between steps; end_ itself stays as it is.
    const std::size_t end = std::clamp(end_, begin + std::min(last - begin, rows), last);
    return Page{.first = end - std::min(end - begin, rows), .end = end};
}

std::string reviewLine(Review::Page page, std::size_t storyBegin, std::size_t total, int columns) {
    std::string where;
    if (page.end > page.first) {
        where = std::to_string(page.first - storyBegin + 1) + "-" +
                std::to_string(page.end - storyBegin) + "/" + std::to_string(total);
    }
    const std::string text(
        translated("Eerdere tekst (PgUp/PgDn). Elke andere toets: terug naar het spel."));
    // A translation too long for the row keeps its beginning.
    const int room = columns - 1 - static_cast<int>(where.size());
    std::string line;
    int n = 0;
    for (char c : text) {
        const bool starts = (static_cast<unsigned char>(c) & 0xc0) != 0x80;
        // Stopping only at a byte that starts a character never splits a UTF-8 sequence.
        if (starts && n == room)
            break;
        n += starts;
        line += c;
    }
    line.append(static_cast<std::size_t>(std::max(1, room - n + 1)), ' ');
    return line + where;
}

}  // namespace terminal
