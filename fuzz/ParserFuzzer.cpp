// Any line typed at the prompt: the parser either refuses it and asks again or
// returns a command whose words are words of the game.
#include <cstdlib>
#include <string>

#include "frontends/headless/Headless.h"
#include "input/Game.h"
#include "input/Parser.h"
#include "platform/Ascii.h"
#include "platform/Files.h"
#include "platform/ProgramEnd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessFrontend frontend;
    std::string line(reinterpret_cast<const char*>(data), size);
    // Only what the editor puts in the line: the editing keys have a fuzzer of their own.
    std::erase_if(line, [](char c) { return c < 32 || c > 126; });
    if (line.size() > 69)
        line.resize(69);  // what fits after the prompt
    frontend.type(line);
    frontend.type("\n");
    Files files{"/nonexistent"};
    Platform platform{frontend, files};
    Game game{platform};
    loadInitialWorld(game.state);
    game.command = {12, 0};  // "*" repeats this
    try {
        readCommand(game);
    } catch (const InputExhausted&) {
        return 0;  // refused: the parser asks again
    }
    const auto& c = game.command;
    if (c.verbWord < 1 || c.verbWord > 29)
        std::abort();
    if (c.objectWord != 0 && (c.objectWord < 30 || c.objectWord > 106))
        std::abort();
    // After the echo the next output starts a row; after a repeat ("*") it follows the "*".
    const bool repeat = ascii::trimBlanks(line) == "*";
    if (!repeat && game.screen.cursorColumn() != 1)
        std::abort();
    return 0;
}
