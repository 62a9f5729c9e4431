/*
 * Plays the game through by typing commands, and decides what to type by reading the live game
 * state. firstDay earns money from beach finds until the night has passed; rest then does the
 * puzzles in an order where later steps use things won in earlier ones. Walking is left to goTo,
 * which asks firstStep for the next direction before every move. The first failure is kept in
 * failure_, and from then on command and check do nothing, so the steps can run on without testing
 * for it.
 */
#include "harness/Playthrough.h"

#include <array>
#include <deque>
#include <utility>

#include "actions/KeypadCode.h"
#include "state/GameState.h"
#include "state/Vocabulary.h"

namespace driver {

namespace {

// The maze room where the map of Vlieland lies.
constexpr int mapRoom = 74;

// The rooms that kill, trap or end the game: entered only as the goal of a walk.
bool dangerous(int r) {
    return r == room::lighthouse || r == room::secondRoom || r == room::grave ||
           r == room::cellar || r == room::wardensHouse;
}

}  // namespace

Playthrough::Playthrough(const Game& game, TypeCommand type)
    : game_(game), type_(std::move(type)) {}

void Playthrough::command(const std::string& line) {
    // After a failure nothing more is typed, so the game stays as it was when things went wrong.
    if (failure_.empty() && !type_(line))
        failure_ = "the game did not take \"" + line + "\"";
}

void Playthrough::check(bool holds, const std::string& what) {
    // Only the first failure is recorded; later checks would merely report its consequences.
    if (failure_.empty() && !holds)
        failure_ = "not so: " + what;
}

// Where direction d really leads. A boat exit is no place to stay: it is replaced by the landing
// the player would reach with what he carries now. Without the kaartje, or without the plattegrond
// on the way out, that is the side he left from. 0 means no exit.
int Playthrough::destination(int from, int d) const {
    const GameState& s = game_.state;
    const int e = s.exits[from][d];
    if (e == room::boatToVlieland) {
        const bool boards = s.items[item::kaartje].place == place::carried &&
                            s.items[item::plattegrond].place == place::carried;
        return boards ? room::vliehors : room::ticketHut;
    }
    if (e == room::boatToTexel)
        return s.items[item::kaartje].place == place::carried ? room::ticketHut : room::vliehors;
    return e;
}

std::optional<int> Playthrough::firstStep(int target) const {
    const int from = game_.state.playerRoom;
    // One slot more than there are rooms, since rooms count from 1 and 0 stands for no exit.
    std::array<int, kRooms + 1> firstDir{};
    std::array<bool, kRooms + 1> seen{};
    std::deque<int> queue{from};
    seen[from] = true;
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        // A breadth-first search, so the first time the target comes up is by a way with the
        // fewest moves.
        if (room == target)
            return firstDir[room];
        for (int d = 1; d <= kDirections; ++d) {
            const int next = destination(room, d);
            if (next == 0 || seen[next])
                continue;
            // A dangerous room is passed over unless it is the goal itself, so no route leads
            // through one.
            if (dangerous(next) && next != target)
                continue;
            seen[next] = true;
            // Each room inherits the direction with which its route left the start: if 3 leads
            // from the start to room B and 1 from B to C, both B and C get 3.
            firstDir[next] = room == from ? d : firstDir[room];
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

bool Playthrough::goTo(int target) {
    // The route is worked out anew after each move, because a turn can change exits, belongings or
    // the player's room. The limit of 200 moves stops a walk that never arrives.
    for (int guard = 0; failure_.empty() && game_.state.playerRoom != target && guard < 200;
         ++guard) {
        const auto d = firstStep(target);
        if (!d) {
            check(false, "a way from room " + std::to_string(game_.state.playerRoom) + " to room " +
                             std::to_string(target));
            break;
        }
        // Direction numbers are also the numbers of their words in the vocabulary.
        command(std::string(vocabulary[*d]));
    }
    // Also catches a walk that used up its 200 moves.
    check(game_.state.playerRoom == target, "at room " + std::to_string(target));
    return failure_.empty();
}

bool Playthrough::firstDay() {
    const GameState& s = game_.state;
    // The first beach find whose place is one that `lies` accepts; 0 for none.
    const auto firstFind = [&](const auto& lies) {
        for (int i : item::beachFinds) {
            if (lies(s.items[i].place))
                return i;
        }
        return 0;
    };
    // Each round does one thing, in this order: sell a carried find, fetch one from the beach, or
    // wait. The loop ends when the strandvonder is in the cellar, or after 400 rounds.
    for (int guard = 0;
         failure_.empty() && s.persons[person::strandvonder].room != room::cellar && guard < 400;
         ++guard) {
        int find = firstFind([](int at) { return at == place::carried; });
        if (find != 0) {
            // The choice of buyer rests on item numbers: finds up to laddertje go to the
            // houtopslag, those after it to the tapperij.
            goTo(find <= item::laddertje ? room::houtopslag : room::tapperij);
            command("verkoop " + std::string(itemWord(find)));
            continue;
        }
        find = firstFind([&](int at) {
            for (int k = 1; k <= kBeachRooms; ++k) {
                if (at == s.beachRooms[k])
                    return true;
            }
            return false;
        });
        if (find == 0) {
            command("wacht");
            continue;
        }
        goTo(s.items[find].place);
        // The walk takes turns in which the find may move, so its place is compared again; if it
        // is gone, the next round chooses afresh.
        if (s.items[find].place == s.playerRoom)
            command("pak " + std::string(itemWord(find)));
    }
    check(s.playerRoom == room::playersHouse, "the night passed and the player woke at home");
    check(s.money >= 50, "50 gulden earned");
    return failure_.empty();
}

bool Playthrough::carried(int item) const {
    return game_.state.items[item].place == place::carried;
}

// The shops are open: tools, cheese, the ticket and the fishing rod.
void Playthrough::buyTools() {
    goTo(room::ijzerhandel);
    for (const char* tool : {"breekijzer", "schroevedraaier", "schep", "touw"})
        command(std::string("koop ") + tool);
    goTo(room::kaasmakerij);
    command("koop kaasje");
    goTo(room::ticketHut);
    command("koop kaartje");
    goTo(room::supermarkt);
    command("koop hengel");
    // Checked after all the shopping, because a command can be taken by the game without the
    // purchase succeeding.
    for (int i : {item::breekijzer, item::schroevedraaier, item::schep, item::touw, item::kaasje,
                  item::kaartje, item::hengel})
        check(carried(i), std::string(itemWord(i)) + " bought");
}

// Rovure Duva's certificate for the Schrijver's book.
void Playthrough::bookForCertificate() {
    goTo(room::rovureDuvasHouse);
    // Arriving is enough to be given it; no command is typed.
    check(carried(item::certificaat), "the certificaat given by Rovure Duva");
    goTo(room::schrijversHouse);
    command("geef certificaat");
    check(carried(item::boek), "the boek given by the Schrijver");
}

// Zadi Radi's task, the feather for the marine, the letter in the general's desk.
void Playthrough::letterFromDesk() {
    const GameState& s = game_.state;
    goTo(room::zadiRadisHouse);
    check(s.persons[person::zadiRadi].phase == 1, "Zadi Radi has set the task");
    goTo(room::eendekooi);
    command("bekijk kooi");
    command("pak veer");
    goTo(room::deCocksdorp);
    command("bekijk auto");
    // The krik is for the stone on the hogeBerg, in ghostWoken.
    command("pak krik");
    goTo(room::mokbaaiSouth);
    command("gebruik veer");
    // Using the veer moves the player by itself, so the room is checked without a walk.
    check(s.playerRoom == room::barracksExit, "let into the barracks");
    command("in");
    command("gebruik schroevedraaier");
    check(carried(item::brief), "the brief taken from the desk");
}

// The key in the lighthouse, the map of Vlieland in the maze.
void Playthrough::mapFromMaze() {
    const GameState& s = game_.state;
    goTo(room::lighthouse);
    // The sleutel opens the way in keycardFromRats.
    command("pak sleutel");
    goTo(room::bollenkamer);
    command("gebruik breekijzer");
    goTo(room::bunker);
    command("gebruik touw");
    check(s.playerRoom == room::maze, "down the rope into the maze");
    goTo(mapRoom);
    // With this and the kaartje carried, destination lets the boat reach the Vliehors, which the
    // later walks to Vlieland need.
    command("pak plattegrond");
    goTo(room::bollenkamer);
}

// The keycard among the rats, with the cheese to keep them busy.
void Playthrough::keycardFromRats() {
    goTo(room::zandkes);
    command("gebruik schep");
    goTo(room::secretRoom);
    command("gebruik sleutel");
    goTo(room::secondRoom);
    command("pak keycard");
    // Leaves at once, and checks the keycard only when outside again.
    goTo(room::zandkes);
    check(carried(item::keycard), "the keycard carried out");
}

// Fish for the gannet, his postcard for the Schilder, the Schilder's pen.
void Playthrough::penFromSchilder() {
    goTo(room::roggesloot);
    // Three tries whatever each one brings; only the outcome counts.
    for (int i = 0; i < 3; ++i) command("gebruik hengel");
    check(carried(item::haring), "a haring caught");
    goTo(room::polderDeEendracht);
    command("bekijk ganzen");
    command("geef haring");
    goTo(room::playersHouse);
    command("pak ansichtkaart");
    goTo(room::schildersHouse);
    command("geef ansichtkaart");
    command("pak viltstift");
}

// The dominee's crucifix, sixteen turns in the church.
void Playthrough::crucifixFromDominee() {
    goTo(room::church);
    // Stops as soon as the crucifix is carried; the limit of 20 leaves a few turns to spare.
    for (int guard = 0; failure_.empty() && !carried(item::crucifix) && guard < 20; ++guard)
        command("wacht");
    check(carried(item::crucifix), "the crucifix given by the dominee");
}

// The grave under the stone, and the ghost woken with the crucifix.
void Playthrough::ghostWoken() {
    const GameState& s = game_.state;
    goTo(room::hogeBerg);
    command("gebruik krik");
    // The grave is one of the dangerous rooms, so it is entered only now that the crucifix is in
    // hand.
    goTo(room::grave);
    check(s.persons[person::geest].phase == 1, "the ghost woken");
}

// To Vlieland with the ghost: the old map in the town hall, the reunion on the Vliehors.
void Playthrough::ghostReunited() {
    const GameState& s = game_.state;
    goTo(room::townHall);
    check(s.persons[person::geest].room == room::townHall, "the ghost followed to the town hall");
    command("bekijk muurschildering");
    command("gebruik viltstift");
    check(s.persons[person::geest].phase == 3, "the ghost reunited");
    goTo(room::westPoint);
    // Routes are planned from the exits in the state, so firstStep can use this way only once it
    // is there.
    check(s.exits[room::westPoint][dir::west] == room::westVlieland, "the way west opened");
}

// The keypad of the air lock, the spy's confession.
void Playthrough::spyConfesses() {
    const GameState& s = game_.state;
    goTo(room::airlock);
    // The code goes in the same text as the command, after a line end, because the keypad asks for
    // it before the turn is over.
    command("gebruik keycard\n" + std::string(kKeypadCode));
    check(s.exits[room::airlock][dir::in] == room::hideOut, "the air lock opened");
    goTo(room::hideOut);
    check(s.persons[person::spion].phase == 1, "the spy confessed");
}

// The hatch in the warden's floor.
void Playthrough::hatchFound() {
    const GameState& s = game_.state;
    goTo(room::wardensHouse);
    command("bekijk vloer");
    check(s.exits[room::wardensHouse][dir::in] == room::cellar, "the hatch found");
}

// The order matters: the tools come first, the sleutel before the keycard, the krik and crucifix
// before the grave, the plattegrond and viltstift before the town hall, the keycard before the air
// lock.
bool Playthrough::rest() {
    buyTools();
    bookForCertificate();
    letterFromDesk();
    mapFromMaze();
    keycardFromRats();
    penFromSchilder();
    crucifixFromDominee();
    ghostWoken();
    ghostReunited();
    spyConfesses();
    hatchFound();
    return failure_.empty();
}

}  // namespace driver
