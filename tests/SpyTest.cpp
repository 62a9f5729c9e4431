/*
 * Checks the spy's one-time confession, first by calling spyTurn() directly and then through whole
 * typed turns. The direct tests place the player with at() and read the printed rows and the spy's
 * room and phase. The whole-turn test splits the output by turn, to show that the confession comes
 * after the room description.
 */
#include <gtest/gtest.h>

#include "island/TurnHandlers.h"
#include "tests/PlayedTurns.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

TEST(Spy, ConfessesWhereTheWardenIsOnceAndFlees) {
    TestGame t;
    t.at(107);

    spyTurn(t.game);

    const auto rows = t.output();
    ASSERT_EQ(rows.size(), 14u);  // the heading, 9 lines, an empty line, 3 lines
    EXPECT_EQ(rows[0], "Er is hier een Spion !!!!");
    EXPECT_EQ(rows[10], "");
    for (int i = 1; i < 14; ++i) {
        if (i != 10) {
            EXPECT_FALSE(rows[i].empty()) << i;
        }
    }
    expectShortRows(rows);
    EXPECT_TRUE(anyRowContains(rows, "luik in de vloer"));
    EXPECT_EQ(t.state().persons[person::spion].room, place::gone);
    EXPECT_EQ(t.state().persons[person::spion].phase, 1);

    // Clearing the output first makes the second call stand alone: with the spy gone, it must
    // print nothing.
    t.clearOutput();
    spyTurn(t.game);
    EXPECT_TRUE(t.output().empty());
}

TEST(Spy, StaysHiddenUntilThePlayerFindsHim) {
    TestGame t;
    t.at(106);
    spyTurn(t.game);
    EXPECT_TRUE(t.output().empty());
    EXPECT_EQ(t.state().persons[person::spion].room, 107);
    EXPECT_EQ(t.state().persons[person::spion].phase, 0);
}

// The confession ends the turn that first brings the player into the hide-out;
// coming back finds it empty, and the warden's floor now shows the hatch.
TEST(SpyWholeTurn, ConfessesAtTheEndOfTheEnteringMoveOnly) {
    TestGame t;
    t.at(106);
    // Opens the way from 106 to 107 by hand, so the typed "in" can reach the hide-out.
    t.state().exits[106][dir::in] = 107;
    t.play("in\nuit\nin\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 3u);
    const auto& in = turns[0].lines;
    // Four rows for the entering move itself, then the fourteen of the confession, which therefore
    // starts at index 4.
    ASSERT_EQ(in.size(), 4u + 14u);
    EXPECT_EQ(in[1], "U bent in een schuilplaats van spionnen.");
    EXPECT_EQ(in[3], "U kunt uit.");
    EXPECT_EQ(in[4], "Er is hier een Spion !!!!");
    EXPECT_FALSE(anyRowContains(turns[1].lines, "Spion"));
    EXPECT_FALSE(anyRowContains(turns[2].lines, "Spion"));
    EXPECT_EQ(turns[2].lines.back(), "U kunt uit.");

    t.at(61);
    t.play("bekijk vloer\n");
    EXPECT_EQ(t.state().exits[61][dir::in], 108);
}

}  // namespace
