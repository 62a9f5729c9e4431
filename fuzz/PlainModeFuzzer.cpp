// Any bytes on standard input in plain mode, through the whole game from the
// title screen on: no crash, no hang (the end of the input ends the program),
// the state after every command one the game can be in, and the output plain
// UTF-8 text.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Program.h"
#include "frontends/plain/PlainFrontend.h"
#include "harness/GameDriver.h"
#include "harness/MemoryStreams.h"
#include "platform/Files.h"

namespace {

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

// Well-formed UTF-8 without control characters other than the line end.
void checkOutput(const std::string& out) {
    for (std::size_t i = 0; i < out.size();) {
        const auto b = static_cast<unsigned char>(out[i]);
        const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        if (length == 0 || i + length > out.size())
            broken("output is no UTF-8");
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(out[i + k]) & 0xC0) != 0x80)
                broken("output is no UTF-8");
        if (b < 0x20 && b != '\n')
            broken("a control character in the output");
        i += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& scratch = driver::emptyScratchDirectory("zomper-fuzz-plain");
    MemoryStreams streams(std::string_view(reinterpret_cast<const char*>(data), size));
    PlainFrontend front(streams.in, streams.out);
    Files files{scratch};
    ProgramOptions options;
    options.seed = 1;
    RunHooks hooks;
    hooks.turnPlayed = [](const Game& game) {
        const std::string wrong = driver::invariantViolation(game);
        if (!wrong.empty())
            broken(wrong);
    };
    if (const int status = runOn(front, files, options, hooks); status != 0)
        broken("the end of the input ends with status " + std::to_string(status));
    checkOutput(streams.written());
    return 0;
}
