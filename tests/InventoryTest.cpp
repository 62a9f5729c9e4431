/*
 * Compares the rows printed by showInventory for chosen belongings and sums of money. The wording
 * of the money row depends on whether anything is carried, so the cases combine both, and the last
 * test carries everything to check how a long list wraps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/TestGame.h"

using Rows = std::vector<std::string>;

// Items are named in order of their numbers, not in the order in which they were picked up.
TEST(Inventory, TheFourShapes) {
    struct Case {
        std::vector<int> carried;
        int money;
        Rows expected;
    };
    // For example, boek, touw and plankje are handed over in that order but printed as plankje,
    // touw, boek. A comma separates all but the last two, which are joined by "en".
    const Case cases[] = {
        {{}, 0, {"U heeft helemaal niets.", "U heeft ook geen geld."}},
        {{}, 3, {"U heeft helemaal niets.", "Oh ja, U heeft wel 3 gulden."}},
        {{item::plankje}, 0, {"U heeft een plankje.", "U heeft geen geld."}},
        {{item::flesjeWijn}, 12, {"U heeft een flesje wijn.", "Verder heeft U 12 gulden."}},
        {{item::touw, item::plankje},
         1,
         {"U heeft een plankje en een touw.", "Verder heeft U 1 gulden."}},
        {{item::boek, item::touw, item::plankje},
         250,
         {"U heeft een plankje, een touw en een boek.", "Verder heeft U 250 gulden."}},
        {{item::viltstift, item::keycard, item::kaartje, item::vlot},
         0,
         {"U heeft een vlot, een kaartje, een keycard en een viltstift.", "U heeft geen geld."}},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.withMoney(c.money);
        for (int i : c.carried) t.carrying({i});
        t.clearOutput();
        showInventory(t.game);
        EXPECT_EQ(t.output(), c.expected);
    }
}

TEST(Inventory, ItemsLyingAroundAreNotCarried) {
    TestGame t;
    t.state().items[item::plankje].place = 1;
    t.clearOutput();
    showInventory(t.game);
    EXPECT_EQ(t.output(), (Rows{"U heeft helemaal niets.", "U heeft ook geen geld."}));
}

// Every "een ", word and separator is a print item of its own: a word never
// splits, and a separator that no longer fits the row starts the next one.
TEST(Inventory, AllTwentyEightItems) {
    TestGame t;
    t.withMoney(7);
    for (int i = 1; i <= kItems; ++i) t.carrying({i});
    t.clearOutput();
    showInventory(t.game);
    // The second row is exactly 80 characters long up to "touw", so the separator after it opens
    // the third row.
    const Rows expected = {
        "U heeft een plankje, een vlot, een laddertje, een biervat, een flesje wijn, een",
        "brochure, een manifest, een breekijzer, een schroevedraaier, een schep, een touw",
        ", een kaasje, een plattegrond, een kaartje, een sleutel, een certificaat, een",
        "boek, een keycard, een krik, een veer, een crucifix, een brief, een hengel, een",
        "paling, een snoek, een haring, een ansichtkaart en een viltstift.",
        "Verder heeft U 7 gulden.",
    };
    EXPECT_EQ(t.output(), expected);
}
