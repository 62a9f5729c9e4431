#include <gtest/gtest.h>

#include "island/TurnHandlers.h"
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

}  // namespace
