#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontends/terminal/KeyDecoder.h"
#include "frontends/terminal/Story.h"
#include "platform/Frontend.h"

struct screen;  // curses' SCREEN

// The terminal front end: draws the screen with ncursesw and decodes the
// terminal's keys into the keyboard's codes. Its units: Startup.cpp (taking
// the terminal and giving it back), Input.cpp (waiting for keys), Drawing.cpp;
// Signals.cpp and Terminfo.cpp below them.
//
// It draws only when the program waits, and only what changed; it waits in
// poll(), so a waiting game uses no CPU. SIGINT, SIGTERM and SIGHUP, and a
// terminal that goes away, end the program through ProgramEnd; a crash
// still puts the terminal back before the process dies.
class CursesFrontend : public Frontend {
  public:
    // What to do with a terminal whose description cannot place the cursor:
    // refuse it, or throw Cursorless (with nothing written to the terminal
    // and everything set up undone) for the caller to play in plain mode.
    enum class WithoutCursorAddressing { refuse, throwCursorless };
    struct Cursorless {};

    // Takes over the terminal. Without one (or with one curses does not
    // know) it prints why on stderr and throws ProgramEnd{1}. `asciiDrawing`:
    // frames and arrows in ASCII even where the terminal speaks UTF-8.
    explicit CursesFrontend(bool asciiDrawing = false, WithoutCursorAddressing withoutCursor =
                                                           WithoutCursorAddressing::refuse);
    // Restores the terminal when finish() has not.
    ~CursesFrontend() override;
    CursesFrontend(const CursesFrontend&) = delete;
    CursesFrontend& operator=(const CursesFrontend&) = delete;

    bool waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                     double timeoutSeconds) override;
    double steadySeconds() override;
    double secondsSinceMidnight() override;
    // Kept for the rows under the screen and the review.
    void text(const TextLine& line) override { story_.add(line); }

    // Leaves the terminal as it was found, with the last screen left visible.
    void finish(const Screen& screen, int exitStatus) override;

  private:
    void serviceSignals();
    void suspend();
    void resume();
    void resize();
    void readInput(int timeoutMs, std::deque<Key>& keys);
    void deliver(const std::vector<Key>& decoded, std::deque<Key>& keys);

    void draw(const Screen& screen);
    void drawCells(const Screen& screen);
    void drawSizeMessage();
    // The running text that has left the screen: the review over the
    // screen's rows, and the rows under the screen.
    void drawReview(std::size_t offScreenEnd);
    void drawStoryUnder(std::size_t offScreenEnd);
    void drawStoryRow(int row, const std::string& text, int style);
    // A key of the review (PgUp, PgDn, the wheel), taken here.
    void reviewStep(Key key);
    std::uint64_t storyShown() const { return story_.end() + reviewSteps_; }
    void setVisibility(int visibility);
    void setCursorStyle(int style);
    short pairFor(short foreground, short background);
    std::string finalScreenText(const Screen& screen) const;

    void learnTerminalKeys();
    void leaveCursesMode();
    void release();

    KeyDecoder decoder_;
    EscapeDelays escapeDelays_;
    bool utf8_ = false;
    bool unicodeDrawing_ = false;
    ::screen* terminal_ = nullptr;
    bool inCursesMode_ = false;
    double pendingSince_ = 0.0;

    bool colours_ = false;
    bool sixteenColours_ = false;
    int normalForeground_ = -1;
    std::array<short, 16 * 8> pairs_{};
    short nextPair_ = 1;

    // Cursor style control (DECSCUSR) where the terminal describes it.
    std::string cursorStyleFormat_;
    std::string cursorStyleReset_;
    bool cursorStyleChanged_ = false;

    bool drawn_ = false;
    bool fullRedraw_ = true;
    bool tooSmall_ = false;
    // Keys typed while the window is too small, for when it is large enough.
    std::deque<Key> heldKeys_;
    std::uint64_t drawnVersion_ = 0;
    int shownVisibility_ = -1;
    int shownStyle_ = -1;

    terminal::Story story_;
    terminal::Review review_;
    // Counts the review's steps, so that each is drawn.
    std::uint64_t reviewSteps_ = 0;
    std::uint64_t drawnStory_ = 0;
    // What the rows under the screen show: the end of the lines there, and
    // how many rows (0: nothing since the window was erased).
    struct UnderShown {
        std::size_t end = 0;
        int rows = 0;
    };
    UnderShown underShown_;
    // The screen last drawn, for the keys of the review that come after.
    const Screen* shownScreen_ = nullptr;
    // The mouse is reported, and how ncurses stops that in a crash.
    bool mouse_ = false;
};
