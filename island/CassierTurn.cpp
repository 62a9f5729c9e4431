#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
// For a customer like any other.
constexpr auto kPlainCustomer = std::to_array<Remark>({
    Remark{"De cassier let scherp op dat u niets uit de schappen in uw zakken stopt."},
    Remark{"De cassier stoft zijn kassa af."},
    Remark{"De cassier vervalst een paar houdbaarheidsstempels."},
    Remark{"De cassier neemt een pak vlees uit de koeling, ruikt eraan en legt het terug."},
});
// For the zomper who once bought a fishing rod.
constexpr auto kFishingRodBuyer = std::to_array<Remark>({
    Remark{"De cassier kijkt u minachtend aan en zegt alleen: 'Een hengel...'"},
    Remark{"De cassier doet alsof hij u niet ziet."},
    Remark{"De cassier fluistert met andere klanten en wijst naar u."},
    Remark{"De cassier mompelt iets over vissers."},
});
// clang-format on

}  // namespace

// The supermarket's cashier. His phase counts down after dealings: 1 and 3
// (this turn's purchase attempt) are lowered by one in silence. At 0 he treats
// the player as any customer; from 2 on as the man who bought a fishing rod.
void cassierTurn(Game& game) {
    if (!isWithPlayer(game, person::cassier))
        return;
    std::int16_t& counter = game.state.persons[person::cassier].phase;
    if (counter == 1 || counter == 3) {
        --counter;
        return;
    }
    makeRemark(game, counter == 0 ? std::span<const Remark>(kPlainCustomer) : kFishingRodBuyer);
}
