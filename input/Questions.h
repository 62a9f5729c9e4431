#pragma once

#include "input/Game.h"

// Waits for the answer to a J/N question, shows the key upper-cased on the
// question's row and ends the line. Returns the character shown, 0 for none.
char answerKey(Game& game);
// Whether an answer means yes: J in Dutch, Y in English.
bool isYes(char answer);
