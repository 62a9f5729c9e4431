#pragma once

// Drives whole games on the headless front end from a stream of bytes, one key
// per byte, and checks after every turn that the state is one the game can be
// in. Shared by the game fuzzer and the soak test.

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Key.h"

namespace driver {

// The key a byte stands for: mostly letters and blanks, so that commands get
// typed, and now and then Enter, the editing keys, Escape and the map keys.
Key keyFor(std::uint8_t byte);

// What is wrong with the state between two turns; empty when all is well.
std::string invariantViolation(const Game& game);

}  // namespace driver
