// Any key sequence in the line editor: the line holds only printable
// characters, never reaches column 80, and the cursor never leaves its row.
#include <cstdlib>

#include "frontends/headless/Headless.h"
#include "harness/GameDriver.h"
#include "input/Game.h"
#include "platform/Files.h"
#include "platform/ProgramEnd.h"

// All keys go into the queue before the first line is edited, and the rounds share that queue and
// one Game, so each round edits on from where the last line ended.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessFrontend frontend;
    for (std::size_t i = 0; i < size; ++i) frontend.press(driver::keyFor(data[i]));
    // A closing Enter completes whatever the bytes left half typed, so that line is checked too.
    frontend.type("\n");
    Files files{"/nonexistent"};
    Platform platform{frontend, files};
    Game game{platform};
    // Columns 1 to 40, from the input's length: 85 bytes give 85 % 40 = 5, so column 6.
    const int startColumn = 1 + static_cast<int>(size % 40);
    for (int round = 0; round < 64; ++round) {
        const int row = 1 + round % 24;
        game.screen.moveTo(row, startColumn);
        std::string line;
        try {
            line = game.editor.editLine(platform, "");
        } catch (const InputExhausted&) {
            break;
        }
        // From column 6 a line holds at most 73 characters, columns 6 to 78, which leaves column
        // 79 for the cursor.
        if (static_cast<int>(line.size()) > 79 - startColumn)
            std::abort();
        for (char c : line)
            if (c < 32 || c > 126)
                std::abort();
        if (game.screen.cursorRow() != row || game.screen.cursorColumn() > 79)
            std::abort();
        if (game.screen.rowText(row).size() > 79)
            std::abort();
        if (game.editor.nextSlot < 0 || game.editor.nextSlot > 39 || game.editor.topSlot < 0 ||
            game.editor.topSlot > 39)
            std::abort();
    }
    return 0;
}
