#include "actions/Actions.h"

void gameOver(Game& game) {
    (void)game;
}

