#pragma once

#include <cstdint>

// A key as the keyboard delivers it: an ordinary character (code 1..255), or
// an extended key, code 0 followed by its scan code.
struct Key {
    std::uint8_t code = 0;
    std::uint8_t scan = 0;

    static constexpr Key character(std::uint8_t c) { return Key{c, 0}; }
    static constexpr Key extended(std::uint8_t scanCode) { return Key{0, scanCode}; }
    constexpr bool isExtended() const { return code == 0; }
    constexpr bool isCharacter(std::uint8_t c) const { return code == c; }
    constexpr bool isExtended(std::uint8_t scanCode) const { return code == 0 && scan == scanCode; }
    friend constexpr bool operator==(Key, Key) = default;
};

namespace keys {
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t escape = 27;
// Ctrl-K: a second key for the island map, for terminals that keep F1 to themselves.
inline constexpr std::uint8_t ctrlK = 11;

inline constexpr std::uint8_t scanF1 = 59;
inline constexpr std::uint8_t scanUp = 72;
inline constexpr std::uint8_t scanLeft = 75;
inline constexpr std::uint8_t scanRight = 77;
inline constexpr std::uint8_t scanDown = 80;
inline constexpr std::uint8_t scanInsert = 82;
inline constexpr std::uint8_t scanDelete = 83;

inline constexpr Key f1 = Key::extended(scanF1);
inline constexpr Key up = Key::extended(scanUp);
inline constexpr Key down = Key::extended(scanDown);
inline constexpr Key left = Key::extended(scanLeft);
inline constexpr Key right = Key::extended(scanRight);
inline constexpr Key insert = Key::extended(scanInsert);
inline constexpr Key del = Key::extended(scanDelete);
}  // namespace keys
