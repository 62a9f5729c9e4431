/*
 * Prints what the player owns by going over the items twice, first to count the carried ones and
 * then to print them, so that each entry knows which separator follows it.
 */
#include <string_view>

#include "state/Vocabulary.h"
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

    // Printed without a line end: the item list, or "helemaal niets", finishes this sentence.
    s.print("U heeft ");
    if (carried == 0) {
        s.print("helemaal niets");
        s.printLine(".");
    }
    int remaining = carried;
    for (int i = 1; i <= kItems; ++i) {
        if (state.items[i].place != place::carried)
            continue;
        s.print("een ");
        --remaining;
        // With three items carried, remaining is 2, 1 and 0 here, giving ", ", " en " and ".".
        s.printListEntry(itemWord(i), remaining == 0 ? "." : remaining == 1 ? " en " : ", ");
    }
    if (carried > 0)
        s.newLine();

    if (state.money == 0) {
        s.printLine(carried == 0 ? "U heeft ook geen geld." : "U heeft geen geld.");
        return;
    }
    s.printTemplate(carried == 0 ? "Oh ja, U heeft wel {1} gulden." : "Verder heeft U {1} gulden.",
                    state.money);
    s.newLine();
}
