#include "core/Program.h"

void prepareScreen(Game& game) {
    (void)game;
}

void showTitleAndIntroduction(Game& game) {
    (void)game;
}

