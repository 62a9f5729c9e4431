#pragma once

// Drives whole games on the headless front end from a stream of bytes, one key
// per byte, and checks after every turn that the state is one the game can be
// in. Shared by the game fuzzer and the soak test.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "input/Game.h"
#include "platform/Key.h"

namespace driver {

// The key a byte stands for: mostly letters and blanks, so that commands get
// typed, and now and then Enter, the editing keys, Escape and the map keys.
Key keyFor(std::uint8_t byte);

// The keys a byte stands for in a whole game: one key as above, or for the
// bytes 0xC0..0xDF a whole word of the game followed by a blank or Enter, so
// that random input reaches past the parser into the puzzles.
void appendKeys(std::uint8_t byte, std::vector<Key>& keys);

// What is wrong with the game between two turns; empty when all is well.
std::string invariantViolation(const Game& game);
// The part of it that a game state alone shows (a loaded one, say).
std::string stateViolation(const GameState& state);

// A save directory of the process's own, made once under the temporary
// directory (`prefix` names it) and emptied at every call, so that each input
// starts without the saves of the one before. The directory goes when the
// process exits.
const std::filesystem::path& emptyScratchDirectory(const char* prefix);

}  // namespace driver
