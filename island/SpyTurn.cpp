#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

constexpr std::string_view kFound = "Er is hier een Spion !!!!";

// clang-format off
constexpr auto kConfession = std::to_array<std::string_view>({
    "Het is een heel klein mannetje, dat zich rot schrikt van uw plotselinge",
    "verschijning. Bevend en met Russisch klinkende vloeken ('Njet! Kapoetski!')",
    "bekent hij: 'Ik heb de strandvonder ontvoerd. Hij moest voor ons werken aan",
    "een topgeheime Sovjet-Texelse atoomvissersboot. Maar Moskou vond het model",
    "te klein: er waren geen topgeheime Sovjetdwergen van tien centimeter op",
    "voorraad, en de Sovjetleider was afgezet of zoiets. Mij vertelt ook nooit",
    "iemand iets! Veertig jaar heb ik aan dit project gewerkt, en nu dit fiasco.",
    "Goed, goed: de strandvonder vindt u in zijn eigen huis,",
    "onder een luik in de vloer.'",
    "",
    "U staat met uw oren te klapperen. De windvlaag die dat geeft, blaast alle",
    "meubels door het kamertje, en in de verwarring gaat de spion er als een",
    "haas vandoor.",
});
// clang-format on

}  // namespace

// The spy in his hide-out: the first time the player finds him he confesses
// where the beach warden is held, and flees for good.
void spyTurn(Game& game) {
    PersonEntry& spy = game.state.persons[person::spion];
    if (spy.room != game.state.playerRoom)
        return;
    game.screen.printLine(kFound);
    game.screen.printLines(kConfession);
    spy.room = place::gone;
    spy.phase = 1;
}
