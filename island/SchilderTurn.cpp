#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

constexpr std::string_view kPainting =
    "De Schilder is druk bezig met een schilderij van de Toren van Babel.";

// clang-format off
constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"De Schilder staart wezenloos uit het raam."},
    Remark{"De Schilder pakt een leeg doek, zucht en zet het weer neer."},
    Remark{"De Schilder maakt een schone kwast nog schoner."},
    Remark{"De Schilder neuriet een deuntje."},
});
// clang-format on

}  // namespace

// The painter in his house. Once the postcard has inspired him (phase 1) he
// is busy with his painting for good and says the same every turn; before
// that he idles with one of his remarks.
void schilderTurn(Game& game) {
    if (!isWithPlayer(game, person::schilder))
        return;
    if (game.state.persons[person::schilder].phase == 1) {
        game.screen.printLine(kPainting);
        return;
    }
    makeRemark(game, kRemarks);
}
