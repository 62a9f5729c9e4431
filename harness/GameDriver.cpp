/*
 * Turns bytes into key presses and judges whether a game is in a state it can be in. A byte
 * becomes one key through keyFor, or a whole typed word through appendKeys, which falls back on
 * keyFor for the bytes outside its word range. The checks are layered the same way:
 * invariantViolation first asks stateViolation about the saved part of the game, then looks at
 * what only a running game has. Both return a short text for the first rule broken.
 */
#include "harness/GameDriver.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "harness/TempDir.h"
#include "state/GameState.h"

namespace driver {

Key keyFor(std::uint8_t byte) {
    // The bytes without a case of their own pick from this string by remainder. It has 38
    // characters, so byte 97 gives 97 % 38 = 21, a 'w', and byte 23 gives the blank. Letters that
    // appear twice or more come up more often; changing the string changes what existing inputs
    // type.
    static constexpr std::string_view letters = "abcdefghijklmnoprstuvwz eeeaaoonnkkgg*";
    switch (byte) {
        case 0xF0:
        case 0xF1:
        case 0xF2:
        case 0xF3:
        case 0xF4:
        case 0xF5:
        case 0xF6:
        case 0xF7:
        case 0xF8:
        case 0xF9:
        case 0xFA:
        case 0xFB:
        case 0xFC:
        case 0xFD:
        case 0xFE:
        case 0xFF:
            // Sixteen of the 256 byte values are Enter, so random lines get finished every so
            // often.
            return Key::character(keys::enter);
        case 0xE0:
            return keys::up;
        case 0xE1:
            return keys::down;
        case 0xE2:
            return keys::left;
        case 0xE3:
            return keys::right;
        case 0xE4:
            return keys::insert;
        case 0xE5:
            return keys::del;
        case 0xE6:
            return Key::character(keys::backspace);
        case 0xE7:
        case 0xE8:
        case 0xE9:
            return Key::character(keys::escape);
        case 0xEA:
            return keys::f1;
        case 0xEB:
            return Key::character(keys::ctrlK);
        case 0xEC:
            return Key::character('j');
        case 0xED:
            return Key::character('\x82');  // a key above 126
        case 0xEE:
            return Key::extended(0x3C);  // F2: no key of the game
        case 0xEF:
            return Key::character('\x01');
        default:
            break;
    }
    return Key::character(static_cast<std::uint8_t>(letters[byte % letters.size()]));
}

void appendKeys(std::uint8_t byte, std::vector<Key>& keys) {
    // A word for each byte of 0xC0..0xDF.
    static constexpr auto words = std::to_array<std::string_view>({
        "noord",   "oost", "zuid",    "west",   "in",   "uit",     "no",      "zw",
        "pak",     "leg",  "kijk",    "wacht",  "koop", "verkoop", "gebruik", "geef",
        "bekijk",  "lees", "inv",     "dood",   "lang", "kort",    "bewaar",  "laad",
        "plankje", "vlot", "biervat", "kaasje", "touw", "hengel",  "keycard", "crucifix",
    });
    // The index below is the byte less 0xC0, so the table must hold exactly 32 words, one for each
    // byte of the range.
    static_assert(words.size() == 0xDF - 0xC0 + 1);
    if (byte < 0xC0 || byte > 0xDF) {
        keys.push_back(keyFor(byte));
        return;
    }
    const int index = byte - 0xC0;
    for (char c : words[index]) keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
    // Words 8 to 23 end in a blank, the others in Enter. So 0xC8 0xD8 types "pak ", then "plankje"
    // and Enter: a full command from two bytes.
    const bool verb = index >= 8 && index < 24;  // a verb waits for its object
    keys.push_back(Key::character(verb ? ' ' : keys::enter));
}

std::string stateViolation(const GameState& s) {
    // Room numbers 100 and 101 lie within the range but are no rooms to be in or to have an exit
    // to.
    auto isRoom = [](int v) { return v >= 1 && v <= kRooms && v != 100 && v != 101; };
    // Rooms 76 and 77 are refused for the player only; the exit check further down accepts them as
    // a destination.
    if (!isRoom(s.playerRoom) || s.playerRoom == 76 || s.playerRoom == 77)
        return "player in room " + std::to_string(s.playerRoom);
    // Items and persons need only a number from 0 to kRooms. The arrays are used from index 1.
    for (int i = 1; i <= kItems; ++i)
        if (s.items[i].place < 0 || s.items[i].place > kRooms)
            return "item " + std::to_string(i);
    for (int p = 1; p <= kPersons; ++p)
        if (s.persons[p].room < 0 || s.persons[p].room > kRooms)
            return "person " + std::to_string(p);
    // An exit of 0 means there is no way in that direction; any other value must be a real room.
    for (int r = 1; r <= kRooms; ++r)
        for (int d = 1; d <= kDirections; ++d)
            if (s.exits[r][d] != 0 && !isRoom(s.exits[r][d]))
                return "exit of " + std::to_string(r);
    for (int r = 1; r <= kRooms; ++r)
        if (s.visited[r] != 0 && s.visited[r] != 1)
            return "visited " + std::to_string(r);
    if (s.money < 0)
        return "money";
    if (s.longDescriptions != 0 && s.longDescriptions != -1)
        return "description mode";
    const int dominee = s.persons[person::dominee].phase;
    if (dominee < 0 || dominee > 15)
        return "dominee phase";
    const int ghost = s.persons[person::geest].phase;
    if (ghost < 0 || ghost > 3)
        return "ghost phase";
    const int rats = s.persons[person::ratten].phase;
    if (rats < 0 || rats > 3)
        return "rats phase";
    return {};
}

std::string invariantViolation(const Game& game) {
    // The state goes first, so its message wins when the state and the rest are both wrong.
    if (std::string wrong = stateViolation(game.state); !wrong.empty())
        return wrong;
    if (game.zazPosition < 1 || game.zazPosition > kBeachRooms)
        return "zazPosition";
    if (game.killCount < 0 || game.killCount > 3)
        return "killCount";
    const auto& screen = game.screen;
    if (screen.cursorRow() < 1 || screen.cursorRow() > 24)
        return "cursor row";
    // The cursor stays in rows 1 to 24, and row 25 must stay blank over its full width.
    for (int c = 1; c <= 80; ++c)
        if (screen.charAt(25, c) != ' ')
            return "row 25 written";
    return {};
}

// The directory is a static of this function, so only the first call's prefix counts; later calls
// with another prefix empty and return the same directory.
const std::filesystem::path& emptyScratchDirectory(const char* prefix) {
    // Made at the first call; removed with everything in it when the process exits.
    static const TempDir dir(prefix);
    if (dir.path().empty())
        std::abort();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    return dir.path();
}

}  // namespace driver
