#include "actions/Actions.h"

void takeItem(Game& game, int objectWord) {
    (void)game;
    (void)objectWord;
}

void dropItem(Game& game, int objectWord) {
    (void)game;
    (void)objectWord;
}

