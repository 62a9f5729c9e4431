#include <array>
#include <span>
#include <string_view>

#include "actions/Actions.h"
#include "actions/GiveTexts.h"
#include "platform/Language.h"
#include "state/Vocabulary.h"
#include "world/Nouns.h"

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
void takeForFree(Game& game, int gift, const Text& given, std::string_view thanks) {
    Screen& s = game.screen;
    s.printTemplate(given, itemNoun(gift, NounPlace::given));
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
            game.screen.printLine(
                named("gannetUninterested", "De Jan-van-Gent heeft geen belangstelling."));
            return;
    }
}

// The persons who only answer, whatever they are offered: their one reply,
// or nullptr for those whom a gift may concern.
const char* onlyAnswer(int who) {
    switch (who) {
        case person::strandvonder:
            return named("beachcomberDeclines", "De strandvonder slaat vriendelijk uw aanbod af.");
        case person::voruRezuz:
            return named("voruRezuzNoBribe",
                         "Voru Rezuz maakt u grommend duideljk dat hij zich niet laat omkopen.");
        case person::rovureDuva:
            return named("vuvaroOnTheBeach",
                         "Vuvaro denkt dat hij dat ook aan het strand kan vinden.");
        case person::ratten:
            return named("ratsWantCheese", "De ratten hebben alleen belangstelling voor de kaas.");
        case person::verkoper:
            return named("verkoperRefuses",
                         "De verkoper zegt 'Nee, nee, dat kan ik echt niet aannemen.");
        case person::marinier:
            return named("marinierNoBribe", "De marinier zal zich niet laten omkopen.");
        case person::dominee:
            return named(
                "domineeBlessed",
                "De dominee zegt 'Mijn zoon, ik ben reeds genoeg gezegend met aardse goederen.'");
        case person::zadiRadi:
            return named("zavoUninterested", "Zavo heeft daar blijkbaar geen belangstelling voor.");
        case person::smid:
            return named("smidConfused", "De smid raakt hierdoor nog meer in de war.");
        case person::cassier:
            return named("cassierUninterested", "De cassier heeft daar geen belangstelling voor.");
        default:
            return nullptr;
    }
}

// Dez Erova reads the manifest; anything else he does not need.
void dezErovaTakes(Game& game, int gift) {
    if (gift == item::manifest) {
        game.screen.printLines(kDezReadsManifest);
    } else {
        game.screen.printLine(named("dezErovaNeedsNothing", "Dez Erova heeft niets van u nodig."));
    }
}

// The tapper takes the drink he would buy, for nothing.
void tapperTakes(Game& game, int gift) {
    if (gift == item::biervat || gift == item::flesjeWijn) {
        takeForFree(game, gift, keyed("give.toTapper", "U geeft {1} aan de tapper."),
                    named("thankYou", "'Zo, dat is aardig. Dank u wel.'"));
    } else {
        game.screen.printLine(named("tapperUninterested",
                                    "De tapper schijnt er geen belangstelling voor te hebben."));
    }
}

// The boer takes the wood he would buy, for nothing.
void boerTakes(Game& game, int gift) {
    if (gift >= item::plankje && gift <= item::laddertje) {
        takeForFree(
            game, gift, keyed("give.toBoer", "U geeft {1} aan de boer."),
            named("boerThanks",
                  "De boer kijkt blij dat hij dat zomaar gratis krijgt en bedankt u vriendelijk."));
    } else {
        game.screen.printLine(
            named("boerUninterested", "De boer schijnt er geen belangstelling voor te hebben."));
    }
}

// The kapitein takes back the ticket for the boat, without a refund.
void kapiteinTakes(Game& game, int gift) {
    Screen& s = game.screen;
    if (gift == item::kaartje) {
        s.printLine(
            named("kapiteinTakesTicket",
                  "De kapitein neemt uw kaartje voor de boot terug maar geeft geen geld terug."));
        game.state.items[item::kaartje].place = place::outOfPlay;
    } else {
        s.printLine(named("kapiteinRefuses", "De kapitein weigert stug uw gulle aanbod."));
    }
}

// The Schrijver takes the certificate and gives the book for it.
void schrijverTakes(Game& game, int gift) {
    GameState& st = game.state;
    if (gift == item::certificaat) {
        game.screen.printLines(kSchrijverGetsPrize);
        st.items[item::certificaat].place = place::gone;
        st.items[item::boek].place = place::carried;
    } else {
        game.screen.printLine(
            named("schrijverIgnores", "De Schrijver kijkt niet eens naar wat u hem aanbiedt."));
    }
}

// The schilder takes the postcard, starts painting and leaves the marker at
// his house.
void schilderTakes(Game& game, int gift) {
    GameState& st = game.state;
    if (gift == item::ansichtkaart) {
        game.screen.printLines(kSchilderStartsPainting);
        st.items[item::ansichtkaart].place = place::outOfPlay;
        st.items[item::viltstift].place = room::schildersHouse;
        st.persons[person::schilder].phase = 1;
    } else {
        game.screen.printLine(
            named("schilderDeclines", "De schilder zegt:'Ach nee, laat maar...........'"));
    }
}

// One person's answer to the gift. The traders, the Schrijver and the gannet
// keep quiet for the rest of the turn whatever they were offered.
void react(Game& game, int who, int gift) {
    if (const char* answer = onlyAnswer(who)) {
        game.screen.printLine(answer);
        return;
    }
    switch (who) {
        case person::dezErova:
            dezErovaTakes(game, gift);
            return;
        case person::tapper:
            setKeepQuiet(game, who);
            tapperTakes(game, gift);
            return;
        case person::boer:
            setKeepQuiet(game, who);
            boerTakes(game, gift);
            return;
        case person::kapitein:
            setKeepQuiet(game, who);
            kapiteinTakes(game, gift);
            return;
        case person::schrijver:
            setKeepQuiet(game, who);
            schrijverTakes(game, gift);
            return;
        case person::janVanGent:
            setKeepQuiet(game, who);
            gannetTastes(game, gift);
            return;
        case person::schilder:
            schilderTakes(game, gift);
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
        s.printLine(named("cannotGive", "Dat kunt u niet weggeven."));
        return;
    }
    const int gift = itemOfWord(objectWord);
    if (st.items[gift].place != place::carried) {
        s.printLine(keyed("give.notCarried", "Dat heeft U niet."));
        return;
    }
    const bool ghostHere = st.persons[person::geest].room == st.playerRoom;
    if (ghostHere)
        s.printLine(named("ghostIgnores", "De geest trekt zich niets van uw aanbod aan."));
    for (int who : kReceivers) {
        if (st.persons[who].room != st.playerRoom)
            continue;
        react(game, who, gift);
        return;
    }
    if (!ghostHere)
        s.printLine(named("nobodyWantsIt", "Niemand hier wil dat hebben."));
}
