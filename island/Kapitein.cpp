/*
 * The captain's turn with an empty effect: nothing printed, nothing changed.
 */
#include "island/TurnHandlers.h"

void kapiteinTurn(Game& game) {
    (void)game;
}

