#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Actions.h"
#include "core/Vocabulary.h"
#include "tests/TestGame.h"

using Rows = std::vector<std::string>;

namespace {

constexpr int kPlankje = 30, kFlesjeWijn = 34, kHengel = 52, kViltstift = 57;
constexpr int kBoer = 61, kStrand = 78, kBos = 106, kDezErova = 58;

}  // namespace

TEST(TakeDrop, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        bool take;
        int objectWord;
        const char* line;
    };
    const Case cases[] = {
        {"pak without object", true, 0, "Dat kunt U niet pakken!"},
        {"pak a person", true, kBoer, "Dat kunt U niet pakken!"},
        {"pak scenery", true, kStrand, "Dat kunt U niet pakken!"},
        {"pak the last scenery noun", true, kBos, "Dat kunt U niet pakken!"},
        {"pak the first person", true, kDezErova, "Dat kunt U niet pakken!"},
        {"pak what is carried", true, kPlankje, "Dat heeft u al."},
        {"pak what lies elsewhere", true, kFlesjeWijn, "Dat ligt hier niet."},
        {"pak what is out of play", true, kHengel, "Dat ligt hier niet."},
        {"leg without object", false, 0, "Dat gaat niet."},
        {"leg a person", false, kBoer, "Dat gaat niet."},
        {"leg scenery", false, kStrand, "Dat gaat niet."},
        {"leg what lies here", false, kViltstift, "Dat heeft U niet"},
        {"leg what is out of play", false, kHengel, "Dat heeft U niet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.at(24).carrying({item::plankje}).withMoney(4);
        t.state().items[item::flesjeWijn].place = 23;
        t.state().items[item::viltstift].place = 24;
        const GameState before = t.state();
        t.clearOutput();
        if (c.take)
            takeItem(t.game, c.objectWord);
        else
            dropItem(t.game, c.objectWord);
        EXPECT_EQ(t.output(), Rows{c.line});
        for (int i = 1; i <= kItems; ++i)
            EXPECT_EQ(t.state().items[i].place, before.items[i].place);
        EXPECT_EQ(t.state().money, 4);
    }
}

TEST(TakeDrop, DropThenTakeBackInTheSameRoom) {
    TestGame t;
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
    EXPECT_EQ(t.output().back(), "U kunt uit.");
}

TEST(TakeDrop, TheItemsAtTheEndsOfTheRange) {
    TestGame t;
    t.at(5);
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
    t.screen().print("......................................");
    dropItem(t.game, 38);
    EXPECT_EQ(t.output(),
              (Rows{
                  "......................................U heeft het neergelegd. U bent nu een",
                  "schroevedraaier armer.",
              }));
}
