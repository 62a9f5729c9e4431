#pragma once

#include "platform/Frontend.h"

// The terminal front end: draws the screen with ncursesw and decodes the
// terminal's keys into the keyboard's codes.
class CursesFrontend : public Frontend {
public:
    CursesFrontend();
    ~CursesFrontend() override;
    CursesFrontend(const CursesFrontend&) = delete;
    CursesFrontend& operator=(const CursesFrontend&) = delete;

    bool waitForKeys(const Screen& screen, std::deque<Key>& keys, double timeoutSeconds) override;
    double steadySeconds() override;
    double secondsSinceMidnight() override;

    // Leaves the terminal as it was found, with the last screen left visible.
    void finish(const Screen& screen);
};
