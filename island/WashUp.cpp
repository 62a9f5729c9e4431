#include "island/TurnHandlers.h"

void washUp(Game& game) {
    (void)game;
}

