#include <array>
#include <string_view>

#include "island/TurnHandlers.h"

namespace {

constexpr std::int16_t kAway = 0;  // in the back room, in no room at all

// clang-format off
// One step of a visit to the church per turn; he says nothing while he is in the back room.
constexpr auto kVisit = std::to_array<std::string_view>({
    /*  0 */ "De dominee begroet u vriendelijk.",
    /*  1 */ "De dominee vraagt of u misschien wilt biechten.",
    /*  2 */ "De dominee vraagt of u iets wilt bijdragen aan het orgelfonds.",
    /*  3 */ "De dominee wendt zich af en gaat verder met zijn eigen bezigheden.",
    /*  4 */ "De dominee poetst een kelkje op.",
    /*  5 */ "De dominee stoft het altaar een beetje af.",
    /*  6 */ "De dominee kijkt u wat knorrig aan.",
    /*  7 */ "De dominee prevelt een kort gebedje.",
    /*  8 */ "De dominee vraagt of u zich misschien wilt laten bekeren.",
    /*  9 */ "Teleurgesteld verdwijnt de dominee in een klein achterkamertje.",
    /* 10 */ "",
    /* 11 */ "",
    /* 12 */ "",
    /* 13 */ "",
    /* 14 */ "De dominee komt weer uit het achterkamertje.",
    /* 15 */ "Zwijgend geeft de dominee u een crucifix.",
});
// clang-format on

}  // namespace

// The minister: every turn the player ends in the church is one step of his
// visit, wherever the minister himself is. He retires to the back room, and
// after his first return, while the crucifix is still out of play, he gives it
// to the player. Describing De Waal starts the visit over.
void domineeTurn(Game& game) {
    GameState& state = game.state;
    if (state.playerRoom != room::church)
        return;
    PersonEntry& dominee = state.persons[person::dominee];
    const int step = dominee.phase;
    if (step < 0 || step >= static_cast<int>(kVisit.size()))
        return;

    if (!kVisit[step].empty())
        game.screen.printLine(kVisit[step]);
    std::int16_t& crucifix = state.items[item::crucifix].place;
    switch (step) {
        case 9:
            dominee.room = kAway;
            dominee.phase = 10;
            break;
        case 14:
            dominee.room = room::church;
            dominee.phase = crucifix == place::outOfPlay ? 15 : 1;
            break;
        case 15:
            crucifix = place::carried;
            dominee.phase = 1;
            break;
        default:
            ++dominee.phase;
            break;
    }
}
