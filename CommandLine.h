#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Language.h"

// The program's command line, read with getopt_long in the GNU manner.
struct CommandLine {
    enum class Action { play, help, version, error };
    Action action = Action::play;
    // For Action::error: what is wrong, one line, without the program's name.
    std::string error;

    std::optional<std::uint64_t> seed;
    std::optional<std::string> transcript;
    // The save to start in, as given, with ".sav" added where it is missing.
    std::optional<std::string> savedGame;
    bool plain = false;
    bool ascii = false;
    // --language LL, the code as the program lists it (any case given);
    // without it the locale decides.
    std::optional<std::string_view> language;
};

CommandLine parseCommandLine(int argc, char* const argv[]);

// The text of --help and --version, and the hint after an error, in the
// language of the run.
std::string usageText();
std::string versionText(std::string_view version);
std::string_view usageHint();
