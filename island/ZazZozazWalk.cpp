#include "island/TurnHandlers.h"

void zazZozazWalk(Game& game) {
    (void)game;
}

