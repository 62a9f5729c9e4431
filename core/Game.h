#pragma once

#include <cstdint>

#include "core/GameState.h"
#include "input/Command.h"
#include "input/LineEditor.h"
#include "platform/Platform.h"

// One program run: the platform, the game state and the few things that live
// outside it for the whole run (they survive restarts and loads and are not
// saved). Every handler of the game takes this.
struct Game {
    explicit Game(Platform& platform) : io(platform), screen(platform.screen()) {}

    Platform& io;
    Screen& screen;
    GameState state{};

    Command command{};
    LineEditor editor{};
    std::int16_t zazPosition = 0;  // Dez Erova's position on the beach, 1..14 once he walks
    std::int16_t killCount = 0;

    int uniformInt(int n) { return io.random().uniformInt(n); }
    double randomReal() { return io.random().next(); }
};
