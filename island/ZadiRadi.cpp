/*
 * Ignores its game argument; the cast only silences the unused-parameter warning.
 */
#include "island/TurnHandlers.h"

void zadiRadiTurn(Game& game) {
    (void)game;
}

