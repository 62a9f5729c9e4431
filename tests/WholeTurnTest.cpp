// Whole turns through the parser, where a command and the island's turn meet:
// the sale that ends the day, the rats that end the game, a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestGame.h"

namespace {

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line,
                    std::size_t from = 0) {
    const auto it = std::find(lines.begin() + static_cast<long>(from), lines.end(), line);
    return it == lines.end() ? std::string::npos : static_cast<std::size_t>(it - lines.begin());
}

TEST(WholeTurn, TheSaleThatReaches50EndsTheDayInTheSameTurn) {
    TestGame t;
    t.at(60).carrying({item::biervat}).withMoney(45).randomValues({0.5, 0.1});  // price 10
    t.play("verkoop biervat\n");
    const auto out = t.output();
    ASSERT_EQ(out[0], "") << "the line end before the prompt";
    ASSERT_EQ(out[1], "Wat nu ? verkoop biervat");
    EXPECT_EQ(out[3], "De tapper zegt 'Ah-oh, een echt vaatje zompersbier.");
    EXPECT_EQ(out[4], "En een van goed jaar ook. Hier, 10 gulden krijg je van me.'");
    EXPECT_EQ(out[5],
              "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *");
    EXPECT_EQ(out[9], "");
    EXPECT_EQ(out[10], "U bent nu in uw eigen huis.");
    const std::size_t exits = indexOf(out, "U kunt uit.");
    ASSERT_EQ(exits, 14u) << "heading and its three long lines";
    EXPECT_EQ(out[15], "U heeft helemaal niets.");
    EXPECT_EQ(out[16], "Oh ja, U heeft wel 55 gulden.");
    EXPECT_EQ(out[17], "");
    EXPECT_EQ(out[18], "Wat nu ?");
    EXPECT_EQ(t.state().playerRoom, 90);
    EXPECT_EQ(t.state().exits[40][dir::in], 63);
}

TEST(WholeTurn, TheRatsEatAPlayerWithoutCheeseAndTheRestOfTheTurnRunsOnTheNewGame) {
    auto scene = [](TestGame& t) {
        t.at(82).withMoney(9);
        t.state().exits[82][dir::in] = 83;
        t.type("in\n");
        t.press(Key::character('x'));  // ignored: only Escape goes on
    };
    TestGame dying;
    scene(dying);
    dying.play("");
    const auto out = dying.output();
    ASSERT_EQ(out.back(), "Druk op < escape > om opnieuw te beginnen.");
    EXPECT_EQ(out[out.size() - 2], "");
    EXPECT_EQ(out[out.size() - 6], "Er is hier een keycard.")
        << "the second room, then the rats' three lines";
    EXPECT_TRUE(dying.waitingForKey);

    TestGame reborn;
    scene(reborn);
    reborn.press(Key::character(keys::escape));
    reborn.press(Key::character(' '));  // the title's key
    reborn.play("");
    EXPECT_EQ(reborn.state().money, 0);
    EXPECT_EQ(reborn.state().playerRoom, 1);
    EXPECT_EQ(reborn.state().exits[82][dir::in], 0);
    EXPECT_EQ(reborn.output().back(), "Wat nu ?");
    EXPECT_EQ(reborn.game.zazPosition, 2)
        << "Dez Erova walked once, before the rats, not again after";
}

TEST(WholeTurn, HerstartShowsTheTitleAgainAndTheIslandTakesATurnBeforeThePrompt) {
    TestGame t;
    t.at(20).withMoney(4);
    t.game.zazPosition = 1;  // Dez Erova walks on from the lighthouse, not into it
    t.type("herstart\nj");
    t.frontend.pressAt(100.0, Key::character(' '));  // after the title's five seconds
    t.play("");
    EXPECT_DOUBLE_EQ(t.frontend.now(), 100.0) << "the title waited for its key";
    EXPECT_EQ(t.state().money, 0);
    const auto out = t.output();
    const std::size_t intro = indexOf(out, "U bent Doda Duzorize, zomper.");
    ASSERT_NE(intro, std::string::npos);
    EXPECT_EQ(out[intro + 15], "U bent bij de vuurtoren.") << "on row 18, over the momentje line";
    const std::size_t inventory = indexOf(out, "U heeft ook geen geld.", intro);
    ASSERT_NE(inventory, std::string::npos);
    EXPECT_EQ(out[inventory + 1].rfind("Dez Erova komt aanlopen, kijkt even rond, ", 0), 0u)
        << "the island's turn comes before the first prompt";
    EXPECT_EQ(out.back(), "Wat nu ?");
    EXPECT_EQ(t.game.zazPosition, 2) << "his place survives the restart";
}

}  // namespace

namespace {

// The random numbers a whole program run drew, from its start on, through a restart.
TEST(ProgramStart, SeedsOnceFromTheTimeOfDayAndARestartDoesNotSeedAgain) {
    TestGame t;
    t.frontend.setTimeOfDay(9 * 3600 + 12 * 60 + 34.56);
    t.type(" ");  // the title's key
    t.type("wacht\n");
    t.type("herstart\nj");
    t.frontend.pressAt(50.0, Key::character(' '));  // the restart's title waits its five seconds
    t.type("wacht\n");
    t.run([&] { runProgram(t.game); });
    ASSERT_TRUE(t.waitingForKey);
    const std::uint64_t drawn = t.platform.random().draws();
    ASSERT_GT(drawn, 4u);
    const double next = t.platform.random().next();

    Random same;
    same.seedFromTimeOfDay(9 * 3600 + 12 * 60 + 34.56);
    for (std::uint64_t i = 0; i < drawn; ++i) same.next();
    EXPECT_EQ(same.next(), next) << "one sequence from the start, not a new one at the restart";
}

// An error no one expected, at the first wait: the caller that can show it
// (the page) is given the screen as it stands, and the run ends with 70; any
// other caller gets the error itself.
TEST(ProgramStart, AnErrorInTheRunGoesToTheCallerThatShowsIt) {
    struct Broken : HeadlessFrontend {
        bool waitForKeys(const Screen&, const Wait&, Input&, double) override {
            throw std::runtime_error("stuk");
        }
    };
    Broken front;
    Files files{"."};
    std::string shown;
    RunHooks hooks;
    hooks.failed = [&shown](const Screen& screen, const std::exception& error) {
        for (int r = 1; r <= Screen::kRows; ++r) shown += screen.rowText(r) + "\n";
        shown += error.what();
    };
    EXPECT_EQ(runOn(front, files, ProgramOptions{}, hooks), 70);
    EXPECT_NE(shown.find("Een spel over zon, zee, zout en visserstruien"), std::string::npos)
        << shown;
    EXPECT_TRUE(shown.ends_with("\nstuk")) << shown;
    EXPECT_THROW(runOn(front, files, ProgramOptions{}), std::runtime_error);
}

// The driver's turn step with stand-in handlers, the second ending the game:
// the wait for Escape where the game is lost, the new game, then the handlers
// after it run on the new game and those before it do not run again.
namespace steps {
std::vector<std::string> ran;
GameEnd::How ending = GameEnd::How::lost;
void before(Game& g) {
    ran.push_back("before, money " + std::to_string(g.state.money));
}
void ender(Game& g) {
    ran.push_back("ends, kills " + std::to_string(g.killCount));
    throw GameEnd{ending};
}
void after(Game& g) {
    ran.push_back("after, money " + std::to_string(g.state.money) + ", kills " +
                  std::to_string(g.killCount));
}
}  // namespace steps

TEST(WholeTurn, AGameEndedMidTurnGoesOnWithTheHandlersAfterItOnTheNewGame) {
    struct Case {
        const char* name;
        GameEnd::How how;
        bool waitsForEscape;
        int killsAfter;
    } cases[] = {
        {"a death", GameEnd::How::lost, true, 3},
        {"the fourth dood", GameEnd::How::lostByKilling, true, 0},
        {"herstart, J", GameEnd::How::restart, false, 3},
    };
    constexpr auto kSteps =
        std::to_array<TurnStep>({steps::before, steps::ender, steps::after, steps::after});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.withMoney(9);
        t.game.killCount = 3;
        steps::ran.clear();
        steps::ending = c.how;
        t.press(Key::character('x'));  // swallowed where only Escape goes on
        t.press(Key::character(keys::escape));
        t.press(Key::character(' '));  // the title's key
        t.run([&] { runTurnSteps(t.game, kSteps); });
        EXPECT_FALSE(t.waitingForKey);
        EXPECT_EQ(steps::ran, (std::vector<std::string>{
                                  "before, money 9", "ends, kills 3",
                                  "after, money 0, kills " + std::to_string(c.killsAfter),
                                  "after, money 0, kills " + std::to_string(c.killsAfter)}));
        EXPECT_NE(indexOf(t.output(), "U bent Doda Duzorize, zomper."), std::string::npos)
            << "the new game's introduction";
        EXPECT_EQ(t.frontend.keysLeft(), c.waitsForEscape ? 0u : 2u)
            << "a lost game waits for Escape; a restart takes the first key for the title";
    }
}

}  // namespace
