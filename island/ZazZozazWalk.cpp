#include "island/TurnHandlers.h"
#include "platform/Language.h"
#include "state/Vocabulary.h"
#include "world/Nouns.h"

namespace {

constexpr int kSouthward = 1;
constexpr int kNorthward = -1;

// A restart resets his direction and a load restores it, while his position
// lives on outside the game state, so the two can disagree. Bring them back
// into line before he walks: a position outside the beach is clamped to its
// nearest end, a direction other than southward counts as northward (as his
// sentence already says), and at either end he turns whatever his direction.
void keepOnTheBeach(Game& game) {
    std::int16_t& position = game.zazPosition;
    std::int16_t& direction = game.state.persons[person::dezErova].phase;
    if (position < 1)
        position = 1;
    if (position > kBeachRooms)
        position = kBeachRooms;
    if (direction != kSouthward)
        direction = kNorthward;
    if (position == 1)
        direction = kSouthward;
    if (position == kBeachRooms)
        direction = kNorthward;
}

}  // namespace

// Dez Erova walks one beach room on every turn and pockets every find lying
// where he arrives, telling the player in one sentence when they meet. His
// position is zazPosition (outside the game state); his direction is his phase.
void zazZozazWalk(Game& game) {
    GameState& s = game.state;
    PersonEntry& dez = s.persons[person::dezErova];
    keepOnTheBeach(game);

    dez.room = s.beachRooms[game.zazPosition];
    const bool seen = dez.room == s.playerRoom;
    if (seen)
        game.screen.print(named("dezErovaArrives", "Dez Erova komt aanlopen, kijkt even rond, "));
    for (int find : item::beachFinds) {
        if (s.items[find].place != dez.room)
            continue;
        if (seen) {
            game.screen.printTemplate(keyed("zazZozazWalk.picksUp", "pakt {1} op, "),
                                      itemNoun(find, NounPlace::pickedUp));
        }
        s.items[find].place = place::outOfPlay;
    }
    if (seen) {
        game.screen.print(named("dezErovaGoesOn", "en gaat verder naar het "));
        game.screen.printLine(dez.phase == kSouthward ? named("south", "zuiden.")
                                                      : named("north", "noorden."));
    }

    game.zazPosition = static_cast<std::int16_t>(game.zazPosition + dez.phase);
    if (game.zazPosition == 1)
        dez.phase = kSouthward;
    if (game.zazPosition == kBeachRooms)
        dez.phase = kNorthward;
}
