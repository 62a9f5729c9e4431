#pragma once

#include <cstdint>

// The command the parser resolved: the command word (1..29; 0 before the first
// command of the run) and the object word (30..106, or 0).
struct Command {
    std::int16_t verbWord = 0;
    std::int16_t objectWord = 0;
};
