/*
 * Checks the text screen and its character conversion: where printed items break, how rows scroll,
 * what the second page keeps, and how UTF-8 maps to code page 437 and back. A test starts from a
 * fresh Screen, which has its cursor at row 1, column 1, prints or scrolls, and reads the result
 * with rowText, charAt or cell. Rows and columns count from 1, and rowText leaves off trailing
 * blanks unless told otherwise, so an empty string means a blank row. Text is stored as one code
 * per cell, which is why the conversion is tested beside the screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "platform/Cp437.h"
#include "platform/Screen.h"
#include "tests/Scrollback.h"

namespace {

// An item that does not fit the rest of the row moves whole to the next one: nine letters at
// column 75 would reach 83. Only an item longer than 80 is split, and then from column 1, so at
// column 5 it leaves row 1 blank. After an exact fit the cursor stays at column 80, and a line end
// there does not add a blank row.
TEST(PrintRule, ItemsAndLineEnds) {
    const std::string eighty(80, 'x');
    const std::string ninety(90, 'y');
    struct Case {
        const char* name;
        int column;
        std::vector<std::string_view> items;
        std::string row1, row2, row3;
        int cursorRow, cursorColumn;
    } cases[] = {
        {"fits", 1, {"Er is hier ", "een ", "plankje"}, "Er is hier een plankje", "", "", 1, 23},
        {"exact fit to column 80 stays on the row",
         71,
         {"0123456789"},
         std::string(70, ' ') + "0123456789",
         "",
         "",
         1,
         80},
        {"does not fit the rest of the row", 75, {"vuurtoren"}, "", "vuurtoren", "", 2, 10},
        {"longer than a row from column 1 breaks at 80",
         1,
         {ninety},
         std::string(80, 'y'),
         std::string(10, 'y'),
         "",
         2,
         11},
        {"longer than a row mid-row starts a new row first",
         5,
         {ninety},
         "",
         std::string(80, 'y'),
         std::string(10, 'y'),
         3,
         11},
        {"row filled to 80 and ended takes one row", 1, {eighty, "", "z"}, eighty, "z", "", 2, 2},
        {"blank row from a lone line end", 1, {"a", "", "", "b"}, "a", "", "b", 3, 2},
    };
    for (const auto& c : cases) {
        Screen s;
        s.moveTo(1, c.column);
        for (auto item : c.items) {
            // In the table an empty item stands for a line end.
            if (item.empty()) {
                s.newLine();
            } else {
                s.print(item);
            }
        }
        EXPECT_EQ(s.rowText(1), c.row1) << c.name;
        EXPECT_EQ(s.rowText(2), c.row2) << c.name;
        EXPECT_EQ(s.rowText(3), c.row3) << c.name;
        EXPECT_EQ(s.cursorRow(), c.cursorRow) << c.name;
        EXPECT_EQ(s.cursorColumn(), c.cursorColumn) << c.name;
    }
}

// A number that is not negative gets a blank where the minus sign would go, and each one is
// followed by a blank. The surrounding text therefore needs none of its own.
TEST(PrintRule, NumbersCarryTheirBlanks) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {{7, " 7 "}, {0, " 0 "}, {12, " 12 "}, {-1, "-1 "}, {-32768, "-32768 "}};
    for (const auto& c : cases) {
        EXPECT_EQ(Screen::numberText(c.value), c.text);
        Screen s;
        s.print("U geeft de man");
        s.printNumber(c.value);
        s.print("gulden");
        EXPECT_EQ(s.rowText(1), std::string("U geeft de man") + c.text + "gulden");
    }
}

// The blanks count towards the width: the digits alone would fit in the three columns left, but
// the five-character item does not.
TEST(PrintRule, ANumberIsOneItem) {
    Screen s;
    s.moveTo(1, 78);
    s.printNumber(123);  // " 123 " does not fit in columns 78..80
    EXPECT_EQ(s.rowText(1), "");
    EXPECT_EQ(s.rowText(2), " 123");
}

TEST(ScreenScroll, ScrollsWithinRows1To24AndKeepsRow25Empty) {
    Screen s;
    // Has to be attached before printing, since it gathers rows as they scroll off the top.
    Scrollback scrolled{s};
    for (int i = 1; i <= 30; ++i) s.printLine("regel " + std::to_string(i));
    EXPECT_EQ(s.rowText(1), "regel 8");
    EXPECT_EQ(s.rowText(23), "regel 30");
    EXPECT_EQ(s.rowText(24), "");
    EXPECT_EQ(s.rowText(25), "");
    EXPECT_EQ(s.cursorRow(), 24);
    EXPECT_EQ(s.cell(24, 1).bg, Screen::blue);
    ASSERT_EQ(scrolled.rows().size(), 7u);
    EXPECT_EQ(scrolled.rows().front(), "regel 1");
}

// A break inside a long item scrolls too: the full first part moves up to row 23 and the remaining
// five letters stand on row 24.
TEST(ScreenScroll, WrapOnRow24Scrolls) {
    Screen s;
    s.moveTo(24, 1);
    s.print(std::string(85, 'w'));
    EXPECT_EQ(s.rowText(23), std::string(80, 'w'));
    EXPECT_EQ(s.rowText(24), "wwwww");
    EXPECT_EQ(s.rowText(25), "");
}

TEST(ScreenBasics, ClearBlanksRows1To24InTheCurrentColours) {
    Screen s;
    s.moveTo(25, 1);
    // The x is printed in other colours than those clear runs in, so the cell shows that clearing
    // repaints as well as blanks.
    s.setColours(Screen::red, Screen::lightGrey);
    s.moveTo(5, 5);
    s.print("x");
    s.setColours(Screen::brightWhite, Screen::blue);
    s.clear();
    EXPECT_EQ(s.rowText(5), "");
    EXPECT_EQ(s.cell(5, 5), (Cell{' ', 15, 1}));
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.cursorColumn(), 1);
}

// Nine code points take nine cells, though many are several bytes long, so the cursor ends at
// column 10. Arrows get codes below 32, which are glyphs here and not control characters.
TEST(ScreenBasics, Utf8BecomesOneCellPerCodePoint) {
    Screen s;
    s.print("╔═╗ ↕↑↓ ë");
    EXPECT_EQ(s.cursorColumn(), 10);
    EXPECT_EQ(s.charAt(1, 1), 201);
    EXPECT_EQ(s.charAt(1, 2), 205);
    EXPECT_EQ(s.charAt(1, 3), 187);
    EXPECT_EQ(s.charAt(1, 5), 18);
    EXPECT_EQ(s.charAt(1, 6), 24);
    EXPECT_EQ(s.charAt(1, 7), 25);
    EXPECT_EQ(s.charAt(1, 9), 0x89);
    EXPECT_EQ(s.rowText(1), "╔═╗ ↕↑↓ ë");
}

// The map drawn in between must leave nothing behind. The copy holds the cursor as well, so
// printing could go on right after the exclamation mark, at column 7.
TEST(ScreenBasics, SecondPageRestoresCellsColoursAndCursor) {
    Screen s;
    s.print("hallo");
    s.setColours(Screen::lightGrey, Screen::red);
    s.print("!");
    s.copyToSecondPage();
    s.setColours(Screen::brightWhite, Screen::blue);
    s.clear();
    s.printLine("kaart");
    s.copyFromSecondPage();
    EXPECT_EQ(s.rowText(1), "hallo!");
    EXPECT_EQ(s.cell(1, 6), (Cell{'!', 7, 4}));
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.cursorColumn(), 7);
}

TEST(ScreenBasics, TheSecondPageBeforeAnyCopyIsBlankInTheGamesColours) {
    Screen s;
    s.print("hallo");
    s.copyFromSecondPage();
    EXPECT_EQ(s.rowText(1), "");
    EXPECT_EQ(s.cell(1, 1), (Cell{' ', Screen::brightWhite, Screen::blue}));
    EXPECT_EQ(s.cell(Screen::kRows, Screen::kColumns),
              (Cell{' ', Screen::brightWhite, Screen::blue}));
}

TEST(ScreenBasics, ScrollRectMovesOnlyTheRectangle) {
    Screen s;
    for (int r = 1; r <= 4; ++r) {
        s.moveTo(r, 1);
        s.print(std::string(1, static_cast<char>('a' + r - 1)) + "xyz");
    }
    // The arguments are top row, left column, bottom row, right column and lines, where positive
    // moves up. The row left free is blanked within the rectangle, so row 4 keeps its d and z.
    s.scrollRect(1, 2, 4, 3, 1);  // columns 2..3 of rows 1..4 up
    EXPECT_EQ(s.rowText(1), "axyz");
    EXPECT_EQ(s.rowText(4), "d  z");
    s.scrollRect(1, 1, 4, 1, -1);  // column 1 down
    EXPECT_EQ(s.rowText(1), " xyz");
    EXPECT_EQ(s.rowText(2), "axyz");
}

// Row 1 holds one letter and receives six more from column 5 on, so its text has to grow to column
// 10 with blanks between. A row length remembered from printing would cut it short.
TEST(ScreenBasics, ScrollRectBringsLongerTextIntoAShorterRow) {
    // A long row between two short ones; columns 5..20 move up or down.
    const struct {
        int lines;
        std::array<const char*, 3> rows;
    } kCases[] = {
        {1, {"a   bbbbbb", "bbbb", "c"}},
        {-1, {"a", "bbbb", "c   bbbbbb"}},
    };
    for (const auto& test : kCases) {
        Screen s;
        // The first pair is spelled out so that the bare braces after it take the same type.
        for (const auto& [row, text] : {std::pair{1, "a"}, {2, "bbbbbbbbbb"}, {3, "c"}}) {
            s.moveTo(row, 1);
            s.print(text);
        }
        s.scrollRect(1, 5, 3, 20, test.lines);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(s.rowText(r), test.rows[r - 1]) << test.lines << r;
    }
}

// Rows 2 to 4 move across the full width while 1 and 5 stay. The row pushed out of the rectangle
// is lost: 2222 when moving up, 4444 when moving down.
TEST(ScreenBasics, ScrollRectOfWholeRowsLeavesTheRowsAroundIt) {
    const struct {
        int lines;
        std::array<const char*, 5> rows;
    } kCases[] = {
        {1, {"1111", "3333", "4444", "", "5555"}},
        {-1, {"1111", "", "2222", "3333", "5555"}},
    };
    for (const auto& test : kCases) {
        Screen s;
        for (int r = 1; r <= 5; ++r) {
            s.moveTo(r, 1);
            s.print(std::string(4, static_cast<char>('0' + r)));
        }
        s.scrollRect(2, 1, 4, Screen::kColumns, test.lines);
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(s.rowText(r), test.rows[r - 1]) << test.lines << r;
    }
}

TEST(ScreenBasics, RowTextShowsEveryCodeWhereverItStands) {
    // Each code among printable ASCII, at each place of the first two
    // stretches of eight cells, and the code alone.
    Screen s;
    for (int code = 0; code < 256; ++code) {
        // Position 16 stands for the code printed alone; the sixteen before it put the code among
        // letters.
        for (std::size_t at = 0; at <= 16; ++at) {
            std::string cells(20, 'a');
            if (at < 16)
                cells[at] = static_cast<char>(code);
            else
                cells = std::string(1, static_cast<char>(code));
            s.moveTo(1, 1);
            s.printCp437(cells);
            // Compares only as many bytes as the converted text has, because the row continues
            // behind it. That length is taken in UTF-8, where one cell may need up to three bytes.
            EXPECT_EQ(s.rowText(1, true).substr(0, cp437::toUtf8(cells).size()),
                      cp437::toUtf8(cells))
                << code << " at " << at;
            s.clear();
        }
    }
}

// The literals are split after an escape because the c and d that follow are hex digits and would
// be read as part of it.
TEST(Cp437, TextWithRunsOfAsciiBetweenOtherCodes) {
    // Runs of printable ASCII pass whole; the codes around them are converted.
    EXPECT_EQ(cp437::fromUtf8("ab↑cd ë║x"),
              "ab\x18"
              "cd \x89\xba"
              "x");
    EXPECT_EQ(cp437::toUtf8(std::string_view("ab\x18"
                                             "cd \x89\xba"
                                             "x")),
              "ab↑cd ë║x");
    EXPECT_EQ(cp437::toUtf8(std::string_view("\x7f~")), "⌂~");
}

// Starts at 1, leaving code 0 out. Each code is also placed between ë and ╔, so a sequence of the
// wrong length would spoil a neighbour.
TEST(Cp437, RoundTripsEveryCode) {
    for (int code = 1; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        EXPECT_EQ(cp437::fromUnicode(cp437::toUnicode(byte)), byte) << code;
        // and through UTF-8, alone and between other codes
        const std::string utf8 = cp437::toUtf8(byte);
        EXPECT_EQ(cp437::fromUtf8(utf8), std::string(1, static_cast<char>(byte))) << code;
        EXPECT_EQ(cp437::fromUtf8("\xC3\xAB" + utf8 + "\xE2\x95\x94"),
                  "\x89" + std::string(1, static_cast<char>(byte)) + "\xC9")
            << code;
    }
    // Two- and three-byte sequences the code page lacks, beside those it has.
    EXPECT_EQ(cp437::fromUtf8("\xC2\x80\xC2\xA0\xE2\x94\x81\xE2\x96\xA0\xE2\x96\x88"),
              "?\xFF?\xFE\xDB");
    EXPECT_EQ(cp437::fromUtf8("\xff"), "?");
    // A well-formed character the code page lacks gives one question mark for the whole sequence,
    // not one for each byte.
    EXPECT_EQ(cp437::fromUtf8("€"), "?");
}

TEST(Cp437, MalformedUtf8BecomesOneQuestionMarkAByte) {
    const struct {
        const char* utf8;
        const char* cp437;
    } kCases[] = {
        {"a\xC3", "a?"},        // cut short at the end
        {"\xC3(", "?("},        // no continuation
        {"\xE2\x94", "??"},     // a three-byte sequence cut short: its lead, then a stray byte
        {"\xE2\x94(", "?\?("},  //
        {"\x94\x80", "??"},     // continuations alone
        {"\xC1\x81", "A"},      // an overlong A is taken as A
        {"\xF0\x9F\x98\x80x", "?x"},           // four bytes, a code point the code page lacks
        {"\xF0\x9F\x98", "???"},               // four bytes cut short
        {"\xE2\x95\x94\xC3\xAB", "\xC9\x89"},  // ╔ë
    };
    for (const auto& test : kCases) EXPECT_EQ(cp437::fromUtf8(test.utf8), test.cp437) << test.utf8;
}

}  // namespace
