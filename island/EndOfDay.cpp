#include <array>
#include <string_view>

#include "island/TurnHandlers.h"
#include "world/World.h"

namespace {

constexpr int kMoneyToEndTheDay = 50;
constexpr int kCellar = 108;
constexpr int kMuseum = 62;
constexpr int kLighthouse = 79;
constexpr int kPlayersHouse = 90;

struct Opening {
    int room;
    int in;
};

// clang-format off
// The shops and houses that open the next morning: their "in" exits.
constexpr std::array<Opening, 7> kOpenings = {{
    {40, 63},   // Den Burg       -> Slagers ijzerhandel
    {51, 64},   // Sint Donatus   -> the cheese dairy
    {39, 80},   // the wood       -> the Schrijver's house
    {28, 81},   // Kilstee        -> Rovure Duva's house
    {30, 87},   // Oosterend      -> Zadi Radi's house
    {22, 89},   // de Koog        -> the supermarket
    {29, 103},  // Bargen         -> the smithy
}};

constexpr std::string_view kSeparator =
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";
static_assert(kSeparator.size() == 77);

constexpr std::array<std::string_view, 3> kNight = {
    "U besluit dat u voor vandaag genoeg gedaan hebt. Het is tenslotte zondag,",
    "een rustdag. U gaat naar huis om te slapen en te eten, of andersom.",
    "De volgende ochtend staat u fris en uitgerust op.",
};
// clang-format on

}  // namespace

// The first turn that ends with 50 gulden or more ends the Sunday: the warden
// is kidnapped to his cellar (which also marks the day as ended), his
// assistant starts patrolling, shops open, and the player wakes up at home.
void endOfDay(Game& game) {
    GameState& s = game.state;
    if (s.money < kMoneyToEndTheDay)
        return;
    if (s.persons[person::strandvonder].room == kCellar)
        return;

    s.persons[person::strandvonder].room = kCellar;
    s.persons[person::voruRezuz].room = 1;
    s.items[item::manifest].place = kMuseum;
    s.items[item::sleutel].place = kLighthouse;
    for (const auto& opening : kOpenings)
        s.exits[opening.room][dir::in] = static_cast<std::int16_t>(opening.in);
    s.playerRoom = kPlayersHouse;

    game.screen.printLine(kSeparator);
    game.screen.printLines(kNight);
    game.screen.printLine();
    look(game);
    showInventory(game);
}
