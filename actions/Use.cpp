#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "actions/Actions.h"
#include "actions/KeypadCode.h"
#include "actions/UseTexts.h"
#include "platform/Ascii.h"
#include "platform/Language.h"
#include "state/Vocabulary.h"
#include "world/World.h"

namespace {

// Returns a reference into the exits table, so the same call serves to test a passage and to open
// it by assigning the destination room.
std::int16_t& inExit(Game& game, int room) {
    return game.state.exits[room][dir::in];
}

// A passage is opened by writing its "in" exit; while the exit is 0 the puzzle is unsolved.
bool isClosed(Game& game, int room) {
    // Nothing in this file sets an exit back to 0, so a puzzle tested this way is solved once and
    // the tool then gets its ordinary reply.
    return inExit(game, room) == 0;
}

// The room is stored before the description because describeRoom receives only the game and no
// room number.
void movePlayer(Game& game, int room) {
    game.state.playerRoom = static_cast<std::int16_t>(room);
    describeRoom(game);
}

// Slot 0 of beachRooms is left out of the search, so whatever it holds can never make a room count
// as beach.
bool isBeachRoom(const GameState& state, int room) {
    const auto beach = std::span(state.beachRooms).subspan(1);
    return std::find(beach.begin(), beach.end(), room) != beach.end();
}

// The keycard in the airlock: while the hide-out is closed, a keypad asks for the
// code on a plain input line. The right code opens the door, a wrong one is fatal.
void useKeycard(Game& game) {
    Screen& s = game.screen;
    s.printLine(named("keycardInserted", "U stopt de keycard in het gleufje in het kastje."));
    if (isClosed(game, room::airlock)) {
        s.printLine(
            named("keypadDrawer",
                  "Een kleine lade glijdt uit de muur.In de lade is een klein toetsenbordje."));
        s.printLine(named("codeTried", "U tracht de geheime code in te toetsen."));
        const std::string typed = game.io.readLine(">? ");
        // Blanks typed around the code are forgiven; the digits themselves must match.
        if (ascii::trimBlanks(typed) != kKeypadCode) {
            game.screen.printLines(kHarpoons);
            s.printLine(named("wrongCode", "Dat was blijkbaar niet de juiste code."));
            throw GameEnd{GameEnd::How::lost};
        }
        s.printLine(named("steelDoorOpens", "De stalen schuifdeur schuift open !!"));
        inExit(game, room::airlock) = room::hideOut;
    }
    s.printLine(named("keycardRemoved", "U haalt de keycard weer uit het gleufje in het kastje."));
}

// The rod: fatal on any beach room (a zomper does not fish), a catch at the
// Roggesloot, where the fish come out in a fixed order as long as they are
// out of play.
void fish(Game& game) {
    Screen& s = game.screen;
    GameState& st = game.state;
    s.printLine(named("rodExtended", "U schuift de hengel uit."));
    if (isBeachRoom(st, st.playerRoom)) {
        game.screen.printLines(kFishingOnTheBeach);
        throw GameEnd{GameEnd::How::lost};
    }
    if (st.playerRoom == room::roggesloot) {
        // clang-format off
        struct Catch { int fish; std::string_view line; };
        static constexpr std::array<Catch, 3> kCatches = {{
            {item::paling, named("caughtEel", "U vangt een flinke paling !")},
            {item::snoek,  named("caughtPike", "U vangt een forse snoek !")},
            {item::haring, named("caughtHerring", "U vangt een kleine haring ! (In een slootje ? Blijkbaar wel.)")},
        }};
        // clang-format on
        s.printLine(named("lineCast", "U werpt het lijntje in de sloot."));
        for (const Catch& c : kCatches) {
            if (st.items[c.fish].place != place::outOfPlay)
                continue;
            s.printLine(c.line);
            st.items[c.fish].place = place::carried;
            break;
        }
        s.printLine(named("lineReeledIn", "U haalt de lijn weer binnen."));
    }
    s.printLine(named("rodRetracted", "U schuift de hengel weer in."));
}

// The items that only answer, whatever the place: their one fixed reply, or
// nullptr for the tools and the herring.
const char* onlyReply(int used) {
    switch (used) {
        case item::plankje:
            return named("plankMissed", "U slaat de plank. (mis).");
        case item::vlot:
            return named(
                "raftWouldDrown",
                "Het is werkelijk af te raden dit vlot te gebruiken. U zou er mee verdrinken.");
        case item::laddertje:
            return named(
                "ladderWithoutRungs",
                "U probeert op de ladder te klimmen. Bij gebrek aan sporten lukt dat niet.");
        case item::biervat:
            return named("beerDisgust", "Het idee bier te moeten drinken vervult u met walging.");
        case item::flesjeWijn:
            return named(
                "wineNoCorkscrew",
                "U kunt het flesje wijn niet openen. Is er een kurketrekker in dit spel?(nee.)");
        case item::brochure:
        case item::manifest:
        case item::plattegrond:
        case item::kaartje:
        case item::certificaat:
        case item::boek:
        case item::brief:
        case item::ansichtkaart:
            return named("paperUseless",
                         "Papier is weliswaar machtig, maar u kunt er niets mee beginnen.");
        case item::kaasje:
            return named("cheeseSwatsFlies",
                         "U doodt een paar lastige vliegen met de kaas (door er mee te zwaaien).");
        case item::crucifix:
            return named(
                "noVampires",
                "Er zijn hier geen vampiers die door een crucifix bezworen moeten worden.");
        case item::paling:
        case item::snoek:
            return named("monsterNotEaten", "U bent niet van plan dat monster op te eten.");
        default:
            return nullptr;
    }
}

// The crowbar: fatal in the general's office, opens the old door of the
// Bollenkamer to the bunker.
void useCrowbar(Game& game, int here) {
    Screen& s = game.screen;
    if (here == room::generalsOffice) {
        game.screen.printLines(kCrowbarArrest);
        throw GameEnd{GameEnd::How::lost};
    } else if (here == room::bollenkamer && isClosed(game, here)) {
        s.printLine(named("crowbarOpensDoor", "Met het breekijzer breekt u de oude deur open."));
        inExit(game, here) = room::bunker;
    } else {
        s.printLine(named("crowbarWaved",
                          "U zwaait wat met het breekijzer heen en weer. Dat maakt geen indruk."));
    }
}

// The screwdriver opens the general's desk, where the letter lies once.
void useScrewdriver(Game& game, int here) {
    Screen& s = game.screen;
    GameState& st = game.state;
    if (here != room::generalsOffice) {
        s.printLine(
            named("noScrew",
                  "U zoekt een schroef om te schroeven met de schroevedraaier maar vindt niets."));
        return;
    }
    s.printLine(named("deskUnscrewed",
                      "Met de schroevedraaier draait u voorzichtig de sloten van het bureau los."));
    if (st.items[item::brief].place == place::outOfPlay) {
        s.printLine(
            named("letterFound",
                  "In een van de laden vindt u een brief, die u wegneemt. (Dief !! Dief !!)"));
        st.items[item::brief].place = place::carried;
    } else {
        s.printLine(named("nothingFound", "U vindt niets van belang."));
    }
    s.printLine(named("deskScrewedBack", "Daarna draait u de sloten weer vast."));
}

// The spade finds the secret room under the Zandkes.
void useSpade(Game& game, int here) {
    if (here == room::zandkes && isClosed(game, here)) {
        game.screen.printLines(kSpadeFindsRoom);
        inExit(game, here) = room::secretRoom;
    } else {
        game.screen.printLine(
            named("spadeDigs", "U graaft een klein kuiltje, spuugt erin en gooit het weer dicht."));
    }
}

// The rope lets the player down from the bunker into the maze.
void useRope(Game& game, int here) {
    if (here == room::bunker && isClosed(game, here)) {
        game.screen.printLines(kRopeDown);
        inExit(game, here) = room::maze;
        movePlayer(game, room::maze);
    } else {
        game.screen.printLines(kRopeLasso);
    }
}

// The key opens the door of the secret room to the second one.
void useKey(Game& game, int here) {
    if (here == room::secretRoom && isClosed(game, here)) {
        game.screen.printLines(kKeyOpensDoor);
        inExit(game, here) = room::secondRoom;
    } else {
        game.screen.printLine(named(
            "keyInEar", "U peutert met de sleutel wat in uw oor. Uw brein wordt niet ontsloten."));
    }
}

// The jack lifts the stone on the Hoge Berg off the grave, while the player
// carries the letter that tells where the grave lies.
void useJack(Game& game, int here) {
    Screen& s = game.screen;
    if (game.state.items[item::brief].place == place::carried && here == room::hogeBerg &&
        isClosed(game, here)) {
        s.printLine(named("jackLiftsStone",
                          "Met de krik licht u de steen omhoog, en ontdekt een opening."));
        inExit(game, here) = room::grave;
    } else {
        s.printLine(named("jackLiftsYou", "U tilt zich met de krik een stukje omhoog. Leuk hoor."));
    }
}

// The feather tickles the marinier at the Mokbaai; once Zadi Radi has set
// the player his task, the marinier lets the player into the barracks.
void useFeather(Game& game, int here) {
    Screen& s = game.screen;
    if (here != room::mokbaaiSouth) {
        s.printLine(named("featherNoFlight",
                          "U probeert te vliegen. Het lukt niet. Dit is niet de film 'Dumbo'."));
        return;
    }
    s.printLine(named("marinierTickled", "U kietelt de marinier met de eendeveer."));
    if (game.state.persons[person::zadiRadi].phase == 1) {
        game.screen.printLines(kMarinePushesThrough);
        movePlayer(game, room::barracksExit);
    } else {
        s.printLine(
            named("marinierNotTicklish",
                  "Deze marinier schijnt er bestand tegen te zijn. Misschien een andere keer."));
    }
}

// The marker, in the town hall once the ghost has seen the old map there,
// marks the map and sends the ghost ahead to the west point.
void useMarker(Game& game, int here) {
    GameState& st = game.state;
    if (here == room::townHall && st.persons[person::geest].phase == 2) {
        st.persons[person::geest].phase = 3;
        game.screen.printLines(kGhostSentAhead);
        st.persons[person::geest].room = room::westPoint;
    } else {
        game.screen.printLine(
            named("markerDrawsOnHand", "U tekent met de viltstift een poppetje op uw hand."));
    }
}

}  // namespace

// "gebruik": applies one carried item. Most items have one fixed reply; the
// tools open the six passages (an "in" exit written once), move the player,
// find the letter, catch fish or move the ghost on, and three uses are fatal.
void useItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    GameState& st = game.state;
    if (!isItemWord(objectWord)) {
        s.printLine(named("cannotUse", "Dat kunt u niet gebruiken."));
        return;
    }
    const int used = itemOfWord(objectWord);
    if (st.items[used].place != place::carried) {
        s.printLine(keyed("use.notCarried", "Dat heeft U niet."));
        return;
    }
    if (const char* reply = onlyReply(used)) {
        s.printLine(reply);
        return;
    }
    const int here = st.playerRoom;
    switch (used) {
        case item::breekijzer:
            useCrowbar(game, here);
            return;
        case item::schroevedraaier:
            useScrewdriver(game, here);
            return;
        case item::schep:
            useSpade(game, here);
            return;
        case item::touw:
            useRope(game, here);
            return;
        case item::sleutel:
            useKey(game, here);
            return;
        case item::keycard:
            if (here == room::airlock) {
                useKeycard(game);
            } else {
                s.printLine(named("nothingToDoHere", "Daar kunt u hier niets mee."));
            }
            return;
        case item::krik:
            useJack(game, here);
            return;
        case item::veer:
            useFeather(game, here);
            return;
        case item::hengel:
            fish(game);
            return;
        case item::haring:
            s.printLine(named(
                "herringEaten",
                "U eet de zoute haring met smaak op. Lekker, maar het brengt u niets verder."));
            st.items[item::haring].place = place::outOfPlay;
            return;
        case item::viltstift:
            useMarker(game, here);
            return;
    }
}
