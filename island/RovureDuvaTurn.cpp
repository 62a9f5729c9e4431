#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kCertificate = std::to_array<std::string_view>({
    "Vuvaro begroet u vriendelijk en zegt: 'Ha, ik heb nog iets voor Diza!'",
    "Hij rommelt een tijdje in een oude olieton.",
    "'Dit vond ik op het strand, in een leren tas. Ik heb er zelf niks aan.'",
    "Vuvaro geeft u een prachtig uitziend certificaat.",
});

constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"Rovure Duva bekijkt een plank en gooit hem terug in een hoek."},
    Remark{"De kat van Rovure Duva vindt een spinkrab in een visnet en vlucht in paniek."},
    Remark{"Rovure Duva zegt: 'Laatst vond ik een kaart waarop stond dat niemand iets",
           "had begraven op een plek waar nooit iemand komt. Vreemd, hè?'"},
});
// clang-format on

}  // namespace

// Rovure Duva in his house. While the certificate is out of play he hands it
// to the player, the first time they meet; after that he makes his remarks,
// one of them about a map that hints at a buried thing.
void rovureDuvaTurn(Game& game) {
    if (!isWithPlayer(game, person::rovureDuva))
        return;
    std::int16_t& certificate = game.state.items[item::certificaat].place;
    if (certificate == place::outOfPlay) {
        game.screen.printLines(kCertificate);
        certificate = place::carried;
        return;
    }
    makeRemark(game, kRemarks);
}
