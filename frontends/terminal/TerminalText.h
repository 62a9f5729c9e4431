#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the terminal front end shows besides the screen itself, kept apart
// from curses so it can be checked on its own.
namespace terminal {

// The smallest terminal the game fits: row 25 is never written by the game.
inline constexpr int kMinColumns = 80;
inline constexpr int kMinRows = 24;

// A readable ASCII stand-in for a code page 437 character, for terminals
// without UTF-8: lines as - = | and +, arrows as ^ v, letters without accents.
char asciiFallback(std::uint8_t code);

// `text` (UTF-8) in lines of at most `columns` characters, broken at blanks
// only: in as few lines as it takes, and of those the layout with the fewest
// lines that hold a single word, earlier lines filled first. A no-break space
// (U+00A0) holds its neighbours together wherever they fit on one line and is
// written as a blank. Only a word wider than a whole line is cut.
std::vector<std::string> wrapText(std::string_view text, int columns);

// The notice shown instead of the game while the terminal is smaller than
// 80 x 24, wrapped to the window's `columns`; each size stays whole on a line.
std::vector<std::string> sizeMessage(int columns, int rows, bool utf8);

// A message for standard error, wrapped to the width of the terminal showing
// it, or one line when that is no terminal (`columns` 0).
std::vector<std::string> messageLines(std::string_view message, int columns);

}  // namespace terminal
