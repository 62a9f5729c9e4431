/*
 * The painter's turn as a no-op; his phase is not read.
 */
#include "island/TurnHandlers.h"

void schilderTurn(Game& game) {
    (void)game;
}

