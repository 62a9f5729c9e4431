#include "actions/Actions.h"
#include "platform/Language.h"
#include "state/Vocabulary.h"
#include "world/Nouns.h"

// "pak": an item lying in the player's room becomes carried. Persons, scenery
// and a missing object are refused alike.
void takeItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    if (!isItemWord(objectWord)) {
        s.printLine(named("cannotTake", "Dat kunt U niet pakken!"));
        return;
    }
    const int item = itemOfWord(objectWord);
    ItemEntry& entry = game.state.items[item];
    if (entry.place == place::carried) {
        s.printLine(keyed("takeDrop.alreadyCarried", "Dat heeft u al."));
        return;
    }
    if (entry.place != game.state.playerRoom) {
        s.printLine(named("notHere", "Dat ligt hier niet."));
        return;
    }
    entry.place = place::carried;
    s.printTemplate(keyed("takeDrop.taken", "U pakt het op. U hebt nu {1} in uw bezit."),
                    itemNoun(item, NounPlace::taken));
    s.newLine();
}

// "leg": a carried item is put down in the player's room.
void dropItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    if (!isItemWord(objectWord)) {
        s.printLine(named("cannotDrop", "Dat gaat niet."));
        return;
    }
    const int item = itemOfWord(objectWord);
    ItemEntry& entry = game.state.items[item];
    if (entry.place != place::carried) {
        s.printLine(named("notCarried", "Dat heeft U niet"));
        return;
    }
    entry.place = game.state.playerRoom;
    s.printTemplate(keyed("takeDrop.dropped", "U heeft het neergelegd. U bent nu {1} armer."),
                    itemNoun(item, NounPlace::dropped));
    s.newLine();
}
