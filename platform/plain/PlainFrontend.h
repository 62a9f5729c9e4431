#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Frontend.h"
#include "platform/RunningText.h"
#include "platform/plain/PlainIo.h"

// Plain mode: lines of text in and out, for screen readers, braille displays,
// scripts and pipes. No cursor addressing and no colours.
//
// At each wait it writes what is new of the running text (RunningText) as
// UTF-8, the row being typed on without a line end ("Wat nu ? "), and reads a
// line. The line is typed key by key for as long as the game goes on reading
// on the same row (the line editor, a name, a code), followed by Enter; a
// wait for a single key takes the line's first character (Enter alone is
// Enter) and the rest of the line is dropped. The words of kWords stand for
// keys a line cannot carry. The load window is offered as a numbered list.
// The end of the input ends the program with status 0; a read or write that
// fails ends it with a message on standard error and status 1, and a quit
// signal (`interrupt`) with 128 + its number.
//
// Pauses take no time: the clock is virtual, so that the same input and the
// same seed give the same output, byte for byte, and a replay runs at once.
class PlainFrontend : public Frontend {
  public:
    // A word alone on a line and the key it stands for.
    struct Word {
        const char* word;
        const char* meaning;  // for --help and the manual pages
    };
    static const std::vector<Word>& words();

    // Reads lines from `in` and writes the text to `out` (standard input and
    // output; C streams, so that the program carries no iostreams).
    PlainFrontend(std::FILE* in, std::FILE* out, plainio::Interrupt interrupt = {})
        : in_(in), out_(out), interrupt_(interrupt) {}

    bool waitForKeys(const Screen& screen, std::deque<Key>& keys, double timeoutSeconds) override;
    double steadySeconds() override { return now_; }
    // The time of day seeds the random generator where no seed is given.
    double secondsSinceMidnight() override;

    void overlayBegins(const Screen& screen) override;
    void overlayEnded(const Screen& screen) override;

    // Writes what is left of the running text at the end of the program.
    void finish(const Screen& screen);

  private:
    struct Position {
        int row = 0;
        std::uint64_t scrolls = 0;
        std::uint64_t clears = 0;
        friend bool operator==(const Position&, const Position&) = default;
    };
    static Position positionOf(const Screen& screen);

    void write(std::string_view text);
    void flush();
    void writeNew(const Screen& screen);
    // The next line of the input, without its line end; throws ProgramEnd{0} at its end.
    std::string readInputLine();
    bool chooseFromWindow(const Screen& screen, std::deque<Key>& keys);

    std::FILE* in_;
    std::FILE* out_;
    plainio::Interrupt interrupt_;
    bool outputFailed_ = false;
    RunningText text_{RunningText::Settings{true, false}};
    double now_ = 0.0;
    bool ended_ = false;
    // The rest of a line being typed, and where the game stood at its last key.
    std::deque<Key> typing_;
    Position typedAt_{};

    // The load window: the names seen while walking down its list.
    bool inWindow_ = false;
    std::vector<std::string> windowNames_;
};
