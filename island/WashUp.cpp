#include "island/TurnHandlers.h"
#include "state/Vocabulary.h"
#include "world/Nouns.h"

// The sea picks one of the five beach finds; if it is out of play it comes
// ashore in a random beach room, announced when that is the player's room.
// So the fewer finds in play, the likelier a wash-up.
void washUp(Game& game) {
    GameState& s = game.state;
    const int find = item::beachFinds[game.uniformInt(kBeachFinds) - 1];
    if (s.items[find].place != place::outOfPlay)
        return;

    const std::int16_t room = s.beachRooms[game.uniformInt(kBeachRooms)];
    s.items[find].place = room;
    if (room != s.playerRoom)
        return;
    game.screen.printTemplate(keyed("washUp.washedUp", "Er spoelt {1} aan."),
                              itemNoun(find, NounPlace::washedUp));
    game.screen.newLine();
}
