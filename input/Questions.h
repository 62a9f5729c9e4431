#pragma once

#include <string_view>

#include "input/Game.h"

// Prints a J/N question and waits for its answer, shows the key upper-cased
// on the question's row and ends the line. Returns the character shown, 0
// for none.
char answerKey(Game& game, std::string_view question);
// Whether an answer means yes: the language's yes key (language.yesKey: J in
// Dutch, Y in English).
bool isYes(char answer);
