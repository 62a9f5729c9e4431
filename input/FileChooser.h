#pragma once

#include <string>
#include <vector>

#include "input/Game.h"

// One name to choose: as shown, always 16 columns of code page 437, and the
// full name it stands for.
struct FoundFile {
    std::string shown;
    std::string name;
};

inline constexpr int kFoundNameWidth = 16;

// A framed window over the screen listing `names` (16 columns each) with the
// first at (topRow, leftColumn), at most `visibleRows` at once. Up and Down
// move the highlight and scroll; Enter chooses, Escape cancels. The text under
// the window comes back afterwards, in the game's colours. Returns the chosen
// number, 1..count, or 0 for Escape. `names` must not be empty.
int chooseFile(Game& game, const std::vector<FoundFile>& names, int visibleRows, int topRow,
               int leftColumn);
