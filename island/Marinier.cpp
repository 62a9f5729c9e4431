/*
 * A marine's turn that makes no remark, wherever the player is.
 */
#include "island/TurnHandlers.h"

void marinierTurn(Game& game) {
    (void)game;
}

