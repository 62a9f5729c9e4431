#pragma once

#include <string_view>

// The code of the spies' hide-out: the book gives it in hexadecimal, the keypad
// in the airlock wants it in decimal (0xD0DA = 53466).
inline constexpr std::string_view kBookCodeHex = "D0DA";
inline constexpr std::string_view kKeypadCode = "53466";
static_assert(0xD0DA == 53466);
