#include "island/Ambient.h"

void makeRemark(Game& game, std::span<const Remark> remarks) {
    const int chosen = game.uniformInt(static_cast<int>(remarks.size()));
    game.screen.printLines(remarks[chosen - 1].lines());
}

namespace {

// The keep-quiet step: a person who has just dealt with the player (phase 1)
// has it cleared and says nothing this turn. True when he keeps quiet.
bool keepsQuiet(Game& game, int person) {
    std::int16_t& flag = game.state.persons[person].phase;
    if (flag != 1)
        return false;
    flag = 0;
    return true;
}

}  // namespace

bool isWithPlayer(const Game& game, int person) {
    return game.state.persons[person].room == game.state.playerRoom;
}

void ambientTurn(Game& game, int person, std::span<const Remark> remarks, KeepQuiet keepQuiet) {
    if (!isWithPlayer(game, person))
        return;
    if (keepQuiet == KeepQuiet::step && keepsQuiet(game, person))
        return;
    makeRemark(game, remarks);
}
