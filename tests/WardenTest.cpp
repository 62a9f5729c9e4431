/*
 * Checks what the warden does on his step of the turn, through the items, the screen text and the
 * random draws it leaves behind. The first tests put him and the player in the same room or in
 * different ones and look at what he takes or says. The rescue tests put both in the cellar, where
 * his step tells the victory, waits for Escape, draws the diploma and ends the program on the next
 * key. Queued keys decide how far a run gets, so a test that wants to look at a waiting screen
 * queues too few to pass it. The last tests read the finished diploma cell by cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "island/TurnHandlers.h"
#include "platform/Ascii.h"
#include "platform/Cp437.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

TEST(Warden, AtHomeTakesTheCarriedFindsOnly) {
    TestGame t;
    // Three items go in and only two are taken: the kaartje stays with the player, so being
    // carried is not enough to lose an item.
    t.at(room::wardensHouse).carrying({item::plankje, item::biervat, item::kaartje});
    t.state().items[item::vlot].place = room::wardensHouse;  // lying on his floor, not carried
    wardenTurn(t.game);
    expectLines(t.output(), 3, "taking the finds");
    EXPECT_EQ(t.state().items[item::plankje].place, place::outOfPlay);
    EXPECT_EQ(t.state().items[item::biervat].place, place::outOfPlay);
    EXPECT_EQ(t.state().items[item::vlot].place, room::wardensHouse);
    EXPECT_EQ(t.state().items[item::kaartje].place, place::carried);
    // Taking uses no random number, unlike the remark in the next test, which is picked by a draw
    // from 1 to 4. A draw here would shift the sequence for whatever comes after.
    EXPECT_EQ(t.platform.random().draws(), 0u);
}

TEST(Warden, AtHomeWithNothingToTakeMakesARemark) {
    struct Case {
        int draw;
        const char* gist;
    } cases[] = {{1, "botter"}, {2, "mastje"}, {3, "romp"}, {4, "fokje"}};
    for (const auto& c : cases) {
        TestGame t;
        // The kaartje is carried on purpose: the remark must come when nothing he takes is
        // carried, not just when the hands are empty.
        t.at(room::wardensHouse).carrying({item::kaartje}).randomValues({drawFor(c.draw, 4)});
        wardenTurn(t.game);
        const auto out = t.output();
        expectLines(out, 1, "remark");
        EXPECT_NE(out.at(0).find(c.gist), std::string::npos) << out.at(0);
        EXPECT_EQ(t.state().items[item::kaartje].place, place::carried);
    }
}

TEST(Warden, DoesNothingWhereThePlayerIsNot) {
    struct Case {
        int wardenRoom;
        int playerRoom;
    } cases[] = {
        {room::wardensHouse, 34},            // just outside his house
        {room::cellar, room::wardensHouse},  // after the day's end his house is empty
        {room::wardensHouse, room::cellar},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.state().persons[person::strandvonder].room = static_cast<std::int16_t>(c.wardenRoom);
        t.at(c.playerRoom).carrying({item::laddertje});
        // Going through run rather than calling directly lets the test see a stop: it records in
        // waitingForKey and programEnded whether the step waited for a key or ended the game.
        t.run([&] { wardenTurn(t.game); });
        EXPECT_TRUE(t.output().empty()) << c.wardenRoom << " " << c.playerRoom;
        EXPECT_FALSE(t.waitingForKey || t.programEnded);
        EXPECT_EQ(t.state().items[item::laddertje].place, place::carried);
        EXPECT_EQ(t.platform.random().draws(), 0u);
    }
}

// ---- the rescue ----

TestGame& inTheCellar(TestGame& t) {
    // The rescue needs both in the cellar. With only one of them there the step does nothing, as
    // the cases above show.
    t.state().persons[person::strandvonder].room = room::cellar;
    return t.at(room::cellar);
}

// The screen holds CP437 bytes, while the expected characters in these tests are UTF-8 literals,
// so a cell is converted before it is compared.
std::string cellAt(TestGame& t, int row, int column) {
    return cp437::toUtf8(t.screen().charAt(row, column));
}

TEST(Rescue, VictoryTextThenOnlyEscapeGoesOn) {
    TestGame t;
    inTheCellar(t);
    // A letter, a space, Enter and then an extended key: four kinds of key that must all be read
    // and ignored. The empty queue checked below shows they were consumed.
    t.type("x \r");
    t.press(keys::up);
    t.run([&] { wardenTurn(t.game); });
    EXPECT_TRUE(t.waitingForKey);  // still waiting: none of those keys was Escape
    EXPECT_FALSE(t.programEnded);
    EXPECT_EQ(t.frontend.keysLeft(), 0u);

    const auto out = t.output();
    // 8 story lines, 1 blank, 1 line for the dream and 4 lines of ending make 14.
    ASSERT_EQ(out.size(), 14u);
    const std::vector<std::string> story(out.begin(), out.begin() + 8);
    expectLines(story, 8, "the rescue");
    std::string shouted = story[7];
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a UTF-8 byte can be in a signed char. The comparison then holds only if the line has no
    // lower-case letter left.
    for (char& ch : shouted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(story[7], shouted);
    EXPECT_NE(story[7].find("VOORZITTER"), std::string::npos);
    EXPECT_EQ(out[8], "");
    expectLines({out[9]}, 1, "the dream come true");
    const std::vector<std::string> ending(out.begin() + 10, out.end());
    EXPECT_EQ(ending, (std::vector<std::string>{"", "U hebt gewonnen!!!!", "", "Druk op ecape"}));
}

TEST(Rescue, EscapeShowsTheDiplomaAndAnyKeyEndsTheProgram) {
    // This game runs out of keys at the diploma, so its screen is kept as the reference for the
    // second game, which goes on to the end.
    TestGame waiting;
    inTheCellar(waiting);
    waiting.type("q\x1b");
    waiting.run([&] { wardenTurn(waiting.game); });
    EXPECT_TRUE(waiting.waitingForKey);  // the diploma waits for a key
    EXPECT_FALSE(waiting.programEnded);
    EXPECT_NE(waiting.row(11).find("Doda Duzorize"), std::string::npos);

    TestGame t;
    inTheCellar(t);
    t.type("\x1b");
    t.press(keys::down);
    t.run([&] { wardenTurn(t.game); });
    EXPECT_TRUE(t.programEnded);
    EXPECT_FALSE(t.waitingForKey);
    EXPECT_EQ(t.exitStatus, 0);
    // The end leaves the diploma as it was: nothing scrolled, nothing cleared.
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(t.row(row), waiting.row(row)) << row;
    EXPECT_EQ(t.row(25), "");
    EXPECT_EQ(t.screen().cursorRow(), 24);
}

// After the day's end, with the floor of his house opened.
TestGame& aboveTheCellar(TestGame& t) {
    t.at(room::wardensHouse).withMoney(60);
    endOfDay(t.game);
    // The day's end moves the player to his own house, so he has to be put back here before the
    // way in can be used.
    t.at(room::wardensHouse);
    t.state().exits[room::wardensHouse][dir::in] = room::cellar;
    t.clearOutput();
    return t;
}

// The real road in, as a whole turn: the move describes the cellar, the
// island's first steps say nothing there, and the warden's step ends the
// game; no further command is read.
TEST(Rescue, AWholeTurnIntoTheCellarWinsAndEndsTheProgram) {
    TestGame waiting;
    aboveTheCellar(waiting).play("in\n");
    ASSERT_TRUE(waiting.waitingForKey);
    const auto out = waiting.output();
    const auto cellar = std::find(out.begin(), out.end(),
                                  "U bent in de kelder onder het huis van de strandvonder.");
    ASSERT_NE(cellar, out.end());
    // Counted from the heading, because the prompt and the typed command come before it: heading,
    // exits, 8 lines of rescue, then 6 from the blank line to the last prompt.
    ASSERT_EQ(out.end() - cellar, 1 + 1 + 8 + 6);
    EXPECT_EQ(cellar[1], "U kunt uit.");
    expectLines({cellar + 2, cellar + 10}, 8, "the rescue");
    EXPECT_EQ(cellar[10], "");
    EXPECT_EQ(out.back(), "Druk op ecape");

    TestGame t;
    aboveTheCellar(t).type("in\nq\x1b");
    t.press(keys::down);  // any key, an extended one too
    t.play("kijk\n");
    EXPECT_TRUE(t.programEnded);
    EXPECT_FALSE(t.waitingForKey);
    // The five keys are the four letters of the command and its Enter.
    EXPECT_EQ(t.frontend.keysLeft(), 5u) << "the next command is never read";
    EXPECT_EQ(t.row(1).rfind("╔═══╗", 0), 0u);
    EXPECT_NE(t.row(11).find("Doda Duzorize"), std::string::npos);
    EXPECT_EQ(t.screen().cursorRow(), 24);
}

// The diploma checked against its layout, cell by cell.
class Diploma : public ::testing::Test {
  protected:
    void SetUp() override {
        inTheCellar(t);
        t.type("\x1b");
        t.run([&] { wardenTurn(t.game); });
        // A fatal failure in SetUp keeps the test body from running, so the layout is not compared
        // with a screen that never became the diploma.
        ASSERT_TRUE(t.waitingForKey);
    }
    std::string at(int row, int column) { return cellAt(t, row, column); }

    // A double-line box; `crossed` corners are crossings with the certificate's edges.
    void expectBox(int top, int left, int bottom, int right, const char* what,
                   std::initializer_list<std::pair<int, int>> crossed = {}) {
        // A crossing is one cell shared by two boxes. Cell 3,5 is the certificate's top left
        // corner and also the bottom right corner of the small box at 1,1, so both calls must list
        // it.
        auto corner = [&](int r, int c, const char* plain) {
            for (auto [cr, cc] : crossed)
                if (cr == r && cc == c)
                    return std::string("╬");
            return std::string(plain);
        };
        EXPECT_EQ(at(top, left), corner(top, left, "╔")) << what;
        EXPECT_EQ(at(top, right), corner(top, right, "╗")) << what;
        EXPECT_EQ(at(bottom, left), corner(bottom, left, "╚")) << what;
        EXPECT_EQ(at(bottom, right), corner(bottom, right, "╝")) << what;
        for (int c = left + 1; c < right; ++c) {
            EXPECT_EQ(at(top, c), "═") << what << " top, column " << c;
            EXPECT_EQ(at(bottom, c), "═") << what << " bottom, column " << c;
        }
        // Corners are left out of both loops. The bars are two rows high, as with rows 1 and 2, so
        // this loop has no rows to visit for them.
        for (int r = top + 1; r < bottom; ++r) {
            EXPECT_EQ(at(r, left), "║") << what << " left, row " << r;
            EXPECT_EQ(at(r, right), "║") << what << " right, row " << r;
        }
    }
    // Rows 4..21 between the certificate's sides.
    std::string inside(int row) {
        std::string text;
        for (int c = 6; c <= 75; ++c) text += at(row, c);
        return text;
    }
    static std::string trimmed(const std::string& s) { return std::string(ascii::trimBlanks(s)); }
    // The column of the first cell of `text` on `row`, or 0.
    int columnOf(int row, const std::string& text) {
        // find gives a byte position, but a box character takes three bytes and one cell. Counting
        // the cells before the match corrects this: text right after a leading ║ is at byte 3 and
        // column 2. Columns start at 1, so 0 can only mean not found.
        const std::string line = t.screen().rowText(row, true);
        const auto pos = line.find(text);
        return pos == std::string::npos ? 0 : cellsOf(line.substr(0, pos)) + 1;
    }

    // GoogleTest builds a new fixture for each test, so no test sees the screen of another.
    TestGame t;
};

TEST_F(Diploma, FrameOfBoxesBarsAndStrips) {
    expectBox(3, 5, 22, 76, "certificate", {{3, 5}, {3, 76}, {22, 5}, {22, 76}});
    expectBox(1, 1, 3, 5, "top left box", {{3, 5}});
    expectBox(1, 76, 3, 80, "top right box", {{3, 76}});
    expectBox(22, 1, 24, 5, "bottom left box", {{22, 5}});
    expectBox(22, 76, 24, 80, "bottom right box", {{22, 76}});
    expectBox(1, 7, 2, 74, "top bar");
    expectBox(23, 7, 24, 74, "bottom bar");
    expectBox(4, 1, 21, 3, "left strip");
    expectBox(4, 78, 21, 80, "right strip");

    // Blank between the pieces of the frame.
    for (int row : {1, 2, 23, 24})
        for (int c : {6, 75}) EXPECT_EQ(at(row, c), " ") << row << "," << c;
    for (int row = 4; row <= 21; ++row)
        for (int c : {4, 77}) EXPECT_EQ(at(row, c), " ") << row << "," << c;
    for (int row : {2, 23})
        for (int c : {2, 3, 4, 77, 78, 79}) EXPECT_EQ(at(row, c), " ") << row << "," << c;

    // The outer columns have no gap: boxes fill rows 1 to 3 and 22 to 24, the strips rows 4 to 21.
    // Row 25 is not part of the diploma.
    for (int row = 1; row <= 24; ++row) {
        EXPECT_NE(at(row, 1), " ") << row;
        EXPECT_NE(at(row, 80), " ") << row;
        for (int c = 1; c <= 80; ++c) {
            EXPECT_EQ(t.screen().cell(row, c).fg, Screen::brightWhite);
            EXPECT_EQ(t.screen().cell(row, c).bg, Screen::blue);
        }
    }
}

TEST_F(Diploma, TitleBoxNameAndText) {
    // The title box: single lines across, double sides, and nothing else on its rows.
    std::vector<int> sides;
    // The box's sides are looked up instead of fixed, so the title box may move or change width
    // without breaking the test.
    for (int c = 6; c <= 75; ++c)
        if (at(6, c) == "║")
            sides.push_back(c);
    ASSERT_EQ(sides.size(), 2u);
    const int left = sides[0], right = sides[1];
    const std::string title = trimmed(inside(6));
    // Cuts one side off each end by its length in bytes, then trims the padding between side and
    // title.
    EXPECT_EQ(
        trimmed(title.substr(std::string("║").size(), title.size() - 2 * std::string("║").size())),
        "D I P L O M A");
    EXPECT_EQ(at(5, left), "╓");
    EXPECT_EQ(at(5, right), "╖");
    EXPECT_EQ(at(7, left), "╙");
    EXPECT_EQ(at(7, right), "╜");
    for (int c = left + 1; c < right; ++c) {
        EXPECT_EQ(at(5, c), "─") << c;
        EXPECT_EQ(at(7, c), "─") << c;
    }
    for (int row = 5; row <= 7; ++row) {
        for (int c = 6; c <= 75; ++c) {
            if (c >= left && c <= right)
                continue;
            EXPECT_EQ(at(row, c), " ") << row << "," << c;
        }
    }

    EXPECT_NE(inside(9).find("zompersgilde"), std::string::npos);
    EXPECT_EQ(trimmed(inside(11)), "Doda Duzorize");
    const int name = columnOf(11, "Doda Duzorize");
    EXPECT_EQ(columnOf(12, "─"), name);
    std::string underline;
    for (int i = 0; i < cellsOf("Doda Duzorize"); ++i) underline += "─";
    EXPECT_EQ(trimmed(inside(12)), underline);

    // Joined so that a fact may stand on whichever of the three rows, but it must not be split by
    // a row's padding.
    const std::string appointment = inside(14) + inside(15) + inside(16);
    for (const char* fact : {"beste zomper van het jaar", "erelid", "VOORZITTER"})
        EXPECT_NE(appointment.find(fact), std::string::npos) << fact;
    EXPECT_NE(inside(16).find("VOORZITTER"), std::string::npos);

    // Two signatures side by side, the name over the office.
    const int dez = columnOf(18, "Dez Erova");
    const int rovure = columnOf(18, "Rovure Duva");
    const int exChairman = columnOf(19, "Ex-voorzitter");
    const int secretary = columnOf(19, "Secretaris");
    // A missing text gives column 0, which these bounds reject too. Column 5 is the certificate's
    // left side.
    EXPECT_GT(dez, 5);
    EXPECT_LT(dez + cellsOf("Dez Erova"), rovure);
    EXPECT_LT(std::abs(exChairman - dez), 4);
    EXPECT_LT(std::abs(secretary - rovure), 4);
    EXPECT_LT(exChairman + cellsOf("Ex-voorzitter"), secretary);
    // The sum is the column just after the name, so the name ends at column 74 or earlier and
    // leaves a blank before the side at 76.
    EXPECT_LT(rovure + cellsOf("Rovure Duva"), 76);

    // With the rows checked above, these complete rows 4 to 21, so stray text on an otherwise
    // empty row is noticed.
    for (int row : {4, 8, 10, 13, 17, 20, 21}) EXPECT_EQ(trimmed(inside(row)), "") << row;
}

}  // namespace
