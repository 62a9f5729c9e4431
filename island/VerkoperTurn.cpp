#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De verkoper kijkt verlangend naar de klok. Het is nog lang geen tijd."},
    Remark{"De verkoper kijkt in de kassa. Die is bijna leeg."},
    Remark{"De verkoper krabt zich op het hoofd. Hij heeft roos."},
    Remark{"De verkoper slaakt een diepe zucht. En nog een."},
});
// clang-format on

}  // namespace

// The ironmonger in his shop: silent in the turn after a sale, otherwise one
// of his remarks.
void verkoperTurn(Game& game) {
    ambientTurn(game, person::verkoper, kRemarks, KeepQuiet::step);
}
