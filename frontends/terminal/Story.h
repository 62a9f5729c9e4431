#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/Screen.h"
#include "platform/TextLine.h"

// The terminal edition's memory of the running text: what it shows again of
// the lines that have left the screen, in the rows under the screen of a tall
// window and in the review (PgUp and PgDn, the mouse wheel). Kept apart from
// curses so that it can be checked on its own.
namespace terminal {

// The running text as a transcript keeps it (lines of text, the lines of
// typed commands and answers, the diploma; not the title, the map, the load
// window or a line still open), the newest kKeptLines of it, each line in
// code page 437 as the screen holds it. Each line has a number, counted from
// the first line ever kept, so that a place in the story holds while its
// oldest lines are let go.
class Story {
  public:
    static constexpr std::size_t kKeptLines = 400;

    void add(const TextLine& line);

    // The numbers of the oldest line kept and one past the newest.
    std::size_t begin() const { return dropped_; }
    std::size_t end() const { return dropped_ + lines_.size(); }
    const std::string& line(std::size_t number) const { return lines_[number - dropped_]; }

    // How many of the newest lines still stand on the screen: the rows that
    // end just above the cursor's row (or on it) and hold them, in order.
    std::size_t onScreen(const Screen& screen) const;
    // One past the newest line that has left the screen.
    std::size_t offScreenEnd(const Screen& screen) const { return end() - onScreen(screen); }

  private:
    std::size_t matchingRows(const Screen& screen, int lastRow) const;

    std::deque<std::string> lines_;
    std::size_t dropped_ = 0;
};

// A window taller than the screen shows the story under it where the rows
// left there are at least this share of the window's rows, as the page does
// (TEXT_UNDER_SHARE in frontends/web/page/script/layout.mjs); a few rows of
// old text under the screen would be a distraction more than a help.
inline constexpr double kStoryUnderShare = 0.25;

// How many rows of a window `windowRows` high show the story under the
// 25 rows of the screen: 0 or every row below it.
int storyRowsUnder(int windowRows);

// Where the review stands in the story: a page of the lines that have left
// the screen, `rows` high, ending at one line of the story. It is left
// through PgDn (or the wheel) past its newest page, or by any other key.
class Review {
  public:
    static constexpr std::size_t kWheelLines = 3;
    enum class Step { pageUp, pageDown, wheelUp, wheelDown };

    // The lines from `first` to one before `end`.
    struct Page {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    // One step through the story, whose lines before `offScreenEnd` have left
    // the screen, in pages of `rows`. Not under way, a step back begins the
    // review at the newest page not in sight: the `shownUnder` newest lines
    // that left the screen stand in the rows under it. A step forward from
    // the newest page ends it. Nothing has left the screen: nothing to review.
    // Returns whether the review is under way after the step.
    bool step(Step step, const Story& story, std::size_t offScreenEnd, std::size_t shownUnder,
              std::size_t rows);

    bool active() const { return active_; }
    void leave() { active_ = false; }

    // The page shown, kept inside the story as it is now.
    Page page(const Story& story, std::size_t offScreenEnd, std::size_t rows) const;

  private:
    bool active_ = false;
    std::size_t end_ = 0;  // one past the page's last line
};

// The review's last row: how to page and how to go back, and which of the
// `total` lines that left the screen the page holds, within `columns`.
std::string reviewLine(Review::Page page, std::size_t storyBegin, std::size_t total, int columns);

}  // namespace terminal
