#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/terminal/Story.h"
#include "platform/Screen.h"
#include "platform/TextStream.h"

namespace {

using terminal::Review;
using terminal::Story;
using Step = Review::Step;

// A screen whose running text goes into a story as the program hands it on:
// at each wait, what the text stream has taken.
struct Shown {
    Screen screen;
    TextStream stream{screen};
    Story story;

    void wait() {
        for (const TextLine& line : stream.take()) story.add(line);
    }
    void lines(int from, int to) {
        for (int i = from; i <= to; ++i) screen.printLine("regel " + std::to_string(i));
    }
};

std::vector<std::string> linesOf(const Story& story, std::size_t from, std::size_t to) {
    std::vector<std::string> out;
    for (std::size_t n = from; n < to; ++n) out.push_back(story.line(n));
    return out;
}

TEST(TerminalStory, KeepsTheRunningTextAsATranscriptDoes) {
    Story story;
    const TextKind kinds[] = {TextKind::text,       TextKind::command, TextKind::answer,
                              TextKind::open,       TextKind::title,   TextKind::map,
                              TextKind::loadWindow, TextKind::diploma};
    for (TextKind kind : kinds) story.add(TextLine{.kind = kind, .text = textKindName(kind)});
    EXPECT_EQ(linesOf(story, story.begin(), story.end()),
              (std::vector<std::string>{"text", "command", "answer", "diploma"}));

    // The oldest lines go, the numbers of the others hold.
    for (std::size_t i = 0; i < Story::kKeptLines; ++i)
        story.add(TextLine{.text = "regel " + std::to_string(i)});
    EXPECT_EQ(story.begin(), 4u);
    EXPECT_EQ(story.end(), Story::kKeptLines + 4);
    EXPECT_EQ(story.line(4), "regel 0");
    EXPECT_EQ(story.line(story.end() - 1), "regel " + std::to_string(Story::kKeptLines - 1));
}

// What has left the screen: scrolled off its top, or cleared away; what the
// screen shows still is not in it.
TEST(TerminalStory, KnowsWhichLinesHaveLeftTheScreen) {
    Shown shown;
    shown.lines(1, 30);
    shown.screen.print("Wat nu ? ");
    shown.wait();
    // Rows 1..23 show lines 8..30, the prompt stands open on row 24.
    EXPECT_EQ(shown.story.end(), 30u);
    EXPECT_EQ(shown.story.offScreenEnd(shown.screen), 7u);

    // The cursor gone back onto the last line written (as a save does to
    // write its outcome over "Momentje").
    shown.screen.newLine();
    shown.screen.printLine("Momentje");
    shown.wait();
    shown.screen.moveTo(shown.screen.cursorRow() - 1, 1);
    EXPECT_EQ(shown.story.offScreenEnd(shown.screen), shown.story.end() - 23);

    // A cleared page: everything before it has left.
    const std::size_t before = shown.story.end();
    shown.screen.clear();
    shown.lines(31, 32);
    shown.wait();
    EXPECT_EQ(shown.story.offScreenEnd(shown.screen), before);

    // A picture over the page hides it all.
    shown.stream.beginPicture(TextKind::map);
    shown.screen.clear();
    shown.screen.printLine("  kaart");
    shown.wait();
    EXPECT_EQ(shown.story.offScreenEnd(shown.screen), shown.story.end());
}

TEST(TerminalStory, TheRowsUnderTheScreenByTheShareOfTheWindow) {
    // clang-format off
    const struct { int windowRows, under; } cases[] = {
        {24, 0}, {25, 0}, {26, 0},
        {33, 0},   // 8 rows under the screen: less than a quarter of 33
        {34, 9},   // 9 of 34: a quarter or more
        {50, 25}, {120, 95},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(terminal::storyRowsUnder(c.windowRows), c.under) << c.windowRows;
}

struct Move {
    Step step;
    bool active;
    std::size_t first, end;  // the page after the step, where active
};

// A story of lines 0..99 of which 0..79 have left the screen, pages of 24.
void walk(const char* name, std::size_t offScreenEnd, std::size_t shownUnder,
          const std::vector<Move>& moves) {
    Story story;
    for (int i = 0; i < 100; ++i) story.add(TextLine{.text = std::to_string(i)});
    Review review;
    int at = 0;
    for (const Move& move : moves) {
        ++at;
        EXPECT_EQ(review.step(move.step, story, offScreenEnd, shownUnder, 24), move.active)
            << name << ", step " << at;
        EXPECT_EQ(review.active(), move.active) << name << ", step " << at;
        if (!move.active || !review.active())
            continue;
        const Review::Page page = review.page(story, offScreenEnd, 24);
        EXPECT_EQ(page.first, move.first) << name << ", step " << at;
        EXPECT_EQ(page.end, move.end) << name << ", step " << at;
    }
}

TEST(TerminalStory, TheReviewPagesThroughWhatHasLeftTheScreen) {
    // clang-format off
    walk("forward first does nothing", 80, 0, {
        {Step::pageDown, false, 0, 0}, {Step::wheelDown, false, 0, 0}});
    walk("back by pages to the oldest and forward past the newest", 80, 0, {
        {Step::pageUp, true, 56, 80}, {Step::pageUp, true, 32, 56}, {Step::pageUp, true, 8, 32},
        {Step::pageUp, true, 0, 24}, {Step::pageUp, true, 0, 24},
        {Step::pageDown, true, 24, 48}, {Step::pageDown, true, 48, 72},
        {Step::pageDown, true, 56, 80}, {Step::pageDown, false, 0, 0},
        {Step::pageUp, true, 56, 80}});
    walk("the wheel by three lines", 80, 0, {
        {Step::wheelUp, true, 56, 80}, {Step::wheelUp, true, 53, 77}, {Step::pageDown, true, 56, 80},
        {Step::wheelUp, true, 53, 77}, {Step::wheelDown, true, 56, 80}, {Step::wheelDown, false, 0, 0}});
    walk("begins above what the rows under the screen show", 80, 25, {
        {Step::pageUp, true, 31, 55}, {Step::pageDown, true, 55, 79}, {Step::pageDown, true, 56, 80}});
    walk("all of it under the screen: the oldest page", 20, 25, {
        {Step::pageUp, true, 0, 20}, {Step::wheelUp, true, 0, 20}});
    walk("less than a page", 10, 0, {
        {Step::pageUp, true, 0, 10}, {Step::wheelUp, true, 0, 10}, {Step::pageDown, false, 0, 0}});
    walk("nothing has left the screen", 0, 0, {
        {Step::pageUp, false, 0, 0}, {Step::wheelUp, false, 0, 0}});
    // clang-format on
}

// Lines let go and lines come while the review is shown: the page stays
// inside the story, at its place where it can.
TEST(TerminalStory, TheReviewStaysInsideAStoryThatChanges) {
    Story story;
    for (int i = 0; i < 100; ++i) story.add(TextLine{.text = std::to_string(i)});
    Review review;
    review.step(Step::pageUp, story, 100, 0, 24);
    for (int i = 0; i < 4; ++i) review.step(Step::pageUp, story, 100, 0, 24);
    EXPECT_EQ(review.page(story, 100, 24).first, 0u);
    for (std::size_t i = 0; i < Story::kKeptLines; ++i) story.add(TextLine{.text = "nieuw"});
    const Review::Page page = review.page(story, story.end(), 24);
    EXPECT_EQ(page.first, story.begin());
    EXPECT_EQ(page.end, story.begin() + 24);
    EXPECT_EQ(review.page(story, story.begin() + 5, 24).end, story.begin() + 5);
}

TEST(TerminalStory, TheReviewLineSaysWhereInAWholeRow) {
    const std::string line = terminal::reviewLine({.first = 56, .end = 80}, 0, 80, 80);
    EXPECT_EQ(line.size(), 80u);  // ASCII: its cells
    EXPECT_NE(line.find("PgUp/PgDn"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 8), "57-80/80");
    // Numbers count from the oldest line kept.
    const std::string later = terminal::reviewLine({.first = 120, .end = 144}, 100, 300, 80);
    EXPECT_EQ(later.substr(later.size() - 10), " 21-44/300");
    const std::string none = terminal::reviewLine({}, 0, 0, 80);
    EXPECT_EQ(none.size(), 80u);
    EXPECT_EQ(none.back(), ' ');
}

}  // namespace
