/*
 * Takes its turn without printing a remark or touching any state.
 */
#include "island/TurnHandlers.h"

void tapperTurn(Game& game) {
    (void)game;
}

