#include "core/Program.h"

void askStop(Game& game) {
    (void)game;
}

void waitTurn(Game& game) {
    (void)game;
}

void showHelp(Game& game) {
    (void)game;
}

void askRestart(Game& game) {
    (void)game;
}

