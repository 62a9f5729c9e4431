#pragma once

#include <array>
#include <span>
#include <string_view>

// The texts of the rooms: for each room its heading, printed at every
// description, and its long text, printed when it is due.
inline constexpr int kMaxLongTextLines = 8;

struct RoomBlock {
    std::string_view heading;  // empty for the boat rooms, which print none
    std::array<std::string_view, kMaxLongTextLines> lines{};

    constexpr int lineCount() const {
        int n = 0;
        while (n < kMaxLongTextLines && !lines[n].empty()) ++n;
        return n;
    }
    constexpr std::span<const std::string_view> longText() const {
        return {lines.data(), static_cast<std::size_t>(lineCount())};
    }
};

// The block of a room 1..108. Rooms 100 and 101 are markers, no places: their
// blocks are empty.
const RoomBlock& roomBlock(int room);

// The tavern (60): the line after the long text, at every description.
extern const std::string_view tavernGreeting;
// The bunker (65): the line after the long text, at every description.
extern const std::string_view bunkerPitLine;
// The secret room (82): the last line of its long text, by the door's state.
extern const std::string_view doorAjarLine;
extern const std::string_view doorLockedLine;
// The supermarket (89): two more long-text lines while the fishing rod is in the shop.
extern const std::span<const std::string_view> fishingRodLines;
