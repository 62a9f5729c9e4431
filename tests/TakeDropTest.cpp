/*
 * Checks taking and dropping items, by calling takeItem() and dropItem() with a noun's number
 * instead of typed text. The refusals run as tables of cases over one shared scene, each with the
 * answer it expects. The other tests follow an item's place field as it changes between a room
 * number and place::carried, next to the rows printed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Actions.h"
#include "state/Vocabulary.h"
#include "tests/ActionChecks.h"
#include "tests/TestGame.h"

using Rows = std::vector<std::string>;

namespace {

// The actions take word numbers while the state is indexed by item, so the tests keep both:
// kPlankje for the call, item::plankje for the lookup.
constexpr int kPlankje = wordOfItem(item::plankje), kFlesjeWijn = wordOfItem(item::flesjeWijn),
              kHengel = wordOfItem(item::hengel), kViltstift = wordOfItem(item::viltstift);
constexpr int kBoer = wordOfPerson(person::boer), kStrand = wordOfScenery(scenery::strand),
              kBos = wordOfScenery(scenery::bos), kDezErova = wordOfPerson(person::dezErova);

// The flesje wijn lying next door to room 24, the viltstift lying in it.
void findsAroundRoom24(GameState& s) {
    // The scene puts the player in room 24, so the wine in 23 is out of reach, and the viltstift
    // is within reach but not carried.
    s.items[item::flesjeWijn].place = 23;
    s.items[item::viltstift].place = 24;
}

}  // namespace

TEST(TakeDrop, RefusalsChangeNothing) {
    const Scene scene = {24, {item::plankje}, 4, {}, findsAroundRoom24};
    runActionCases(takeItem,
                   {
                       {"pak without object", scene, 0, {"Dat kunt U niet pakken!"}, {}},
                       {"pak a person", scene, kBoer, {"Dat kunt U niet pakken!"}, {}},
                       {"pak scenery", scene, kStrand, {"Dat kunt U niet pakken!"}, {}},
                       {"pak the last scenery noun", scene, kBos, {"Dat kunt U niet pakken!"}, {}},
                       {"pak the first person", scene, kDezErova, {"Dat kunt U niet pakken!"}, {}},
                       {"pak what is carried", scene, kPlankje, {"Dat heeft u al."}, {}},
                       {"pak what lies elsewhere", scene, kFlesjeWijn, {"Dat ligt hier niet."}, {}},
                       {"pak what is out of play", scene, kHengel, {"Dat ligt hier niet."}, {}},
                   });
    // Dropping asks only whether the item is carried: the viltstift in this very room gets the
    // same answer as the hengel that is out of play.
    runActionCases(dropItem,
                   {
                       {"leg without object", scene, 0, {"Dat gaat niet."}, {}},
                       {"leg a person", scene, kBoer, {"Dat gaat niet."}, {}},
                       {"leg scenery", scene, kStrand, {"Dat gaat niet."}, {}},
                       {"leg what lies here", scene, kViltstift, {"Dat heeft U niet"}, {}},
                       {"leg what is out of play", scene, kHengel, {"Dat heeft U niet"}, {}},
                   });
}

TEST(TakeDrop, DropThenTakeBackInTheSameRoom) {
    TestGame t;
    // The output is cleared before each step below, so a check sees the rows of that step alone.
    t.at(88).carrying({item::flesjeWijn}).withMoney(2);
    t.clearOutput();
    dropItem(t.game, kFlesjeWijn);
    EXPECT_EQ(t.output(), Rows{"U heeft het neergelegd. U bent nu een flesje wijn armer."});
    EXPECT_EQ(t.state().items[item::flesjeWijn].place, 88);

    t.clearOutput();
    look(t.game);
    EXPECT_EQ(t.output().back(), "Er is hier een flesje wijn.");

    t.clearOutput();
    takeItem(t.game, kFlesjeWijn);
    EXPECT_EQ(t.output(), Rows{"U pakt het op. U hebt nu een flesje wijn in uw bezit."});
    EXPECT_EQ(t.state().items[item::flesjeWijn].place, place::carried);
    EXPECT_EQ(t.state().money, 2);

    t.clearOutput();
    describeRoom(t.game);
    // With the item taken, the exits are the last row again, where the item's line stood after the
    // drop.
    EXPECT_EQ(t.output().back(), "U kunt uit.");
}

TEST(TakeDrop, TheItemsAtTheEndsOfTheRange) {
    TestGame t;
    t.at(5);
    // Taking both in one room catches a word range that is one short at either end.
    t.state().items[item::plankje].place = 5;
    t.state().items[item::viltstift].place = 5;
    takeItem(t.game, kPlankje);
    takeItem(t.game, kViltstift);
    EXPECT_EQ(t.state().items[item::plankje].place, place::carried);
    EXPECT_EQ(t.state().items[item::viltstift].place, place::carried);
}

// The three pieces keep a long item word whole at the end of a row.
TEST(TakeDrop, TheComposedLineBreaksBeforeTheWord) {
    TestGame t;
    t.at(9).carrying({item::schroevedraaier});
    t.clearOutput();
    // The dots leave room for the sentence up to "een" but not for the 15 letters of the item, so
    // the break must fall between the two.
    t.screen().print("......................................");
    // The noun's number is given directly here; the expected rows show that 38 is the
    // schroevedraaier.
    dropItem(t.game, 38);
    EXPECT_EQ(t.output(),
              (Rows{
                  "......................................U heeft het neergelegd. U bent nu een",
                  "schroevedraaier armer.",
              }));
}
