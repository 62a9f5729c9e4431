/*
 * Plays one program run from a byte string: all keys are queued first, then the program runs until
 * it ends or asks for a key when none is left, with the turn hook counting turns along the way.
 */
#include "harness/GameRun.h"

#include "core/Program.h"
#include "frontends/headless/Headless.h"
#include "harness/GameDriver.h"
#include "platform/Files.h"
#include "platform/ProgramEnd.h"

namespace driver {

RunResult runGame(const std::uint8_t* bytes, std::size_t size, const std::filesystem::path& saveDir,
                  std::uint64_t seed, const std::function<void(const Game&)>& afterTurn) {
    HeadlessFrontend frontend;
    std::vector<Key> keys;
    for (std::size_t i = 0; i < size; ++i) appendKeys(bytes[i], keys);
    for (Key key : keys) frontend.press(key);
    Files files{saveDir};
    ProgramOptions options;
    options.seed = seed;
    RunResult result;
    RunHooks hooks;
    hooks.turnPlayed = [&](const Game& game) {
        ++result.turns;
        afterTurn(game);
    };
    try {
        runOn(frontend, files, options, hooks);
        // Reached only when runOn returns; InputExhausted jumps past it, so false means the keys
        // ran out.
        result.programEnded = true;
    } catch (const InputExhausted&) {
    }
    return result;
}

}  // namespace driver
