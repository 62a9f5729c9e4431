#include "actions/Actions.h"

void buyItem(Game& game, int objectWord) {
    (void)game;
    (void)objectWord;
}

void sellItem(Game& game, int objectWord) {
    (void)game;
    (void)objectWord;
}

