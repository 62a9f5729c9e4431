#include <array>
#include <string_view>

#include "island/TurnHandlers.h"

namespace {

// clang-format off
constexpr std::string_view kArrives =
    "Opeens duikt hulpstrandvonder Voru Rezuz op. Hij neemt u van top tot teen op.";
constexpr std::string_view kHasSeenYou =
    "Voru Rezuz heeft heel goed gezien waar u mee bezig bent.";
constexpr auto kSpeech = std::to_array<std::string_view>({
    "\"Dat neem ik mee, vriend,\" zegt hij dreigend. \"Alles wat op het strand wordt",
    "gevonden, moet bij de strandvonder worden aangegeven. Zo zijn de regels!\"",
});
constexpr std::string_view kTakesTheHaul =
    "Met een ruk trekt hij u uw hele zompersbuit uit handen.";

// His idle remarks, by a draw of 1..4.
constexpr auto kRemarks = std::to_array<std::string_view>({
    "Voru Rezuz bekijkt u vol wantrouwen. U krimpt een beetje in elkaar.",
    "Voru Rezuz speurt met een klein verrekijkertje de horizon af naar stropers.",
    "Op zijn tenen tuurt Voru Rezuz de volgende duinpan in. Zit daar een stroper?",
    "Voru Rezuz kijkt eens diep in een van de lopen van zijn dubbelloops geweer.",
});
// clang-format on

}  // namespace

// From the day's end on, the assistant beach warden takes every find the
// player carries anywhere but in his own house, turning up in the player's
// room to do it; with nothing to take he only makes a remark when he is there.
void daduRudirWatch(Game& game) {
    GameState& s = game.state;
    PersonEntry& voru = s.persons[person::voruRezuz];
    if (voru.room == place::outOfPlay)
        return;

    if (carriedFinds(s) > 0) {
        if (s.playerRoom == room::playersHouse)
            return;
        if (voru.room == s.playerRoom) {
            game.screen.printLine(kHasSeenYou);
        } else {
            voru.room = s.playerRoom;
            game.screen.printLine(kArrives);
        }
        game.screen.printLines(kSpeech);
        game.screen.printLine(kTakesTheHaul);
        takeCarriedFinds(s);
        return;
    }
    if (voru.room == s.playerRoom)
        game.screen.printLine(kRemarks[game.uniformInt(4) - 1]);
}
