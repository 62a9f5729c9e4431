#include "world/World.h"

void showIslandMap(Game& game) {
    (void)game;
}

