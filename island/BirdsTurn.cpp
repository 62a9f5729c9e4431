#include <array>
#include <string_view>

#include "island/TurnHandlers.h"

namespace {

// Rooms 1..58 are Texel's open land; the south shore of the Mokbaai is the last of them.
constexpr int kLastOpenAirRoom = room::mokbaaiSouth;
// A bird shows when a fresh draw is above this, about once in fifty turns each.
constexpr float kSightingThreshold = 0.98f;

// clang-format off
constexpr auto kBirds = std::to_array<std::string_view>({
    "Er vliegt een meeuw voorbij.",
    "Een vogel die u niet thuis kunt brengen vliegt krijsend voorbij. Een plevier?",
    "Ergens in de verte roept een wulp, maar zien doet u hem niet.",
    "Een scholekster landt, staart u even aan en vliegt weer weg.",
    "Een stern laat zijn visje bijna op uw hoofd vallen.",
    "Een mantelmeeuw werpt u in het voorbijvliegen een minachtende blik toe.",
    "Een kiekendief ziet u even voor een kip aan en vliegt dan maar door.",
    "Een kievit slaat een koprol, lijkt neer te storten, maar herstelt zich net.",
});
// clang-format on

}  // namespace

// Over Texel's open land every bird has its own chance each turn, tested in
// this order, so a turn may show none, one or several of them.
void birdsTurn(Game& game) {
    if (game.state.playerRoom > kLastOpenAirRoom)
        return;
    for (std::string_view bird : kBirds) {
        if (game.randomReal() > kSightingThreshold)
            game.screen.printLine(bird);
    }
}
