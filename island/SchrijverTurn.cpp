#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De Schrijver staart dromerig naar zijn boekenkast en mompelt over prijzen."},
    Remark{"De Schrijver stamelt: 'H-hebt u al eens in de o-oude bunker gekeken?",
           "D-daar schijnen nog oude d-dingen te vinden te zijn.'"},
    Remark{"De Schrijver schildert een plaatje van Iets. Een koe had het beter kunnen",
           "vormgeven. Het begint ook een beetje te stinken, maar het is wel een",
           "mooi bruin."},
    Remark{"De Schrijver probeert te schrijven, maar zijn balpen is kapotgekauwd."},
});
// clang-format on

}  // namespace

// The writer in his house: silent in the turn after a gift, otherwise one of
// his remarks, one of which points the player to the old bunker.
void schrijverTurn(Game& game) {
    ambientTurn(game, person::schrijver, kRemarks, KeepQuiet::step);
}
