#include <array>
#include <string_view>

#include "island/TurnHandlers.h"
#include "world/World.h"

namespace {

constexpr int kMoneyToEndTheDay = 50;

struct Opening {
    int room;
    int in;
};

// clang-format off
// The shops and houses that open the next morning: their "in" exits.
constexpr auto kOpenings = std::to_array<Opening>({
    {room::denBurg,     room::ijzerhandel},
    {room::sintDonatus, room::kaasmakerij},
    {room::woodsSouth,  room::schrijversHouse},
    {room::kilstee,     room::rovureDuvasHouse},
    {room::oosterend,   room::zadiRadisHouse},
    {room::deKoog,      room::supermarkt},
    {room::bargen,      room::smidse},
});

constexpr std::string_view kSeparator =
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";
static_assert(kSeparator.size() == 77);

constexpr auto kNight = std::to_array<std::string_view>({
    "U besluit dat u voor vandaag genoeg gedaan hebt. Het is tenslotte zondag,",
    "een rustdag. U gaat naar huis om te slapen en te eten, of andersom.",
    "De volgende ochtend staat u fris en uitgerust op.",
});
// clang-format on

}  // namespace

// The first turn that ends with 50 gulden or more ends the Sunday: the warden
// is kidnapped to his cellar (which also marks the day as ended), his
// assistant starts patrolling, shops open, and the player wakes up at home.
void endOfDay(Game& game) {
    GameState& s = game.state;
    if (s.money < kMoneyToEndTheDay)
        return;
    if (s.persons[person::strandvonder].room == room::cellar)
        return;

    s.persons[person::strandvonder].room = room::cellar;
    s.persons[person::voruRezuz].room = room::byTheLighthouse;
    s.items[item::manifest].place = room::museum;
    s.items[item::sleutel].place = room::lighthouse;
    for (const auto& opening : kOpenings)
        s.exits[opening.room][dir::in] = static_cast<std::int16_t>(opening.in);
    s.playerRoom = room::playersHouse;

    game.screen.printLine(kSeparator);
    game.screen.printLines(kNight);
    game.screen.printLine();
    look(game);
    showInventory(game);
}
