#include "saves/Saves.h"

void loadGame(Game& game) {
    (void)game;
}

