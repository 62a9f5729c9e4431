#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

// What a command changed in the world, one readable line per field, so a test
// can state the whole effect of a command (and that nothing else moved):
//   "item 22 place 100 -> 0", "person 3 phase 0 -> 1", "exit 44 in 0 -> 65",
//   "playerRoom 65 -> 66", "money 5 -> 0".
// The visited flags and the description mode are left out: they belong to
// describing rooms, not to the commands tested with this.
inline std::vector<std::string> stateChanges(const GameState& before, const GameState& after) {
    std::vector<std::string> changes;
    auto note = [&changes](const std::string& what, int from, int to) {
        if (from != to)
            changes.push_back(what + " " + std::to_string(from) + " -> " + std::to_string(to));
    };
    for (int i = 1; i <= kItems; ++i) {
        note("item " + std::to_string(i) + " place", before.items[i].place, after.items[i].place);
        note("item " + std::to_string(i) + " price", before.items[i].price, after.items[i].price);
    }
    for (int p = 1; p <= kPersons; ++p) {
        const std::string who = "person " + std::to_string(p);
        note(who + " room", before.persons[p].room, after.persons[p].room);
        note(who + " count", before.persons[p].count, after.persons[p].count);
        note(who + " phase", before.persons[p].phase, after.persons[p].phase);
    }
    static const char* const kDirectionNames[] = {"",   "noord", "oost", "zuid", "west", "no",
                                                  "zo", "zw",    "nw",   "in",   "uit"};
    for (int r = 1; r <= kRooms; ++r) {
        for (int d = 1; d <= kDirections; ++d) {
            note("exit " + std::to_string(r) + " " + kDirectionNames[d], before.exits[r][d],
                 after.exits[r][d]);
        }
    }
    for (int s = 1; s <= kScenery; ++s) {
        note("scenery " + std::to_string(s), before.scenery[s], after.scenery[s]);
    }
    note("playerRoom", before.playerRoom, after.playerRoom);
    note("money", before.money, after.money);
    note("spareWord", before.spareWord, after.spareWord);
    return changes;
}

using Changes = std::vector<std::string>;

// Whether `lines` starts with `prefix` (a room description may follow).
inline bool startsWith(const std::vector<std::string>& lines,
                       const std::vector<std::string>& prefix) {
    return lines.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), lines.begin());
}

// The rows a multi-line text prints, for building expected output.
inline std::vector<std::string> rowsOf(std::span<const std::string_view> text) {
    return {text.begin(), text.end()};
}
inline std::vector<std::string> concat(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Screen cells a UTF-8 text takes: one per code point.
inline int cellsOf(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
