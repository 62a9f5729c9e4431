#pragma once

#include <string_view>

#include "input/Game.h"
#include "platform/Language.h"

// What "laad" answers to a file that is no good saved game.
inline constexpr std::string_view kNoGoodSave =
    "Deze file is geen goede bewaarde stand; er is niets geladen.";

// What "bewaar" answers to a name that a directory, a FIFO or a device has.
inline constexpr std::string_view kNoFileName =
    "Deze naam is al in gebruik, maar niet door een file; kies een andere naam.";

// Prints the line that "bewaar" and "laad" show while they work; the cells it
// takes, to blank it by, since what comes in its place may be shorter in the
// language.
int printWaitingLine(Screen& screen, const Text& text);

// "bewaar" and "laad".
void saveGame(Game& game);
void loadGame(Game& game);
