/*
 * Puts the player, the cheese and the rats' phase counter straight into a TestGame, runs the rats'
 * turn and compares the printed lines and the counter left behind. The first tests call ratsTurn
 * alone, so nothing else of a turn can add output. The last one types a command instead and lets
 * the whole turn run through the death and the restart. The cheese's place and the phase together
 * decide what the rats do, so both are checked after a turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/TurnHandlers.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

// Clears the output first, so the result holds the lines of this one turn even when a test calls
// it repeatedly on the same game.
std::vector<std::string> ratsTurnOutput(TestGame& t) {
    t.clearOutput();
    t.run([&] { ratsTurn(t.game); });
    return t.output();
}

TEST(Rats, TheCheeseLastsFourTurnsInTheRoomOverSeveralVisits) {
    TestGame t;
    t.at(room::secondRoom).carrying({item::kaasje});
    // Kept as the reference for the end of the test, where a new cheese must give the same two
    // lines.
    const auto attack = ratsTurnOutput(t);
    expectLines(attack, 2, "the rats fall on the cheese");
    EXPECT_EQ(t.state().persons[person::ratten].phase, 1);

    // Away from the room nothing happens and the rats' progress waits.
    t.at(room::secretRoom);
    EXPECT_TRUE(ratsTurnOutput(t).empty());
    EXPECT_EQ(t.state().persons[person::ratten].phase, 1);

    // A null line stands for a turn that prints nothing. With the attack above, the phase runs 1,
    // 2, 2 (away), 3, 0: four turns in the room use up the cheese.
    struct Turn {
        int room;
        const char* line;
        int phaseAfter;
    } turns[] = {
        {room::secondRoom, "Honderdvijftig ratten knabbelen verder aan de kaas.", 2},
        {room::secretRoom, nullptr, 2},
        {room::secondRoom, "De ratten beginnen aan het laatste stukje kaas.", 3},
        {room::secondRoom, "De ratten eten het laatste stukje van de kaas op !!", 0},
    };
    for (const auto& turn : turns) {
        t.at(turn.room);
        const auto out = ratsTurnOutput(t);
        // The null case needs its own empty vector, because a std::string may not be built from a
        // null pointer.
        EXPECT_EQ(out,
                  turn.line ? std::vector<std::string>{turn.line} : std::vector<std::string>{});
        EXPECT_EQ(t.state().persons[person::ratten].phase, turn.phaseAfter);
    }
    EXPECT_EQ(t.state().items[item::kaasje].place, place::outOfPlay);

    // A cheese bought again starts the count afresh.
    t.carrying({item::kaasje});
    // The player still stands in the second room, and the phase went back to 0 with the last
    // piece, so this turn counts as a first attack.
    EXPECT_EQ(ratsTurnOutput(t), attack);
    EXPECT_EQ(t.state().persons[person::ratten].phase, 1);
}

TEST(Rats, EatThePlayerWithoutTheCheese) {
    // The cheese field takes a room number or place::outOfPlay, as an item's place does. In the
    // last case phase 2 shows that a count already begun gives no protection once the cheese is
    // elsewhere.
    struct Case {
        const char* name;
        int cheese;
        int phase;
    } cases[] = {
        {"no cheese at all, or eaten up", place::outOfPlay, 0},
        {"the cheese lying in the room", room::secondRoom, 0},
        {"the cheese put down halfway through", room::secretRoom, 2},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.at(room::secondRoom);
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
    for (int room : {room::secretRoom, 1, 90}) {
        TestGame t;
        t.at(room);
        EXPECT_TRUE(ratsTurnOutput(t).empty()) << room;
        EXPECT_FALSE(t.waitingForKey);
    }
}

// A whole turn into the rats' room without the cheese, the ghost following
// the player: the rats' lines, the lost game's ending, and after Escape the
// rest of that turn runs on the new game, where the ghost sleeps in his grave.
TEST(Rats, AKillRestartsTheGameAndTheRestOfTheTurnRunsOnTheNewOne) {
    // Both games below are set up by this one function, so they differ only in the keys pressed
    // afterwards.
    auto scene = [](TestGame& t) {
        t.at(room::secretRoom).withMoney(9).carrying({item::crucifix});
        t.state().exits[room::secretRoom][dir::in] = room::secondRoom;
        t.state().persons[person::geest].room = room::secretRoom;
        t.state().persons[person::geest].phase = 1;
        t.state().items[item::kaasje].place = room::secretRoom;  // put down halfway through
        t.state().persons[person::ratten].phase = 2;
        t.type("in\n");
        t.press(Key::character('x'));  // only Escape goes on
    };

    TestGame dying;
    scene(dying);
    dying.play("");
    ASSERT_TRUE(dying.waitingForKey);
    auto out = dying.output();
    // Counted from the end: three lines of the death, an empty one and the prompt. The size check
    // must come before the iterator arithmetic.
    ASSERT_GE(out.size(), 5u);
    expectLines({out.end() - 5, out.end() - 2}, 3, "eaten");
    EXPECT_NE(out[out.size() - 4].find("opgegeten"), std::string::npos);
    EXPECT_EQ(out[out.size() - 2], "");
    EXPECT_EQ(out.back(), "Druk op < escape > om opnieuw te beginnen.");

    TestGame reborn;
    scene(reborn);
    reborn.press(Key::character(keys::escape));
    reborn.press(Key::character(' '));  // the title's key
    reborn.play("");
    // A copy, since the temporary TestGame is gone at the end of this statement.
    const GameState fresh = TestGame().state();
    const GameState& s = reborn.state();
    EXPECT_EQ(s.playerRoom, 1);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.exits[room::secretRoom][dir::in], 0);
    EXPECT_EQ(s.persons[person::geest].room, fresh.persons[person::geest].room);
    EXPECT_EQ(s.persons[person::geest].phase, 0);
    EXPECT_EQ(s.items[item::crucifix].place, fresh.items[item::crucifix].place);
    EXPECT_EQ(s.items[item::kaasje].place, fresh.items[item::kaasje].place);
    EXPECT_EQ(s.persons[person::ratten].phase, 0);
    out = reborn.output();
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(out.end() - 4, out.end()),
              (std::vector<std::string>{"U heeft helemaal niets.", "U heeft ook geen geld.", "",
                                        "Wat nu ?"}))
        << "the new game's inventory, then the prompt: no ghost";
}

}  // namespace
