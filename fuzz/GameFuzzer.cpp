// Any key sequence through the whole game, from the title screen on: no crash,
// and after every command the state is one the game can be in.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "harness/GameDriver.h"
#include "harness/GameRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& scratch = driver::emptyScratchDirectory("zomper-fuzz");
    driver::runGame(data, size, scratch, 1, [](const Game& game) {
        const std::string wrong = driver::invariantViolation(game);
        if (!wrong.empty()) {
            std::fprintf(stderr, "invariant broken: %s\n", wrong.c_str());
            std::abort();
        }
    });
    return 0;
}
