// Any bytes as a save file: the loader either refuses them and leaves the
// state alone, or takes them and the state holds only legal rooms and places.
// Bytes after the save's 2608 are keys: the game starts in the loaded state
// and plays on with them, and a state the game can be in stays one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Program.h"
#include "frontends/headless/Headless.h"
#include "harness/GameDriver.h"
#include "platform/Files.h"
#include "platform/ProgramEnd.h"
#include "saves/SaveFile.h"

namespace {

// The game from the loaded state on, as `zomper NAME.sav` starts it, with the
// keys of `bytes`, until they run out or the program ends.
void playOn(const GameState& loaded, const std::uint8_t* bytes, std::size_t size) {
    const std::filesystem::path& scratch = driver::emptyScratchDirectory("zomper-fuzz-load");
    HeadlessFrontend frontend;
    std::vector<Key> keys;
    for (std::size_t i = 0; i < size; ++i) driver::appendKeys(bytes[i], keys);
    for (Key key : keys) frontend.press(key);
    Files files{scratch};
    ProgramOptions options;
    options.seed = 1;
    options.savedGame = loaded;
    RunHooks hooks;
    // A save may hold what no game reaches (a phase beyond its story, a room
    // no one can stand in); from such a start only crashes count.
    if (driver::stateViolation(loaded).empty()) {
        hooks.turnPlayed = [](const Game& game) {
            const std::string wrong = driver::invariantViolation(game);
            if (!wrong.empty()) {
                std::fprintf(stderr, "invariant broken: %s\n", wrong.c_str());
                std::abort();
            }
        };
    }
    try {
        runOn(frontend, files, options, hooks);
    } catch (const InputExhausted&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::int16_t> words;
    for (std::size_t i = 0; i + 1 < size && words.size() < kSaveWords; i += 2)
        words.push_back(
            static_cast<std::int16_t>(static_cast<std::uint16_t>(data[i] | (data[i + 1] << 8))));
    GameState state;
    loadInitialWorld(state);
    const auto before = saveWords(state);
    if (!loadSaveWords(words, state)) {
        if (saveWords(state) != before)
            std::abort();
        return 0;
    }
    auto isRoom = [](int v) { return v >= 1 && v <= kRooms && v != 100 && v != 101; };
    if (!isRoom(state.playerRoom))
        std::abort();
    for (int r = 1; r <= kRooms; ++r)
        for (int d = 1; d <= kDirections; ++d)
            if (state.exits[r][d] != 0 && !isRoom(state.exits[r][d]))
                std::abort();
    for (int i = 1; i <= kItems; ++i)
        if (state.items[i].place < 0 || state.items[i].place > kRooms)
            std::abort();
    if (saveWords(state) != std::vector<std::int16_t>(words.begin(), words.begin() + kSaveWords))
        std::abort();
    playOn(state, data + kSaveBytes, size - kSaveBytes);
    return 0;
}
