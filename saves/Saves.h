#pragma once

#include "core/Game.h"

// "bewaar" and "laad".
void saveGame(Game& game);
void loadGame(Game& game);
