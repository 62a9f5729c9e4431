#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Actions.h"
#include "actions/KillTexts.h"
#include "tests/ActionChecks.h"
#include "tests/TestGame.h"

namespace {

using Rows = std::vector<std::string>;

const std::string kEscape = "\x1b";
// The title screens of the new game wait for keys of their own.
const std::string kAfterEscape = "    ";

const Rows kFirst = {"Dood ?? Dood?? Dit is toevallig wel een vreedzaam spelletje !!",
                     "Zou u dit commando nooit meer willen gebruiken ?"};
const Rows kSecond = {"Dit is al de tweede keer dat u probeert te doden. Al dat geweld. BAH !!"};
const Rows kThird = {"Wel sodeju !!! Dood, dood, is dat alles wat u van een spelletje verwacht ?",
                     "Ga liever het leger in, ja ? Ik waarschuw geen vierde keer, begrepen ?"};
const Rows kFourth = concat(concat({"OK, nou is het uit.", ""}, rowsOf(kSamuraiEnding)),
                            {"", "Druk op < escape > om opnieuw te beginnen."});

GameState freshWorld() {
    GameState fresh;
    loadInitialWorld(fresh);
    return fresh;
}

TEST(Kill, ThreeWarningsLeaveTheWorldAlone) {
    TestGame t;
    t.at(59).carrying({item::vlot}).withMoney(7);
    const GameState before = t.state();
    for (const Rows& warning : {kFirst, kSecond, kThird}) {
        t.clearOutput();
        refuseKill(t.game);
        EXPECT_EQ(t.output(), warning);
    }
    EXPECT_EQ(t.game.killCount, 3);
    EXPECT_TRUE(stateChanges(before, t.state()).empty());
}

TEST(Kill, FourthWaitsForEscapeOnly) {
    TestGame t;
    t.at(59).carrying({item::vlot});
    t.game.killCount = 3;
    t.type("j\n q");
    t.press(keys::up);
    t.press(Key::extended(keys::escape));  // 27 as a scan code is no Escape
    t.run([&] { refuseKill(t.game); });
    EXPECT_TRUE(t.waitingForKey);
    EXPECT_EQ(t.output(), kFourth);
    EXPECT_EQ(t.game.killCount, 4) << "cleared only once Escape is pressed";
    EXPECT_EQ(t.state().playerRoom, 59);
}

TEST(Kill, FourthStartsAFreshGameAndTheCountAgain) {
    TestGame t;
    t.at(59).carrying({item::vlot}).withMoney(7);
    t.game.killCount = 3;
    t.type("x" + kEscape + kAfterEscape);
    t.run([&] { refuseKill(t.game); });
    EXPECT_FALSE(t.waitingForKey);
    EXPECT_EQ(t.game.killCount, 0);
    // The new game has described its first room, as a start does.
    EXPECT_EQ(stateChanges(freshWorld(), t.state()), Changes{"visited 1 0 -> 1"});

    t.clearOutput();
    refuseKill(t.game);
    EXPECT_EQ(t.output(), kFirst);
}

TEST(Kill, CountCarriesAcrossARestart) {
    TestGame t;
    refuseKill(t.game);
    refuseKill(t.game);
    t.type(kAfterEscape);
    t.run([&] { startGame(t.game); });
    ASSERT_FALSE(t.waitingForKey);
    refuseKill(t.game);
    t.clearOutput();
    t.run([&] { refuseKill(t.game); });
    EXPECT_TRUE(t.waitingForKey);
    EXPECT_EQ(t.output(), kFourth);
}

// The map key still works while the fourth use waits; the key that closes the
// map is the map's, so even an Escape there does not end the wait.
TEST(Kill, TheMapStillOpensWhileTheFourthWaits) {
    TestGame t;
    t.game.killCount = 3;
    t.press(keys::f1);
    t.press(Key::character(keys::escape));  // closes the map
    t.run([&] { refuseKill(t.game); });
    EXPECT_TRUE(t.waitingForKey);
    EXPECT_EQ(t.output(), kFourth) << "the screen is back as it was";
    EXPECT_EQ(t.game.killCount, 4);
}

// Whole turns: the count survives a load; the fourth use restarts the game and
// the island takes its turn on the new game before the first prompt.
TEST(KillTurn, CountedAcrossALoadAndTheTurnRunsOnTheNewGame) {
    TestGame t;
    t.at(3).withMoney(8);
    t.game.zazPosition = 1;
    t.play("dood\nbewaar\nspel\ndood\nlaad\n\n");
    ASSERT_EQ(t.game.killCount, 2);
    EXPECT_EQ(t.state().money, 8);
    EXPECT_EQ(t.state().playerRoom, 3);
    const int walked = t.game.zazPosition;

    t.clearOutput();
    t.play("dood\ndood\n" + kEscape + " ");
    EXPECT_EQ(t.game.killCount, 0);
    EXPECT_EQ(t.state().playerRoom, 1);
    EXPECT_EQ(t.state().money, 0);
    EXPECT_EQ(t.game.zazPosition, walked + 2) << "once after the third, once on the new game";
    EXPECT_EQ(t.output().back(), "Wat nu ?");
}

TEST(KillTexts, SamuraiEndingFitsItsRows) {
    expectLines(kSamuraiEnding, 2, "the samurai ending");
}

}  // namespace
