#pragma once

#include <cstdint>
#include <string>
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

// The notice shown instead of the game while the terminal is smaller than
// 80 x 24, broken at blanks into lines of at most `columns` characters.
std::vector<std::string> sizeMessage(int columns, int rows, bool utf8);

}  // namespace terminal
