#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De kapitein repareert de steiger met een plank die maar half verrot is."},
    Remark{"De kapitein laat duidelijk merken dat hij genoeg heeft van uw gezelschap."},
    Remark{"De kapitein spuugt op de grond. U springt nog net op tijd opzij."},
    Remark{"De kapitein tikt met een korvijnagel een deuntje op de romp van zijn boot."},
});
// clang-format on

}  // namespace

// The lifeboat's captain, wherever his boat lies: silent in the turn after a
// deal with the player, otherwise one of his remarks.
void kapiteinTurn(Game& game) {
    ambientTurn(game, person::kapitein, kRemarks, KeepQuiet::step);
}
