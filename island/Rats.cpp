/*
 * A rats' turn without effect: no attack, no cheese eaten.
 */
#include "island/TurnHandlers.h"

void ratsTurn(Game& game) {
    (void)game;
}

