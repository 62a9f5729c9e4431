/*
 * Turns the saved part of a game state into a flat list of words and back. Both directions walk
 * the same tables in the same order, without tags or names, so a change to one must be made in the
 * other.
 */
#include "saves/SaveFile.h"

namespace {

// Room 108 passes, while 100 and 101 lie within the range but are markers, not rooms.
bool isRoom(std::int16_t v) {
    return v >= 1 && v <= kRooms && v != place::outOfPlay && v != place::gone;
}
// Unlike the player's room, an exit may be 0.
bool isExit(std::int16_t v) {
    return v == 0 || isRoom(v);
}
bool isPlace(std::int16_t v) {
    return v >= 0 && v <= kRooms;
}

}  // namespace

std::vector<std::int16_t> saveWords(const GameState& s) {
    std::vector<std::int16_t> w;
    w.reserve(kSaveWords);
    for (int i = 1; i <= kItems; ++i) {
        w.push_back(s.items[i].place);
        w.push_back(s.items[i].price);
    }
    for (int r = 1; r <= kRooms; ++r)
        for (int d = 1; d <= kDirections; ++d) w.push_back(s.exits[r][d]);
    for (int p = 1; p <= kPersons; ++p) {
        w.push_back(s.persons[p].room);
        w.push_back(s.persons[p].count);
        w.push_back(s.persons[p].phase);
    }
    for (int r = 1; r <= kRooms; ++r) w.push_back(s.visited[r]);
    w.push_back(s.playerRoom);
    w.push_back(s.spareWord);
    w.push_back(s.money);
    return w;
}

bool loadSaveWords(const std::vector<std::int16_t>& w, GameState& state) {
    // Surplus words are accepted and ignored.
    if (w.size() < kSaveWords)
        return false;
    // Works on a copy, so a bad value found halfway leaves the caller's state untouched, and
    // fields that are not saved keep their running values.
    GameState s = state;
    std::size_t k = 0;
    for (int i = 1; i <= kItems; ++i) {
        s.items[i].place = w[k++];
        s.items[i].price = w[k++];
        if (!isPlace(s.items[i].place))
            return false;
    }
    for (int r = 1; r <= kRooms; ++r) {
        for (int d = 1; d <= kDirections; ++d) {
            s.exits[r][d] = w[k++];
            if (!isExit(s.exits[r][d]))
                return false;
        }
    }
    for (int p = 1; p <= kPersons; ++p) {
        s.persons[p].room = w[k++];
        s.persons[p].count = w[k++];
        s.persons[p].phase = w[k++];
        if (!isPlace(s.persons[p].room))
            return false;
    }
    for (int r = 1; r <= kRooms; ++r) s.visited[r] = w[k++];
    s.playerRoom = w[k++];
    s.spareWord = w[k++];
    s.money = w[k++];
    // Zero is refused here, though items and persons may have it.
    if (!isRoom(s.playerRoom))
        return false;
    state = s;
    return true;
}
