#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "state/GameState.h"

// A saved game: 1304 signed 16-bit words, little-endian on disk, no header.
//   words    0..55    items 1..28: place, price
//   words   56..1135  exits of rooms 1..108, directions 1..10
//   words 1136..1192  persons 1..19: room, count, phase
//   words 1193..1300  visited flags of rooms 1..108
//   words 1301..1303  playerRoom, spareWord, money
inline constexpr std::size_t kSaveWords = 1304;
inline constexpr std::size_t kSaveBytes = kSaveWords * 2;
// The layout above in the state's own counts: a table that grows (a room
// more) changes the file, and this stops the build until kSaveWords says so.
static_assert(kSaveWords == 2 * kItems + kRooms * kDirections + 3 * kPersons + kRooms + 3);

std::vector<std::int16_t> saveWords(const GameState& state);

// Writes the saved fields into `state`, but only if every value that the game
// uses as a room or a place is one it can hold: rooms 1..108 (not the markers
// 100 and 101) for the player and the exits, 0..108 for places. Returns whether
// the words were taken; on refusal `state` is unchanged.
bool loadSaveWords(const std::vector<std::int16_t>& words, GameState& state);
