/*
 * Runs the game's start on a TestGame, with keys scripted at set times, and checks what the title
 * and introduction leave on the screen. A run returns either with its work done or with
 * waitingForKey set once the script has no key left, and the tests read the screen and the front
 * end's clock at that point. The drawing is checked by rules as well as by fixed text: characters
 * are turned into the lines they send to their neighbours, so joints, mirrored bands and letter
 * shapes can be tested without a full copy of the picture. Rows and columns count from 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/Cp437.h"
#include "tests/ScreenLines.h"

namespace {

// Takes a piece of text, not a char, because a box-drawing character is several bytes in UTF-8. A
// count of zero gives an empty string.
std::string repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The screen holds code page 437 bytes; turning them into Unicode lets the tests compare with U''
// literals.
char32_t charAt(const TestGame& t, int row, int column) {
    return cp437::toUnicode(t.game.screen.charAt(row, column));
}

// The lines leaving a box-drawing character: 0 none, 1 single, 2 double.
struct Arms {
    // All zero is the value for a character that draws no line, and for places outside the frame.
    int up = 0, down = 0, left = 0, right = 0;
};

// Looks the character up in a table of single, double and mixed box characters. Blanks, letters
// and other characters not listed give no arms, so plain text next to the drawing must not have a
// line pointing at it.
Arms armsOf(char32_t ch) {
    struct Entry {
        char32_t ch;
        Arms arms;
    };
    // clang-format off
    static constexpr auto kBoxes = std::to_array<Entry>({
        {U'─', {0, 0, 1, 1}}, {U'│', {1, 1, 0, 0}}, {U'┌', {0, 1, 0, 1}}, {U'┐', {0, 1, 1, 0}},
        {U'└', {1, 0, 0, 1}}, {U'┘', {1, 0, 1, 0}},
        {U'═', {0, 0, 2, 2}}, {U'║', {2, 2, 0, 0}}, {U'╔', {0, 2, 0, 2}}, {U'╗', {0, 2, 2, 0}},
        {U'╚', {2, 0, 0, 2}}, {U'╝', {2, 0, 2, 0}}, {U'╠', {2, 2, 0, 2}}, {U'╣', {2, 2, 2, 0}},
        {U'╦', {0, 2, 2, 2}}, {U'╩', {2, 0, 2, 2}}, {U'╬', {2, 2, 2, 2}},
        {U'╟', {2, 2, 0, 1}}, {U'╢', {2, 2, 1, 0}},
    });
    // clang-format on
    for (const Entry& e : kBoxes)
        if (e.ch == ch)
            return e.arms;
    return {};
}

// True for characters drawn with double lines alone. Or-ing the arms gives 2 only if they are all
// 0 or 2 with at least one 2: ╔ gives 0|2|0|2 = 2, the mixed ╟ gives 2|2|0|1 = 3, a single line
// gives 1 and a blank 0.
bool isDoubleLine(char32_t ch) {
    const Arms a = armsOf(ch);
    return (a.up | a.down | a.left | a.right) == 2;
}

// A game run from the start until it waits at the title's prompt.
struct AtTitlePrompt {
    AtTitlePrompt() {
        // No key is scripted, so the title's pause runs out and the run stops at the prompt with
        // waitingForKey set.
        t.run([this] { startGame(t.game); });
    }
    TestGame t;
};

const std::string kPrompt = "Druk op een willekeurige toets";

TEST(TitleScreen, RowsAreEightyCellsWithTheFrameAndTextsInPlace) {
    AtTitlePrompt title;
    const TestGame& t = title.t;
    ASSERT_TRUE(t.waitingForKey);
    // Counted in cells, not bytes, since the frame's characters take three bytes each in UTF-8.
    // Row 24 is left out because it holds the prompt.
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(cellsOf(t.row(r)), 80) << "row " << r;

    const std::string rule = repeat("═", 78);
    struct Exact {
        int row;
        std::string text;
    } exact[] = {
        {1, "╔" + rule + "╗"},
        {2, "║" + std::string(32, ' ') + "Welkom bij ...." + std::string(31, ' ') + "║"},
        {3, "╠" + rule + "╣"},
        {21, "╠" + rule + "╣"},
        {22, "║" + std::string(16, ' ') + "Een spel over zon, zee, zout en visserstruien" +
                 std::string(17, ' ') + "║"},
        {23, "╚" + rule + "╝"},
    };
    for (const auto& e : exact) EXPECT_EQ(t.row(e.row), e.text) << "row " << e.row;

    for (int r = 4; r <= 20; ++r) {
        // The single-line bands touch the double frame here: at the left on row 4, at the right on
        // row 7. The lower band mirrors the upper one around row 12, which gives rows 24 - 4 = 20
        // and 24 - 7 = 17.
        const char32_t left = (r == 4 || r == 20) ? U'╟' : U'║';
        const char32_t right = (r == 7 || r == 17) ? U'╢' : U'║';
        EXPECT_EQ(charAt(t, r, 1), left) << "row " << r;
        EXPECT_EQ(charAt(t, r, 80), right) << "row " << r;
    }
}

// Every line of the drawing meets a line of the same kind in its neighbour:
// no gaps, no stray ends, nothing leading off the frame.
TEST(TitleScreen, EveryLineOfTheDrawingIsJoined) {
    AtTitlePrompt title;
    const TestGame& t = title.t;
    // Places outside rows 1..23 and columns 1..80 count as empty, so a frame character with an arm
    // pointing outwards fails, and the prompt on row 24 plays no part.
    auto arms = [&](int r, int c) {
        return (r < 1 || r > 23 || c < 1 || c > 80) ? Arms{} : armsOf(charAt(t, r, c));
    };
    for (int r = 1; r <= 23; ++r) {
        for (int c = 1; c <= 80; ++c) {
            const Arms a = arms(r, c);
            // The kinds must match as well: a single line (1) running into a double one (2) fails,
            // and so does a line that ends at a blank. Two cells without lines towards each other
            // match as 0 and 0.
            EXPECT_EQ(a.up, arms(r - 1, c).down) << r << "," << c;
            EXPECT_EQ(a.down, arms(r + 1, c).up) << r << "," << c;
            EXPECT_EQ(a.left, arms(r, c - 1).right) << r << "," << c;
            EXPECT_EQ(a.right, arms(r, c + 1).left) << r << "," << c;
        }
    }
}

TEST(TitleScreen, BandsAreFullWidthChainsOfSevenWideRectanglesMirroredBelow) {
    AtTitlePrompt title;
    const TestGame& t = title.t;
    // The blank belongs to the set, since a band does not fill all its cells.
    const std::u32string single = U"┌─┐│└┘ ";
    for (int c = 2; c <= 79; ++c) {
        bool drawn = false;
        for (int r = 4; r <= 7; ++r) {
            const char32_t ch = charAt(t, r, c);
            EXPECT_NE(single.find(ch), std::u32string::npos) << r << "," << c;
            drawn = drawn || ch != U' ';
            // Upside down only the corners change; ─, │ and the blank stay as they are. The tests
            // below look at ch, not at mirrored, so a corner that was swapped is not swapped back.
            char32_t mirrored = ch;
            if (ch == U'┌')
                mirrored = U'└';
            if (ch == U'┐')
                mirrored = U'┘';
            if (ch == U'└')
                mirrored = U'┌';
            if (ch == U'┘')
                mirrored = U'┐';
            // Row 24 - r is the mirror row: 4 pairs with 20 and 7 with 17.
            EXPECT_EQ(charAt(t, 24 - r, c), mirrored) << r << "," << c;
        }
        EXPECT_TRUE(drawn) << "the band leaves column " << c << " empty";
    }
    int rectangles = 0;
    for (int c = 2; c <= 79; ++c) {
        // A top left corner on row 4 marks the start of a rectangle; other columns of that row are
        // skipped.
        if (charAt(t, 4, c) != U'┌')
            continue;
        ++rectangles;
        // Stops the test before the reads below could pass the frame: the last start that fits is
        // column 73, whose neighbour c + 7 is the frame at column 80.
        ASSERT_LE(c + 7, 80);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(charAt(t, 4, c + k), U'─') << c;
        EXPECT_EQ(charAt(t, 4, c + 6), U'┐') << c;
        // Corner, five dashes and corner take columns c to c + 6. After them comes one blank, or
        // the frame itself if the rectangle is the last one.
        EXPECT_EQ(charAt(t, 4, c + 7), c + 7 == 80 ? U'║' : U' ') << c;
    }
    EXPECT_GE(rectangles, 8);
}

TEST(TitleScreen, ZomperIsSixDoubleLineLettersNineRowsHigh) {
    AtTitlePrompt title;
    const TestGame& t = title.t;
    struct Letter {
        int first, last;
    };
    // Letters are found as runs of columns that have something drawn in rows 8..16. A wholly blank
    // column ends a run, so two letters that touched would count as one and the total would not be
    // six.
    std::vector<Letter> letters;
    bool inLetter = false;
    for (int c = 2; c <= 79; ++c) {
        bool drawn = false;
        for (int r = 8; r <= 16; ++r) {
            const char32_t ch = charAt(t, r, c);
            EXPECT_TRUE(ch == U' ' || isDoubleLine(ch)) << r << "," << c;
            drawn = drawn || ch != U' ';
        }
        // The first drawn column after a blank one opens a new letter; further drawn columns move
        // its end.
        if (drawn && !inLetter)
            letters.push_back({c, c});
        if (drawn)
            letters.back().last = c;
        inLetter = drawn;
    }
    ASSERT_EQ(letters.size(), 6u);
    for (const Letter& l : letters) {
        // Each letter must reach both row 8 and row 16, which makes it the full nine rows high.
        bool top = false, bottom = false;
        for (int c = l.first; c <= l.last; ++c) {
            top = top || charAt(t, 8, c) != U' ';
            bottom = bottom || charAt(t, 16, c) != U' ';
        }
        EXPECT_TRUE(top && bottom) << "letter at column " << l.first;
    }
}

TEST(TitleScreen, WithoutAKeyThePromptFollowsAfterFiveSecondsAndWaitsWithoutLimit) {
    AtTitlePrompt title;
    const TestGame& t = title.t;
    // The clock stands at 5.0 because the pause ran its whole length and waiting at the prompt
    // adds no time.
    EXPECT_DOUBLE_EQ(t.frontend.now(), 5.0);
    EXPECT_TRUE(t.waitingForKey);
    EXPECT_EQ(t.row(23), "╚" + repeat("═", 78) + "╝");
    // The whole row is compared, trailing blanks included: 30 characters of prompt, one blank and
    // 49 more make 80. The cursor stands after that first blank, in column 32.
    EXPECT_EQ(t.game.screen.rowText(24, true), kPrompt + " " + std::string(49, ' '));
    EXPECT_EQ(t.game.screen.cursorRow(), 24);
    EXPECT_EQ(t.game.screen.cursorColumn(), 32);

    TestGame late;
    // A key long after the pause shows that the prompt has no time limit: the clock reaches 100.0
    // and the introduction follows.
    late.frontend.pressAt(100.0, Key::character('a'));
    late.run([&] { startGame(late.game); });
    EXPECT_FALSE(late.waitingForKey);
    EXPECT_DOUBLE_EQ(late.frontend.now(), 100.0);
    // rfind with position 0 can match only at the start, so this tests that the row begins with
    // the text.
    EXPECT_EQ(late.row(1).rfind("Welkom bij ZOMPERS", 0), 0u);
}

// A restart shows the title exactly as the program start did, down to the
// cursor, whatever state the line editor left it in.
TEST(TitleScreen, ARestartShowsTheSameTitleAsTheProgramStart) {
    AtTitlePrompt first;

    TestGame t;
    t.press(Key::character(' '));  // the first title's key
    t.run([&] { startGame(t.game); });
    t.type("herstart");
    t.press(keys::insert);  // the editor returns in overwrite mode, its cursor hidden
    t.type("\nj");
    t.play("");
    // Without this the comparison below could be made with a screen other than the title.
    ASSERT_TRUE(t.waitingForKey);

    const Screen& a = first.t.screen();
    const Screen& b = t.screen();
    // Whole cells are compared, colours included, over all rows of the screen and not just the
    // frame.
    for (int r = 1; r <= Screen::kRows; ++r)
        for (int c = 1; c <= Screen::kColumns; ++c)
            ASSERT_EQ(b.cell(r, c), a.cell(r, c)) << r << "," << c;
    EXPECT_EQ(b.cursorRow(), a.cursorRow());
    EXPECT_EQ(b.cursorColumn(), a.cursorColumn());
    // Equality alone would also hold if both cursors were hidden.
    EXPECT_TRUE(b.cursorVisible());
    EXPECT_EQ(b.cursorVisible(), a.cursorVisible());
    EXPECT_EQ(b.cursorStartLine(), a.cursorStartLine());
    EXPECT_EQ(b.cursorEndLine(), a.cursorEndLine());
}

TEST(TitleScreen, AKeyDuringThePauseEndsItAndAnswersThePrompt) {
    struct Case {
        double at;
        Key key;
    } cases[] = {
        {0.0, Key::character('x')},
        {2.5, Key::character(keys::enter)},
        {4.9, Key::character(keys::escape)},
        {1.0, keys::up},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.frontend.pressAt(c.at, c.key);
        // A second key at the same moment shows that one key both ends the pause and answers the
        // prompt: this one must still be in the queue afterwards.
        t.frontend.pressAt(c.at, Key::character('z'));
        t.run([&] { startGame(t.game); });
        EXPECT_FALSE(t.waitingForKey) << c.at;
        // The rest of the five seconds is not waited out.
        EXPECT_DOUBLE_EQ(t.frontend.now(), c.at);
        EXPECT_EQ(t.row(1).rfind("Welkom bij ZOMPERS", 0), 0u) << c.at;
        EXPECT_EQ(t.frontend.keysLeft(), 1u) << "one key answers the prompt";
    }
}

TEST(Introduction, RowsOnAClearedScreenEndingAtRow18Column1) {
    TestGame t;
    // Starts from other colours, so the bright white on blue checked below must come from the code
    // under test.
    t.screen().setColours(Screen::black, Screen::lightGrey);
    t.type("x");
    t.run([&] {
        prepareScreen(t.game);
        showTitleAndIntroduction(t.game);
    });
    ASSERT_FALSE(t.waitingForKey);

    EXPECT_EQ(t.row(1).rfind("Welkom bij ZOMPERS   (", 0), 0u) << t.row(1);
    EXPECT_EQ(t.row(1).back(), ')');
    EXPECT_EQ(t.row(2), "");
    EXPECT_EQ(t.row(3), "U bent Doda Duzorize, zomper.");
    for (int r = 4; r <= 15; ++r) {
        EXPECT_FALSE(t.row(r).empty()) << "row " << r;
        EXPECT_LT(cellsOf(t.row(r)), 80) << "row " << r;
    }
    EXPECT_EQ(t.row(16), "");
    EXPECT_EQ(t.row(17), "");
    EXPECT_EQ(t.row(18), " momentje ......");
    for (int r = 19; r <= 24; ++r) EXPECT_EQ(t.row(r), "") << "row " << r;
    // Nothing may scroll off: the introduction has to fit on the page.
    EXPECT_TRUE(t.scrollback.rows().empty());
    EXPECT_EQ(t.screen().cursorRow(), 18);
    EXPECT_EQ(t.screen().cursorColumn(), 1);

    for (int r = 1; r <= 24; ++r)
        for (int c = 1; c <= 80; ++c) {
            ASSERT_EQ(t.screen().cell(r, c).fg, Screen::brightWhite) << r << "," << c;
            ASSERT_EQ(t.screen().cell(r, c).bg, Screen::blue) << r << "," << c;
        }

    // Rows are joined with a blank, so a phrase such as "aan de man" is still found when it breaks
    // over two rows.
    std::string text;
    for (int r = 4; r <= 15; ++r) text += t.row(r) + " ";
    for (const char* fact :
         {"strand", "aan de man", "strandvonder", "opgesloten", "bezoek", "eiland", "zondag",
          "winkels", "zompersgilde", "zompersmuseum", "voorzitter"}) {
        EXPECT_NE(text.find(fact), std::string::npos) << fact;
    }
}

// The map key during the title's pause: the pause ends, the map comes up over
// the title, its closing key goes nowhere, and the prompt then waits for a key
// of its own.
TEST(TitleScreen, MapKeyDuringThePauseShowsTheMapThenThePromptWaits) {
    AtTitlePrompt plain;

    TestGame shown;
    shown.frontend.pressAt(1.0, keys::f1);
    shown.run([&] { startGame(shown.game); });
    ASSERT_TRUE(shown.waitingForKey);
    EXPECT_EQ(shown.row(2).rfind("TEXEL", 0), 0u);
    // The clock stays at the map key's moment: the open map waits for a key.
    EXPECT_DOUBLE_EQ(shown.frontend.now(), 1.0);

    TestGame closed;
    closed.frontend.pressAt(1.0, keys::f1);
    closed.frontend.pressAt(2.0, Key::character('q'));
    closed.run([&] { startGame(closed.game); });
    // The closing q has been used up, yet the game still waits, so q did not answer the prompt.
    // The clock stands at 2.0, so the pause is not resumed either.
    ASSERT_TRUE(closed.waitingForKey);
    EXPECT_DOUBLE_EQ(closed.frontend.now(), 2.0);
    for (int r = 1; r <= 23; ++r)
        for (int c = 1; c <= 80; ++c)
            ASSERT_EQ(closed.screen().cell(r, c), plain.t.screen().cell(r, c)) << r << "," << c;
    EXPECT_EQ(closed.row(24), kPrompt);

    TestGame answered;
    answered.frontend.pressAt(1.0, keys::f1);
    answered.frontend.pressAt(2.0, Key::character('q'));
    answered.frontend.pressAt(3.0, Key::character('r'));
    // Calls the two steps directly, so the run ends with the introduction still on the screen.
    answered.run([&] {
        prepareScreen(answered.game);
        showTitleAndIntroduction(answered.game);
    });
    EXPECT_FALSE(answered.waitingForKey);
    EXPECT_DOUBLE_EQ(answered.frontend.now(), 3.0);
    EXPECT_EQ(answered.row(18), " momentje ......");
}

}  // namespace
