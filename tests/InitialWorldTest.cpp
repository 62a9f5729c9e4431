#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "state/GameState.h"

namespace {

struct Door {
    int room, direction, leadsTo;
};

// clang-format off
// Every exit the game opens during play: the tools, the keypad, the floor
// of the strandvonder's house, the ghost, and the shops and houses that open
// at the day's end.
constexpr auto kDoorsOpenedInPlay = std::to_array<Door>({
    {44, dir::in, 65},   {37, dir::in, 82},  {65, dir::in, 66},  {82, dir::in, 83},
    {106, dir::in, 107}, {46, dir::in, 85},  {61, dir::in, 108}, {92, dir::west, 105},
    {40, dir::in, 63},   {51, dir::in, 64},  {39, dir::in, 80},  {28, dir::in, 81},
    {30, dir::in, 87},   {22, dir::in, 89},  {29, dir::in, 103},
});

// Moves that are no exits: the feather at the marine's post, the two boat
// crossings and being put out of the lighthouse.
constexpr auto kMovesWithoutAnExit = std::to_array<Door>({
    {58, 0, 84}, {76, 0, 78}, {77, 0, 75}, {79, 0, 1},
});
// clang-format on

constexpr int opposite(int d) {
    constexpr auto kOpposite = std::to_array<int>({
        0,
        dir::zuid,
        dir::west,
        dir::noord,
        dir::oost,
        dir::zw,
        dir::nw,
        dir::no,
        dir::zo,
        dir::uit,
        dir::in,
    });
    static_assert(kOpposite.size() == kDirections + 1);
    return kOpposite[d];
}

bool isMarker(int room) {
    return room == place::outOfPlay || room == place::gone;
}

// The map with every door of the game open.
GameState fullyOpenWorld() {
    GameState s;
    loadInitialWorld(s);
    for (const Door& door : kDoorsOpenedInPlay) s.exits[door.room][door.direction] = door.leadsTo;
    return s;
}

std::set<int> reachableFrom(const GameState& s, int start) {
    std::set<int> seen{start};
    std::vector<int> todo{start};
    while (!todo.empty()) {
        const int room = todo.back();
        todo.pop_back();
        std::vector<int> next;
        for (int d = 1; d <= kDirections; ++d)
            if (s.exits[room][d] != 0)
                next.push_back(s.exits[room][d]);
        for (const Door& move : kMovesWithoutAnExit)
            if (move.room == room)
                next.push_back(move.leadsTo);
        for (int to : next)
            if (seen.insert(to).second)
                todo.push_back(to);
    }
    return seen;
}

TEST(InitialWorld, DoorsOpenedInPlayAreClosedAtTheStart) {
    GameState s;
    loadInitialWorld(s);
    for (const Door& door : kDoorsOpenedInPlay)
        EXPECT_EQ(s.exits[door.room][door.direction], 0) << door.room << "/" << door.direction;
}

TEST(InitialWorld, ExitsLeadOnlyToRealRooms) {
    const GameState s = fullyOpenWorld();
    for (int room = 1; room <= kRooms; ++room) {
        int exits = 0;
        for (int d = 1; d <= kDirections; ++d) {
            const int to = s.exits[room][d];
            if (to == 0)
                continue;
            ++exits;
            EXPECT_TRUE(to >= 1 && to <= kRooms && !isMarker(to)) << room << "/" << d << " " << to;
        }
        const bool noExits = isMarker(room) || room == 76 || room == 77;
        EXPECT_EQ(exits == 0, noExits) << "room " << room;
    }
}

// Outside the underground maze, which is built on ways that do not lead
// back, every way has its way back, bar the boat and the barracks' gate.
TEST(InitialWorld, OutsideTheMazeEveryWayHasItsWayBack) {
    const GameState s = fullyOpenWorld();
    const std::set<std::array<int, 2>> oneWay = {{75, dir::in}, {78, dir::in}, {84, dir::uit}};
    for (int room = 1; room <= kRooms; ++room) {
        if (room >= 66 && room <= 74)
            continue;
        for (int d = 1; d <= kDirections; ++d) {
            const int to = s.exits[room][d];
            if (to == 0 || oneWay.contains({room, d}))
                continue;
            EXPECT_EQ(s.exits[to][opposite(d)], room) << room << "/" << d << " -> " << to;
        }
    }
}

// With every door open, the player can reach every room from the lighthouse
// and get back from it.
TEST(InitialWorld, EveryRoomCanBeReachedAndLeft) {
    const GameState s = fullyOpenWorld();
    const std::set<int> reached = reachableFrom(s, 1);
    for (int room = 1; room <= kRooms; ++room) {
        if (isMarker(room))
            continue;
        EXPECT_TRUE(reached.contains(room)) << "room " << room;
        EXPECT_TRUE(reachableFrom(s, room).contains(1)) << "room " << room;
    }
}

}  // namespace
