#include "actions/Actions.h"

void refuseKill(Game& game) {
    (void)game;
}

