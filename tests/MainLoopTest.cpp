#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "core/Program.h"

namespace {

using Rows = std::vector<std::string>;

// The player's own house: nobody there to speak up during the island's turn.
constexpr int kQuietRoom = 90;

TEST(Help, ListsTheCommandWordsOnThreeRows) {
    TestGame t;
    t.at(kQuietRoom);
    t.clearOutput();
    t.play("help\n");
    EXPECT_EQ(t.output(),
              (Rows{
                  "",
                  "Wat nu ? help",
                  "",
                  "U kunt de volgende commando's geven:",
                  "noord, oost, zuid, west, no, zo, zw, nw, in, uit, pak, kijk, stop, wacht, leg,",
                  "inventaris, verkoop, help, bekijk, lees, bewaar, laad, koop, gebruik, herstart,",
                  "dood, lang, kort, geef.",
                  "Verder hoeft u van mij geen hulp te verwachten.",
                  "",
                  "Wat nu ?",
              }));
}

TEST(Wait, OnlyLetsTimePass) {
    TestGame t;
    t.at(kQuietRoom).carrying({item::brochure}).withMoney(3);
    t.clearOutput();
    t.play("wacht\nwa\n");
    EXPECT_EQ(t.output(), (Rows{"", "Wat nu ? wacht", "", "U wacht een tijdje.", "",
                                "Wat nu ? wacht", "", "U wacht een tijdje.", "", "Wat nu ?"}));
    EXPECT_EQ(t.state().playerRoom, kQuietRoom);
    EXPECT_EQ(t.state().money, 3);
    EXPECT_EQ(t.state().items[item::brochure].place, place::carried);
}

TEST(Stop, NoLetsTheTurnGoOn) {
    TestGame t;
    t.at(kQuietRoom);
    t.clearOutput();
    t.play("stop\nnwacht\n");
    EXPECT_FALSE(t.programEnded);
    EXPECT_EQ(t.output(), (Rows{"", "Wat nu ? stop", "", "Wilt U werkelijk stoppen (J/N)N", "",
                                "Wat nu ? wacht", "", "U wacht een tijdje.", "", "Wat nu ?"}));
}

TEST(Stop, YesEndsTheProgramAtOnce) {
    TestGame t;
    t.at(kQuietRoom);
    t.clearOutput();
    t.play("stop\njkijk\n");
    EXPECT_TRUE(t.programEnded);
    EXPECT_EQ(t.exitStatus, 0);
    EXPECT_EQ(t.output(), (Rows{"", "Wat nu ? stop", "", "Wilt U werkelijk stoppen (J/N)J"}));
    EXPECT_EQ(t.frontend.keysLeft(), 5u);  // nothing more was read
}

// The key that answers a J/N question is shown upper-cased; keys without a
// character of their own show nothing before the line end.
TEST(YesNoQuestion, EchoOfTheAnswerKey) {
    struct Case {
        Key key;
        const char* shown;
        bool yes;
    } cases[] = {
        {Key::character('j'), "J", true},
        {Key::character('J'), "J", true},
        {Key::character('n'), "N", false},
        {Key::character('x'), "X", false},
        {Key::character('1'), "1", false},
        {Key::character(137), "ë", false},  // an accented letter is shown as it is
        {Key::character(keys::enter), "", false},
        {Key::character(keys::escape), "", false},
        {Key::character(keys::backspace), "", false},
        {keys::up, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        TestGame t;
        t.clearOutput();
        t.press(c.key);
        t.run([&] { askStop(t.game); });
        EXPECT_EQ(t.programEnded, c.yes);
        EXPECT_FALSE(t.waitingForKey);
        EXPECT_EQ(t.row(1), std::string("Wilt U werkelijk stoppen (J/N)") + c.shown);
        EXPECT_EQ(t.screen().cursorRow(), 2);
        EXPECT_EQ(t.screen().cursorColumn(), 1);
    }
}

TEST(Restart, NoKeepsTheGame) {
    TestGame t;
    t.at(kQuietRoom).carrying({item::brochure}).withMoney(30);
    t.clearOutput();
    t.play("herstart\nN");
    EXPECT_EQ(t.output(), (Rows{"", "Wat nu ? herstart", "",
                                "Wilt  U werkelijk opnieuw beginnen (J/N)? N", "", "Wat nu ?"}));
    EXPECT_EQ(t.state().playerRoom, kQuietRoom);
    EXPECT_EQ(t.state().money, 30);
    EXPECT_EQ(t.state().items[item::brochure].place, place::carried);
}

// After a J the world starts afresh and the turn goes on to the next prompt.
// The Command and the line history belong to the program run and survive:
// "*" asks again.
TEST(Restart, YesStartsAFreshGameAndTheTurnGoesOn) {
    TestGame t;
    t.at(kQuietRoom).carrying({item::brochure}).withMoney(30);
    t.state().visited[kQuietRoom] = 1;
    t.state().exits[44][dir::in] = 65;  // the bunker broken open
    t.clearOutput();
    // The Escape after the answer is for the title's key wait; at a prompt it does nothing.
    t.play("herstart\nj\x1b");
    EXPECT_TRUE(t.waitingForKey);
    EXPECT_FALSE(t.programEnded);
    EXPECT_EQ(t.state().playerRoom, 1);
    EXPECT_EQ(t.state().money, 0);
    EXPECT_EQ(t.state().items[item::brochure].place, 62);
    EXPECT_EQ(t.state().visited[kQuietRoom], 0);
    EXPECT_EQ(t.state().exits[44][dir::in], 0);
    EXPECT_EQ(t.output().back(), "Wat nu ?");
    EXPECT_EQ(t.game.command.verbWord, 25);
    EXPECT_EQ(t.game.editor.historySlots[0], "herstart");

    t.at(kQuietRoom).withMoney(12);
    t.clearOutput();
    t.play("*\nn");
    EXPECT_EQ(t.row(2), "Wat nu ? *Wilt  U werkelijk opnieuw beginnen (J/N)? N");
    EXPECT_EQ(t.state().playerRoom, kQuietRoom);
    EXPECT_EQ(t.state().money, 12);
}

}  // namespace
