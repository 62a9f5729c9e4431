// Letters beyond ASCII as a player types them: in a translation the line
// and the parser take code page 437's accented letters and fold their case,
// while Dutch takes printable ASCII only; a save's name refuses them by name.
// And the lines that come in place of a waiting line, whose text a
// translation may make longer than what replaces it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestGame.h"
#include "frontends/plain/PlainFrontend.h"
#include "harness/MemoryStreams.h"
#include "input/Parser.h"
#include "platform/Cp437.h"
#include "platform/Language.h"
#include "saves/SaveFile.h"
#include "saves/Saves.h"

namespace {

// A throwaway translation for one test: the texts given, every other one
// Dutch. It takes the place of the table of the program's first translation
// (whose code it borrows) and puts Dutch back at its end.
class Throwaway {
  public:
    Throwaway(std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
        std::vector<std::pair<std::string_view, std::string_view>> sorted(texts);
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return textHash(a.first) < textHash(b.first);
        });
        for (const auto& [dutch, text] : sorted) {
            file_.hashes.push_back(textHash(dutch));
            file_.places.push_back(
                static_cast<std::uint32_t>(file_.text.size() * 4096 + text.size()));
            file_.text += text;
        }
        table_ = file_.table();
        setLanguage(languageCodes().at(1));
        catalogue::useTable(table_);
    }
    ~Throwaway() { setLanguage("nl"); }
    Throwaway(const Throwaway&) = delete;
    Throwaway& operator=(const Throwaway&) = delete;

  private:
    catalogue::TableFile file_;
    catalogue::Table table_;
};

// German words with letters beyond ASCII: bekijk, sleutel, kaasje.
std::unique_ptr<Throwaway> inLanguage(bool translated) {
    if (!translated)
        return nullptr;
    return std::make_unique<Throwaway>(
        std::initializer_list<std::pair<std::string_view, std::string_view>>{
            {"bekijk", "prüfe"},
            {"sleutel", "Schlüssel"},
            {"kaasje", "Käse"},
            {"Een naam kan geen {1} bevatten (Gebruik maximaal 8 letters a tot z, geen punt)",
             "Kein {1} im Namen"},
        });
}

TEST(TypedLetters, ReachTheParserWithTheirCaseFoldedInATranslationAndAreIgnoredInDutch) {
    struct Case {
        bool translated;
        const char* typed;
        const char* shown;  // the line as the editor shows it before Enter
        std::vector<std::string> output;
        int verb;
        int object;
    } cases[] = {
        {true, "PRÜF SCHLÜ", "Wat nu ? PRÜF SCHLÜ", {"", "Wat nu ? prüfe Schlüssel"}, 19, 44},
        {true, "prÜ KÄS", "Wat nu ? prÜ KÄS", {"", "Wat nu ? prüfe Käse"}, 19, 41},
        // An accent is a letter of its own: u is no ü.
        {true, "pruf", "Wat nu ? pruf", {"", "Wat nu ? pruf", "Ik begrijp er niks van!!"}, 0, 0},
        // Dutch: the keys are ignored, the rest of the line stays as typed.
        {false,
         "PRÜF SCHLÜ",
         "Wat nu ? PRF SCHL",
         {"", "Wat nu ? PRF SCHL", "Ik begrijp er niks van!!"},
         0,
         0},
        {false,
         "bekïjk sleutël",
         "Wat nu ? bekjk sleutl",
         {"", "Wat nu ? bekjk sleutl", "Ik begrijp er niks van!!"},
         0,
         0},
        {false, "bekijk sleutël", "Wat nu ? bekijk sleutl", {"", "Wat nu ? bekijk sleutl"}, 19, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.translated ? "translated: " : "Dutch: ") + c.typed);
        const auto language = inLanguage(c.translated);
        TestGame t;
        std::string shown;
        std::string waitLine;
        t.platform.armMapTrap([&] {
            shown = t.screen().rowText(t.screen().cursorRow());
            waitLine = std::get<CommandLineWait>(t.frontend.lastWait()).line;
        });
        t.clearOutput();
        t.type(c.typed);
        t.press(keys::f1);
        t.type("\n");
        t.run([&] { readCommand(t.game); });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ("Wat nu ? " + waitLine, c.shown) << "the line a front end is told of";
        auto output = t.output();
        output.resize(std::min(output.size(), c.output.size()));
        EXPECT_EQ(output, c.output);
        if (c.verb != 0) {
            EXPECT_EQ(t.game.command.verbWord, c.verb);
            EXPECT_EQ(t.game.command.objectWord, c.object);
        }
    }
}

// A whole game in plain mode, its lines on standard input.
std::string runPlain(const std::string& input, const std::filesystem::path& dir,
                     bool onTerminal = false) {
    MemoryStreams streams(input);
    PlainFrontend front(streams.in, streams.out, onTerminal);
    Files files{dir};
    ProgramOptions options;
    options.seed = 1;
    runOn(front, files, options);
    return streams.written();
}

TEST(TypedLetters, PlainModeWritesTheLineBackAsTheGameTookIt) {
    struct Case {
        bool translated;
        bool onTerminal;
        const char* typed;
        const char* written;     // in the output, or nothing
        const char* notWritten;  // nowhere in the output
    } cases[] = {
        {true, false, "prüf SCHLÜSSEL", "Wat nu ? prüfe Schlüssel\n", nullptr},
        // The terminal shows the line typed: the game's words follow only
        // where they say more than that, capitals or not.
        {true, true, "PRÜFE SCHLÜSSEL", nullptr, "prüfe Schlüssel"},
        {true, true, "prü schlü", "prüfe Schlüssel\n", nullptr},
        {false, false, "prüf SCHLÜSSEL", "Wat nu ? prf SCHLSSEL\nIk begrijp er niks van!!\n",
         nullptr},
        // A character code page 437 lacks is no key, as on the terminal.
        {true, false, "prüfe Schlüssel€", "Wat nu ? prüfe Schlüssel\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.translated ? "translated: " : "Dutch: ") + c.typed);
        const auto language = inLanguage(c.translated);
        TempDir dir;
        const std::string out =
            runPlain("x\n" + std::string(c.typed) + "\nstop\nj\n", dir.path(), c.onTerminal);
        if (c.written) {
            EXPECT_NE(out.find(c.written), std::string::npos) << out;
        }
        if (c.notWritten) {
            const std::string after = out.substr(out.find("Wat nu ?"));
            EXPECT_EQ(after.find(c.notWritten), std::string::npos) << after;
        }
    }
}

TEST(TypedLetters, ASaveNameWithALetterBeyondAsciiIsRefusedNamingIt) {
    struct Case {
        bool translated;
        std::string typed;
        std::string shown;  // the name as the prompt's row shows it
        std::string said;   // the line after it, where it is refused
        std::string file;   // the save written
    } cases[] = {
        {true, "naïef", "naïef", "Kein ï im Namen", "goed.sav"},
        {true, "Ärger", "Ärger", "Kein Ä im Namen", "goed.sav"},
        {true, "näf.x", "näf.x", "Kein ä im Namen",
         "goed.sav"},  // the letter first, of all its faults
        {true, "naief", "naief", "", "naief.sav"},
        // Dutch takes no such key: the name is what is left.
        {false, "naïef", "naef", "", "naef.sav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.translated ? "translated: " : "Dutch: ") + c.typed);
        const auto language = inLanguage(c.translated);
        TestGame t;
        t.type(c.typed + "\n" + (c.said.empty() ? "" : "goed\n"));
        t.run([&] { saveGame(t.game); });
        const auto out = t.output();
        const std::string prompt = "Onder welke naam wilt u deze stand bewaren? ";
        const auto at = std::find(out.begin(), out.end(), prompt + c.shown);
        ASSERT_NE(at, out.end());
        if (!c.said.empty()) {
            ASSERT_NE(at + 1, out.end());
            EXPECT_EQ(at[1], c.said);
            EXPECT_NE(std::find(at + 2, out.end(), prompt + "goed"), out.end());
        }
        std::vector<std::string> written;
        for (const auto& e : std::filesystem::directory_iterator(t.dir.path()))
            written.push_back(e.path().filename().string());
        EXPECT_EQ(written, std::vector<std::string>{c.file});
    }
}

// What comes in place of a waiting line shows alone on its row, however
// much longer the waiting line was in the language.
TEST(WaitingLines, WhatComesInTheirPlaceLeavesNothingOfThem) {
    const Throwaway language{
        {"Momentje, alstublieft ....", "Einen Augenblick bitte, das dauert noch ein Weilchen ...."},
        {"OK, uw huidige positie is bewaard. Laden met de instructie 'laad'.", "Gespeichert."},
        {"Helaas, de stand is NIET bewaard: de file kon niet worden geschreven.",
         "Nicht gespeichert."},
        {"Deze file is geen goede bewaarde stand; er is niets geladen.", "Kein Spielstand."},
        {" momentje ......", " einen Augenblick bitte, die Insel wird bereitgemacht ......"},
    };
    const auto rowsOf = [](const TestGame& t) {
        std::vector<std::string> rows;
        for (int r = 1; r <= Screen::kTextRows; ++r) rows.push_back(t.row(r));
        return rows;
    };
    const auto holds = [](const std::vector<std::string>& rows, const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    {
        TestGame t;
        t.type("spel\n");
        t.run([&] { saveGame(t.game); });
        EXPECT_TRUE(holds(rowsOf(t), "Gespeichert.")) << "a save";
    }
    {
        TestGame t;
        std::filesystem::create_symlink("weg/echt.sav", t.dir.path() / "spel.sav");
        t.type("spel\nj\n");
        t.run([&] { saveGame(t.game); });
        EXPECT_TRUE(holds(rowsOf(t), "Nicht gespeichert.")) << "a failed save";
    }
    {
        TestGame t;
        std::ofstream(t.dir.path() / "kapot.sav").put('x');
        t.type("\n");
        t.run([&] { loadGame(t.game); });
        EXPECT_TRUE(holds(rowsOf(t), "Kein Spielstand.")) << "a bad save";
    }
    {
        TestGame t;
        t.type("spel\n");
        t.run([&] { saveGame(t.game); });
        t.clearOutput();
        t.type("\n");
        t.run([&] { loadGame(t.game); });
        // The room is described from the waiting line's row on.
        EXPECT_TRUE(holds(t.output(), "U bent bij de vuurtoren.")) << "a load";
    }
    {
        TestGame t;
        t.type("x");
        t.run([&] { startGame(t.game); });
        EXPECT_TRUE(holds(t.output(), "U bent bij de vuurtoren.")) << "the start";
    }
}

// Code page 437's letters beyond ASCII are Latin-1's, and a capital folds to
// its small letter where the code page has both.
TEST(TypedLetters, TheLettersAndTheirCasesAreUnicodes) {
    const auto isLatin1Letter = [](char32_t u) {
        return u >= 0xC0 && u <= 0xFF && u != 0xD7 && u != 0xF7;
    };
    int letters = 0;
    for (int code = 128; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const char32_t u = cp437::toUnicode(byte);
        EXPECT_EQ(cp437::isLetterBeyondAscii(byte), isLatin1Letter(u)) << code;
        letters += cp437::isLetterBeyondAscii(byte);
        const bool capital = isLatin1Letter(u) && u <= 0xDE;
        const std::uint8_t small = capital ? cp437::fromUnicode(u + 0x20) : byte;
        EXPECT_EQ(cp437::lower(byte), small == '?' ? byte : small) << code;
    }
    EXPECT_EQ(letters, 34);
    for (int code = 0; code < 128; ++code)
        EXPECT_EQ(cp437::lower(static_cast<std::uint8_t>(code)),
                  code >= 'A' && code <= 'Z' ? code + 32 : code);
}

}  // namespace
