/*
 * Declares the entry points of the verbs, which take the running Game by reference and return
 * nothing, so a caller gets no result to test.
 */
#pragma once

#include "input/Game.h"

// The verb handlers. Object words are 0 or kFirstItemWord..kWords (state/Vocabulary.h).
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
