#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De Jan-van-Gent scharrelt wat rond tussen de graspollen."},
    Remark{"De ganzen kijken de Jan-van-Gent enigszins geërgerd aan."},
    Remark{"De Jan-van-Gent gaapt. Van de honger?"},
    Remark{"De Jan-van-Gent kijkt hongerig naar de ganzen."},
});
// clang-format on

}  // namespace

// The gannet among the geese, once it has turned up: silent in the turn after
// a gift, otherwise one of its remarks.
void janVanGentTurn(Game& game) {
    ambientTurn(game, person::janVanGent, kRemarks, KeepQuiet::step);
}
