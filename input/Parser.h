#pragma once

#include <string_view>

#include "input/Game.h"

// Shows the prompt and reads lines until one resolves to a command, which is
// echoed in full words and left in game.command ("*" repeats it unchanged).
void readCommand(Game& game);

// Word resolution in the language in use, letters compared without regard to
// case: first the language's abbreviations (vocabulary.abbreviations: Dutch
// "no" is 5), then by prefix, command words 1..29 in order, object words 106
// down to 30. 0 when nothing matches.
int resolveCommandWord(std::string_view text);
int resolveObjectWord(std::string_view text);
