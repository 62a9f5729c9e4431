/*
 * The ghost's turn as a no-op: his phase and room stay put.
 */
#include "island/TurnHandlers.h"

void ghostTurn(Game& game) {
    (void)game;
}

