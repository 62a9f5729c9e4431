#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "actions/Actions.h"
#include "actions/ExamineTexts.h"
#include "actions/TextLines.h"
#include "state/Vocabulary.h"

namespace {

constexpr std::string_view kNotHere = "Dat is hier niet.";

bool isOneOf(int here, std::initializer_list<int> rooms) {
    return std::find(rooms.begin(), rooms.end(), here) != rooms.end();
}

// The beach rooms of Texel, the Vliehors where the boat lands and Vlieland's west shore.
bool onBeachPlace(const GameState& state) {
    const int here = state.playerRoom;
    if (isOneOf(here, {room::vliehors, room::westPoint, room::vliehorsNorthSea, room::posthuis,
                       room::meeuwenduinen}))
        return true;
    for (int k = 1; k <= kBeachRooms; ++k) {
        if (state.beachRooms[k] == here)
            return true;
    }
    return false;
}

// Why a noun cannot be seen from the player's room, or an empty view when it can.
// A noun bound to one room says so by its scenery entry; the nouns without one
// have their own places.
std::string_view sceneryRefusal(const GameState& state, int noun) {
    const int here = state.playerRoom;
    const int home = state.scenery[noun];
    if (home != 0 && home != here)
        return kNotHere;
    switch (noun) {
        case scenery::vuurtoren:
            return isOneOf(here, {room::byTheLighthouse, room::vuurduin}) ? "" : kNotHere;
        case scenery::strand:
        case scenery::zand:
        case scenery::duinen:
            return onBeachPlace(state) ? "" : kNotHere;
        case scenery::hutje:
            return isOneOf(here, {room::reddingboot, room::ticketHut}) ? ""
                                                                       : "Er is hier geen hutje.";
        case scenery::slufter:
            return isOneOf(here, {room::slufterNorthBank, room::slufter, room::slufterSouthBank,
                                  room::slufterDijk})
                       ? ""
                       : kNotHere;
        case scenery::bos:
            return isOneOf(here, {room::woodsNorth, room::woodsMiddle, room::woodsSouth})
                       ? ""
                       : "Er is hier geen bos.";
        default:
            return "";
    }
}

// A find that lies hidden until its hiding place is looked at: it turns up
// only while it is out of play.
void discoverItem(Game& game, int item, std::int16_t room, std::string_view line) {
    if (game.state.items[item].place != place::outOfPlay)
        return;
    game.screen.printLine(line);
    game.state.items[item].place = room;
}

// Ten numbers one second apart on one row; a key cuts the waits short. The
// old gannet wanders in during the first count only.
void countGeese(Game& game) {
    Screen& screen = game.screen;
    screen.printLines(examineTexts::sceneryText(scenery::ganzen));
    for (int n = 1; n <= 10; ++n) {
        screen.printNumber(n);
        screen.print(". ");
        game.io.pause(1.0);
    }
    screen.newLine();
    screen.printLines(examineTexts::geeseAfterCount);
    PersonEntry& gannet = game.state.persons[person::janVanGent];
    if (gannet.room == place::outOfPlay) {
        screen.printLine("Terwijl u telt komt er een oude Jan-van-Gent aanlopen.");
        gannet.room = room::polderDeEendracht;
    }
}

// The ghost who is following the player recognises his mate's village on the
// old map and asks for it to be marked (with the viltstift, by "gebruik").
void examineWallPainting(Game& game) {
    Screen& screen = game.screen;
    screen.printLines(examineTexts::sceneryText(scenery::muurschildering));
    PersonEntry& ghost = game.state.persons[person::geest];
    if (ghost.room != game.state.playerRoom || ghost.phase != 1)
        return;
    screen.printLines(examineTexts::ghostAtWallPainting);
    if (game.state.items[item::viltstift].place != place::carried) {
        screen.printLine("Helaas heeft u niets waarmee u iets op de kaart kan schrijven.");
    }
    ghost.phase = 2;
}

// Once the spy has fled, the floor shows its hatch, and the way down is
// opened at every look.
void examineFloor(Game& game) {
    Screen& screen = game.screen;
    if (game.state.persons[person::spion].phase == 0) {
        screen.printLine("Het lijkt een gewone vloer te zijn.");
        return;
    }
    screen.printLine("U ontdekt een luik in de vloer ! (Hoe kan u dat nou vroeger ontgaan zijn?)");
    screen.printLine("U opent het luik gauw en ontdekt een trap naar beneden.");
    game.state.exits[room::wardensHouse][dir::in] = room::cellar;
}

void examineScenery(Game& game, int noun) {
    GameState& state = game.state;
    Screen& screen = game.screen;
    const std::string_view refusal = sceneryRefusal(state, noun);
    if (!refusal.empty()) {
        if (noun == scenery::slufter)
            screen.printLine("");
        screen.printLine(refusal);
        return;
    }
    switch (noun) {
        case scenery::vuurtoren:
            if (state.playerRoom == room::vuurduin) {
                screen.printLines(examineTexts::vuurtorenVlieland);
            } else {
                screen.printLines(examineTexts::sceneryText(noun));
            }
            return;
        case scenery::bunker:
            screen.printLines(examineTexts::sceneryText(noun));
            if (state.exits[room::bollenkamer][dir::in] != 0) {
                screen.printLine("Een vandaal heeft de deur opengebroken.");
            } else {
                screen.printLine("Een stevige, verroeste deur sluit de bunker af.");
            }
            return;
        case scenery::auto_:
            screen.printLines(examineTexts::sceneryText(noun));
            discoverItem(game, item::krik, room::deCocksdorp,
                         "U vindt een krik in de auto! Dat is te beschouwen als zomperij.");
            return;
        case scenery::kooi:
            screen.printLines(examineTexts::sceneryText(noun));
            discoverItem(game, item::veer, room::eendekooi,
                         "U ontdekt een veer. U neemt aan dat de eend hem niet meer nodig heeft.");
            return;
        case scenery::ganzen:
            countGeese(game);
            return;
        case scenery::muurschildering:
            examineWallPainting(game);
            return;
        case scenery::vloer:
            examineFloor(game);
            return;
        default:
            screen.printLines(examineTexts::sceneryText(noun));
            return;
    }
}

void examinePerson(Game& game, int p) {
    const PersonEntry& who = game.state.persons[p];
    if (who.room != game.state.playerRoom) {
        game.screen.printLine("Die is hier niet.");
        return;
    }
    game.screen.printLines(examineTexts::personText(p));
    if (p == person::schilder && who.phase == 0) {
        game.screen.printLine("Hij lijdt blijkbaar aan gebrek aan inspiratie.");
    }
}

void examineItem(Game& game, int i) {
    const std::int16_t where = game.state.items[i].place;
    if (where != place::carried && where != game.state.playerRoom) {
        game.screen.printLine(keyed("examine.notCarried", "Dat heeft u niet."));
        return;
    }
    game.screen.printLines(examineTexts::itemText(i));
}

}  // namespace

// "bekijk": describes a scenery noun, a person or an item that the player can
// see. Looking closely finds the krik, the veer and the gannet, stirs the
// ghost at the wall painting and, after the spy's flight, opens the cellar.
void examine(Game& game, int objectWord) {
    if (isSceneryWord(objectWord)) {
        examineScenery(game, sceneryOfWord(objectWord));
    } else if (isPersonWord(objectWord)) {
        examinePerson(game, personOfWord(objectWord));
    } else if (isItemWord(objectWord)) {
        examineItem(game, itemOfWord(objectWord));
    } else {
        game.screen.printLine("Daar is niets bijzonders aan te zien.");
    }
}
