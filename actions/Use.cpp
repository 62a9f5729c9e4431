#include "actions/Actions.h"

void useItem(Game& game, int objectWord) {
    (void)game;
    (void)objectWord;
}

