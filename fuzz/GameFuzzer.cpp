// Any key sequence through the whole game, from the title screen on: no crash,
// and after every command the state is one the game can be in.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz/GameDriver.h"
#include "fuzz/GameRun.h"

namespace {

const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zomper-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(scratch(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    driver::runGame(data, size, scratch(), 1, [](const Game& game) {
        const std::string wrong = driver::invariantViolation(game);
        if (!wrong.empty()) {
            std::fprintf(stderr, "invariant broken: %s\n", wrong.c_str());
            std::abort();
        }
    });
    return 0;
}
