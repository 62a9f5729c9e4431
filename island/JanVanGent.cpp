/*
 * A gannet's turn that stays silent and changes no state.
 */
#include "island/TurnHandlers.h"

void janVanGentTurn(Game& game) {
    (void)game;
}

