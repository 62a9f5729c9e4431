/*
 * The farmer's turn as a no-op: no remark, no phase change.
 */
#include "island/TurnHandlers.h"

void boerTurn(Game& game) {
    (void)game;
}

