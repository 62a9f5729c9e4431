#include <string_view>

#include "platform/Language.h"
#include "state/Vocabulary.h"
#include "world/Nouns.h"
#include "world/World.h"

// "inventaris": the carried items in item order, then the money. Reads the
// item places and money; changes nothing.
void showInventory(Game& game) {
    Screen& s = game.screen;
    const GameState& state = game.state;
    int carried = 0;
    for (int i = 1; i <= kItems; ++i)
        if (state.items[i].place == place::carried)
            ++carried;

    s.print(named("listStart", "U heeft "));
    if (carried == 0) {
        s.print(named("nothing", "helemaal niets"));
        s.printLine(".");
    }
    int remaining = carried;
    for (int i = 1; i <= kItems; ++i) {
        if (state.items[i].place != place::carried)
            continue;
        --remaining;
        s.printListEntry(itemNoun(i, NounPlace::inventory), remaining == 0 ? "."
                                                            : remaining == 1
                                                                ? named("listAnd", " en ")
                                                                : ", ");
    }
    if (carried > 0)
        s.newLine();

    if (state.money == 0) {
        s.printLine(carried == 0 ? named("noMoneyEither", "U heeft ook geen geld.")
                                 : named("noMoney", "U heeft geen geld."));
        return;
    }
    s.printTemplate(carried == 0 ? counted("inventory.moneyAlone", "Oh ja, U heeft wel {1} gulden.",
                                           "Oh ja, U heeft wel {1} gulden.")
                                 : counted("inventory.moneyBesides", "Verder heeft U {1} gulden.",
                                           "Verder heeft U {1} gulden."),
                    state.money);
    s.newLine();
}
