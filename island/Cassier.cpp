/*
 * A cashier's turn without effect; his phase counter is not lowered.
 */
#include "island/TurnHandlers.h"

void cassierTurn(Game& game) {
    (void)game;
}

