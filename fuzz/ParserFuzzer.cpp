// Any line typed at the prompt, in every language of the program: the parser
// either refuses it and asks again or returns a command whose words are words
// of the game.
#include <cstdlib>
#include <string>

#include "frontends/headless/Headless.h"
#include "input/Game.h"
#include "input/Parser.h"
#include "platform/Ascii.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "platform/ProgramEnd.h"
#include "state/Vocabulary.h"

namespace {

void parseIn(std::string_view code, const std::uint8_t* data, std::size_t size) {
    setLanguage(code);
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
        return;  // refused: the parser asks again
    }
    const auto& c = game.command;
    if (c.verbWord < 1 || c.verbWord > kCommandWords)
        std::abort();
    if (c.objectWord != 0 && (c.objectWord < kFirstItemWord || c.objectWord > kWords))
        std::abort();
    // After the echo the next output starts a row; after a repeat ("*") it follows the "*".
    const bool repeat = ascii::trimBlanks(line) == "*";
    if (!repeat && game.screen.cursorColumn() != 1)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::string_view code : languageCodes()) parseIn(code, data, size);
    setLanguage("nl");
    return 0;
}
