#include <array>
#include <string_view>

#include "world/World.h"

namespace {

// clang-format off
// Texel, north at the top, with the legend from column 40. Den Hoorn is "DH" on
// the map and "Dh" in the legend.
constexpr auto kMapRows = std::to_array<std::string_view>({
    R"(                       __)",
    R"(TEXEL                 / T \_           T  = Vuurtoren)",
    R"(                     /    Rb\          Rb = Reddingsboot)",
    R"(                    /      C \         C  = Cocksdorp)",
    R"(                   / Sl       |        Sl = Slufter)",
    R"(                  /       Ro  \        Ro = Roggesloot)",
    R"(                 /          Pe \       Pe = Polder Eendracht)",
    R"(                /      Me       \      Me = Midden-Eierland)",
    R"(               /           M     \     M  = Martha-hoeve)",
    R"(              /       Ze          \    Ze = Zuid-Eierland)",
    R"(             /  K                  |   K  = De Koog)",
    R"(            /               Oo     |   Oo = Oosterend)",
    R"(            |   ##      W          |   W  = De Waal)",
    R"(           /   ##                 /    ## = Bos)",
    R"(          /   ##    DB           /     DB = Den Burg)",
    R"(         /                   Dm /      Dm = Dijkmanshuizen)",
    R"(        |    Bk                /       Bk = Bollenkamer)",
    R"(        |                  Ou /        Ou = Oudeschild)",
    R"(        |           St       /         St = Sint Donatus)",
    R"(         \    DH          __/          Dh = Den Hoorn)",
    R"(          \_           H /             H  = Het Horntje)",
    R"(            \_ G      __/              G  = De Geul)",
    R"(              \_______|)",
});
// clang-format on

// The last row, printed without a line end so that the screen does not scroll.
constexpr std::string_view kMapFooter =
    "                          ( Plaatsbepalingen zijn slechts globaal aangegeven )";

}  // namespace

// Run by the map key at any wait: the map over the whole screen until a key,
// then the screen put back as it was. Copying the page back also brings back
// the cursor exactly (row, column, and a row filled to column 80 still waiting
// to wrap), and the colours the interrupted code was printing in.
void showIslandMap(Game& game) {
    Screen& screen = game.screen;
    screen.copyToSecondPage();
    game.io.text().beginPicture(TextKind::map);
    screen.setColours(Screen::brightWhite, Screen::blue);
    screen.clear();
    for (std::string_view row : kMapRows) screen.printLine(row);
    screen.print(kMapFooter);
    game.io.waitKey();
    game.io.text().endPicture();
    screen.copyFromSecondPage();
}
