/*
 * Checks how terminal messages are broken into lines and how code page 437 bytes fall back to
 * plain ASCII. Fixed expected texts pin a few widths. Sweeps over many widths then test rules: no
 * line wider than the window, no text lost, and a word alone on a line only where no other split
 * avoids it. For that last rule a brute-force search serves as an independent judge, fed with the
 * same words that the message functions had to break. Widths are measured in cells, because ×
 * takes two bytes in UTF-8 but one column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "frontends/terminal/TerminalText.h"
#include "platform/Cp437.h"
#include "tests/ScreenLines.h"

namespace {

// Puts one blank back at each line break, so that wrapped lines can be compared with the unwrapped
// text. A word split in two would come back with a blank inside it.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += (all.empty() ? "" : " ") + line;
    return all;
}

TEST(SizeMessage, NamesBothSizesAndFitsTheWindow) {
    // The whole notice is exactly 79 cells, so at 79 columns it still stands on one line.
    EXPECT_EQ(
        terminal::sizeMessage(79, 20, true),
        std::vector<std::string>{
            "Dit venster is te klein: nodig is 80 × 24, nu 79 × 20. Maak het venster groter."});
    EXPECT_EQ(
        terminal::sizeMessage(70, 20, true),
        (std::vector<std::string>{"Dit venster is te klein: nodig is 80 × 24, nu 70 × 20. Maak het",
                                  "venster groter."}));
    // Without Unicode the × becomes x. The second line is 29 cells and "venster" would fit as well
    // (37 of 40), but then "groter." would stand alone, so "venster" moves down.
    EXPECT_EQ(terminal::sizeMessage(40, 10, false),
              (std::vector<std::string>{"Dit venster is te klein: nodig is",
                                        "80 x 24, nu 40 x 10. Maak het", "venster groter."}));
    EXPECT_EQ(terminal::sizeMessage(20, 10, true),
              (std::vector<std::string>{"Dit venster is te", "klein: nodig is",
                                        "80 × 24, nu 20 × 10.", "Maak het", "venster groter."}));
}

// Whether `words` can be set in `lines` lines of at most `columns` characters
// with no line of a single word: every way of breaking them is tried.
bool fitsWithoutLoneWords(const std::vector<std::string>& words, int columns, int lines) {
    const int n = static_cast<int>(words.size());
    // Bit i set means a break after word i, so n words have n - 1 places to break and 2^(n-1)
    // masks: 8192 for the 14 words of the notice. The list must hold at least one word, or the
    // shift count would be negative.
    for (unsigned breaks = 0; breaks < (1u << (n - 1)); ++breaks) {
        if (std::popcount(breaks) != lines - 1)
            continue;
        bool ok = true;
        int start = 0;
        for (int i = 0; i < n && ok; ++i) {
            if (i == n - 1 || (breaks >> i & 1u)) {
                // Starts at -1 because a blank is counted before each word, the first one
                // included: words of 3 and 7 cells give -1 + 4 + 8 = 11.
                int w = -1;
                for (int k = start; k <= i; ++k) w += 1 + cellsOf(words[k]);
                // Here i > start demands at least two words on the line just closed.
                ok = w <= columns && i > start;
                start = i + 1;
            }
        }
        if (ok)
            return true;
    }
    return false;
}

// The words of the notice as it must stay together: each size is one.
std::vector<std::string> noticeWords(int columns, int rows) {
    const std::string size = std::to_string(columns) + " × " + std::to_string(rows) + ".";
    return {"Dit",      "venster", "is", "te",   "klein:", "nodig",   "is",
            "80 × 24,", "nu",      size, "Maak", "het",    "venster", "groter."};
}

TEST(SizeMessage, NoWordAloneOnALineWhereThatCanBeAvoided) {
    // The notice shows below 80 columns, and at any width below 24 rows.
    for (int columns = 9; columns <= 100; ++columns) {
        // From 80 columns on, the width is enough, so the height has to be too small for the
        // notice to apply: 23 rows instead of 24.
        const int rows = columns < 80 ? 24 : 23;
        const auto lines = terminal::sizeMessage(columns, rows, true);
        const auto words = noticeWords(columns, rows);
        int alone = 0;
        for (const auto& line : lines) {
            EXPECT_LE(cellsOf(line), columns) << line;
            // Compared with the word list rather than searched for a blank, since "80 × 24," has
            // blanks inside and still counts as one word.
            const bool oneWord = std::find(words.begin(), words.end(), line) != words.end();
            alone += oneWord;
        }
        EXPECT_EQ(joined(lines), joined(words)) << columns;
        if (alone > 0) {
            EXPECT_FALSE(fitsWithoutLoneWords(words, columns, static_cast<int>(lines.size())))
                << columns << ": " << joined(lines);
        }
        // Never more lines than filling each line as far as it goes.
        int greedy = 1, used = -1;
        for (const auto& word : words) {
            if (used + 1 + cellsOf(word) > columns) {
                ++greedy;
                used = -1;
            }
            used += 1 + cellsOf(word);
        }
        EXPECT_EQ(static_cast<int>(lines.size()), greedy) << columns;
    }
}

TEST(MessageLines, RefusalsBreakBetweenWordsToTheTerminalsWidth) {
    const char* const messages[] = {
        "zomper moet in een terminal draaien.",
        "zomper kan de terminal niet gebruiken.",
        "zomper kent dit soort terminal niet; kies een ander terminaltype (TERM) of speel met --plain.",
        "zomper kan in deze terminal de cursor niet verplaatsen; kies een ander terminaltype (TERM).",
    };
    for (const std::string message : messages) {
        EXPECT_EQ(terminal::messageLines(message, 0), std::vector<std::string>{message})
            << "no terminal: one line";
        std::vector<std::string> words;
        for (std::size_t at = 0; at < message.size();) {
            // After the last word find gives npos; min turns that into the message's length, and
            // the next start then lies past the end and stops the loop.
            const std::size_t blank = std::min(message.find(' ', at), message.size());
            words.push_back(message.substr(at, blank - at));
            at = blank + 1;
        }
        for (int columns = 20; columns <= 100; ++columns) {
            const auto lines = terminal::messageLines(message, columns);
            for (const auto& line : lines) {
                EXPECT_LE(cellsOf(line), columns) << line;
                // No word of these messages contains a blank, so a line without one is a single
                // word.
                if (line.find(' ') == std::string::npos) {
                    EXPECT_FALSE(
                        fitsWithoutLoneWords(words, columns, static_cast<int>(lines.size())))
                        << columns << ": " << line;
                }
            }
            EXPECT_EQ(joined(lines), message) << columns;
        }
    }
    // The first line is 70 cells; "terminaltype" would bring it to 83.
    EXPECT_EQ(terminal::messageLines("zomper kan in deze terminal de cursor niet verplaatsen; kies "
                                     "een ander terminaltype (TERM).",
                                     80),
              (std::vector<std::string>{
                  "zomper kan in deze terminal de cursor niet verplaatsen; kies een ander",
                  "terminaltype (TERM)."}));
}

TEST(SizeMessage, BreaksOnlyBetweenWordsUnlessAWordIsWiderThanTheWindow) {
    // 8 is the narrowest width that still holds "80 × 24," whole.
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
    // Only the first pieces are compared here: words are split at this width, so joining the lines
    // would not give back the notice.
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
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end. Each of the 256 codes must give a printable ASCII character, 32 to 126, so no control
    // code can reach the terminal this way.
    for (int code = 0; code < 256; ++code) {
        const char shown = terminal::asciiFallback(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(shown >= 32 && shown <= 126) << code;
    }
}

}  // namespace
