/*
 * These tests drive three turn handlers on a fresh TestGame: washUp, zazZozazWalk and
 * daduRudirWatch. Random draws are queued up front, one handler is called, and then the printed
 * lines, the places of the items, the rooms of the persons and the number of draws are compared.
 * The handlers meet in the place field of items 1 to 5, the finds: washUp moves a find from out of
 * play to a beach room, and the other two put it back out of play. A find taken by either rival
 * can therefore wash up again later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/TurnHandlers.h"
#include "state/GameState.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

// Beach positions count from 1, so the scan covers beachRooms[1] up to and including
// beachRooms[kBeachRooms].
bool isBeachRoom(const GameState& s, int room) {
    for (int k = 1; k <= kBeachRooms; ++k)
        if (s.beachRooms[k] == room)
            return true;
    return false;
}

// Each pair is an item number and its new place, which may be a room or one of the place constants
// such as carried. Finds that are not listed keep the place they had.
void placeFinds(TestGame& t, std::initializer_list<std::pair<int, int>> finds) {
    for (auto [find, where] : finds) t.state().items[find].place = static_cast<std::int16_t>(where);
}

// The part shared by all his lines. It ends in a space, so a test appends either the pick-ups or
// the closing "en gaat verder" directly.
const std::string kDezArrives = "Dez Erova komt aanlopen, kijkt even rond, ";

// ---- the wash-up ----

TEST(WashUp, FirstTurnAlwaysBringsTheChosenFindAshore) {
    for (int find = 1; find <= 5; ++find) {
        TestGame t;
        // The order of the queue matters: the first draw picks the find out of five, the second
        // the beach position out of fourteen. Position 8 is room 26, the eighth stop in the walk
        // tested further down.
        t.at(40).randomValues({drawFor(find, 5), drawFor(8, 14)});
        washUp(t.game);
        EXPECT_EQ(t.state().items[find].place, 26) << find;  // beach position 8
        for (int other = 1; other <= 5; ++other) {
            if (other == find)
                continue;
            // The other four must not move, which also shows that a new game starts with these
            // finds out of play.
            EXPECT_EQ(t.state().items[other].place, place::outOfPlay) << find;
        }
        // The player is in room 40 and the find lands in 26, so nothing is announced.
        EXPECT_TRUE(t.output().empty());
        EXPECT_EQ(t.platform.random().draws(), 2u);
    }
}

TEST(WashUp, AnnouncedOnlyInThePlayersRoom) {
    // Position 14 is room 57 and position 1 is room 1. The first two rows put the player exactly
    // there; the last two put him elsewhere, in 2 against 1 and in 61 against 57, and expect
    // silence.
    struct Case {
        int playerRoom;
        int find;
        int position;
        std::vector<std::string> output;
    } cases[] = {
        {57, 5, 14, {"Er spoelt een flesje wijn aan."}},
        {1, 1, 1, {"Er spoelt een plankje aan."}},
        {2, 1, 1, {}},
        {61, 3, 14, {}},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.at(c.playerRoom).randomValues({drawFor(c.find, 5), drawFor(c.position, 14)});
        washUp(t.game);
        EXPECT_EQ(t.output(), c.output) << c.playerRoom;
        // Checked for the silent rows too: the find must land even when nobody sees it.
        EXPECT_EQ(t.state().items[c.find].place, t.state().beachRooms[c.position]);
    }
}

TEST(WashUp, AFindInPlayStaysWhereItIsAndCostsOneDraw) {
    // Lying on the beach, lying inland, carried, gone for good: none is out of play.
    TestGame t;
    // The player stands in room 1, where find 1 already lies, so announcing it a second time would
    // show up in the output.
    t.at(1);
    placeFinds(t, {{1, 1}, {2, 40}, {3, place::carried}, {4, place::gone}, {5, 90}});
    for (int find = 1; find <= 5; ++find) {
        // The draw counter runs on over the whole loop, so each round compares against its own
        // starting value.
        const auto before = t.platform.random().draws();
        // Only the choice of the find is queued. A further draw for a position would raise the
        // counter by two instead of one.
        t.randomValues({drawFor(find, 5)});
        washUp(t.game);
        EXPECT_EQ(t.platform.random().draws(), before + 1) << find;
        EXPECT_EQ(t.platform.random().queuedValues(), 0u) << find;
    }
    EXPECT_EQ(t.state().items[1].place, 1);
    EXPECT_EQ(t.state().items[2].place, 40);
    EXPECT_EQ(t.state().items[3].place, place::carried);
    EXPECT_EQ(t.state().items[4].place, place::gone);
    EXPECT_EQ(t.state().items[5].place, 90);
    EXPECT_TRUE(t.output().empty());
}

// ---- Dez Erova's walk ----

TEST(DezErova, FirstTurnMeetsThePlayerInRoomOneHeadingSouth) {
    TestGame t;
    // Zero means that the walk has not begun; the first call treats it as position 1.
    ASSERT_EQ(t.game.zazPosition, 0);
    t.at(1);
    zazZozazWalk(t.game);
    EXPECT_EQ(t.output(),
              std::vector<std::string>{kDezArrives + "en gaat verder naar het zuiden."});
    EXPECT_EQ(t.state().persons[person::dezErova].room, 1);
    // zazPosition holds the stop for the next turn, not the one he stands on: after appearing in
    // room 1, position 1, it is already 2.
    EXPECT_EQ(t.game.zazPosition, 2);
}

// The heading tells where he goes next, so it has already flipped on the turn he reaches an end.
// Turn 14 is room 57 with "noorden", and turn 27 is room 1 with "zuiden". Each end is visited once
// per pass, not twice in a row.
TEST(DezErova, WalksTheBeachUpAndDownOneEndTurnEach) {
    // Where he stands each turn from the start, and the way he says he goes on.
    struct Turn {
        int room;
        const char* heading;
    };
    // clang-format off
    const Turn turns[] = {
        {1, "zuiden."}, {2, "zuiden."}, {4, "zuiden."}, {7, "zuiden."}, {11, "zuiden."},
        {16, "zuiden."}, {21, "zuiden."}, {26, "zuiden."}, {32, "zuiden."}, {38, "zuiden."},
        {43, "zuiden."}, {48, "zuiden."}, {53, "zuiden."},
        {57, "noorden."},
        {53, "noorden."}, {48, "noorden."}, {43, "noorden."}, {38, "noorden."}, {32, "noorden."},
        {26, "noorden."}, {21, "noorden."}, {16, "noorden."}, {11, "noorden."}, {7, "noorden."},
        {4, "noorden."}, {2, "noorden."},
        {1, "zuiden."}, {2, "zuiden."}, {4, "zuiden."},
    };
    // clang-format on
    TestGame t;
    int n = 0;
    for (const auto& turn : turns) {
        ++n;
        // The player is moved to the expected room before the walk, because the line is printed
        // only where the player is.
        t.at(turn.room);
        t.clearOutput();
        zazZozazWalk(t.game);
        EXPECT_EQ(t.state().persons[person::dezErova].room, turn.room) << "turn " << n;
        EXPECT_EQ(t.output(),
                  std::vector<std::string>{kDezArrives + "en gaat verder naar het " + turn.heading})
            << "turn " << n;
    }
}

TEST(DezErova, SaysNothingWhereThePlayerIsNot) {
    TestGame t;
    // Room 2 is his next stop, but being on his way there is not enough for a line.
    t.at(2);
    zazZozazWalk(t.game);  // room 1
    EXPECT_TRUE(t.output().empty());
}

TEST(DezErova, PicksUpEveryFindWhereHeArrivesInOneSentence) {
    TestGame t;
    t.at(1);
    // Finds 1 and 2 lie where he arrives, 4 lies one stop ahead, 5 is in the player's hands, and 3
    // is left out of play. Only the first two may be named.
    placeFinds(t, {{1, 1}, {2, 1}, {4, 2}, {5, place::carried}});
    zazZozazWalk(t.game);
    // One sentence, which the screen breaks between two of its print items.
    EXPECT_EQ(t.output(),
              (std::vector<std::string>{kDezArrives + "pakt het plankje op, pakt het vlot",
                                        " op, en gaat verder naar het zuiden."}));
    EXPECT_EQ(t.state().items[1].place, place::outOfPlay);
    EXPECT_EQ(t.state().items[2].place, place::outOfPlay);
    EXPECT_EQ(t.state().items[4].place, 2);  // the room ahead: taken next turn
    EXPECT_EQ(t.state().items[5].place, place::carried);

    t.at(40);
    // Picking up does not depend on the player seeing it; only the text does.
    zazZozazWalk(t.game);  // room 2, out of the player's sight
    EXPECT_EQ(t.state().items[4].place, place::outOfPlay);
}

TEST(DezErova, LeavesFindsBehindHimAndOffTheBeachAlone) {
    TestGame t;
    t.at(40);
    for (int i = 0; i < 5; ++i) zazZozazWalk(t.game);  // rooms 1 2 4 7 11; next is 16
    // Find 1 lies at his stop of two turns ago, find 2 in room 3, which is not a beach room, and
    // find 3 at the stop he now reaches. Only the last one may disappear.
    placeFinds(t, {{1, 7}, {2, 3}, {3, 16}, {4, place::carried}});
    zazZozazWalk(t.game);
    EXPECT_EQ(t.state().items[1].place, 7);
    EXPECT_EQ(t.state().items[2].place, 3);
    EXPECT_EQ(t.state().items[3].place, place::outOfPlay);
    EXPECT_EQ(t.state().items[4].place, place::carried);
}

TEST(DezErova, AFindThePlayerCarriesThroughHisRoomIsNeverTaken) {
    TestGame t;
    // A carried find has place::carried instead of a room number, so sharing his room does not
    // make it lie there.
    t.at(1).carrying({item::vlot, item::biervat});
    zazZozazWalk(t.game);
    EXPECT_EQ(t.output(),
              std::vector<std::string>{kDezArrives + "en gaat verder naar het zuiden."});
    EXPECT_EQ(t.state().items[item::vlot].place, place::carried);
    EXPECT_EQ(t.state().items[item::biervat].place, place::carried);
}

TEST(DezErova, StaysOnTheBeachWhateverRestartOrLoadLeft) {
    // His position survives a restart and a load; his direction does not.
    struct Case {
        int position;
        int direction;
        int firstRoom;
        const char* firstHeading;
        int secondRoom;
    } cases[] = {
        {14, 1, 57, "noorden.", 53},  // a restart after he turned at the south end
        {1, -1, 1, "zuiden.", 2},     // a load of a game saved while he walked north
        {13, 1, 53, "zuiden.", 57},
        {2, -1, 2, "noorden.", 1},
        {0, -1, 1, "zuiden.", 2},
        {0, 1, 1, "zuiden.", 2},
        {15, 1, 57, "noorden.", 53},
        {-7, -1, 1, "zuiden.", 2},
        {300, -1, 57, "noorden.", 53},
        {7, 0, 21, "noorden.", 16},  // a direction that is neither
                                     // way counts as north
        {7, 5, 21, "noorden.", 16},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.game.zazPosition = static_cast<std::int16_t>(c.position);
        t.state().persons[person::dezErova].phase = static_cast<std::int16_t>(c.direction);
        t.at(c.firstRoom);
        zazZozazWalk(t.game);
        EXPECT_EQ(t.output(), std::vector<std::string>{kDezArrives + "en gaat verder naar het " +
                                                       c.firstHeading})
            << c.position << "/" << c.direction;
        zazZozazWalk(t.game);
        EXPECT_EQ(t.state().persons[person::dezErova].room, c.secondRoom)
            << c.position << "/" << c.direction;

        bool seenNorthEnd = false, seenSouthEnd = false;
        // A round trip takes 26 turns, so 60 turns reach both ends from any start.
        for (int turn = 0; turn < 60; ++turn) {
            zazZozazWalk(t.game);
            const int room = t.state().persons[person::dezErova].room;
            // ASSERT ends the test at the first step off the beach instead of repeating the
            // failure for the remaining turns.
            ASSERT_TRUE(isBeachRoom(t.state(), room)) << c.position << "/" << c.direction;
            ASSERT_GE(t.game.zazPosition, 1);
            ASSERT_LE(t.game.zazPosition, kBeachRooms);
            seenNorthEnd = seenNorthEnd || room == 1;
            seenSouthEnd = seenSouthEnd || room == 57;
        }
        EXPECT_TRUE(seenNorthEnd && seenSouthEnd) << c.position << "/" << c.direction;
    }
}

TEST(DezErova, KeepsHisPlaceAcrossARestart) {
    TestGame t;
    t.at(40);
    for (int i = 0; i < 20; ++i) zazZozazWalk(t.game);  // on his way north, next at 7
    // The position is a member of the game and outlasts the reload; the direction is kept in his
    // phase inside the state, which is refilled. He still appears at position 7, room 21, but now
    // goes on to 8 instead of 6.
    loadInitialWorld(t.state());                        // direction back to southward
    t.at(21);
    zazZozazWalk(t.game);
    EXPECT_EQ(t.output(),
              std::vector<std::string>{kDezArrives + "en gaat verder naar het zuiden."});
    EXPECT_EQ(t.game.zazPosition, 8);
}

// ---- Voru Rezuz ----

// From the day's end on he is in play, standing in room 1 until he first turns up.
TestGame& afterTheDaysEnd(TestGame& t, int voruRoom = 1) {
    // Giving him a room is all it takes to bring him into play. The game is returned so that calls
    // can be chained.
    t.state().persons[person::voruRezuz].room = static_cast<std::int16_t>(voruRoom);
    return t;
}

TEST(VoruRezuz, BeforeTheDaysEndNeverActs) {
    for (int room : {1, 30, 90}) {
        TestGame t;
        t.at(room).carrying({item::plankje, item::vlot});
        daduRudirWatch(t.game);
        EXPECT_TRUE(t.output().empty()) << room;
        EXPECT_EQ(t.state().items[item::plankje].place, place::carried);
        // Being out of play is what keeps him idle: he neither moves to the player nor draws a
        // number.
        EXPECT_EQ(t.state().persons[person::voruRezuz].room, place::outOfPlay);
        EXPECT_EQ(t.platform.random().draws(), 0u);
    }
}

TEST(VoruRezuz, TurnsUpAndConfiscatesEveryCarriedFindAndNothingElse) {
    TestGame t;
    // The kaartje is not one of the five finds, so it must survive both confiscations below.
    afterTheDaysEnd(t).at(30).carrying({item::plankje, item::biervat, item::kaartje});
    t.state().items[item::vlot].place = 30;  // lying here, not carried
    daduRudirWatch(t.game);
    const auto arrival = t.output();
    expectLines(arrival, 4, "arrival and confiscation");
    EXPECT_EQ(t.state().persons[person::voruRezuz].room, 30);
    EXPECT_EQ(t.state().items[item::plankje].place, place::outOfPlay);
    EXPECT_EQ(t.state().items[item::biervat].place, place::outOfPlay);
    EXPECT_EQ(t.state().items[item::vlot].place, 30);
    EXPECT_EQ(t.state().items[item::kaartje].place, place::carried);
    EXPECT_EQ(t.platform.random().draws(), 0u);  // no remark on a confiscation turn

    // Caught again in the same room: another opening line, the same speech and grab.
    t.carrying({item::flesjeWijn});
    t.clearOutput();
    daduRudirWatch(t.game);
    const auto again = t.output();
    expectLines(again, 4, "seen-you and confiscation");
    EXPECT_NE(again[0], arrival[0]);
    // Only the opening line may differ; the remaining three are compared word for word.
    EXPECT_EQ(std::vector<std::string>(again.begin() + 1, again.end()),
              std::vector<std::string>(arrival.begin() + 1, arrival.end()));
    EXPECT_EQ(t.state().items[item::flesjeWijn].place, place::outOfPlay);
    EXPECT_EQ(t.state().items[item::kaartje].place, place::carried);
}

TEST(VoruRezuz, LeavesThePlayerAloneInHisOwnHouse) {
    // Once with him far away and once with him already in room 90: neither a confiscation nor a
    // remark may follow.
    for (int voruRoom : {1, 90}) {
        TestGame t;
        afterTheDaysEnd(t, voruRoom).at(90).carrying({item::laddertje});
        daduRudirWatch(t.game);
        EXPECT_TRUE(t.output().empty()) << voruRoom;
        EXPECT_EQ(t.state().items[item::laddertje].place, place::carried);
        EXPECT_EQ(t.state().persons[person::voruRezuz].room, voruRoom);
        EXPECT_EQ(t.platform.random().draws(), 0u);

        // One step outside with the find, and it is gone at the end of that move.
        t.at(19);
        daduRudirWatch(t.game);
        EXPECT_EQ(t.state().items[item::laddertje].place, place::outOfPlay);
        // From either starting room he comes straight to the player, without walking the rooms
        // between.
        EXPECT_EQ(t.state().persons[person::voruRezuz].room, 19);
    }
}

TEST(VoruRezuz, WithNothingToTakeMakesARemarkOnlyWhereHeStands) {
    // The draw, 1 to 4, selects the remark, and gist is a word from the remark expected for it.
    struct Case {
        int draw;
        const char* gist;
    } cases[] = {{1, "wantrouwen"}, {2, "verrekijker"}, {3, "tenen"}, {4, "dubbelloops"}};
    for (const auto& c : cases) {
        TestGame t;
        afterTheDaysEnd(t, 40).at(40).carrying({item::kaartje});
        t.randomValues({drawFor(c.draw, 4)});
        daduRudirWatch(t.game);
        const auto out = t.output();
        expectLines(out, 1, "remark");
        EXPECT_NE(out.at(0).find(c.gist), std::string::npos) << out.at(0);
    }

    TestGame elsewhere;
    // One room apart and with nothing to take, he neither follows the player nor uses up a draw.
    afterTheDaysEnd(elsewhere, 40).at(41);
    daduRudirWatch(elsewhere.game);
    EXPECT_TRUE(elsewhere.output().empty());
    EXPECT_EQ(elsewhere.platform.random().draws(), 0u);
    EXPECT_EQ(elsewhere.state().persons[person::voruRezuz].room, 40);
}

}  // namespace
