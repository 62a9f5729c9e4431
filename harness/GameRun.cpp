#include "harness/GameRun.h"

#include "core/Program.h"
#include "frontends/headless/Headless.h"
#include "harness/GameDriver.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"

namespace driver {

RunResult runGame(const std::uint8_t* bytes, std::size_t size, const std::filesystem::path& saveDir,
                  std::uint64_t seed, const std::function<void(const Game&)>& afterTurn) {
    HeadlessFrontend frontend;
    std::vector<Key> keys;
    for (std::size_t i = 0; i < size; ++i) appendKeys(bytes[i], keys);
    for (Key key : keys) frontend.press(key);
    Files files{saveDir};
    Platform platform{frontend, files};
    platform.random().seed(seed);
    Game game{platform};
    RunResult result;
    try {
        startGame(game);
        for (;;) {
            playTurn(game);
            ++result.turns;
            afterTurn(game);
        }
    } catch (const InputExhausted&) {
    } catch (const ProgramEnd&) {
        result.programEnded = true;
    }
    return result;
}

}  // namespace driver
