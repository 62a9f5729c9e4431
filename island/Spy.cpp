/*
 * Does nothing in its turn step: the game state stays unchanged.
 */
#include "island/TurnHandlers.h"

void spyTurn(Game& game) {
    (void)game;
}

