#include "actions/Actions.h"

void giveItem(Game& game, int objectWord) {
    (void)game;
    (void)objectWord;
}

