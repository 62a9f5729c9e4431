/*
 * Leaves game state and screen alone, and always returns to its caller.
 */
#include "island/TurnHandlers.h"

void wardenTurn(Game& game) {
    (void)game;
}

