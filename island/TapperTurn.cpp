#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De tapper tapt een biertje voor zichzelf. Op de zaak!"},
    Remark{"De tapper poetst een glas tot het breekt en vloekt als een dekknecht."},
    Remark{"De tapper laat een flinke boer. Wat een onbeschofte vent, denkt u."},
});
// clang-format on

}  // namespace

// The innkeeper behind his bar: silent in the turn after a deal with the
// player, otherwise one of his remarks.
void tapperTurn(Game& game) {
    ambientTurn(game, person::tapper, kRemarks, KeepQuiet::step);
}
