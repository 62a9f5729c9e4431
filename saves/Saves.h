#pragma once

#include <string_view>

#include "input/Game.h"

// What "laad" answers to a file that is no good saved game.
inline constexpr std::string_view kNoGoodSave =
    "Deze file is geen goede bewaarde stand; er is niets geladen.";

// "bewaar" and "laad".
void saveGame(Game& game);
void loadGame(Game& game);
