#include "saves/Saves.h"

void saveGame(Game& game) {
    (void)game;
}

