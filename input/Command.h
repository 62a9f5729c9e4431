#pragma once

#include <cstdint>

// The command the parser resolved: the command word (1..kCommandWords; 0 before
// the first command of the run) and the object word (kFirstItemWord..kWords, or
// 0; state/Vocabulary.h).
struct Command {
    std::int16_t verbWord = 0;
    std::int16_t objectWord = 0;
};
