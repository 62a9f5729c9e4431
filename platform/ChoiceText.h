#pragma once

#include <string>
#include <string_view>

#include "platform/Language.h"

// The line with which a front end that writes the game as text (plain mode,
// the transcript) says which name of the load window was chosen.
inline std::string chosenNameLine(std::string_view name) {
    return filled(translated(named("chosen", "Gekozen: {1}")), {name});
}
