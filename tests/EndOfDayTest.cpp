#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "island/TurnHandlers.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

const std::string kSeparator(
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *");

// clang-format off
const std::pair<int, int> kOpened[] = {
    {40, 63}, {51, 64}, {39, 80}, {28, 81}, {30, 87}, {22, 89}, {29, 103},
};
// clang-format on

TEST(EndOfDay, ComesAtFiftyGulden) {
    struct Case {
        int money;
        bool ends;
    } cases[] = {{0, false}, {49, false}, {50, true}, {53, true}, {32000, true}};
    for (const auto& c : cases) {
        TestGame t;
        t.at(59).withMoney(c.money);
        endOfDay(t.game);
        EXPECT_EQ(t.state().persons[person::strandvonder].room == 108, c.ends) << c.money;
        EXPECT_EQ(t.state().playerRoom, c.ends ? 90 : 59) << c.money;
        EXPECT_EQ(t.output().empty(), !c.ends) << c.money;
        EXPECT_EQ(t.state().money, c.money);  // kept for the shops
    }
}

TEST(EndOfDay, ChangesTheIslandAndSendsThePlayerHomeToSleep) {
    TestGame t;
    t.at(60).withMoney(53).carrying({item::manifest, item::vlot});
    endOfDay(t.game);
    const GameState& s = t.state();
    EXPECT_EQ(s.persons[person::strandvonder].room, 108);
    EXPECT_EQ(s.persons[person::voruRezuz].room, 1);
    EXPECT_EQ(s.items[item::manifest].place, 62);  // wherever it was
    EXPECT_EQ(s.items[item::sleutel].place, 79);
    EXPECT_EQ(s.items[item::vlot].place, place::carried);
    for (auto [room, in] : kOpened) EXPECT_EQ(s.exits[room][dir::in], in) << room;
    EXPECT_EQ(s.exits[61][dir::in], 0);  // the cellar stays shut
    EXPECT_EQ(s.playerRoom, 90);

    // The night, then (from row 6 on) the player's house and his inventory.
    auto out = t.output();
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(cellsOf(kSeparator), 77);
    EXPECT_EQ(out[0], kSeparator);
    expectLines({out.begin() + 1, out.begin() + 4}, 3, "the night");
    out.resize(std::max<std::size_t>(out.size(), 5));  // the output leaves out trailing blank rows
    EXPECT_EQ(out[4], "");
    EXPECT_GE(t.screen().cursorRow(), 6);
}

TEST(EndOfDay, HappensOnlyOnce) {
    TestGame t;
    t.at(59).withMoney(50);
    endOfDay(t.game);
    // The player goes about his business; the day must not end again,
    // neither with money to spare nor after spending it and earning it back.
    t.at(40).carrying({item::manifest, item::sleutel});
    t.state().persons[person::voruRezuz].room = 40;
    for (int money : {60, 10, 49, 50, 75}) {
        t.clearOutput();
        t.withMoney(money);
        endOfDay(t.game);
        EXPECT_TRUE(t.output().empty()) << money;
        EXPECT_EQ(t.state().playerRoom, 40) << money;
        EXPECT_EQ(t.state().items[item::manifest].place, place::carried) << money;
        EXPECT_EQ(t.state().items[item::sleutel].place, place::carried) << money;
        EXPECT_EQ(t.state().persons[person::voruRezuz].room, 40) << money;
    }
}

TEST(EndOfDay, VoruRezuzFirstStrikesOnceThePlayerLeavesHome) {
    // In the turn of the day's end Voru Rezuz is already in play, but the
    // player has just been put in his own house, where finds are safe.
    TestGame t;
    t.at(59).withMoney(53).carrying({item::laddertje});
    endOfDay(t.game);
    t.clearOutput();
    daduRudirWatch(t.game);
    EXPECT_TRUE(t.output().empty());
    EXPECT_EQ(t.state().items[item::laddertje].place, place::carried);

    t.at(19);  // out of the door
    daduRudirWatch(t.game);
    EXPECT_EQ(t.output().size(), 4u);
    EXPECT_EQ(t.state().items[item::laddertje].place, place::outOfPlay);
    EXPECT_EQ(t.state().persons[person::voruRezuz].room, 19);
}

// The sale that brings the money to 50, as a whole turn: the farmer's
// sentence, then the night, the player's house in full and his inventory,
// and nothing after that before the prompt. His finds are safe at home and
// taken as soon as he steps outside.
TEST(EndOfDay, TheSaleThatReachesFiftyEndsTheDayAtTheEndOfThatTurn) {
    TestGame home;  // what the player's house and his pockets look like next morning
    home.at(90).carrying({item::plankje}).withMoney(53);
    look(home.game);
    showInventory(home.game);
    const auto morning = home.output();

    TestGame t;
    t.at(59).carrying({item::vlot, item::plankje}).withMoney(48).randomValues({0.7, 0.9});
    t.state().visited[90] = 1;  // been home before: the morning still shows it in full
    t.play("verkoop vlot\n");
    auto out = t.output();
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 6),
              (std::vector<std::string>{
                  "",
                  "Wat nu ? verkoop vlot",
                  "",
                  "De man zegt: 'Ah, niet erg veel vraag naar een vlot.",
                  "Weet U wat, ik zal u er 5 gulden voor geven.'",
                  kSeparator,
              }));
    ASSERT_EQ(out.size(), 6 + 3 + 1 + morning.size() + 2);
    expectLines({out.begin() + 6, out.begin() + 9}, 3, "the night");
    EXPECT_EQ(out[9], "");
    EXPECT_EQ(std::vector<std::string>(out.begin() + 10, out.end() - 2), morning);
    EXPECT_EQ(out[out.size() - 2], "");
    EXPECT_EQ(out.back(), "Wat nu ?");
    EXPECT_EQ(t.state().items[item::plankje].place, place::carried);
    EXPECT_EQ(t.state().money, 53);

    t.clearOutput();
    t.play("uit\n");
    out = t.output();
    EXPECT_TRUE(anyRowContains(out, "Voru Rezuz")) << "out of the door";
    EXPECT_EQ(t.state().items[item::plankje].place, place::outOfPlay);
    EXPECT_EQ(t.state().persons[person::voruRezuz].room, t.state().playerRoom);
}

}  // namespace
