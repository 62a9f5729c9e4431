#include "actions/Actions.h"

void goDirection(Game& game, int direction) {
    (void)game;
    (void)direction;
}

