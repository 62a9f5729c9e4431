#include <array>
#include <string_view>

#include "actions/Actions.h"
#include "platform/Language.h"
#include "world/World.h"

namespace {

// clang-format off
// What follows "U gaat naar ", by direction 1..10.
constexpr auto kDirectionPhrases = std::to_array<std::string_view>({
    "",
    /*  1 noord */ "het noorden.",
    /*  2 oost  */ "het oosten.",
    /*  3 zuid  */ "het zuiden.",
    /*  4 west  */ "het westen.",
    /*  5 no    */ "het noord-oosten.",
    /*  6 zo    */ "het zuid-oosten.",
    /*  7 zw    */ "het zuid-westen.",
    /*  8 nw    */ "het noord-westen.",
    /*  9 in    */ "binnen.",
    /* 10 uit   */ "buiten.",
});
static_assert(kDirectionPhrases.size() == kDirections + 1);
// clang-format on

}  // namespace

// A direction word: follows the exit of playerRoom in that direction and
// describes the room reached. Whatever is special about a room happens in its
// description; a passage not yet opened is an exit of 0.
void goDirection(Game& game, int direction) {
    const int destination = game.state.exits[game.state.playerRoom][direction];
    if (destination == 0) {
        game.screen.printLine(named("noWay", "Daar kunt u niet heen."));
        return;
    }
    game.state.playerRoom = static_cast<std::int16_t>(destination);
    game.screen.print(named("youGoTo", "U gaat naar "));
    game.screen.printLine(kDirectionPhrases[direction]);
    describeRoom(game);
}
