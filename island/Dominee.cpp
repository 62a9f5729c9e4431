/*
 * A minister's turn that does nothing; the visit does not advance.
 */
#include "island/TurnHandlers.h"

void domineeTurn(Game& game) {
    (void)game;
}

