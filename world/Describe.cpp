#include <array>
#include <string_view>

#include "platform/Language.h"
#include "state/Vocabulary.h"
#include "world/Nouns.h"
#include "world/RoomTexts.h"
#include "world/World.h"

namespace {

// What follows a list entry, by the number of entries still to print, this
// one included: the last one ends the sentence.
std::string_view separator(int remaining) {
    if (remaining >= 3)
        return ", ";
    if (remaining == 2)
        return named("listAnd", " en ");
    return ".";
}

bool carrying(const GameState& state, int item) {
    return state.items[item].place == place::carried;
}

// The kapitein and his boat are wherever the crossing left the player.
void moorBoat(GameState& state) {
    state.persons[person::kapitein].room = state.playerRoom;
    state.scenery[scenery::boot] = state.playerRoom;
}

// The kapitein's answer to a player without a ticket.
void sendAshore(Screen& s) {
    s.printLine(
        named("noTicketShout", "De kapitein roept :'He, jij hebt geen kaartje ! Donder op !'"));
    s.printLine(named("thrownAshore", "U wordt ruw terug aan wal geworpen."));
}

// Rooms 76 and 77 are no places: the boat either takes the player across or
// throws him back ashore, where he stepped on. The ticket is shown, never used
// up. On Vlieland a player without its map goes straight back.
struct Crossing {
    int boat;    // the boat's room
    int ashore;  // where it is boarded
    // The arrival: where it lands, and (if any) where the player then stands.
    std::string_view landing;
    std::string_view arrival;
    int across;
    int needed;             // what he must carry to stay, or 0
    std::string_view back;  // why he goes back without it
};

// clang-format off
constexpr auto kCrossings = std::to_array<Crossing>({
    {room::boatToVlieland, room::ticketHut, named("landedOnVlieland", "Na enige tijd wordt u afgezet op Vlieland."),
     named("onTheVliehors", "U staat op de Vliehors."), room::vliehors, item::plattegrond,
     named("noMapOfVlieland", "Omdat u geen plattegrond van Vlieland heeft gaat u direct naar Texel terug.")},
    {room::boatToTexel, room::vliehors, named("landedOnTexel", "Na enige tijd wordt u afgezet op Texel."),
     "", room::ticketHut, 0, ""},
});
// clang-format on

void cross(Game& game, const Crossing& crossing) {
    Screen& s = game.screen;
    GameState& state = game.state;
    if (!carrying(state, item::kaartje)) {
        sendAshore(s);
        state.playerRoom = crossing.ashore;
    } else {
        s.printLine(named("boardsBoat", "U stapt aan boord van het bootje."));
        s.printLine(crossing.landing);
        if (!crossing.arrival.empty())
            s.printLine(crossing.arrival);
        if (crossing.needed != 0 && !carrying(state, crossing.needed)) {
            s.printLine(crossing.back);
            state.playerRoom = crossing.ashore;
        } else {
            state.playerRoom = crossing.across;
        }
    }
    moorBoat(state);
}

// Step 2 of a description: the heading, the long text when due and whatever
// the room itself does. May move the player (boat, lighthouse).
void printRoomBlock(Game& game) {
    Screen& s = game.screen;
    GameState& state = game.state;
    const int room = state.playerRoom;
    const RoomBlock& block = roomBlock(room);
    const bool longTextDue = state.visited[room] == 0;

    for (const Crossing& crossing : kCrossings) {
        if (room == crossing.boat)
            return cross(game, crossing);
    }

    s.printLine(block.heading);
    if (room == room::lighthouse) {
        if (state.money <= 0) {
            s.printLine(named(
                "noTowerFee",
                "U heeft helaas niet voldoende geld voor de entree tot de toren (een gulden)."));
            s.printLine(named("thrownOutOfTower", "U wordt zonder pardon de deur uitgezet."));
            state.playerRoom = room::byTheLighthouse;
            return;
        }
        s.printLine(named("towerFeePaid", "U betaalt een gulden entree."));
        --state.money;
    }
    if (room == room::deWaal) {
        state.persons[person::dominee].phase = 0;
        state.persons[person::dominee].room = room::church;
    }
    if (longTextDue) {
        s.printLines(block.longText());
        if (room == room::secretRoom)
            s.printLine(state.exits[room::secretRoom][dir::in] != 0 ? doorAjarLine
                                                                    : doorLockedLine);
        if (room == room::supermarkt && state.items[item::hengel].place == place::outOfPlay)
            s.printLines(fishingRodLines);
    }
    if (room == room::tapperij)
        s.printLine(tavernGreeting);
    if (room == room::bunker)
        s.printLine(bunkerPitLine);
}

void printExits(Game& game) {
    Screen& s = game.screen;
    const auto& exits = game.state.exits[game.state.playerRoom];
    int remaining = 0;
    for (int d = 1; d <= kDirections; ++d)
        if (exits[d] != 0)
            ++remaining;
    s.print(named("exitsStart", "U kunt "));
    if (remaining == 0)
        s.print(".");
    for (int d = 1; d <= kDirections; ++d) {
        if (exits[d] == 0)
            continue;
        s.printListEntry(vocabulary[d], separator(remaining--));
    }
    s.newLine();
}

void printItemsHere(Game& game) {
    Screen& s = game.screen;
    const GameState& state = game.state;
    int remaining = 0;
    for (int i = 1; i <= kItems; ++i)
        if (state.items[i].place == state.playerRoom)
            ++remaining;
    if (remaining == 0)
        return;
    s.print(named("hereStart", "Er is hier "));
    for (int i = 1; i <= kItems; ++i) {
        if (state.items[i].place != state.playerRoom)
            continue;
        s.printListEntry(itemNoun(i, NounPlace::here), separator(remaining--));
    }
    s.newLine();
}

}  // namespace

// Describes playerRoom: reads the room texts, the exits and the items; marks
// the room the player ends up in as visited. The boat rooms and the
// lighthouse may move the player, the church village fetches the dominee home.
void describeRoom(Game& game) {
    GameState& state = game.state;
    if (state.longDescriptions == -1)
        state.visited[state.playerRoom] = 0;
    printRoomBlock(game);
    state.visited[state.playerRoom] = 1;
    printExits(game);
    printItemsHere(game);
}

// "kijk": the long text is due again.
void look(Game& game) {
    game.state.visited[game.state.playerRoom] = 0;
    describeRoom(game);
}

// "lang": from now on every description carries the long text.
void setLongMode(Game& game) {
    game.state.longDescriptions = -1;
    game.screen.printLine(
        named("longOn", "Vanaf nu krijgt u op elke locatie een lange beschrijving."));
    game.screen.printLine(named("longUntilShort", "Dit geldt tot u het commando 'kort' geeft."));
}

// "kort": the long text only on a first visit and after "kijk".
void setShortMode(Game& game) {
    Screen& s = game.screen;
    game.state.longDescriptions = 0;
    s.printLine(named("shortOn", "Van nu af aan krijgt u op elke locatie een korte beschrijving."));
    s.printLine(named("shortLookForLong", "Wilt u toch een lange beschrijving, 'kijk' dan."));
    s.printLine(named("shortFirstVisitLong",
                      "Bij een eerste bezoek krijgt u in elk geval toch de lange beschrijving."));
    s.printLine(
        named("shortHint",
              "(Wilt u op elke locatie een lange beschrijving ? Geef dan het commando 'lang'.)"));
}
