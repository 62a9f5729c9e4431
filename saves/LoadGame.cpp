#include "input/FileChooser.h"
#include "saves/FindFiles.h"
#include "saves/SaveFile.h"
#include "saves/Saves.h"
#include "world/World.h"

// "laad": the player picks a save in the chooser window; its saved fields
// replace those of the running game, which is then described in full. A file
// that cannot be read or holds values outside the game's tables is refused
// and the running game stays as it was. With more saves than the window
// holds, a line says so before the window opens.
void loadGame(Game& game) {
    Screen& s = game.screen;
    const auto found = findFiles(game.io.files(), "*.sav");
    const auto& names = found.files;
    if (names.empty()) {
        s.printLine("Er zijn geen files te laden.");
        return;
    }
    if (found.more)
        s.printLine(kOnlyFirstFilesShown);
    const int row = s.cursorRow(), column = s.cursorColumn();
    const int choice = chooseFile(game, names, 12, 3, 15);
    s.moveTo(row, column);
    if (choice == 0) {
        s.printLine("Actie afgebroken.");
        return;
    }
    s.printLine(keyed("loadGame.pleaseWait", "Momentje, alstublieft ...."));
    const auto words = game.io.files().readWords(names[choice - 1].name, kSaveWords);
    if (!words || !loadSaveWords(*words, game.state)) {
        s.moveTo(s.cursorRow() - 1, 1);
        s.printLine(kNoGoodSave);
        return;
    }
    s.moveTo(s.cursorRow() - 1, 1);
    s.printLine(std::string(26, ' '));
    s.moveTo(s.cursorRow() - 1, 1);
    look(game);
    showInventory(game);
}
