/*
 * Opens the island map with F1 and reads the result back from the screen, cell by cell or row by
 * row. The map is handled inside the key reading of game.io, so the code that asked for a key gets
 * neither F1 nor the key that closes the map. The first tests look at the standing map; the later
 * ones close it and check that the screen and the printing state are as they were.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "TestGame.h"

namespace {

// A game whose next key read met the map key: the map is on the screen and
// waits for its closing key.
struct MapShown {
    // Only F1 is queued, so the map finds no key to close it and is still on the screen when the
    // run ends. Queueing a second key here would remove the map before a test could read it.
    MapShown() {
        t.press(keys::f1);
        t.run([this] { t.game.io.waitKey(); });
    }
    TestGame t;
};

const std::string kFooter = "( Plaatsbepalingen zijn slechts globaal aangegeven )";

TEST(IslandMap, MarksEveryPlaceAndListsItFromColumn40) {
    MapShown map;
    const TestGame& t = map.t;
    ASSERT_TRUE(t.waitingForKey);

    // Columns count from 1, as on the screen, while the strings below count from 0.
    struct Mark {
        int row, column;
        std::string text;
    } marks[] = {
        {2, 25, "T"},   {3, 27, "Rb"},  {4, 28, "C"},   {5, 22, "Sl"},  {6, 27, "Ro"},
        {7, 29, "Pe"},  {8, 24, "Me"},  {9, 28, "M"},   {10, 23, "Ze"}, {11, 17, "K"},
        {12, 29, "Oo"}, {13, 17, "##"}, {13, 25, "W"},  {14, 16, "##"}, {15, 15, "##"},
        {15, 21, "DB"}, {16, 30, "Dm"}, {17, 14, "Bk"}, {18, 28, "Ou"}, {19, 21, "St"},
        {20, 15, "DH"}, {21, 24, "H"},  {22, 16, "G"},
    };
    for (const auto& m : marks) {
        // The padding keeps the index of the next character inside the string, even if the row
        // ends right after the mark.
        const std::string row = t.row(m.row) + std::string(80, ' ');
        const char after = row[m.column - 1 + m.text.size()];
        // "Rb" in column 27 starts at index 26, so three characters are taken from index 25 and
        // must be " Rb". The character after it, at index 28, may be a blank or coast but no
        // letter or '#', which would make it a longer mark.
        EXPECT_EQ(row.substr(m.column - 2, m.text.size() + 1), " " + m.text)
            << "row " << m.row << ": " << t.row(m.row);
        EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(after)) || after == '#')
            << "row " << m.row << ": " << t.row(m.row);
    }

    const char* legend[] = {
        "T  = Vuurtoren",     "Rb = Reddingsboot",     "C  = Cocksdorp",       "Sl = Slufter",
        "Ro = Roggesloot",    "Pe = Polder Eendracht", "Me = Midden-Eierland", "M  = Martha-hoeve",
        "Ze = Zuid-Eierland", "K  = De Koog",          "Oo = Oosterend",       "W  = De Waal",
        "## = Bos",           "DB = Den Burg",         "Dm = Dijkmanshuizen",  "Bk = Bollenkamer",
        "Ou = Oudeschild",    "St = Sint Donatus",     "Dh = Den Hoorn",       "H  = Het Horntje",
        "G  = De Geul",
    };
    // The 21 legend entries belong to rows 2 to 22, hence r - 2.
    for (int r = 2; r <= 22; ++r) {
        const std::string row = t.row(r);
        ASSERT_GE(row.size(), 40u) << "row " << r;
        // Index 38 is column 39, which must be blank, and the text starts in column 40. The
        // substring runs to the end of the row, so anything printed after the name fails as well.
        EXPECT_EQ(row.substr(38), std::string(" ") + legend[r - 2]) << "row " << r;
    }

    EXPECT_EQ(t.row(1), std::string(23, ' ') + "__");
    EXPECT_EQ(t.row(2).substr(0, 6), "TEXEL ");
    EXPECT_EQ(t.row(23), std::string(14, ' ') + "\\_______|");
    EXPECT_EQ(t.row(24), std::string(26, ' ') + kFooter);
}

// The outline keeps to columns 9..36 with its coasts where they belong, and
// every place marked lies inside it.
TEST(IslandMap, OutlineKeepsToItsColumnsAndHoldsThePlaces) {
    MapShown map;
    const TestGame& t = map.t;
    auto at = [&](int r, int c) { return static_cast<char>(t.game.screen.charAt(r, c)); };
    auto isCoast = [](char ch) { return ch == '/' || ch == '\\' || ch == '|'; };

    // Indexed by screen row, with 0 meaning that no coast has been found yet; entries 0 and 1 stay
    // unused.
    std::vector<int> west(24, 0), east(24, 0);
    for (int r = 2; r <= 23; ++r) {
        for (int c = 1; c <= 39; ++c) {
            const char ch = at(r, c);
            // The title "TEXEL" is the one text allowed to the left of column 9.
            const bool texel = r == 2 && c <= 5;
            if (c < 9 || c > 36) {
                EXPECT_TRUE(ch == ' ' || texel) << r << "," << c;
                continue;
            }
            if (isCoast(ch)) {
                // Going from left to right, the first coast character fixes the west side and each
                // later one moves the east side, so the last one found counts.
                if (west[r] == 0)
                    west[r] = c;
                east[r] = c;
            }
        }
        ASSERT_NE(west[r], 0) << "row " << r;
        for (int c = 9; c <= 36; ++c) {
            const char ch = at(r, c);
            // Underscores are allowed outside because they draw the horizontal stretches of coast,
            // which can run on beyond the slashes. A letter or '#' there would be a place lying in
            // the sea.
            const bool outside = c < west[r] || c > east[r];
            if (outside) {
                EXPECT_TRUE(ch == ' ' || ch == '_') << "outside: " << r << "," << c;
            }
        }
    }

    // A 0 means that this side of the row is not checked.
    struct Coast {
        int row, west, east;
    } coasts[] = {
        {2, 23, 27}, {11, 0, 36}, {12, 0, 36}, {13, 0, 36},
        {17, 9, 0},  {18, 9, 0},  {19, 9, 0},  {21, 0, 26},
    };
    for (const auto& c : coasts) {
        if (c.west) {
            EXPECT_EQ(west[c.row], c.west) << "row " << c.row;
        }
        if (c.east) {
            EXPECT_EQ(east[c.row], c.east) << "row " << c.row;
        }
    }
    for (int r = 2; r <= 23; ++r) {
        EXPECT_GE(west[r], 9);
        EXPECT_LE(east[r], 36);
        // Only rows 11 to 13 may touch column 36, and in the same way only rows 17 to 19 may touch
        // column 9 below.
        if (r < 11 || r > 13) {
            EXPECT_LT(east[r], 36) << "row " << r;
        }
        if (r < 17 || r > 19) {
            EXPECT_GT(west[r], 9) << "row " << r;
        }
    }
}

TEST(IslandMap, FillsTheScreenWithoutScrolling) {
    MapShown map;
    const TestGame& t = map.t;
    EXPECT_TRUE(t.scrollback.rows().empty());
    EXPECT_EQ(t.row(1), std::string(23, ' ') + "__");
    EXPECT_EQ(t.game.screen.cursorRow(), 24);
    // The footer starts in column 27 and has 52 characters, so it ends in column 78 and the cursor
    // stands in 79. It stops short of column 80, so it does not fill the row.
    EXPECT_EQ(t.game.screen.cursorColumn(), 26 + static_cast<int>(kFooter.size()) + 1);
}

// Everything of the screen the interrupted code could notice.
struct ScreenState {
    explicit ScreenState(const Screen& s)
        : row(s.cursorRow()),
          column(s.cursorColumn()),
          fg(s.foreground()),
          bg(s.background()),
          visible(s.cursorVisible()),
          start(s.cursorStartLine()),
          end(s.cursorEndLine()) {
        for (int r = 1; r <= Screen::kRows; ++r)
            for (int c = 1; c <= Screen::kColumns; ++c) cells.push_back(s.cell(r, c));
    }
    std::vector<Cell> cells;
    int row, column, fg, bg;
    bool visible;
    int start, end;
    // Compares every member, so a field added to this struct is checked without further work.
    friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

// Text in several colours, the cursor in the middle of a row, hidden, with an
// insert shape, and the interrupted code printing yellow on red.
void paintBusyScreen(Screen& s) {
    s.moveTo(3, 1);
    s.print("Wit op blauw, ");
    s.setColours(Screen::black, Screen::lightGrey);
    s.print("zwart op grijs, ");
    s.setColours(Screen::lightRed, Screen::black);
    s.printLine("rood op zwart");
    s.setColours(Screen::brightWhite, Screen::blue);
    for (int i = 0; i < 30; ++i) s.printLine("regel " + std::to_string(i));
    s.setColours(Screen::yellow, Screen::red);
    s.print("> half getypt");
    // Moves the cursor away from the end of the last print, so that a restore which merely
    // reprints the text would leave it in the wrong place.
    s.moveTo(24, 5);
    s.showCursor(false);
    s.setCursorShape(3, 8);
}

TEST(IslandMap, ClosingKeyBringsEverythingBackAndGoesNowhere) {
    // F1 is among them to show that it closes an open map instead of drawing it again.
    const Key closing[] = {Key::character('x'),
                           Key::character(keys::enter),
                           Key::character(keys::escape),
                           keys::up,
                           keys::f1,
                           Key::character(keys::ctrlK)};
    for (Key key : closing) {
        TestGame t;
        paintBusyScreen(t.screen());
        const ScreenState before(t.screen());
        t.press(keys::f1);
        t.press(key);
        // This is the key meant for the caller. F1 opens the map, the second key closes it and is
        // swallowed, and waitKey must then return 'y' with nothing left in the queue.
        t.press(Key::character('y'));
        Key got{};
        t.run([&] { got = t.game.io.waitKey(); });
        EXPECT_EQ(got, Key::character('y')) << int(key.code) << "/" << int(key.scan);
        EXPECT_TRUE(ScreenState(t.screen()) == before) << int(key.code) << "/" << int(key.scan);
        EXPECT_EQ(t.frontend.keysLeft(), 0u);
    }
}

// Yellow on red is in use when the map opens, so colours taken over from the interrupted code
// would show up in the cells.
TEST(IslandMap, IsDrawnWhiteOnBlueWhateverTheColoursInUse) {
    TestGame t;
    t.screen().setColours(Screen::yellow, Screen::red);
    t.screen().print("iets in geel");
    t.press(keys::f1);
    t.run([&] { t.game.io.waitKey(); });
    for (int r = 1; r <= 24; ++r)
        for (int c = 1; c <= 80; ++c) {
            ASSERT_EQ(t.screen().cell(r, c).fg, Screen::brightWhite) << r << "," << c;
            ASSERT_EQ(t.screen().cell(r, c).bg, Screen::blue) << r << "," << c;
        }
}

// A row printed up to column 80 without a line end: the next item still
// starts on the next row after the map has come and gone.
TEST(IslandMap, ARowFilledToColumn80StillWrapsAfterwards) {
    TestGame t;
    t.screen().moveTo(5, 1);
    // After 80 characters the row is full but the next one has not been started. That pending step
    // has to survive the map, or the "b" would land in the wrong place.
    t.screen().print(std::string(80, 'a'));
    t.press(keys::f1);
    t.press(Key::character(' '));
    // Polling opens the map as well. It is used here because no key is left for the caller once
    // the blank has closed the map.
    t.run([&] { t.game.io.pollKey(); });
    t.screen().print("b");
    EXPECT_EQ(t.row(5), std::string(80, 'a'));
    EXPECT_EQ(t.row(6), "b");
}

}  // namespace
