#pragma once

#include <array>

#include "actions/TextLines.h"
#include "core/GameState.h"

// What "lees" finds written on each item, by item number; empty where
// nothing is written.
namespace readTexts {

extern const std::array<TextLines, kItems + 1> writings;

}  // namespace readTexts
