#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <string_view>

#include "CommandLine.h"
#include "core/Program.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/Transcript.h"
#include "platform/curses/CursesFrontend.h"
#include "platform/curses/TerminalCheck.h"
#include "platform/plain/PlainFrontend.h"
#include "saves/Saves.h"

#ifndef ZOMPER_VERSION
#define ZOMPER_VERSION "0"
#endif

namespace {

// Plain mode where asked for, and where no terminal could show the game:
// no terminal on both sides, no TERM, TERM=dumb, or one that cannot place
// the cursor.
bool plainMode(const CommandLine& line) {
    if (line.plain || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return true;
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0' || std::string_view(term) == "dumb")
        return true;
    return !terminalCanPlaceCursor();
}

// Plays on `front` (with the transcript around it, if asked for) until the
// program ends; the front end finishes the screen on every regular way out.
int play(Frontend& front, const CommandLine& line, const ProgramOptions& options) {
    std::optional<Transcript> transcript;
    if (line.transcript)
        transcript.emplace(front, *line.transcript, Transcript::sessionHeader(std::time(nullptr)));
    Files files{"."};
    Platform platform{transcript ? static_cast<Frontend&>(*transcript) : front, files};
    if (transcript)
        transcript->reportTo([&platform](const std::string& text) { platform.addNotice(text); });
    Game game{platform};
    try {
        runProgram(game, options);
    } catch (const ProgramEnd& end) {
        platform.finish(end.exitStatus);
        return end.exitStatus;
    }
}

}  // namespace

// Reads the command line, then runs the game in the terminal or in plain
// mode until it ends; the terminal is put back on every way out (the front
// end's destructor covers the unexpected ones).
int main(int argc, char* argv[]) {
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::help:
            std::fputs(usageText().c_str(), stdout);
            return 0;
        case CommandLine::Action::version:
            std::fputs(versionText(ZOMPER_VERSION).c_str(), stdout);
            return 0;
        case CommandLine::Action::error:
            std::fprintf(stderr, "zomper: %s\n%s\n", line.error.c_str(), kUsageHint.data());
            return 2;
        case CommandLine::Action::play:
            break;
    }
    ProgramOptions options;
    options.seed = line.seed;
    try {
        if (line.savedGame) {
            options.savedGame = readSavedGame(*line.savedGame);
            if (!options.savedGame) {
                std::fprintf(stderr, "zomper: %s: %s\n", line.savedGame->c_str(),
                             kNoGoodSave.data());
                return 1;
            }
        }
        if (plainMode(line)) {
            // A terminal shows what is typed already.
            PlainFrontend plain{stdin, stdout, isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)};
            return play(plain, line, options);
        }
        CursesFrontend terminal{line.ascii};
        return play(terminal, line, options);
    } catch (const ProgramEnd& end) {  // no usable terminal
        return end.exitStatus;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zomper: interne fout: %s\n", error.what());
        return 70;
    }
}
