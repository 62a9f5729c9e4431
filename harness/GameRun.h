#pragma once

// One program run on the headless front end, from the title screen on, with
// the keys of `bytes`; saves go to a scratch directory. Stops when the keys run
// out or the program ends; calls `afterTurn` after every turn.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "input/Game.h"

namespace driver {

struct RunResult {
    std::size_t turns = 0;
    bool programEnded = false;
};

RunResult runGame(const std::uint8_t* bytes, std::size_t size, const std::filesystem::path& saveDir,
                  std::uint64_t seed, const std::function<void(const Game&)>& afterTurn);

}  // namespace driver
