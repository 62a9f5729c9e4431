#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De marinier kijkt naar de lucht."},
    Remark{"De marinier peutert in zijn neus."},
    Remark{"De marinier hijst zijn afzakkende broek op."},
    Remark{"De marinier haalt een knikker uit zijn zak, poetst hem op en stopt hem terug."},
});
// clang-format on

}  // namespace

// The marine on guard: one of his remarks whenever the player is with him.
void marinierTurn(Game& game) {
    ambientTurn(game, person::marinier, kRemarks, KeepQuiet::none);
}
