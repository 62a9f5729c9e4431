#include <array>
#include <string_view>

#include "island/Diploma.h"
#include "island/TurnHandlers.h"
#include "platform/Key.h"
#include "platform/Language.h"
#include "platform/ProgramEnd.h"

namespace {

// clang-format off
constexpr auto kTakesTheFinds = std::to_array<std::string_view>({
    "\"Wat ontzettend aardig van u om me dat te komen brengen!\" zegt de strandvonder.",
    "Vriendelijk maar beslist verlost hij u van uw zompersbuit.",
    "\"Zelf heb ik echt geen zin om langs dat hele strand te sjokken,\" zucht hij.",
});

// His idle remarks at home, by a draw of 1..4.
constexpr auto kRemarks = std::to_array<std::string_view>({
    "De strandvonder knutselt aan een modelbotter, een Texelse vissersplatbodem.",
    "De strandvonder lijmt een piepklein raatje aan een piepklein mastje.",
    "De strandvonder schuurt een onzichtbaar bultje van de romp van een bottertje.",
    "De strandvonder knoopt een takelblokje aan een klein fokje.",
});

constexpr auto kRescue = std::to_array<std::string_view>({
    "Hoera! U hebt de oude strandvonder gevonden. Hij is wat magerder geworden,",
    "maar nog even lui als altijd, en hij is dolblij dat hij weer vrij is.",
    "In triomf gaan jullie samen terug naar het zompersmuseum, waar een daverend",
    "feest wordt gegeven. Voru Rezuz wordt op staande voet van zijn taken",
    "ontheven en wegens overmatige ijver ontslagen.",
    "Het zompersgilde beloont u met de hoogste eer die het te vergeven heeft.",
    "Alle glazen gaan omhoog, de strandvonder gaapt, en dan klinkt het:",
    "WIJ BENOEMEN U TOT VOORZITTER VAN HET ZOMPERSGILDE!!! MUZIEK!!!",
});
constexpr std::string_view kDreamComeTrue = "Uw stoutste droom is uitgekomen: uw missie is volbracht.";
// clang-format on

// In his house on the first day he relieves the player of every carried find.
void takeTheFinds(Game& game) {
    if (takeCarriedFinds(game.state) > 0) {
        game.screen.printLines(kTakesTheFinds);
        return;
    }
    game.screen.printLine(kRemarks[game.uniformInt(4) - 1]);
}

// Found in the cellar: the victory, Escape, the diploma, any key, and the end.
[[noreturn]] void rescue(Game& game) {
    Screen& screen = game.screen;
    for (auto line : kRescue) screen.printLine(line);
    screen.printLine();
    screen.printLine(kDreamComeTrue);
    screen.printLine();
    screen.printLine(named("won", "U hebt gewonnen!!!!"));
    screen.printLine();
    screen.printLine(named("pressEscape", "Druk op ecape"));
    while (!game.io.waitKey(KeyWait::of(KeyWait::Keys::escape)).isCharacter(keys::escape)) {
    }
    screen.clear();
    game.io.text().beginPicture(TextKind::diploma);
    drawDiploma(screen);
    game.io.waitKey();
    throw ProgramEnd{0};
}

}  // namespace

// The beach warden acts only where the player meets him: at home on the first
// day he takes the player's finds or makes a remark; held in the cellar after
// the day's end, being found there wins the game and ends the program.
void wardenTurn(Game& game) {
    const GameState& s = game.state;
    if (s.persons[person::strandvonder].room != s.playerRoom)
        return;
    if (s.playerRoom == room::wardensHouse)
        takeTheFinds(game);
    if (s.playerRoom == room::cellar)
        rescue(game);
}
