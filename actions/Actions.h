#pragma once

#include "core/Game.h"

// The verb handlers. Object words are 0 or 30..106.
void goDirection(Game& game, int direction);
void takeItem(Game& game, int objectWord);
void dropItem(Game& game, int objectWord);
void examine(Game& game, int objectWord);
void readItem(Game& game, int objectWord);
void useItem(Game& game, int objectWord);
void giveItem(Game& game, int objectWord);
void buyItem(Game& game, int objectWord);
void sellItem(Game& game, int objectWord);
void refuseKill(Game& game);

// The end of a lost game: an empty line, the Escape prompt, the wait for
// Escape, then a new game; returns to the place of the death.
void gameOver(Game& game);
