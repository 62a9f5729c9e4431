#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/TurnHandlers.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

constexpr int kRatsRoom = 83;
constexpr int kDoorway = 82;

std::vector<std::string> ratsTurnOutput(TestGame& t) {
    t.clearOutput();
    t.run([&] { ratsTurn(t.game); });
    return t.output();
}

TEST(Rats, TheCheeseLastsFourTurnsInTheRoomOverSeveralVisits) {
    TestGame t;
    t.at(kRatsRoom).carrying({item::kaasje});
    const auto attack = ratsTurnOutput(t);
    expectLines(attack, 2, "the rats fall on the cheese");
    EXPECT_EQ(t.state().persons[person::ratten].phase, 1);

    // Away from the room nothing happens and the rats' progress waits.
    t.at(kDoorway);
    EXPECT_TRUE(ratsTurnOutput(t).empty());
    EXPECT_EQ(t.state().persons[person::ratten].phase, 1);

    struct Turn {
        int room;
        const char* line;
        int phaseAfter;
    } turns[] = {
        {kRatsRoom, "Honderdvijftig ratten knabbelen verder aan de kaas.", 2},
        {kDoorway, nullptr, 2},
        {kRatsRoom, "De ratten beginnen aan het laatste stukje kaas.", 3},
        {kRatsRoom, "De ratten eten het laatste stukje van de kaas op !!", 0},
    };
    for (const auto& turn : turns) {
        t.at(turn.room);
        const auto out = ratsTurnOutput(t);
        EXPECT_EQ(out,
                  turn.line ? std::vector<std::string>{turn.line} : std::vector<std::string>{});
        EXPECT_EQ(t.state().persons[person::ratten].phase, turn.phaseAfter);
    }
    EXPECT_EQ(t.state().items[item::kaasje].place, place::outOfPlay);

    // A cheese bought again starts the count afresh.
    t.carrying({item::kaasje});
    EXPECT_EQ(ratsTurnOutput(t), attack);
    EXPECT_EQ(t.state().persons[person::ratten].phase, 1);
}

TEST(Rats, EatThePlayerWithoutTheCheese) {
    struct Case {
        const char* name;
        int cheese;
        int phase;
    } cases[] = {
        {"no cheese at all, or eaten up", place::outOfPlay, 0},
        {"the cheese lying in the room", kRatsRoom, 0},
        {"the cheese put down halfway through", kDoorway, 2},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.at(kRatsRoom);
        t.state().items[item::kaasje].place = static_cast<std::int16_t>(c.cheese);
        t.state().persons[person::ratten].phase = static_cast<std::int16_t>(c.phase);
        const auto out = ratsTurnOutput(t);
        // The three lines of the death come first; the lost game's ending follows them.
        ASSERT_GE(out.size(), 3u) << c.name;
        expectLines({out.begin(), out.begin() + 3}, 3, c.name);
        EXPECT_NE(out[1].find("opgegeten"), std::string::npos) << c.name;
    }
}

TEST(Rats, LeaveOtherRoomsAlone) {
    for (int room : {kDoorway, 1, 90}) {
        TestGame t;
        t.at(room);
        EXPECT_TRUE(ratsTurnOutput(t).empty()) << room;
        EXPECT_FALSE(t.waitingForKey);
    }
}

}  // namespace
