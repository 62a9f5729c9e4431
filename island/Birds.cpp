/*
 * A birds' turn that prints nothing and leaves the game unchanged.
 */
#include "island/TurnHandlers.h"

void birdsTurn(Game& game) {
    (void)game;
}

