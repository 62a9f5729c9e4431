/*
 * The smith's turn with no effect; the cast marks the parameter used.
 */
#include "island/TurnHandlers.h"

void smidTurn(Game& game) {
    (void)game;
}

