#include <cstdio>
#include <exception>

#include "core/Program.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/curses/CursesFrontend.h"

// Runs the game in the terminal until it ends; the terminal is put back on
// every way out (the front end's destructor covers the unexpected ones).
int main() {
    try {
        CursesFrontend terminal;
        Files files{"."};
        Platform platform{terminal, files};
        Game game{platform};
        try {
            runProgram(game);
        } catch (const ProgramEnd& end) {
            terminal.finish(platform.screen());
            return end.exitStatus;
        }
    } catch (const ProgramEnd& end) {  // no usable terminal
        return end.exitStatus;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zomper: interne fout: %s\n", error.what());
        return 70;
    }
    return 0;
}
