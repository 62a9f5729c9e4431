#include "island/Ambient.h"
#include "island/TurnHandlers.h"
#include "world/World.h"

namespace {

constexpr std::string_view kThrownOut = "Een bovenaardse kracht smijt u het graf weer uit.";
constexpr std::string_view kAppears = "Er verschijnt een geest!!";
constexpr std::string_view kFollows = "De geest volgt u op de voet.";
constexpr std::string_view kGoesToSleep =
    "De geest zegt:'Nou, dan ga ik maar weer eens slapen' en gaat weg.";
constexpr std::string_view kWaits = "De geest kijkt afwachtend naar u .";

// clang-format off
constexpr auto kWoken = std::to_array<std::string_view>({
    "Met holle stem vraagt de geest: 'Wat is dat voor een kruisje dat u draagt?",
    "Vindt u het soms leuk om slapende geesten wakker te maken?",
    "Is dat nou netjes, van de ene zomper tegenover de andere?'",
});

// While he follows the player.
constexpr auto kFollowing = std::to_array<Remark>({
    Remark{"De geest houdt u scherp in de gaten."},
    Remark{"De geest veegt een stofje van zijn immateriële schouder."},
    Remark{"De geest kijkt rond of er hier nog wat zompersgoed ligt."},
    Remark{"De geest snuift diep en zegt: 'Er komt regen.'"},
});

// Once he has seen on the old map where his friend lives.
constexpr auto kLongingForSjuul = std::to_array<Remark>({
    Remark{"De geest kijkt u een beetje knorrig aan."},
    Remark{"De geest vraagt wanneer u teruggaat naar het gemeentehuis van Vlieland."},
    Remark{"De geest zucht diep om zijn vriend Sjuul."},
    Remark{"De geest snuift: 'Die moderne zompers zijn ook allemaal hetzelfde.",
           "Te lui om elkaar een handje te helpen.'"},
});

constexpr auto kReunion = std::to_array<std::string_view>({
    "De geest begroet u hartelijk: 'Daar bent u eindelijk!",
    "Jullie hebben het hele dorp wel onder water gezet, maar ik weet er wat op.'",
    "Met een groots gebaar splijt hij de wateren,",
    "en langzaam rijst er een klein dorpje op uit de zee.",
    "Daaruit verrijst nog een geest: de Geest van Sjuul!",
    "'Sjuul!' roept de Geest van Geurt. 'Geurt!' roept de Geest van Sjuul.",
    "De twee geesten vallen elkaar in de armen en lossen op in het niets.",
    "Vriendschap is toch sterker dan een crucifix.",
});
// clang-format on

// Phase 0, the player in the grave: without the crucifix he is thrown out
// onto the Hoge Berg, with it the ghost wakes and will follow him.
void wakeUp(Game& game, PersonEntry& ghost, bool crucifixCarried) {
    if (!crucifixCarried) {
        game.screen.printLine(kThrownOut);
        game.state.playerRoom = room::hogeBerg;
        look(game);
        return;
    }
    game.screen.printLine(kAppears);
    game.screen.printLines(kWoken);
    ghost.phase = 1;
}

// Phases 1 and 2: the ghost stays with the player only while he carries the
// crucifix; losing it sends the ghost back to his grave, wherever he is.
void keepCompany(Game& game, PersonEntry& ghost, bool crucifixCarried) {
    GameState& state = game.state;
    if (!crucifixCarried) {
        game.screen.printLine(kGoesToSleep);
        ghost.phase = 0;
        ghost.room = room::grave;
        return;
    }
    if (ghost.room != state.playerRoom) {
        game.screen.printLine(kFollows);
        ghost.room = state.playerRoom;
        return;
    }
    if (ghost.phase == 1) {
        makeRemark(game, kFollowing);
    } else if (state.playerRoom == room::townHall) {
        game.screen.printLine(kWaits);
    } else {
        makeRemark(game, kLongingForSjuul);
    }
}

// Phase 3: waiting at the west point, he raises West-Vlieland when the player
// arrives, leaves with his friend and opens the way west.
void reunite(Game& game, PersonEntry& ghost) {
    if (ghost.room != game.state.playerRoom)
        return;
    game.screen.printLines(kReunion);
    game.state.exits[room::westPoint][dir::west] = room::westVlieland;
    ghost.room = place::gone;
}

}  // namespace

// The Ghost of Geurt: asleep in his grave, woken by the crucifix, following
// the player while he carries it, and finally reunited with his friend Sjuul
// on the Vliehors. His phase is the story's state.
void ghostTurn(Game& game) {
    PersonEntry& ghost = game.state.persons[person::geest];
    const bool here = ghost.room == game.state.playerRoom;
    if (!here && ghost.phase == 0)
        return;

    const bool crucifixCarried = game.state.items[item::crucifix].place == place::carried;
    switch (ghost.phase) {
        case 0:
            wakeUp(game, ghost, crucifixCarried);
            break;
        case 1:
        case 2:
            keepCompany(game, ghost, crucifixCarried);
            break;
        case 3:
            reunite(game, ghost);
            break;
        default:
            break;
    }
}
