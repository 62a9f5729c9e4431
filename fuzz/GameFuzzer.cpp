// Any key sequence through the whole game, from the title screen on, in every
// language of the program (the words typed reach other things in each): no
// crash, and after every command the state is one the game can be in.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "harness/GameDriver.h"
#include "harness/GameRun.h"
#include "platform/Language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::string_view code : languageCodes()) {
        setLanguage(code);
        const std::filesystem::path& scratch = driver::emptyScratchDirectory("zomper-fuzz");
        driver::runGame(data, size, scratch, 1, [code](const Game& game) {
            const std::string wrong = driver::invariantViolation(game);
            if (!wrong.empty()) {
                std::fprintf(stderr, "invariant broken (%.*s): %s\n", static_cast<int>(code.size()),
                             code.data(), wrong.c_str());
                std::abort();
            }
        });
    }
    setLanguage("nl");
    return 0;
}
