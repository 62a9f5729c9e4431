#include <array>
#include <span>
#include <string_view>

#include "actions/Actions.h"
#include "actions/GiveTexts.h"
#include "state/Vocabulary.h"

namespace {

// The persons who may take a gift, in the order they are looked for. The ghost
// only comments (before this search) and the spy never answers.
// clang-format off
constexpr std::array<int, 17> kReceivers = {
    person::dezErova, person::strandvonder, person::tapper, person::boer, person::voruRezuz,
    person::kapitein, person::schrijver, person::rovureDuva, person::ratten, person::verkoper,
    person::marinier, person::dominee, person::zadiRadi, person::janVanGent, person::schilder,
    person::smid, person::cassier,
};
// clang-format on

void setKeepQuiet(Game& game, int who) {
    game.state.persons[who].phase = 1;
}

// A find given away for nothing: back out of play, so the sea may bring it again.
void takeForFree(Game& game, int gift, std::string_view given, std::string_view thanks) {
    Screen& s = game.screen;
    s.printTemplate(given, itemWord(gift));
    s.newLine();
    s.printLine(thanks);
    game.state.items[gift].place = place::outOfPlay;
}

// The gannet tastes a fish: the eel and the pike go back into the ditch; the
// herring he eats, and he leaves the island, sending a postcard home.
void gannetTastes(Game& game, int fish) {
    GameState& st = game.state;
    switch (fish) {
        case item::paling:
            game.screen.printLines(kGannetRefusesPaling);
            st.items[item::paling].place = place::outOfPlay;
            return;
        case item::snoek:
            game.screen.printLines(kGannetRefusesSnoek);
            st.items[item::snoek].place = place::outOfPlay;
            return;
        case item::haring:
            game.screen.printLines(kGannetEatsHaring);
            st.items[item::haring].place = place::outOfPlay;
            st.items[item::ansichtkaart].place = room::playersHouse;
            st.persons[person::janVanGent].room = place::gone;
            return;
        default:
            game.screen.printLine("De Jan-van-Gent heeft geen belangstelling.");
            return;
    }
}

// One person's answer to the gift. The traders, the Schrijver and the gannet
// keep quiet for the rest of the turn whatever they were offered.
void react(Game& game, int who, int gift) {
    Screen& s = game.screen;
    GameState& st = game.state;
    switch (who) {
        case person::dezErova:
            if (gift == item::manifest) {
                game.screen.printLines(kDezReadsManifest);
            } else {
                s.printLine("Dez Erova heeft niets van u nodig.");
            }
            return;
        case person::strandvonder:
            s.printLine("De strandvonder slaat vriendelijk uw aanbod af.");
            return;
        case person::tapper:
            setKeepQuiet(game, who);
            if (gift == item::biervat || gift == item::flesjeWijn) {
                takeForFree(game, gift, "U geeft het {1} aan de tapper.",
                            "'Zo, dat is aardig. Dank u wel.'");
            } else {
                s.printLine("De tapper schijnt er geen belangstelling voor te hebben.");
            }
            return;
        case person::boer:
            setKeepQuiet(game, who);
            if (gift >= item::plankje && gift <= item::laddertje) {
                takeForFree(
                    game, gift, "U geeft het {1} aan de boer.",
                    "De boer kijkt blij dat hij dat zomaar gratis krijgt en bedankt u vriendelijk.");
            } else {
                s.printLine("De boer schijnt er geen belangstelling voor te hebben.");
            }
            return;
        case person::voruRezuz:
            s.printLine("Voru Rezuz maakt u grommend duideljk dat hij zich niet laat omkopen.");
            return;
        case person::kapitein:
            setKeepQuiet(game, who);
            if (gift == item::kaartje) {
                s.printLine(
                    "De kapitein neemt uw kaartje voor de boot terug maar geeft geen geld terug.");
                st.items[item::kaartje].place = place::outOfPlay;
            } else {
                s.printLine("De kapitein weigert stug uw gulle aanbod.");
            }
            return;
        case person::schrijver:
            setKeepQuiet(game, who);
            if (gift == item::certificaat) {
                game.screen.printLines(kSchrijverGetsPrize);
                st.items[item::certificaat].place = place::gone;
                st.items[item::boek].place = place::carried;
            } else {
                s.printLine("De Schrijver kijkt niet eens naar wat u hem aanbiedt.");
            }
            return;
        case person::rovureDuva:
            s.printLine("Vuvaro denkt dat hij dat ook aan het strand kan vinden.");
            return;
        case person::ratten:
            s.printLine("De ratten hebben alleen belangstelling voor de kaas.");
            return;
        case person::verkoper:
            s.printLine("De verkoper zegt 'Nee, nee, dat kan ik echt niet aannemen.");
            return;
        case person::marinier:
            s.printLine("De marinier zal zich niet laten omkopen.");
            return;
        case person::dominee:
            s.printLine(
                "De dominee zegt 'Mijn zoon, ik ben reeds genoeg gezegend met aardse goederen.'");
            return;
        case person::zadiRadi:
            s.printLine("Zavo heeft daar blijkbaar geen belangstelling voor.");
            return;
        case person::janVanGent:
            setKeepQuiet(game, who);
            gannetTastes(game, gift);
            return;
        case person::schilder:
            if (gift == item::ansichtkaart) {
                game.screen.printLines(kSchilderStartsPainting);
                st.items[item::ansichtkaart].place = place::outOfPlay;
                st.items[item::viltstift].place = room::schildersHouse;
                st.persons[person::schilder].phase = 1;
            } else {
                s.printLine("De schilder zegt:'Ach nee, laat maar...........'");
            }
            return;
        case person::smid:
            s.printLine("De smid raakt hierdoor nog meer in de war.");
            return;
        case person::cassier:
            s.printLine("De cassier heeft daar geen belangstelling voor.");
            return;
    }
}

}  // namespace

// "geef": offers a carried item to whoever is here. The ghost always declines
// first; then the first person present in the fixed order answers, and a few
// gifts move items and people on.
void giveItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    GameState& st = game.state;
    if (!isItemWord(objectWord)) {
        s.printLine("Dat kunt u niet weggeven.");
        return;
    }
    const int gift = itemOfWord(objectWord);
    if (st.items[gift].place != place::carried) {
        s.printLine(keyed("give.notCarried", "Dat heeft U niet."));
        return;
    }
    const bool ghostHere = st.persons[person::geest].room == st.playerRoom;
    if (ghostHere)
        s.printLine("De geest trekt zich niets van uw aanbod aan.");
    for (int who : kReceivers) {
        if (st.persons[who].room != st.playerRoom)
            continue;
        react(game, who, gift);
        return;
    }
    if (!ghostHere)
        s.printLine("Niemand hier wil dat hebben.");
}
