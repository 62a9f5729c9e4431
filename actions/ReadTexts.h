#pragma once

#include <array>

#include "actions/TextLines.h"
#include "state/GameState.h"

// What "lees" finds written on each item, by item number; empty where
// nothing is written.
namespace readTexts {

TextLines writing(int item);

}  // namespace readTexts
