#include "world/World.h"

void showInventory(Game& game) {
    (void)game;
}

