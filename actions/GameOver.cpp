#include "actions/Actions.h"
#include "core/Program.h"
#include "platform/Key.h"

// After the death text: the Escape prompt, then a new game. Every other key is
// swallowed so a player still typing cannot skip the ending by accident.
void gameOver(Game& game) {
    game.screen.newLine();
    game.screen.printLine("Druk op < escape > om opnieuw te beginnen.");
    while (!game.io.waitKey(Wait::escapeOnly()).isCharacter(keys::escape)) {
    }
    startGame(game);
}
