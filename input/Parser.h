#pragma once

#include <string_view>

#include "input/Game.h"

// Shows the prompt and reads lines until one resolves to a command, which is
// echoed in full words and left in game.command ("*" repeats it unchanged).
void readCommand(Game& game);

// Word resolution in the language in use (`text` UTF-8), letters compared
// without regard to case, A = a and Ü = ü alike (cp437::lower): first the
// language's abbreviations (vocabulary.abbreviations: Dutch "no" is 5), then
// by prefix, command words 1..kCommandWords in order, object words kWords down
// to kFirstItemWord (state/Vocabulary.h). 0 when nothing matches.
int resolveCommandWord(std::string_view text);
int resolveObjectWord(std::string_view text);
