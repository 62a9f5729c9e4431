/*
 * A turn for Rovure Duva that hands over and says nothing.
 */
#include "island/TurnHandlers.h"

void rovureDuvaTurn(Game& game) {
    (void)game;
}

