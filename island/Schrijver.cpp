/*
 * A writer's turn that prints nothing and leaves his phase alone.
 */
#include "island/TurnHandlers.h"

void schrijverTurn(Game& game) {
    (void)game;
}

