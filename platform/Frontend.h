#pragma once

#include <deque>

#include "platform/Key.h"
#include "platform/Screen.h"

// What a front end supplies: showing the screen, decoded keys and the clocks.
// The terminal front end and the headless one implement it.
class Frontend {
  public:
    virtual ~Frontend() = default;

    // Shows `screen` (a front end draws only here, when the program waits),
    // then waits until at least one key has been appended to `keys` or
    // `timeoutSeconds` have passed; a negative timeout waits without limit.
    // Returns whether a key arrived. May throw ProgramEnd (terminal gone,
    // signal) or InputExhausted (headless script at its end).
    virtual bool waitForKeys(const Screen& screen, std::deque<Key>& keys,
                             double timeoutSeconds) = 0;

    // Seconds on a steady clock, for pauses.
    virtual double steadySeconds() = 0;
    // The time of day in seconds since midnight, with fraction.
    virtual double secondsSinceMidnight() = 0;

    // The map key's overlay is about to be drawn over the page, and has been
    // taken away again with the page put back as it was. Front ends that
    // follow the running text line by line keep the two apart.
    virtual void overlayBegins(const Screen&) {}
    virtual void overlayEnded(const Screen&) {}
};
