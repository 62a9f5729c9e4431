#pragma once

#include <cstdint>

#include "input/Command.h"
#include "input/LineEditor.h"
#include "platform/Platform.h"
#include "state/GameState.h"

// One program run: the platform, the game state and the few things that live
// outside it for the whole run (they survive restarts and loads and are not
// saved). Every handler of the game takes this. It lives with the waits
// because it holds their state (the line editor's ring, the last command) and
// they take it too; the handlers above and the driver on top share it.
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

// A handler that ends the game it runs in throws this once its own text is
// shown. The driver catches it where it called the handler, ends the game,
// starts a new one and goes on with the rest of the turn on the new game, as
// if the handler had returned.
struct GameEnd {
    enum class How {
        lost,           // a death: the Escape prompt, then a new game
        lostByKilling,  // the fourth "dood": the same, and the kill count starts again
        restart,        // "herstart" answered with J: a new game at once
    };
    How how;
};
