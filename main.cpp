#include "core/Program.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/curses/CursesFrontend.h"

int main() {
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
}
