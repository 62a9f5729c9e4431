#include <algorithm>
#include <cctype>
#include <string>

#include "input/Questions.h"
#include "saves/FindFiles.h"
#include "saves/SaveFile.h"
#include "saves/Saves.h"

namespace {

// A save name becomes a file name in the save directory, so it may only be
// what the prompt's rule allows: 1 to 8 letters, digits, '-' or '_'. Nothing
// else can leave the directory or name something odd.
bool isSafeSaveName(const std::string& name) {
    if (name.empty() || name.size() > 8)
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '-' || c == '_') || u > 127)
            return false;
    }
    return true;
}

// Overwrites the line just printed (the row above the cursor) with `text`.
void replaceLastLine(Game& game, std::string_view text) {
    game.screen.moveTo(game.screen.cursorRow() - 1, 1);
    game.screen.printLine(text);
}

}  // namespace

// "bewaar": lists the saves, asks for a name (and before overwriting), and
// writes the saved fields of the game state. The game state is not changed.
void saveGame(Game& game) {
    Screen& s = game.screen;
    const auto existing = findFiles(game.io.files(), "*.sav");
    if (!existing.files.empty()) {
        s.printLine("Deze files bestaan al:");
        for (const auto& file : existing.files) s.printCp437(file.shown);
    }
    s.newLine();
    if (existing.more)
        s.printLine(kOnlyFirstFilesShown);

    // The name is asked for again after "N" and after a name that something
    // other than a file has; a name that another game took between the
    // question and the write is asked about as if it had been there.
    std::string fileName;
    bool askName = true;
    for (;;) {
        if (askName) {
            const std::string typed =
                game.io.readLine("Onder welke naam wilt u deze stand bewaren? ");
            if (!isSafeSaveName(typed)) {
                s.printLine(
                    "U heeft een onjuiste naam ingevuld (Gebruik maximaal 8 letters, geen punt)");
                continue;
            }
            fileName = typed + ".sav";
        }
        askName = true;
        Files::Placing placing = Files::Placing::asNew;
        if (const auto same = findEntries(game.io.files(), fileName); !same.empty()) {
            // Write over the file as it is named on disk; of names that differ
            // only in case, the one typed.
            const auto exact = std::find(same.begin(), same.end(), fileName);
            const std::string onDisk = exact != same.end() ? *exact : same.front();
            if (game.io.files().isNoFile(onDisk)) {
                s.printLine(kNoFileName);
                continue;
            }
            if (answerKey(game, named("overwriteQuestion",
                                      "Deze file bestaat al. Overschrijven ? (J/N)")) == 'N')
                continue;
            fileName = onDisk;
            placing = Files::Placing::over;
        }

        s.printLine(keyed("saveGame.pleaseWait", "Momentje, alstublieft ...."));
        const Files::Written written =
            game.io.files().writeWords(fileName, saveWords(game.state), placing);
        if (written == Files::Written::taken) {
            // The question comes in place of the "Momentje" line.
            s.moveTo(s.cursorRow() - 1, 1);
            askName = false;
            continue;
        }
        if (written == Files::Written::yes) {
            replaceLastLine(game,
                            "OK, uw huidige positie is bewaard. Laden met de instructie 'laad'.");
        } else {
            replaceLastLine(
                game, "Helaas, de stand is NIET bewaard: de file kon niet worden geschreven.");
        }
        return;
    }
}
