#include "actions/Actions.h"
#include "actions/KillTexts.h"
#include "platform/Language.h"

// "dood": nobody is ever hurt. Each use scolds harder; the fourth kills the
// player, and the driver starts a new game. The count lives outside the game
// state, so it carries across restarts and loads until that fourth lost game
// clears it.
void refuseKill(Game& game) {
    Screen& s = game.screen;
    ++game.killCount;
    switch (game.killCount) {
        case 1:
            s.printLine(named("firstTime",
                              "Dood ?? Dood?? Dit is toevallig wel een vreedzaam spelletje !!"));
            s.printLine(named("firstTimeAsk", "Zou u dit commando nooit meer willen gebruiken ?"));
            return;
        case 2:
            s.printLine(
                named("secondTime",
                      "Dit is al de tweede keer dat u probeert te doden. Al dat geweld. BAH !!"));
            return;
        case 3:
            s.printLine(named(
                "thirdTime",
                "Wel sodeju !!! Dood, dood, is dat alles wat u van een spelletje verwacht ?"));
            s.printLine(
                named("thirdTimeWarning",
                      "Ga liever het leger in, ja ? Ik waarschuw geen vierde keer, begrepen ?"));
            return;
        default:
            break;
    }
    s.printLine(named("fourthTime", "OK, nou is het uit."));
    s.newLine();
    s.printLines(kSamuraiEnding);
    throw GameEnd{GameEnd::How::lostByKilling};
}
