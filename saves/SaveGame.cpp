#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "input/Questions.h"
#include "platform/Cp437.h"
#include "platform/Language.h"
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

// What a translation says to a name with a letter beyond ASCII, which its
// line takes and a save's name cannot hold. {1} is the letter.
constexpr std::string_view letterNotInName =
    "Een naam kan geen {1} bevatten (Gebruik maximaal 8 letters a tot z, geen punt)";

// The first character of `name` beyond ASCII, as UTF-8; nothing where it has none.
std::optional<std::string> firstBeyondAscii(std::string_view name) {
    for (const char32_t c : cp437::codePoints(name)) {
        if (c >= 0x80) {
            std::string letter;
            cp437::appendUtf8(letter, c);
            return letter;
        }
    }
    return std::nullopt;
}

// The line just printed (the row above the cursor), `cells` long, made
// blank, the cursor at its start: what comes in its place may be shorter in
// the language.
void wipeLastLine(Screen& s, int cells) {
    s.moveTo(s.cursorRow() - 1, 1);
    s.blankCells(cells);
}

}  // namespace

int printWaitingLine(Screen& screen, const Text& text) {
    screen.printLine(text);
    return static_cast<int>(cp437::fromUtf8(translated(text)).size());
}

// "bewaar": lists the saves, asks for a name (and before overwriting), and
// writes the saved fields of the game state. The game state is not changed.
void saveGame(Game& game) {
    Screen& s = game.screen;
    const auto existing = findFiles(game.io.files(), "*.sav");
    if (!existing.files.empty()) {
        s.printLine(named("existingFiles", "Deze files bestaan al:"));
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
                game.io.readLine(named("askName", "Onder welke naam wilt u deze stand bewaren? "));
            if (const auto letter = firstBeyondAscii(typed)) {
                s.printTemplate(letterNotInName, *letter);
                s.newLine();
                continue;
            }
            if (!isSafeSaveName(typed)) {
                s.printLine(named(
                    "badName",
                    "U heeft een onjuiste naam ingevuld (Gebruik maximaal 8 letters, geen punt)"));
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

        const int waiting =
            printWaitingLine(s, keyed("saveGame.pleaseWait", "Momentje, alstublieft ...."));
        const Files::Written written =
            game.io.files().writeWords(fileName, saveWords(game.state), placing);
        // What follows comes in place of the "Momentje" line.
        wipeLastLine(s, waiting);
        if (written == Files::Written::taken) {
            askName = false;
            continue;
        }
        if (written == Files::Written::yes) {
            s.printLine(named(
                "saved", "OK, uw huidige positie is bewaard. Laden met de instructie 'laad'."));
        } else {
            s.printLine(
                named("notSaved",
                      "Helaas, de stand is NIET bewaard: de file kon niet worden geschreven."));
        }
        return;
    }
}
