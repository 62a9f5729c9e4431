#include <array>
#include <string_view>

#include "island/TurnHandlers.h"
#include "platform/Language.h"

namespace {

// clang-format off
constexpr auto kEaten = std::to_array<std::string_view>({
    "Honderdvijftig ratten vallen u aan! En u dacht nog wel dat dit een vredig",
    "spelletje was. Helaas, u bent opgegeten.",
    "Misschien neemt u de volgende keer iets voor (of tegen) de ratten mee.",
});
constexpr auto kFallOnTheCheese = std::to_array<std::string_view>({
    "Honderdvijftig ratten vallen u aan! Gelukkig storten ze zich op het kaasje",
    "dat u bij u hebt. Het lijkt u verstandig hier snel weg te wezen.",
});
// clang-format on

}  // namespace

// The rats in the second secret room eat the player unless he carries the
// cheese, which keeps them busy for four turns spent in the room, over one
// visit or several; their phase counts how far they have got.
void ratsTurn(Game& game) {
    GameState& s = game.state;
    if (s.playerRoom != room::secondRoom)
        return;
    if (s.items[item::kaasje].place != place::carried) {
        game.screen.printLines(kEaten);
        throw GameEnd{GameEnd::How::lost};
    }

    std::int16_t& phase = s.persons[person::ratten].phase;
    switch (phase) {
        case 1:
            game.screen.printLine(
                named("nibbling", "Honderdvijftig ratten knabbelen verder aan de kaas."));
            phase = 2;
            break;
        case 2:
            game.screen.printLine(
                named("lastPiece", "De ratten beginnen aan het laatste stukje kaas."));
            phase = 3;
            break;
        case 3:
            game.screen.printLine(
                named("cheeseGone", "De ratten eten het laatste stukje van de kaas op !!"));
            phase = 0;
            s.items[item::kaasje].place = place::outOfPlay;
            break;
        default:  // 0, a fresh cheese; an unknown phase starts afresh too
            game.screen.printLines(kFallOnTheCheese);
            phase = 1;
            break;
    }
}
