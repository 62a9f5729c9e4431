#pragma once

#include "platform/Key.h"
#include "platform/Screen.h"
#include "platform/TextLine.h"
#include "platform/Wait.h"

// What a front end supplies: showing the screen, decoded keys and the clocks.
// Every wait comes with what the game waits for, and the running text comes
// line by line beside the screen: a front end that draws the screen needs
// neither, one that writes text (plain mode, transcripts, the page's screen
// reader) takes those and never reads the screen to guess.
class Frontend {
  public:
    virtual ~Frontend() = default;

    // Shows `screen` (a front end draws only here, when the program waits),
    // then waits until at least one key has been appended to `input.keys`, or
    // (at a choice) `input.chosen` set with the generation of the wait it
    // was made for (a choice made for another wait is dropped), or
    // `timeoutSeconds` have passed; a
    // negative timeout waits without limit. `wait` says what the game waits
    // for. Returns whether a key or a choice arrived. May throw ProgramEnd
    // (terminal gone, signal, end of input) or InputExhausted (headless
    // script at its end).
    virtual bool waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                             double timeoutSeconds) = 0;

    // The next line of the running text, complete, in order; every line
    // comes before the wait that follows it.
    virtual void text(const TextLine&) {}

    // The program has ended with `exitStatus`: the last screen stays shown.
    virtual void finish(const Screen&, int /*exitStatus*/) {}

    // Seconds on a steady clock, for pauses.
    virtual double steadySeconds() = 0;
    // The time of day in seconds since midnight, with fraction.
    virtual double secondsSinceMidnight() = 0;
};
