#include "actions/Actions.h"

void readItem(Game& game, int objectWord) {
    (void)game;
    (void)objectWord;
}

