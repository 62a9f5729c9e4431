#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameState.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

// What a command changed in the game state, one readable line per field, so a
// test can state the whole effect of a command (and that nothing else moved):
//   "item 22 place 100 -> 0", "person 3 phase 0 -> 1", "exit 44 in 0 -> 65",
//   "visited 66 0 -> 1", "playerRoom 65 -> 66", "money 5 -> 0".
inline std::vector<std::string> stateChanges(const GameState& before, const GameState& after) {
    // Every field of GameState is listed below; a new one must be added here too.
    static_assert(sizeof(GameState) == sizeof(GameState::items) + sizeof(GameState::persons) +
                                           sizeof(GameState::scenery) + sizeof(GameState::exits) +
                                           sizeof(GameState::beachRooms) +
                                           sizeof(GameState::visited) + 4 * sizeof(std::int16_t));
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
    for (int k = 1; k <= kBeachRooms; ++k) {
        note("beachRoom " + std::to_string(k), before.beachRooms[k], after.beachRooms[k]);
    }
    for (int r = 1; r <= kRooms; ++r) {
        note("visited " + std::to_string(r), before.visited[r], after.visited[r]);
    }
    note("playerRoom", before.playerRoom, after.playerRoom);
    note("money", before.money, after.money);
    note("spareWord", before.spareWord, after.spareWord);
    note("longDescriptions", before.longDescriptions, after.longDescriptions);
    return changes;
}

using Changes = std::vector<std::string>;

// Where a case starts: the initial world with the player in `room`, carrying
// the items `carried` and `money` gulden, the persons `present` brought into
// the room, and whatever `more` sets up besides.
struct Scene {
    int room = 1;
    std::vector<int> carried{};
    int money = 0;
    std::vector<int> present{};
    void (*more)(GameState&) = nullptr;
};

// One call of a verb's handler on a scene: the rows it prints and every field
// it changes. None of these calls draws a random number.
struct ActionCase {
    const char* what;
    Scene scene;
    int objectWord;
    std::vector<std::string> expected;
    Changes changes;
};

// The rows that one call of a verb's handler prints on a clean page.
inline std::vector<std::string> printedBy(TestGame& t, void (*handler)(Game&, int),
                                          int objectWord) {
    t.clearOutput();
    handler(t.game, objectWord);
    return t.output();
}

// Runs `handler` once for each case, each on a fresh game.
inline void runActionCases(void (*handler)(Game&, int), const std::vector<ActionCase>& cases) {
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " (object word " + std::to_string(c.objectWord) + ")");
        TestGame t;
        t.at(c.scene.room).withMoney(c.scene.money);
        for (int i : c.scene.carried) t.carrying({i});
        for (int p : c.scene.present)
            t.state().persons[p].room = static_cast<std::int16_t>(c.scene.room);
        if (c.scene.more)
            c.scene.more(t.state());
        const GameState before = t.state();
        handler(t.game, c.objectWord);
        EXPECT_EQ(t.output(), c.expected);
        EXPECT_EQ(stateChanges(before, t.state()), c.changes);
        EXPECT_EQ(t.platform.random().draws(), 0u);
    }
}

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
