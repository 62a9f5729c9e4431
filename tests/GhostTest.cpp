#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/TurnHandlers.h"
#include "tests/PlayedTurns.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

const std::string kFollows = "De geest volgt u op de voet.";
const std::string kGoesToSleep =
    "De geest zegt:'Nou, dan ga ik maar weer eens slapen' en gaat weg.";
const std::string kWaits = "De geest kijkt afwachtend naar u .";

PersonEntry& ghost(TestGame& t) {
    return t.state().persons[person::geest];
}
std::uint64_t draws(TestGame& t) {
    return t.platform.random().draws();
}

void setGhost(TestGame& t, int room, int phase) {
    ghost(t).room = static_cast<std::int16_t>(room);
    ghost(t).phase = static_cast<std::int16_t>(phase);
}

TEST(Ghost, SleepsUndisturbedWhileThePlayerIsElsewhere) {
    TestGame t;
    t.at(46).carrying({item::crucifix});
    ghostTurn(t.game);
    EXPECT_TRUE(t.output().empty());
    EXPECT_EQ(ghost(t).phase, 0);
    EXPECT_EQ(ghost(t).room, 85);
    EXPECT_EQ(draws(t), 0u);
}

TEST(Ghost, WithoutTheCrucifixThePlayerIsThrownOutOfTheGrave) {
    TestGame t;
    t.at(85);
    t.state().visited[46] = 1;  // seen before: the long text comes all the same
    ghostTurn(t.game);
    EXPECT_EQ(t.row(1), "Een bovenaardse kracht smijt u het graf weer uit.");
    EXPECT_EQ(t.row(2), "U bent op de Hoge Berg.");
    EXPECT_EQ(t.output().size(), 4u) << "heading, its one long line, the exits";
    EXPECT_EQ(t.state().playerRoom, 46);
    EXPECT_EQ(ghost(t).phase, 0);
    EXPECT_EQ(ghost(t).room, 85);
}

TEST(Ghost, TheCrucifixWakesHimAndHeFollowsThePlayer) {
    TestGame t;
    t.at(85).carrying({item::crucifix});

    ghostTurn(t.game);
    const auto woken = t.output();
    ASSERT_EQ(woken.size(), 4u);
    EXPECT_EQ(woken[0], "Er verschijnt een geest!!");
    expectShortRows(woken);
    EXPECT_EQ(ghost(t).phase, 1);
    EXPECT_EQ(t.state().playerRoom, 85);

    t.at(46);
    t.clearOutput();
    ghostTurn(t.game);
    EXPECT_EQ(t.output(), std::vector<std::string>{kFollows});
    EXPECT_EQ(ghost(t).room, 46);
    EXPECT_EQ(draws(t), 0u);

    t.clearOutput();
    ghostTurn(t.game);
    EXPECT_EQ(t.output().size(), 1u);
    EXPECT_NE(t.row(1), kFollows);
    EXPECT_EQ(draws(t), 1u);
}

// Losing the crucifix in phase 1 or 2 sends him back to sleep in his grave in
// the same turn, whether or not he is with the player; the crucifix test comes
// before anything else, so nothing is drawn.
TEST(Ghost, DroppingTheCrucifixSendsHimBackToSleep) {
    for (int phase : {1, 2}) {
        for (int ghostRoom : {40, 41}) {
            SCOPED_TRACE(std::to_string(phase) + " in " + std::to_string(ghostRoom));
            TestGame t;
            t.at(40);
            t.state().items[item::crucifix].place = 40;
            setGhost(t, ghostRoom, phase);

            ghostTurn(t.game);

            EXPECT_EQ(t.output(), std::vector<std::string>{kGoesToSleep});
            EXPECT_EQ(ghost(t).phase, 0);
            EXPECT_EQ(ghost(t).room, 85);
            EXPECT_EQ(draws(t), 0u);
        }
    }
}

// A ghost who had seen the map is woken anew into phase 1, not 2.
TEST(Ghost, WokenAgainAfterLosingHimHeStartsOver) {
    TestGame t;
    t.at(104);
    setGhost(t, 104, 2);
    ghostTurn(t.game);
    t.at(85).carrying({item::crucifix});
    ghostTurn(t.game);
    EXPECT_EQ(ghost(t).phase, 1);
}

TEST(Ghost, InTheTownHallHeOnlyWaitsForTheMarkOnTheMap) {
    TestGame t;
    t.at(104).carrying({item::crucifix});
    setGhost(t, 102, 2);

    ghostTurn(t.game);  // he follows the player in
    EXPECT_EQ(t.output(), std::vector<std::string>{kFollows});
    for (int turn = 0; turn < 3; ++turn) {
        t.clearOutput();
        ghostTurn(t.game);
        EXPECT_EQ(t.output(), std::vector<std::string>{kWaits});
    }
    EXPECT_EQ(draws(t), 0u);
    EXPECT_EQ(ghost(t).phase, 2);
}

TEST(Ghost, AtTheWestPointHeWaitsWhateverThePlayerCarries) {
    for (bool carried : {true, false}) {
        SCOPED_TRACE(carried);
        TestGame t;
        t.at(104);
        if (carried)
            t.carrying({item::crucifix});
        setGhost(t, 92, 3);

        ghostTurn(t.game);

        EXPECT_TRUE(t.output().empty());
        EXPECT_EQ(ghost(t).room, 92);
        EXPECT_EQ(ghost(t).phase, 3);
        EXPECT_EQ(t.state().exits[92][dir::west], 0);
    }
}

TEST(Ghost, TheReunionOpensWestVlielandAndTheGhostIsGone) {
    TestGame t;
    t.at(92);
    setGhost(t, 92, 3);

    ghostTurn(t.game);

    const auto rows = t.output();
    EXPECT_EQ(rows.size(), 8u);
    expectShortRows(rows);
    EXPECT_TRUE(anyRowContains(rows, "Sjuul"));
    EXPECT_EQ(t.state().exits[92][dir::west], 105);
    EXPECT_EQ(ghost(t).room, place::gone);
    EXPECT_EQ(draws(t), 0u);

    t.clearOutput();
    ghostTurn(t.game);
    EXPECT_TRUE(t.output().empty());
}

// Whole turns through the parser: the ghost acts after the command's own output.

using Lines = std::vector<std::string>;

TEST(GhostWholeTurn, ThrownOutOfTheGraveOntoTheHogeBergInTheSameTurn) {
    TestGame t;
    t.at(46);
    t.state().exits[46][dir::in] = 85;
    t.play("in\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 1u);
    const Lines& in = turns[0].lines;
    ASSERT_EQ(in.size(), 8u);
    EXPECT_EQ(in[1], "U bent in een soort paleolithisch graf.");
    EXPECT_EQ(in[4], "Een bovenaardse kracht smijt u het graf weer uit.");
    EXPECT_EQ(in[5], "U bent op de Hoge Berg.");
    EXPECT_EQ(in[7], "U kunt noord, oost, zuid, west en in.") << "the long text, though seen";
    EXPECT_EQ(t.state().playerRoom, 46);
}

// Woken in the grave, he follows the player out; dropping the crucifix sends
// him back to sleep at the end of that very turn.
TEST(GhostWholeTurn, WokenHeFollowsUntilTheCrucifixIsDropped) {
    TestGame t;
    t.at(46).carrying({item::crucifix});
    t.state().exits[46][dir::in] = 85;
    t.play("in\nuit\nleg crucifix\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 3u);
    const Lines& in = turns[0].lines;
    ASSERT_EQ(in.size(), 8u);
    EXPECT_EQ(in[3], "U kunt uit.");
    EXPECT_EQ(in[4], "Er verschijnt een geest!!");
    EXPECT_EQ(turns[1].lines.back(), kFollows);
    EXPECT_EQ(turns[2].lines.back(), kGoesToSleep);
    EXPECT_EQ(ghost(t).room, 85);
    EXPECT_EQ(ghost(t).phase, 0);
}

// Across the water: the boat puts the player and the kapitein on the Vliehors,
// the kapitein's remark comes first, then the ghost catches up.
TEST(GhostWholeTurn, HeFollowsThePlayerAcrossOnTheBoat) {
    TestGame t;
    t.at(75).carrying({item::crucifix, item::kaartje, item::plattegrond});
    setGhost(t, 75, 1);
    t.play("in\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 1u);
    const Lines& crossing = turns[0].lines;
    ASSERT_EQ(crossing.size(), 7u);
    EXPECT_EQ(crossing[4], "U kunt noord, oost en in.");
    EXPECT_TRUE(anyRowContains({crossing[5]}, "kapitein")) << crossing[5];
    EXPECT_EQ(crossing[6], kFollows);
    EXPECT_EQ(ghost(t).room, 78);
}

// The map seen in the town hall: from the end of that turn on he waits there;
// once the position is marked he has gone ahead and says nothing more here.
TEST(GhostWholeTurn, TheOldMapAndTheMarkInTheTownHall) {
    TestGame t;
    t.at(104).carrying({item::crucifix, item::viltstift});
    setGhost(t, 104, 1);
    t.play("bekijk muurschildering\nwacht\ngebruik viltstift\nwacht\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 4u);
    EXPECT_EQ(turns[0].lines.back(), kWaits);
    EXPECT_EQ(turns[1].lines, (Lines{"U wacht een tijdje.", kWaits}));
    EXPECT_FALSE(anyRowContains(turns[2].lines, "geest kijkt"));
    EXPECT_EQ(turns[3].lines, Lines{"U wacht een tijdje."});
    EXPECT_EQ(ghost(t).room, 92);
    EXPECT_EQ(ghost(t).phase, 3);
}

// Walking into room 92 shows it still closed to the west, then the reunion
// opens the way; the next "west" leads into West-Vlieland.
TEST(GhostWholeTurn, TheReunionWhenWalkingIntoTheWestPoint) {
    TestGame t;
    t.at(78);
    setGhost(t, 92, 3);
    t.play("noord\nwest\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 2u);
    const Lines& arriving = turns[0].lines;
    ASSERT_EQ(arriving.size(), 4u + 8u);
    EXPECT_EQ(arriving[1], "U staat nu op het uiterste west-puntje van de Vliehors.");
    EXPECT_EQ(arriving[3], "U kunt oost en zuid.");
    EXPECT_TRUE(anyRowContains({arriving.back()}, "crucifix"));
    EXPECT_EQ(turns[1].lines[1], "U bent nu in West-Vlieland.");
    EXPECT_EQ(t.state().playerRoom, 105);
}

}  // namespace
