#include <array>
#include <string_view>

#include "core/Program.h"
#include "platform/Language.h"

namespace {

// clang-format off
// The title: 23 rows of exactly 80 cells, so each takes one screen row with its line end.
constexpr auto kTitleRows = std::to_array<std::string_view>({
    "╔══════════════════════════════════════════════════════════════════════════════╗",
    "║                                Welkom bij ....                               ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "╟────┐ ┌─────┐ ┌─────┐ ┌─────┐ ┌─────┐ ┌─────┐ ┌─────┐ ┌─────┐ ┌─────┐ ┌─────┐ ║",
    "║    │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ ║",
    "║    │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ ║",
    "║    └─┘     └─┘     └─┘     └─┘     └─┘     └─┘     └─┘     └─┘     └─┘     └─╢",
    "║   ╔════════╗  ╔════════╗  ╔══╗    ╔══╗  ╔════════╗  ╔════════╗  ╔════════╗   ║",
    "║   ╚═════╗  ║  ║ ╔════╗ ║  ║  ╚╗  ╔╝  ║  ║ ╔════╗ ║  ║ ╔══════╝  ║ ╔════╗ ║   ║",
    "║        ╔╝ ╔╝  ║ ║    ║ ║  ║   ╚╗╔╝   ║  ║ ║    ║ ║  ║ ║         ║ ║    ║ ║   ║",
    "║       ╔╝ ╔╝   ║ ║    ║ ║  ║ ╔╗ ╚╝ ╔╗ ║  ║ ║    ║ ║  ║ ╚════╗    ║ ║    ║ ║   ║",
    "║      ╔╝ ╔╝    ║ ║    ║ ║  ║ ║╚╗  ╔╝║ ║  ║ ╚════╝ ║  ║ ╔════╝    ║ ╚════╝ ║   ║",
    "║     ╔╝ ╔╝     ║ ║    ║ ║  ║ ║ ╚══╝ ║ ║  ║ ╔══════╝  ║ ║         ║ ╔═╗  ╔═╝   ║",
    "║    ╔╝ ╔╝      ║ ║    ║ ║  ║ ║      ║ ║  ║ ║         ║ ║         ║ ║ ╚╗ ╚╗    ║",
    "║   ╔╝  ╚════╗  ║ ╚════╝ ║  ║ ║      ║ ║  ║ ║         ║ ╚══════╗  ║ ║  ╚╗ ╚╗   ║",
    "║   ╚════════╝  ╚════════╝  ╚═╝      ╚═╝  ╚═╝         ╚════════╝  ╚═╝   ╚══╝   ║",
    "║    ┌─┐     ┌─┐     ┌─┐     ┌─┐     ┌─┐     ┌─┐     ┌─┐     ┌─┐     ┌─┐     ┌─╢",
    "║    │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ ║",
    "║    │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ │     │ ║",
    "╟────┘ └─────┘ └─────┘ └─────┘ └─────┘ └─────┘ └─────┘ └─────┘ └─────┘ └─────┘ ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "║                Een spel over zon, zee, zout en visserstruien                 ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
});

// The introduction, rows 1..17 from the top of a cleared screen.
constexpr auto kIntroductionRows = std::to_array<std::string_view>({
    "Welkom bij ZOMPERS   (geschreven door het Texelse Zompersgilde)",
    "",
    "U bent Doda Duzorize, zomper. ",
    "Als zomper kamt u de stranden uit op zoek naar alles wat de zee aanspoelt.",
    "Wat bruikbaar is raapt u op, en dan probeert u het aan de man te brengen.",
    "Blijf wel uit de buurt van de strandvonder. Dat valt gelukkig mee, want die",
    "heeft zich al jaren in zijn huis opgesloten. (Misschien moet u hem eens",
    "een bezoekje brengen; veel aanloop zal hij niet hebben.)",
    "Texel is meer dan strand alleen: een goede zomper kent het hele eiland.",
    "Het is vandaag zondag, dus er gebeurt niet veel. De meeste winkels zijn",
    "dicht en de interessantste eilanders slapen hun roes van zaterdag uit.",
    "Uw liefste wens is erkenning door het zompersgilde, dat zetelt in het",
    "zompersmuseum. Helaas is uw staat van dienst tot nu toe nogal pover, en er",
    "zal nog heel wat water door het Marsdiep stromen voordat het gilde u tot",
    "zijn voorzitter kiest.",
    "",
    "",
});
// clang-format on

constexpr int kMomentRow = 18;
// What that row says while the world is made ready.
constexpr std::string_view oneMoment = " momentje ......";

}  // namespace

// Text mode, bright white on blue: the screen every game starts from.
void prepareScreen(Game& game) {
    // Runs at every start, restarts included, so colours left by the previous game do not carry
    // over.
    game.screen.setTextMode();
    game.screen.setColours(Screen::brightWhite, Screen::blue);
}

// The title until a key (a key during the pause answers the prompt at once),
// then the introduction, leaving the cursor at the start of row 18 where the
// first room is described.
void showTitleAndIntroduction(Game& game) {
    Screen& screen = game.screen;
    screen.clear();
    game.io.text().beginPicture(TextKind::title);
    for (std::string_view row : kTitleRows) screen.printLine(row);
    game.io.pause(5.0);
    game.io.text().endPicture();
    game.io.ask(named("pressAnyKey", "Druk op een willekeurige toets "));

    screen.clear();
    for (std::string_view row : kIntroductionRows) screen.printLine(row);
    screen.moveTo(kMomentRow, 1);
    screen.printLine(oneMoment);
    screen.moveTo(kMomentRow, 1);
}

void wipeMomentLine(Game& game) {
    game.screen.moveTo(kMomentRow, 1);
    game.screen.blankCells(Screen::cellsOf(oneMoment));
}
