#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "actions/Actions.h"
#include "actions/KeypadCode.h"
#include "actions/UseTexts.h"
#include "platform/Ascii.h"
#include "state/Vocabulary.h"
#include "world/World.h"

namespace {

std::int16_t& inExit(Game& game, int room) {
    return game.state.exits[room][dir::in];
}

// A passage is opened by writing its "in" exit; while the exit is 0 the puzzle is unsolved.
bool isClosed(Game& game, int room) {
    return inExit(game, room) == 0;
}

void movePlayer(Game& game, int room) {
    game.state.playerRoom = static_cast<std::int16_t>(room);
    describeRoom(game);
}

bool isBeachRoom(const GameState& state, int room) {
    const auto beach = std::span(state.beachRooms).subspan(1);
    return std::find(beach.begin(), beach.end(), room) != beach.end();
}

// The keycard in the airlock: while the hide-out is closed, a keypad asks for the
// code on a plain input line. The right code opens the door, a wrong one is fatal.
void useKeycard(Game& game) {
    Screen& s = game.screen;
    s.printLine("U stopt de keycard in het gleufje in het kastje.");
    if (isClosed(game, room::airlock)) {
        s.printLine("Een kleine lade glijdt uit de muur.In de lade is een klein toetsenbordje.");
        s.printLine("U tracht de geheime code in te toetsen.");
        const std::string typed = game.io.readLine(">? ");
        // Blanks typed around the code are forgiven; the digits themselves must match.
        if (ascii::trimBlanks(typed) != kKeypadCode) {
            game.screen.printLines(kHarpoons);
            s.printLine("Dat was blijkbaar niet de juiste code.");
            throw GameEnd{GameEnd::How::lost};
        }
        s.printLine("De stalen schuifdeur schuift open !!");
        inExit(game, room::airlock) = room::hideOut;
    }
    s.printLine("U haalt de keycard weer uit het gleufje in het kastje.");
}

// The rod: fatal on any beach room (a zomper does not fish), a catch at the
// Roggesloot, where the fish come out in a fixed order as long as they are
// out of play.
void fish(Game& game) {
    Screen& s = game.screen;
    GameState& st = game.state;
    s.printLine("U schuift de hengel uit.");
    if (isBeachRoom(st, st.playerRoom)) {
        game.screen.printLines(kFishingOnTheBeach);
        throw GameEnd{GameEnd::How::lost};
    }
    if (st.playerRoom == room::roggesloot) {
        // clang-format off
        struct Catch { int fish; std::string_view line; };
        static constexpr std::array<Catch, 3> kCatches = {{
            {item::paling, "U vangt een flinke paling !"},
            {item::snoek,  "U vangt een forse snoek !"},
            {item::haring, "U vangt een kleine haring ! (In een slootje ? Blijkbaar wel.)"},
        }};
        // clang-format on
        s.printLine("U werpt het lijntje in de sloot.");
        for (const Catch& c : kCatches) {
            if (st.items[c.fish].place != place::outOfPlay)
                continue;
            s.printLine(c.line);
            st.items[c.fish].place = place::carried;
            break;
        }
        s.printLine("U haalt de lijn weer binnen.");
    }
    s.printLine("U schuift de hengel weer in.");
}

}  // namespace

// "gebruik": applies one carried item. Most items have one fixed reply; the
// tools open the six passages (an "in" exit written once), move the player,
// find the letter, catch fish or move the ghost on, and three uses are fatal.
void useItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    GameState& st = game.state;
    if (!isItemWord(objectWord)) {
        s.printLine("Dat kunt u niet gebruiken.");
        return;
    }
    const int used = itemOfWord(objectWord);
    if (st.items[used].place != place::carried) {
        s.printLine(keyed("use.notCarried", "Dat heeft U niet."));
        return;
    }
    const int here = st.playerRoom;
    switch (used) {
        case item::plankje:
            s.printLine("U slaat de plank. (mis).");
            return;
        case item::vlot:
            s.printLine(
                "Het is werkelijk af te raden dit vlot te gebruiken. U zou er mee verdrinken.");
            return;
        case item::laddertje:
            s.printLine(
                "U probeert op de ladder te klimmen. Bij gebrek aan sporten lukt dat niet.");
            return;
        case item::biervat:
            s.printLine("Het idee bier te moeten drinken vervult u met walging.");
            return;
        case item::flesjeWijn:
            s.printLine(
                "U kunt het flesje wijn niet openen. Is er een kurketrekker in dit spel?(nee.)");
            return;
        case item::brochure:
        case item::manifest:
        case item::plattegrond:
        case item::kaartje:
        case item::certificaat:
        case item::boek:
        case item::brief:
        case item::ansichtkaart:
            s.printLine("Papier is weliswaar machtig, maar u kunt er niets mee beginnen.");
            return;
        case item::breekijzer:
            if (here == room::generalsOffice) {
                game.screen.printLines(kCrowbarArrest);
                throw GameEnd{GameEnd::How::lost};
            } else if (here == room::bollenkamer && isClosed(game, here)) {
                s.printLine("Met het breekijzer breekt u de oude deur open.");
                inExit(game, here) = room::bunker;
            } else {
                s.printLine("U zwaait wat met het breekijzer heen en weer. Dat maakt geen indruk.");
            }
            return;
        case item::schroevedraaier:
            if (here != room::generalsOffice) {
                s.printLine(
                    "U zoekt een schroef om te schroeven met de schroevedraaier maar vindt niets.");
                return;
            }
            s.printLine(
                "Met de schroevedraaier draait u voorzichtig de sloten van het bureau los.");
            if (st.items[item::brief].place == place::outOfPlay) {
                s.printLine(
                    "In een van de laden vindt u een brief, die u wegneemt. (Dief !! Dief !!)");
                st.items[item::brief].place = place::carried;
            } else {
                s.printLine("U vindt niets van belang.");
            }
            s.printLine("Daarna draait u de sloten weer vast.");
            return;
        case item::schep:
            if (here == room::zandkes && isClosed(game, here)) {
                game.screen.printLines(kSpadeFindsRoom);
                inExit(game, here) = room::secretRoom;
            } else {
                s.printLine("U graaft een klein kuiltje, spuugt erin en gooit het weer dicht.");
            }
            return;
        case item::touw:
            if (here == room::bunker && isClosed(game, here)) {
                game.screen.printLines(kRopeDown);
                inExit(game, here) = room::maze;
                movePlayer(game, room::maze);
            } else {
                game.screen.printLines(kRopeLasso);
            }
            return;
        case item::kaasje:
            s.printLine("U doodt een paar lastige vliegen met de kaas (door er mee te zwaaien).");
            return;
        case item::sleutel:
            if (here == room::secretRoom && isClosed(game, here)) {
                game.screen.printLines(kKeyOpensDoor);
                inExit(game, here) = room::secondRoom;
            } else {
                s.printLine(
                    "U peutert met de sleutel wat in uw oor. Uw brein wordt niet ontsloten.");
            }
            return;
        case item::keycard:
            if (here == room::airlock) {
                useKeycard(game);
            } else {
                s.printLine("Daar kunt u hier niets mee.");
            }
            return;
        case item::krik:
            if (st.items[item::brief].place == place::carried && here == room::hogeBerg &&
                isClosed(game, here)) {
                s.printLine("Met de krik licht u de steen omhoog, en ontdekt een opening.");
                inExit(game, here) = room::grave;
            } else {
                s.printLine("U tilt zich met de krik een stukje omhoog. Leuk hoor.");
            }
            return;
        case item::veer:
            if (here != room::mokbaaiSouth) {
                s.printLine("U probeert te vliegen. Het lukt niet. Dit is niet de film 'Dumbo'.");
                return;
            }
            s.printLine("U kietelt de marinier met de eendeveer.");
            if (st.persons[person::zadiRadi].phase == 1) {
                game.screen.printLines(kMarinePushesThrough);
                movePlayer(game, room::barracksExit);
            } else {
                s.printLine(
                    "Deze marinier schijnt er bestand tegen te zijn. Misschien een andere keer.");
            }
            return;
        case item::crucifix:
            s.printLine("Er zijn hier geen vampiers die door een crucifix bezworen moeten worden.");
            return;
        case item::hengel:
            fish(game);
            return;
        case item::paling:
        case item::snoek:
            s.printLine("U bent niet van plan dat monster op te eten.");
            return;
        case item::haring:
            s.printLine(
                "U eet de zoute haring met smaak op. Lekker, maar het brengt u niets verder.");
            st.items[item::haring].place = place::outOfPlay;
            return;
        case item::viltstift:
            if (here == room::townHall && st.persons[person::geest].phase == 2) {
                st.persons[person::geest].phase = 3;
                game.screen.printLines(kGhostSentAhead);
                st.persons[person::geest].room = room::westPoint;
            } else {
                s.printLine("U tekent met de viltstift een poppetje op uw hand.");
            }
            return;
    }
}
