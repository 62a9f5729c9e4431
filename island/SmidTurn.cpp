#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De smid kijkt u verward aan en vraagt: 'En wie bent u nu weer?'"},
    Remark{"De smid zoekt iets op in een boekje en moppert over de rommel hier."},
    Remark{"De smid kijkt om zich heen en roept wanhopig om de regisseur."},
    Remark{"De smid zegt: 'Een van ons zit in het verkeerde avontuur, en dat bent u.",
           "Volgens het script hoort Siegfried hier de brokstukken van het zwaard",
           "Nothung te brengen, en u bent duidelijk Siegfried niet.",
           "Wilt u onmiddellijk de set verlaten?'"},
});
// clang-format on

}  // namespace

// The smith in his smithy, who is waiting for someone else: one of his
// remarks whenever the player is with him.
void smidTurn(Game& game) {
    ambientTurn(game, person::smid, kRemarks, KeepQuiet::none);
}
