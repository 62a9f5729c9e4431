#include "world/World.h"

void describeRoom(Game& game) {
    (void)game;
}

void look(Game& game) {
    (void)game;
}

void setLongMode(Game& game) {
    (void)game;
}

void setShortMode(Game& game) {
    (void)game;
}

