/*
 * Checks moves between rooms by the room reached and the lines printed. Most tests call
 * goDirection directly, which leaves out the parser and the island's turn; the last one types a
 * command to include both. The exits table maps a room and a direction to the next room, and tests
 * write into it to open a route. Output piles up over moves, so it is cleared before each step
 * that is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Actions.h"
#include "tests/TestGame.h"

using Rows = std::vector<std::string>;

TEST(Move, EachDirectionHasItsPhrase) {
    struct Case {
        int direction;
        const char* line;
    };
    const Case cases[] = {
        {dir::noord, "U gaat naar het noorden."},   {dir::oost, "U gaat naar het oosten."},
        {dir::zuid, "U gaat naar het zuiden."},     {dir::west, "U gaat naar het westen."},
        {dir::no, "U gaat naar het noord-oosten."}, {dir::zo, "U gaat naar het zuid-oosten."},
        {dir::zw, "U gaat naar het zuid-westen."},  {dir::nw, "U gaat naar het noord-westen."},
        {dir::in, "U gaat naar binnen."},           {dir::uit, "U gaat naar buiten."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TestGame t;
        t.at(13);
        t.state().exits[13][c.direction] = 24;
        // A visited room gets the short description, so just three lines follow: the move, the
        // heading and the exits.
        t.state().visited[24] = 1;
        t.clearOutput();
        goDirection(t.game, c.direction);
        EXPECT_EQ(t.state().playerRoom, 24);
        EXPECT_EQ(t.output(), (Rows{c.line, "U staat midden in de polder.",
                                    "U kunt noord, oost, zuid en west."}));
    }
}

TEST(Move, NoExitIsRefusedAndNothingChanges) {
    TestGame t;
    t.clearOutput();
    goDirection(t.game, dir::noord);
    EXPECT_EQ(t.output(), Rows{"Daar kunt u niet heen."});
    EXPECT_EQ(t.state().playerRoom, 1);
    // A refusal does not describe the room again, so the start room stays unvisited.
    EXPECT_EQ(t.state().visited[1], 0);
}

TEST(Move, LongModeShowsTheLongTextAfterEveryMove) {
    TestGame t;
    t.at(24);
    t.state().longDescriptions = -1;
    // The third move enters room 23 for the second time, when short mode would leave out the long
    // text and print three lines.
    for (int d : {dir::west, dir::oost, dir::west}) {
        t.clearOutput();
        goDirection(t.game, d);
        EXPECT_EQ(t.output().size(), 4u) << "move line, heading, long text, exits";
    }
    EXPECT_EQ(t.state().playerRoom, 23);
}

// From the lighthouse down the beach road to the bunker, into the maze and
// round it by its one-way passages, then back up. The two passages the
// puzzles open are written into the exits as the crowbar and the rope would.
TEST(Move, AWalkThroughTheBunkerAndTheMaze) {
    struct Step {
        int direction;
        // For a refused move this is the room the player stays in.
        int room;
        const char* heading;  // nullptr: the move is refused
    };
    const Step walk[] = {
        {dir::noord, 1, nullptr},
        {dir::zuid, 3, "U staat bij de reddingboot."},
        {dir::zuid, 5, "U staat bij Camping 'Sluftervallei'."},
        {dir::zuid, 8, "U staat in de Slufter."},
        {dir::zuid, 12, "U staat op de dijk bij de slufter."},
        {dir::zuid, 17, "U bent in de mui."},
        {dir::zuid, 22, "U bent in de Koog."},
        {dir::zuid, 27, "U bent in het bos."},
        {dir::zuid, 33, "U bent in het bos."},
        {dir::zuid, 39, "U bent in het bos."},
        {dir::zuid, 44, "U bent in de Bollenkamer."},
        {dir::in, 44, nullptr},  // the bunker door is still shut
    };
    const Step below[] = {
        {dir::in, 65, "U bent in een oude duitse bunker."},
        {dir::in, 66, "U bent op de bodem van een put in een ondergronds doolhof."},
        {dir::noord, 71, "U bent in een ondergronds doolhof."},
        {dir::noord, 71, nullptr},
        {dir::zuid, 69, "U bent in een ondergronds doolhof."},  // not back to 66
        {dir::zw, 70, "U bent in een ondergronds doolhof."},
        {dir::noord, 72, "U bent in een ondergronds doolhof."},
        {dir::zw, 74, "U bent in een ondergronds doolhof."},
        {dir::nw, 68, "U bent in een ondergronds doolhof."},
        {dir::noord, 70, "U bent in een ondergronds doolhof."},
        {dir::oost, 73, "U bent in een ondergronds doolhof."},
        {dir::noord, 66, "U bent op de bodem van een put in een ondergronds doolhof."},
        {dir::uit, 65, "U bent in een oude duitse bunker."},
        {dir::uit, 44, "U bent in de Bollenkamer."},
    };
    TestGame t;
    // The steps share one game, so each starts where the one before ended and their order matters.
    auto take = [&t](const Step& step) {
        SCOPED_TRACE(std::to_string(step.room));
        t.clearOutput();
        goDirection(t.game, step.direction);
        EXPECT_EQ(t.state().playerRoom, step.room);
        if (step.heading == nullptr) {
            EXPECT_EQ(t.output(), Rows{"Daar kunt u niet heen."});
        } else {
            ASSERT_GE(t.output().size(), 2u);
            EXPECT_EQ(t.output()[1], step.heading);
        }
    };
    for (const Step& step : walk) take(step);
    // Opened only now, because the first walk ends by testing that the door is shut.
    t.state().exits[44][dir::in] = 65;
    t.state().exits[65][dir::in] = 66;
    for (const Step& step : below) take(step);
}

TEST(Move, TheMapLiesInTheMazeAndIsListedThere) {
    TestGame t;
    // Going zw from here leads to room 74, as in the walk above. The item is listed after the
    // exits.
    t.at(72);
    t.clearOutput();
    goDirection(t.game, dir::zw);
    EXPECT_EQ(t.output(), (Rows{
                              "U gaat naar het zuid-westen.",
                              "U bent in een ondergronds doolhof.",
                              "U kunt noord, zo, zw en nw.",
                              "Er is hier een plattegrond.",
                          }));
}

// Through the parser: a refused move is a turn like any other, so the island
// takes its turn after it and the rival walks on along the beach.
TEST(Move, ARefusedMoveIsStillATurn) {
    TestGame t;
    t.at(1);
    // Read before the turn, as the check below asks only that this room has changed, not what the
    // new one is.
    const int dezBefore = t.state().persons[person::dezErova].room;
    t.clearOutput();
    t.play("noord\n");
    const Rows out = t.output();
    // Guards the fixed indexes: a blank line, the prompt with the typed word, another blank line
    // and then the refusal at 3.
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[1], "Wat nu ? noord");
    EXPECT_EQ(out[3], "Daar kunt u niet heen.");
    EXPECT_EQ(t.state().playerRoom, 1);
    EXPECT_NE(t.state().persons[person::dezErova].room, dezBefore);
    EXPECT_EQ(out.back(), "Wat nu ?");
}
