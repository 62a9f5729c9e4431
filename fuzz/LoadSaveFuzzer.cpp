// Any bytes as a save file: the loader either refuses them and leaves the
// state alone, or takes them and the state holds only legal rooms and places.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "saves/SaveFile.h"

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
    return 0;
}
