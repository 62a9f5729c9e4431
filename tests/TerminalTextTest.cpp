#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Cp437.h"
#include "platform/curses/TerminalText.h"
#include "tests/ScreenLines.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += (all.empty() ? "" : " ") + line;
    return all;
}

TEST(SizeMessage, NamesBothSizesAndFitsTheWindow) {
    EXPECT_EQ(
        terminal::sizeMessage(79, 20, true),
        std::vector<std::string>{
            "Dit venster is te klein: nodig is 80 × 24, nu 79 × 20. Maak het venster groter."});
    EXPECT_EQ(
        terminal::sizeMessage(70, 20, true),
        (std::vector<std::string>{"Dit venster is te klein: nodig is 80 × 24, nu 70 × 20. Maak het",
                                  "venster groter."}));
    EXPECT_EQ(terminal::sizeMessage(40, 10, false),
              (std::vector<std::string>{"Dit venster is te klein: nodig is",
                                        "80 x 24, nu 40 x 10. Maak het venster", "groter."}));
}

TEST(SizeMessage, BreaksOnlyBetweenWordsUnlessAWordIsWiderThanTheWindow) {
    for (int columns : {30, 12, 9, 8}) {
        const auto lines = terminal::sizeMessage(columns, 5, true);
        for (const auto& line : lines) EXPECT_LE(cellsOf(line), columns) << line;
        EXPECT_EQ(joined(lines), "Dit venster is te klein: nodig is 80 × 24, nu " +
                                     std::to_string(columns) + " × 5. Maak het venster groter.")
            << columns;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("80 × 24") != std::string::npos;
        })) << columns;  // the sizes stay whole
    }
    const auto narrow = terminal::sizeMessage(4, 5, true);
    for (const auto& line : narrow) EXPECT_LE(cellsOf(line), 4) << line;
    EXPECT_EQ(narrow[0], "Dit");
    EXPECT_EQ(narrow[1], "vens");  // "venster" broken at the window's width
    EXPECT_EQ(narrow[2], "ter");
}

TEST(AsciiFallback, DrawsLinesArrowsAndLettersReadably) {
    // clang-format off
    const struct { std::uint8_t code; char shown; } cases[] = {
        {201, '+'}, {205, '='}, {187, '+'}, {186, '|'}, {206, '+'},  // double lines
        {218, '+'}, {196, '-'}, {179, '|'}, {217, '+'},              // single lines
        {24, '^'}, {25, 'v'}, {18, '|'},                             // arrows
        {128, 'C'}, {130, 'e'}, {137, 'e'}, {148, 'o'}, {164, 'n'},  // letters
        {219, '#'}, {255, ' '}, {'A', 'A'}, {'~', '~'}, {' ', ' '},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(terminal::asciiFallback(c.code), c.shown) << int(c.code);
    for (int code = 0; code < 256; ++code) {
        const char shown = terminal::asciiFallback(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(shown >= 32 && shown <= 126) << code;
    }
}

}  // namespace
