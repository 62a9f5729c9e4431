#pragma once

// The whole game won by commands typed through the parser, from the first turn
// after the title to the open hatch in the warden's floor. The first day's
// finds lie where the sea puts them, so the player walks to whatever lies on
// the beach; everything else follows the puzzle chain. Shared by the
// playthrough test and the browser tests' reference program, which types the
// same commands and prints them.

#include <functional>
#include <optional>
#include <string>

#include "input/Game.h"

namespace driver {

class Playthrough {
  public:
    // Types one command (without its Enter) and plays on until the game waits
    // for the next key; false when the game did not take it.
    using TypeCommand = std::function<bool(const std::string& line)>;

    Playthrough(const Game& game, TypeCommand type);

    // The first day: pick up what the sea brings and sell it, wood to the
    // farmer and drink to the tapper, until the day ends at 50 gulden. True
    // when the night has passed and the player wakes at home.
    bool firstDay();

    // The rest, from the shops to the hatch in the warden's floor. What is left
    // is to go `in` and to take the victory with Escape: the game waits for
    // those keys within one turn, so the caller types them in one go.
    bool rest();

    // The first thing that went wrong; empty while all is well. Once something
    // has gone wrong, nothing more is typed.
    const std::string& failure() const { return failure_; }

    // The next direction on a shortest way to `target`, avoiding the rooms that bite.
    std::optional<int> firstStep(int target) const;

    // Walks to `target` by the shortest way.
    bool goTo(int target);

  private:
    // The room that a step in direction d from room `from` leads to, the
    // boat's crossings included.
    int destination(int from, int d) const;
    // The phases of rest(), in order.
    void buyTools();
    void bookForCertificate();
    void letterFromDesk();
    void mapFromMaze();
    void keycardFromRats();
    void penFromSchilder();
    void crucifixFromDominee();
    void ghostWoken();
    void ghostReunited();
    void spyConfesses();
    void hatchFound();
    bool carried(int item) const;
    void command(const std::string& line);
    void check(bool holds, const std::string& what);

    const Game& game_;
    TypeCommand type_;
    std::string failure_;
};

}  // namespace driver
