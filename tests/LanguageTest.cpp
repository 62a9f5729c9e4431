// The English edition beside the Dutch: choosing the language, the English
// words under the game's prefix rules, and the same game in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "input/Parser.h"
#include "platform/Language.h"
#include "state/Vocabulary.h"
#include "tests/TestGame.h"

namespace {

// Sets the language of the run for one test and puts Dutch back after it.
struct InLanguage {
    explicit InLanguage(Language chosen) { setLanguage(chosen); }
    ~InLanguage() { setLanguage(Language::nl); }
};

TEST(Language, TheLocaleChoosesAsDebianProgramsDo) {
    struct Case {
        LocaleEnvironment environment;  // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
        Language expected;
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case>{
             {{"", "", "", ""},                              Language::nl},
             {{"", "", "en_GB.UTF-8", ""},                   Language::en},
             {{"", "", "en", ""},                            Language::en},
             {{"", "", "nl_NL.UTF-8", ""},                   Language::nl},
             {{"", "", "de_DE.UTF-8", ""},                   Language::nl},
             {{"", "", "C.UTF-8", ""},                       Language::nl},
             {{"", "", "POSIX", ""},                         Language::nl},
             {{"", "en_US.UTF-8", "nl_NL.UTF-8", ""},        Language::en},
             {{"nl_BE.UTF-8", "en_US.UTF-8", "en_US", ""},   Language::nl},
             {{"en_US@euro", "", "", ""},                    Language::en},
             // LANGUAGE's first entry counts where the locale is set and not C.
             {{"", "", "de_DE.UTF-8", "en:nl"},              Language::en},
             {{"", "", "en_GB.UTF-8", "nl_NL:en"},           Language::nl},
             {{"", "", "de_DE.UTF-8", "fr:en"},              Language::nl},
             {{"", "", "C", "en"},                           Language::nl},
             {{"", "", "", "en"},                            Language::nl},
             {{"C.UTF-8", "", "", "en_GB"},                  Language::nl},
             // "english" is no language "en".
             {{"", "", "english", ""},                       Language::nl},
         }) {
        // clang-format on
        const auto& e = c.environment;
        EXPECT_EQ(languageOfLocale(e), c.expected)
            << "LC_ALL=" << e.lcAll << " LC_MESSAGES=" << e.lcMessages << " LANG=" << e.lang
            << " LANGUAGE=" << e.language;
    }
}

CommandLine parse(std::initializer_list<const char*> words) {
    std::vector<std::string> storage{"zomper"};
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (auto& word : storage) argv.push_back(word.data());
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(storage.size()), argv.data());
}

TEST(Language, TheOptionChoosesAndABadValueIsAnError) {
    InLanguage dutch{Language::nl};
    EXPECT_FALSE(parse({}).language);
    EXPECT_EQ(parse({"--language", "en"}).language, Language::en);
    EXPECT_EQ(parse({"--language=nl"}).language, Language::nl);
    for (auto bad : {"de", "EN", "", "english"}) {
        const CommandLine line = parse({"--language", bad});
        EXPECT_EQ(line.action, CommandLine::Action::error) << bad;
        EXPECT_EQ(line.error, std::string("--language verwacht en of nl, niet '") + bad + "'");
    }
    EXPECT_EQ(parse({"--language"}).error, "optie '--language' verwacht een argument");
    // The errors after it, and the help, follow the language chosen.
    setLanguage(Language::nl);
    EXPECT_EQ(parse({"--language", "en", "--bogus"}).error, "unknown option '--bogus'");
    EXPECT_EQ(usageHint(), "Try 'zomper --help' for more information.");
    EXPECT_EQ(usageText().substr(0, 39), "Usage: zomper [OPTION]... [NAME[.sav]]\n");
    EXPECT_NE(usageText().find("  :map  "), std::string::npos);
}

// Every full English word reaches its own meaning; the abbreviations English
// players type reach what they mean.
TEST(Language, EveryEnglishWordReachesItself) {
    InLanguage english{Language::en};
    for (int word = 1; word <= kCommandWords; ++word)
        EXPECT_EQ(resolveCommandWord(englishVocabulary[word]), word) << englishVocabulary[word];
    for (int word = kFirstItemWord; word <= kWords; ++word)
        EXPECT_EQ(resolveObjectWord(englishVocabulary[word]), word) << englishVocabulary[word];

    struct Case {
        const char* typed;
        int word;  // 0: none
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case>{
             {"x", 19},   {"X", 19},   {"z", 14},   {"n", 1},    {"e", 2},    {"s", 3},
             {"w", 4},    {"ne", 5},   {"se", 6},   {"sel", 17}, {"i", 9},    {"inv", 16},
             {"l", 12},   {"loa", 22}, {"q", 13},   {"t", 11},   {"re", 20},  {"res", 25},
             {"b", 23},   {"br", 28},  {"no", 1},   {"xx", 0},   {"zz", 0},   {"pl", 0},
         }) {
        EXPECT_EQ(resolveCommandWord(c.typed), c.word) << c.typed;
    }
    for (const Case& c : std::initializer_list<Case>{
             {"key", 44}, {"card", 47}, {"cheese", 41}, {"dairy", 105}, {"rod", 52},
             {"cr", 95},  {"pl", 30},   {"ghost", 71},  {"bottle", 34}, {"dez", 58},
             {"x", 0},
         }) {
        EXPECT_EQ(resolveObjectWord(c.typed), c.word) << c.typed;
    }
    // clang-format on
}

// The English words the screen shows are the catalogue's translations of
// the Dutch ones, so the game prints what it reads.
TEST(Language, TheCatalogueSpellsTheEnglishWords) {
    InLanguage english{Language::en};
    for (int word = 1; word <= kWords; ++word)
        EXPECT_EQ(translated(vocabulary[word]), englishVocabulary[word]) << vocabulary[word];
}

TEST(Language, YesIsYInEnglishAndJInDutch) {
    struct Case {
        Language language;
        const char* answer;
        bool ended;
    };
    for (const Case& c : std::initializer_list<Case>{
             {Language::en, "y", true},
             {Language::en, "Y", true},
             {Language::en, "j", false},
             {Language::en, "n", false},
             {Language::nl, "j", true},
             {Language::nl, "y", false},
         }) {
        InLanguage chosen{c.language};
        TestGame t;
        t.play(std::string(c.language == Language::en ? "quit\n" : "stop\n") + c.answer);
        EXPECT_EQ(t.programEnded, c.ended) << c.answer;
    }
}

// A sentence built around a print item: the template's parts are items of
// their own, as the game printed them piece by piece, and the number brings
// its blanks; in English the template is the catalogue's.
TEST(Language, ATemplatePrintsItsPartsAsItems) {
    struct Case {
        Language language;
        int startColumn;
        std::vector<std::string> rows;
    };
    for (const Case& c : std::initializer_list<Case>{
             {Language::nl, 1, {"U geeft de man 7 gulden, en de man geeft het gereedschap."}},
             {Language::en, 1, {"You give the man 7 guilders, and the man hands over the tool."}},
             // The number does not fit behind the first part: it starts the next row.
             {Language::nl, 66, {"U geeft de man", " 7 gulden, en de man geeft het gereedschap."}},
         }) {
        InLanguage chosen{c.language};
        Screen screen;
        screen.moveTo(1, c.startColumn);
        screen.printTemplate("U geeft de man {1} gulden, en de man geeft het gereedschap.", 7);
        EXPECT_EQ(screen.rowText(1).substr(static_cast<std::size_t>(c.startColumn - 1)), c.rows[0]);
        if (c.rows.size() > 1) {
            EXPECT_EQ(screen.rowText(2), c.rows[1]);
        }
    }
    InLanguage english{Language::en};
    Screen screen;
    screen.printTemplate("U pakt het op. U hebt nu een {1} in uw bezit.", "kaasje");
    EXPECT_EQ(screen.rowText(1), "You pick it up. The cheese is now in your possession.");
}

// A separator of a list stays with the entry before it in a translation: no
// row of the list begins with ", ", " and " or its closing ".". The Dutch
// keeps the game's own rule, in which the separator is an item of its own that
// starts the next row when it no longer fits.
TEST(Language, ASeparatorBeginsARowOnlyInDutch) {
    using namespace item;
    const std::vector<int> all = [] {
        std::vector<int> items;
        for (int i = 1; i <= kItems; ++i) items.push_back(i);
        return items;
    }();
    struct Case {
        Language language;
        const char* command;
        std::vector<int> items;
        bool carried;              // else they lie where the player stands
        const char* rowBeginning;  // a row of the output begins so
    };
    // The player stands by the lighthouse, where Dez Erova walks the beach
    // past him and picks up every find lying there, in a list of his own.
    for (const Case& c : std::initializer_list<Case>{
             {Language::en, "help", {}, true, "drop, inventory, "},
             {Language::en, "inventory", all, true, "ticket, a key, "},
             {Language::en,
              "inventory",
              {vlot, breekijzer, krik, crucifix, brief, haring, viltstift},
              true,
              "marker."},
             {Language::en, "look", all, false, "raft, picks up the ladder, "},
             {Language::nl, "inventaris", all, true, ", een kaasje, "},
             {Language::nl, "kijk", all, false, " op, pakt het laddertje op, "},
         }) {
        InLanguage chosen{c.language};
        TestGame t;
        t.at(room::byTheLighthouse);
        for (int i : c.items)
            t.state().items[i].place = c.carried ? place::carried : t.state().playerRoom;
        t.clearOutput();
        t.play(std::string(c.command) + "\n");
        const std::vector<std::string> rows = t.output();
        if (c.language != Language::nl) {
            for (const std::string& row : rows) {
                EXPECT_FALSE(row.starts_with(",") || row.starts_with(".") ||
                             row.starts_with(" and "))
                    << c.command << ": " << row;
            }
        }
        EXPECT_TRUE(std::ranges::any_of(
            rows, [&](const std::string& row) { return row.starts_with(c.rowBeginning); }))
            << c.command << " has no row beginning with \"" << c.rowBeginning << '"';
    }
}

std::vector<char> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same key presses, translated, leave the same game: the same saves,
// byte for byte, at every point of the route (so each loads in the other
// language as well as in its own).
TEST(Language, TheSameRouteSavesTheSameBytesInBothLanguages) {
    struct Step {
        const char* dutch;
        const char* english;
    };
    // The first day of the winning game, and a few refusals and questions between.
    // clang-format off
    constexpr Step kRoute[] = {
        {"wacht", "wait"}, {"zw", "sw"}, {"oost", "east"}, {"zuid", "south"}, {"z", "s"},
        {"kijk", "look"}, {"zuid", "south"}, {"zuid", "south"}, {"zuid", "south"},
        {"zuid", "south"}, {"west", "west"}, {"noord", "north"}, {"pak plankje", "take plank"},
        {"bekijk plankje", "x plank"}, {"lees plankje", "read plank"}, {"i", "inventory"},
        {"oost", "east"}, {"oost", "east"}, {"oost", "east"}, {"zuid", "south"},
        {"zuid", "south"}, {"zuid", "south"}, {"in", "in"}, {"verkoop plankje", "sell plank"},
        {"uit", "out"}, {"stop\nn", "quit\nn"}, {"noord", "north"}, {"noord", "north"},
        {"noord", "north"}, {"west", "west"}, {"west", "west"}, {"west", "west"},
        {"pak vlot", "take raft"}, {"bekijk lucht", "x sky"}, {"leg vlot", "drop raft"},
        {"pak vlot", "take raft"}, {"dood Dez", "kill Dez"}, {"lang", "verbose"},
        {"kort", "brief"}, {"xyzzy", "xyzzy"}, {"oost", "east"}, {"oost", "east"},
        {"oost", "east"}, {"zuid", "south"}, {"zuid", "south"}, {"zuid", "south"},
        {"in", "in"}, {"verkoop vlot", "sell raft"}, {"uit", "out"},
    };
    // clang-format on
    auto game = [] {
        auto t = std::make_unique<TestGame>();
        t->platform.random().seed(7);
        return t;
    };
    const auto dutch = game();
    const auto english = game();
    int point = 0;
    for (const Step& step : kRoute) {
        ++point;
        const std::string name = "p" + std::to_string(point);
        {
            InLanguage chosen{Language::nl};
            dutch->play(std::string(step.dutch) + "\nbewaar\n" + name + "\n");
        }
        {
            InLanguage chosen{Language::en};
            english->play(std::string(step.english) + "\nsave\n" + name + "\n");
        }
        const auto a = fileBytes(dutch->dir.path() / (name + ".sav"));
        const auto b = fileBytes(english->dir.path() / (name + ".sav"));
        ASSERT_EQ(a.size(), 2608u) << step.dutch;
        ASSERT_EQ(a, b) << "after " << step.dutch << " / " << step.english;
    }
    // The route did get somewhere in both.
    EXPECT_GT(std::count(english->state().visited.begin(), english->state().visited.end(), 1), 8);
    EXPECT_FALSE(english->programEnded || dutch->programEnded);
}

// The browser site fetches its English as a file of its own: read back, it
// finds every English text of the table built in, and a file that is cut
// short, not such a file, or points outside its text is refused.
TEST(Language, TheEnglishFileHoldsTheTableBuiltIn) {
    std::ifstream in(ZOMPER_ENGLISH_FILE, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto file = catalogue::readTableFile(bytes);
    ASSERT_TRUE(file);
    const catalogue::Table built = catalogue::english;
    const catalogue::Table read = file->table();
    ASSERT_EQ(read.hashes.size(), built.hashes.size());
    for (std::size_t i = 0; i < built.hashes.size(); ++i) {
        ASSERT_EQ(read.hashes[i], built.hashes[i]);
        const std::uint32_t a = built.places[i], b = read.places[i];
        EXPECT_EQ(std::string_view(read.text + b / 4096, b % 4096),
                  std::string_view(built.text + a / 4096, a % 4096));
    }

    const std::string outside = [&] {
        std::string changed = bytes;
        const std::size_t lastPlace = 8 + 8 * file->hashes.size() - 4;
        for (std::size_t i = 0; i < 4; ++i) changed[lastPlace + i] = '\xff';
        return changed;
    }();
    const std::string unsorted = [&] {
        std::string changed = bytes;
        std::swap_ranges(changed.begin() + 8, changed.begin() + 12, changed.begin() + 12);
        return changed;
    }();
    for (const std::string& bad : {std::string(), bytes.substr(0, 7), "ZCAX" + bytes.substr(4),
                                   bytes.substr(0, 20), outside, unsorted})
        EXPECT_FALSE(catalogue::readTableFile(bad)) << bad.size();
}

}  // namespace
