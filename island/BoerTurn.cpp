#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De boer telt zijn geld, likt aan zijn duim en telt het nog maar eens."},
    Remark{"Er valt een stapel hout om. Mopperend stapelt de boer hem weer op."},
    Remark{"Er valt een stapel geld om. Liefdevol stapelt de boer hem weer op."},
    Remark{"De boer schopt naar zijn hond, die hem in de kuit bijt en ervandoor gaat."},
});
// clang-format on

}  // namespace

// The farmer in his wood store: silent in the turn after a deal with the
// player, otherwise one of his remarks.
void boerTurn(Game& game) {
    ambientTurn(game, person::boer, kRemarks, KeepQuiet::step);
}
