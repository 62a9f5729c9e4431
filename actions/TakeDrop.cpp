#include "actions/Actions.h"
#include "state/Vocabulary.h"

// "pak": an item lying in the player's room becomes carried. Persons, scenery
// and a missing object are refused alike.
void takeItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    if (!isItemWord(objectWord)) {
        s.printLine("Dat kunt U niet pakken!");
        return;
    }
    const int item = itemOfWord(objectWord);
    ItemEntry& entry = game.state.items[item];
    if (entry.place == place::carried) {
        s.printLine(keyed("takeDrop.alreadyCarried", "Dat heeft u al."));
        return;
    }
    if (entry.place != game.state.playerRoom) {
        s.printLine("Dat ligt hier niet.");
        return;
    }
    entry.place = place::carried;
    s.printTemplate("U pakt het op. U hebt nu een {1} in uw bezit.", itemWord(item));
    s.newLine();
}

// "leg": a carried item is put down in the player's room.
void dropItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    if (!isItemWord(objectWord)) {
        s.printLine("Dat gaat niet.");
        return;
    }
    const int item = itemOfWord(objectWord);
    ItemEntry& entry = game.state.items[item];
    if (entry.place != place::carried) {
        s.printLine("Dat heeft U niet");
        return;
    }
    entry.place = game.state.playerRoom;
    s.printTemplate("U heeft het neergelegd. U bent nu een {1} armer.", itemWord(item));
    s.newLine();
}
