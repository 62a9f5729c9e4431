/*
 * Returns at once, so this turn step prints and changes nothing.
 */
#include "island/TurnHandlers.h"

void verkoperTurn(Game& game) {
    (void)game;
}

