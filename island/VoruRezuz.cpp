/*
 * Fills the ninth step of the turn sequence with no effect.
 */
#include "island/TurnHandlers.h"

void daduRudirWatch(Game& game) {
    (void)game;
}

