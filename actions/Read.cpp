#include <cstdint>

#include "actions/Actions.h"
#include "actions/ReadTexts.h"
#include "actions/TextLines.h"
#include "state/Vocabulary.h"

// "lees": shows what is written on an item the player carries or sees lying
// here. It only prints; the texts carry the story's clues (the kidnapping, the
// grave, the hide-out's code, the writer's prize).
void readItem(Game& game, int objectWord) {
    Screen& screen = game.screen;
    if (!isItemWord(objectWord)) {
        screen.printLine("Daar is niets aan te lezen.");
        return;
    }
    const int item = itemOfWord(objectWord);
    const std::int16_t where = game.state.items[item].place;
    if (where != place::carried && where != game.state.playerRoom) {
        screen.printLine(keyed("read.notCarried", "Dat heeft u niet."));
        return;
    }
    const TextLines text = readTexts::writing(item);
    if (text.empty()) {
        screen.printLine("Er staat niets op.");
        return;
    }
    screen.printLines(text);
}
