#include "core/Program.h"
#include "input/Questions.h"
#include "platform/ProgramEnd.h"
#include "state/Vocabulary.h"

// "stop": J ends the program at once, leaving the screen as it is; any other
// key lets the turn go on.
void askStop(Game& game) {
    if (isYes(answerKey(game, named("quitQuestion", "Wilt U werkelijk stoppen (J/N)"))))
        throw ProgramEnd{0};
}

// "wacht": nothing but the island's turn that follows.
void waitTurn(Game& game) {
    game.screen.printLine("U wacht een tijdje.");
}

// "help": the 29 command words, each a list entry, so no word is split across
// rows.
void showHelp(Game& game) {
    Screen& screen = game.screen;
    screen.printLine("U kunt de volgende commando's geven:");
    for (int word = 1; word <= kCommandWords; ++word)
        screen.printListEntry(vocabulary[word], word < kCommandWords ? ", " : ".");
    screen.newLine();
    screen.printLine("Verder hoeft u van mij geen hulp te verwachten.");
}

// "herstart": J starts a fresh game; either way the island's turn follows,
// on the fresh game after a J.
void askRestart(Game& game) {
    if (isYes(answerKey(game,
                        named("restartQuestion", "Wilt  U werkelijk opnieuw beginnen (J/N)? "))))
        throw GameEnd{GameEnd::How::restart};
}
