#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/plain/PlainIo.h"
#include "platform/Frontend.h"

// Plain mode: lines of text in and out, for screen readers, braille displays,
// scripts and pipes. No cursor addressing and no colours.
//
// It writes the game's running text as UTF-8, each line once, and at a wait
// for input the line the game waits on as far as it stands, without a line
// end ("Wat nu ? "); the line goes on with the answer when it is complete. Each line of
// input answers the wait it is read for, whole: a command line or a name
// takes the line and Enter; a wait for one key takes the line's first
// character (Enter alone is Enter) and drops the rest; a choice among names
// (the load window) is offered as a numbered list and answered by number.
// The words of words() stand for keys a line cannot carry. The end of the
// input ends the program with status 0; a read or write that fails ends it
// with a message on standard error and status 1, and a quit signal
// (`interrupt`) with 128 + its number.
//
// On a terminal, which shows what is typed already, a command is not written
// back where the game's full words are what was typed.
//
// Pauses take no time: the clock is virtual, so that the same input and the
// same seed give the same output, byte for byte, and a replay runs at once.
class PlainFrontend : public Frontend {
  public:
    // A word alone on a line and the key it stands for.
    struct Word {
        std::string_view word;
        const char* meaning;  // for --help and the manual pages
    };
    static std::vector<Word> words();

    // Reads lines from `in` and writes the text to `out` (standard input and
    // output; C streams, so that the program carries no iostreams).
    // `inputEchoed`: a terminal shows each typed line and its end.
    PlainFrontend(std::FILE* in, std::FILE* out, bool inputEchoed = false,
                  plainio::Interrupt interrupt = {})
        : in_(in), out_(out), inputEchoed_(inputEchoed), interrupt_(interrupt) {}

    bool waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                     double timeoutSeconds) override;
    void text(const TextLine& line) override;
    void finish(const Screen& screen, int exitStatus) override;
    double steadySeconds() override { return now_; }
    // The time of day seeds the random generator where no seed is given.
    double secondsSinceMidnight() override;

  private:
    void write(std::string_view text);
    void writeLine(std::string_view text);
    // Flushes `out_`; ends the program (plainio::failed) once a write to it has failed.
    void flush();
    void writeOpen();
    void endLine();
    // The next line of the input, without its line end; throws ProgramEnd{0} at its end.
    std::string readInputLine();
    void offerChoice(const ChoiceWait& wait, Input& input);

    std::FILE* in_;
    std::FILE* out_;
    bool inputEchoed_;
    plainio::Interrupt interrupt_;
    int outputError_ = 0;  // errno of the write to `out_` that failed
    bool outputReported_ = false;
    double now_ = 0.0;
    bool ended_ = false;
    // The line written so far without its end: how much of it (bytes).
    bool midLine_ = false;
    std::size_t written_ = 0;
    // The open line of the running text, last given, not written yet.
    std::optional<TextLine> open_;
    // On a terminal: the line typed last, shown after the first
    // `typedAfter_` bytes of the line it answers.
    std::optional<std::size_t> typedAfter_;
    std::string typed_;
};
