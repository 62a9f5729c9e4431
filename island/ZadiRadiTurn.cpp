#include "island/Ambient.h"
#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr auto kAssignment = std::to_array<std::string_view>({
    "Zavo kijkt op: 'Heb je al gehoord waar ik mee bezig ben? De militairen",
    "schijnen een archeologische ontdekking te hebben gedaan, maar ze weigeren",
    "te zeggen waar ze iets gevonden hebben. Erg genoeg dat ze hier überhaupt",
    "zitten, en nu pikken ze ook nog de geschiedenis van ons eiland in!",
    "Ik laat het er niet bij zitten, en jij ook niet: jij gaat dat nu voor mij",
    "uitzoeken. Alsjeblieft.'",
});

constexpr auto kRemarks = std::to_array<Remark>({
    Remark{"Zadi Radi tikt met twee vingers een pamflet op een oude typemachine."},
    Remark{"Zadi Radi bladert in het rode boekje van Mao, op zoek naar een mooi citaat."},
    Remark{"Zadi Radi vraagt: 'Schiet het al op met dat archeologische ding?'"},
    Remark{"Zadi Radi draait een sigaretje van, eh, kruiden."},
});
// clang-format on

}  // namespace

// Zadi Radi in his house. At the first meeting (phase 0) he sets the player
// to find the army's archaeological discovery, which the feather's use
// depends on (phase 1); from then on he makes his remarks.
void zadiRadiTurn(Game& game) {
    if (!isWithPlayer(game, person::zadiRadi))
        return;
    std::int16_t& phase = game.state.persons[person::zadiRadi].phase;
    if (phase == 0) {
        phase = 1;
        game.screen.printLines(kAssignment);
    } else if (phase == 1) {
        makeRemark(game, kRemarks);
    }
}
