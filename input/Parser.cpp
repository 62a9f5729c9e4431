#include "input/Parser.h"

int resolveCommandWord(std::string_view) { return 0; }
int resolveObjectWord(std::string_view) { return 0; }

void readCommand(Game& game) { (void)game.editor.editLine(game.io); }
