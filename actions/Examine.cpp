#include "actions/Actions.h"

void examine(Game& game, int objectWord) {
    (void)game;
    (void)objectWord;
}

