#pragma once

#include <array>
#include <string_view>

#include "actions/TextLines.h"
#include "state/GameState.h"

// What "bekijk" tells about the island's scenery, its people and the things
// the player comes across. The short replies that a condition selects are in
// actions/Examine.cpp, next to their conditions.
namespace examineTexts {

// By noun number. The vuurtoren's text is the Texel lighthouse; the geese's
// is what comes before the count; the vloer has none.
TextLines sceneryText(int noun);
extern const std::array<std::string_view, 2> vuurtorenVlieland;
extern const std::array<std::string_view, 1> geeseAfterCount;
// The ghost's reaction to the wall painting.
extern const std::array<std::string_view, 4> ghostAtWallPainting;

// By person number; the spion's is empty, he gives nothing away.
TextLines personText(int person);

// By item number.
TextLines itemText(int item);

}  // namespace examineTexts
