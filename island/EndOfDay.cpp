#include "island/TurnHandlers.h"

void endOfDay(Game& game) {
    (void)game;
}

