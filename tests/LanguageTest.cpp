// The languages beside the Dutch: choosing one, every language's words under
// the game's prefix rules, and the same game in Dutch and English.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "input/Parser.h"
#include "platform/Ascii.h"
#include "platform/Grammar.h"
#include "platform/Language.h"
#include "state/Vocabulary.h"
#include "tests/TestGame.h"
#include "world/Nouns.h"

namespace {

// Sets the language of the run for one test and puts Dutch back after it.
struct InLanguage {
    explicit InLanguage(std::string_view chosen) { setLanguage(chosen); }
    ~InLanguage() { setLanguage("nl"); }
};

TEST(Language, TheLocaleChoosesAsGettextDoes) {
    struct Case {
        LocaleEnvironment environment;  // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
        std::string_view expected;
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case>{
             {{"", "", "", ""},                              "nl"},
             {{"", "", "en_GB.UTF-8", ""},                   "en"},
             {{"", "", "en", ""},                            "en"},
             {{"", "", "EN_gb", ""},                         "en"},
             {{"", "", "nl_NL.UTF-8", ""},                   "nl"},
             {{"", "", "fr_FR.UTF-8", ""},                   "nl"},
             {{"", "", "C.UTF-8", ""},                       "nl"},
             {{"", "", "POSIX", ""},                         "nl"},
             {{"", "en_US.UTF-8", "nl_NL.UTF-8", ""},        "en"},
             {{"nl_BE.UTF-8", "en_US.UTF-8", "en_US", ""},   "nl"},
             {{"en_US@euro", "", "", ""},                    "en"},
             // LANGUAGE is walked where the locale is set and not C: its
             // entries in order, empty ones skipped, the first language of
             // the program winning, Dutch among them; then the locale's own.
             {{"", "", "fr_FR.UTF-8", "en:nl"},              "en"},
             {{"", "", "en_GB.UTF-8", "nl_NL:en"},           "nl"},
             {{"", "", "fr_FR.UTF-8", "fr:en"},              "en"},
             {{"", "", "en_GB.UTF-8", "fr:en"},              "en"},
             {{"", "", "fr_FR.UTF-8", "::fr_CA::en_AU.UTF-8"}, "en"},
             {{"", "", "en_GB.UTF-8", "fr:it"},              "en"},
             {{"", "", "fr_FR.UTF-8", "fr:it"},              "nl"},
             {{"", "", "C", "en"},                           "nl"},
             {{"", "", "", "en"},                            "nl"},
             {{"C.UTF-8", "", "", "en_GB"},                  "nl"},
             // "english" is no language "en".
             {{"", "", "english", ""},                       "nl"},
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

TEST(Language, TheOptionChoosesAnyListedLanguageInAnyCase) {
    InLanguage dutch{"nl"};
    EXPECT_FALSE(parse({}).language);
    for (const std::string_view code : languageCodes()) {
        std::string upper(code);
        for (char& c : upper) c = ascii::upper(c);
        for (const std::string& given : {std::string(code), upper, "--language=" + upper}) {
            const CommandLine line = given.starts_with("--") ? parse({given.c_str()})
                                                             : parse({"--language", given.c_str()});
            EXPECT_EQ(line.language, code) << given;
        }
        setLanguage("nl");
    }
    // A bad one is told with the program's list: "en of nl" while po/LINGUAS
    // holds English alone.
    for (auto bad : {"xx", "", "english", "e"}) {
        const CommandLine line = parse({"--language", bad});
        EXPECT_EQ(line.action, CommandLine::Action::error) << bad;
        EXPECT_TRUE(line.error.starts_with("--language verwacht ")) << line.error;
        EXPECT_TRUE(line.error.ends_with(std::string(", niet '") + bad + "'")) << line.error;
        for (const std::string_view code : languageCodes())
            EXPECT_NE(line.error.find(code), std::string::npos) << code << ": " << line.error;
    }
    if (languageCodes() == std::vector<std::string_view>{"nl", "en"}) {
        EXPECT_EQ(parse({"--language", "xx"}).error, "--language verwacht en of nl, niet 'xx'");
    }
    EXPECT_EQ(parse({"--language"}).error, "optie '--language' verwacht een argument");
    // The help lists every language by its code and its own name.
    const std::string help = usageText();
    for (const std::string_view code : languageCodes()) {
        const std::string row = "\n                       " + std::string(code) + " ";
        const auto at = help.find(row);
        ASSERT_NE(at, std::string::npos) << code;
        const std::string rest = help.substr(at + row.size());
        EXPECT_TRUE(rest.substr(rest.find_first_not_of(' ')).starts_with(languageName(code)))
            << code;
    }
    EXPECT_NE(help.find(" Nederlands\n"), std::string::npos);
    // The errors after it, and the help, follow the language chosen.
    setLanguage("nl");
    EXPECT_EQ(parse({"--language", "en", "--bogus"}).error, "unknown option '--bogus'");
    EXPECT_EQ(usageHint(), "Try 'zomper --help' for more information.");
    EXPECT_EQ(usageText().substr(0, 39), "Usage: zomper [OPTION]... [NAME[.sav]]\n");
    EXPECT_NE(usageText().find("  :map  "), std::string::npos);
}

// The abbreviations the language in use declares: TYPED=WORD pairs.
std::vector<std::pair<std::string, std::string>> declaredAbbreviations() {
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::string all(translated(abbreviations));
    for (std::size_t at = 0; at < all.size();) {
        const auto end = std::min(all.find(' ', at), all.size());
        const std::string pair = all.substr(at, end - at);
        const auto equals = pair.find('=');
        pairs.emplace_back(pair.substr(0, equals),
                           equals == std::string::npos ? "" : pair.substr(equals + 1));
        at = end + 1;
    }
    return pairs;
}

// In every language of the program, every full word reaches itself under the
// game's prefix rules, and every abbreviation the language declares reaches
// the word it names.
TEST(Language, EveryWordOfEveryLanguageReachesItself) {
    for (const std::string_view code : languageCodes()) {
        InLanguage chosen{code};
        SCOPED_TRACE(std::string("language ") + std::string(code));
        for (int word = 1; word <= kWords; ++word) {
            const std::string_view spelled = translated(vocabulary[word]);
            const int reached =
                word <= kCommandWords ? resolveCommandWord(spelled) : resolveObjectWord(spelled);
            EXPECT_EQ(reached, word) << "word." << word << " \"" << spelled << "\" reaches "
                                     << (reached ? translated(vocabulary[reached]) : "nothing");
        }
        for (const auto& [typed, meant] : declaredAbbreviations()) {
            int word = 1;
            while (word <= kWords && !ascii::equalIgnoringCase(translated(vocabulary[word]), meant))
                ++word;
            ASSERT_LE(word, kWords)
                << "the abbreviation " << typed << "=" << meant << " names no word of the language";
            const int reached =
                word <= kCommandWords ? resolveCommandWord(typed) : resolveObjectWord(typed);
            EXPECT_EQ(reached, word) << "the abbreviation " << typed << "=" << meant;
        }
    }
}

// The words English players type: "i" is the inventory, "in" still in; and
// the Dutch "no", which the prefix rules alone would make "noord".
TEST(Language, AbbreviationsComeBeforeThePrefixRules) {
    struct Case {
        const char* typed;
        int word;  // 0: none
    };
    {
        InLanguage english{"en"};
        // clang-format off
        for (const Case& c : std::initializer_list<Case>{
                 {"x", 19},   {"X", 19},   {"z", 14},   {"n", 1},    {"e", 2},    {"s", 3},
                 {"w", 4},    {"ne", 5},   {"se", 6},   {"sel", 17}, {"i", 16},   {"I", 16},
                 {"in", 9},   {"inv", 16}, {"l", 12},   {"loa", 22}, {"q", 13},   {"t", 11},
                 {"re", 20},  {"res", 25}, {"b", 23},   {"br", 28},  {"no", 1},   {"xx", 0},
                 {"zz", 0},   {"pl", 0},   {"ii", 0},
             }) {
            EXPECT_EQ(resolveCommandWord(c.typed), c.word) << c.typed;
        }
        for (const Case& c : std::initializer_list<Case>{
                 {"key", 44}, {"card", 47}, {"cheese", 41}, {"dairy", 105}, {"rod", 52},
                 {"cr", 95},  {"pl", 30},   {"ghost", 71},  {"bottle", 34}, {"dez", 58},
                 {"x", 0},    {"i", 60},
             }) {
            EXPECT_EQ(resolveObjectWord(c.typed), c.word) << c.typed;
        }
        // clang-format on
    }
    for (const Case& c : std::initializer_list<Case>{
             {"no", 5}, {"NO", 5}, {"noo", 1}, {"n", 1}, {"i", 9}, {"x", 0}, {"z", 3}}) {
        EXPECT_EQ(resolveCommandWord(c.typed), c.word) << c.typed;
    }
}

// The words the screen shows are those the parser reads: the echo of a
// command spells them as the language does.
TEST(Language, TheEchoSpellsTheLanguagesWords) {
    InLanguage english{"en"};
    TestGame t;
    t.play("x plank\ni\nno\n");
    std::string shown;
    for (const std::string& line : t.output()) shown += line + "\n";
    EXPECT_NE(shown.find("? examine plank"), std::string::npos) << shown;
    EXPECT_NE(shown.find("? inventory"), std::string::npos) << shown;
    EXPECT_NE(shown.find("? north"), std::string::npos) << shown;
}

TEST(Language, YesIsYInEnglishAndJInDutch) {
    struct Case {
        std::string_view language;
        const char* answer;
        bool ended;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"en", "y", true},
             {"en", "Y", true},
             {"en", "j", false},
             {"en", "n", false},
             {"nl", "j", true},
             {"nl", "y", false},
         }) {
        InLanguage chosen{c.language};
        TestGame t;
        t.play(std::string(c.language == "en" ? "quit\n" : "stop\n") + c.answer);
        EXPECT_EQ(t.programEnded, c.ended) << c.answer;
    }
}

// A template's parts are items of their own, as the game printed them piece
// by piece, and the number brings its blanks; in a translation the template
// is the catalogue's, in the form its count takes. A noun's article is one
// item with the text before it in Dutch, its word one of its own; a
// translation prints the noun's phrase for the place.
TEST(Language, ATemplatePrintsItsPartsAsItems) {
    constexpr Counted paid = counted("trade.paidIjzerhandel",
                                     "U geeft de man {1} gulden, en de man geeft het gereedschap.",
                                     "U geeft de man {1} gulden, en de man geeft het gereedschap.");
    constexpr Text taken = keyed("takeDrop.taken", "U pakt het op. U hebt nu {1} in uw bezit.");
    struct Case {
        std::string_view language;
        int startColumn;
        int price;  // else the cheese is taken
        std::vector<std::string> rows;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"nl", 1, 7, {"U geeft de man 7 gulden, en de man geeft het gereedschap."}},
             {"en", 1, 7, {"You give the man 7 guilders, and the man hands over the tool."}},
             {"en", 1, 1, {"You give the man 1 guilder, and the man hands over the tool."}},
             // The number does not fit behind the first part: it starts the next row.
             {"nl", 66, 7, {"U geeft de man", " 7 gulden, en de man geeft het gereedschap."}},
             {"nl", 1, 0, {"U pakt het op. U hebt nu een kaasje in uw bezit."}},
             {"en", 1, 0, {"You pick it up. The cheese is now in your possession."}},
             // The article fits behind the text before it, the word does not.
             {"nl", 52, 0, {"U pakt het op. U hebt nu een", "kaasje in uw bezit."}},
         }) {
        InLanguage chosen{c.language};
        Screen screen;
        screen.moveTo(1, c.startColumn);
        if (c.price > 0) {
            screen.printTemplate(paid, c.price);
        } else {
            screen.printTemplate(taken, itemNoun(item::kaasje, NounPlace::taken));
        }
        EXPECT_EQ(screen.rowText(1).substr(static_cast<std::size_t>(c.startColumn - 1)), c.rows[0])
            << c.language << " from column " << c.startColumn;
        if (c.rows.size() > 1) {
            EXPECT_EQ(screen.rowText(2), c.rows[1]);
        }
    }
}

// Each language's nouns with the articles of their places and its counts in
// their plural forms, as a player meets them.
TEST(Language, NounsTakeTheirArticlesAndCountsTheirForms) {
    struct Case {
        std::string_view language;
        std::string command;
        bool carried;  // the eel; else it lies where the player stands
        int money;
        std::vector<std::string> rows;  // each a row of the output
    };
    for (const Case& c : std::initializer_list<Case>{
             {"nl", "inventaris", true, 1, {"U heeft een paling.", "Verder heeft U 1 gulden."}},
             {"nl",
              "inventaris",
              false,
              2,
              {"U heeft helemaal niets.", "Oh ja, U heeft wel 2 gulden."}},
             {"nl", "kijk", false, 0, {"Er is hier een paling."}},
             {"nl", "pak paling", false, 0, {"U pakt het op. U hebt nu een paling in uw bezit."}},
             {"nl", "leg paling", true, 0, {"U heeft het neergelegd. U bent nu een paling armer."}},
             {"en", "inventory", true, 1, {"You have an eel.", "You also have 1 guilder."}},
             {"en", "inventory", true, 2, {"You have an eel.", "You also have 2 guilders."}},
             {"en",
              "inventory",
              false,
              1,
              {"You have nothing at all.", "Oh yes, you do have 1 guilder."}},
             {"en", "inventory", false, 0, {"You have nothing at all."}},
             {"en", "look", false, 0, {"You see here an eel."}},
             {"en", "take eel", false, 0, {"You pick it up. The eel is now in your possession."}},
             {"en", "drop eel", true, 0, {"You put it down. You are now one eel poorer."}},
         }) {
        InLanguage chosen{c.language};
        TestGame t;
        t.at(room::hogeBerg);
        for (int i = 1; i <= kItems; ++i) t.state().items[i].place = place::outOfPlay;
        t.state().items[item::paling].place = c.carried ? place::carried : t.state().playerRoom;
        t.withMoney(c.money);
        t.clearOutput();
        t.play(c.command + "\n");
        const std::vector<std::string> rows = t.output();
        for (const std::string& row : c.rows) {
            EXPECT_TRUE(std::ranges::find(rows, row) != rows.end())
                << c.language << ", " << c.command << ": no row \"" << row << '"';
        }
    }
}

// A language's plural rule, as the catalogue compiles its Plural-Forms,
// chooses the form, whatever number of forms it has: here a rule of three,
// from a table made as a translation's file would give it.
TEST(Language, APluralRuleOfThreeChoosesItsForms) {
    // plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    constexpr std::string_view rule =
        "3 n 1 == 0 n 10 % 2 >= n 10 % 4 <= && n 100 % 10 < n 100 % 20 >= || && 1 2 ?: ?:";
    for (const auto& [count, form] : std::initializer_list<std::pair<int, std::size_t>>{{1, 0},
                                                                                        {2, 1},
                                                                                        {4, 1},
                                                                                        {5, 2},
                                                                                        {11, 2},
                                                                                        {12, 2},
                                                                                        {21, 2},
                                                                                        {22, 1},
                                                                                        {25, 2},
                                                                                        {112, 2},
                                                                                        {122, 1},
                                                                                        {0, 2}}) {
        EXPECT_EQ(pluralForm(rule, static_cast<std::uint64_t>(count)), form) << count;
    }
    // Rules that cannot be run name no form.
    for (const std::string_view broken :
         {"", "0 n", "2 n 1", "2 n 1 != !=", "2 n x +", "2 5", "2 n 1 ?:", "x n"}) {
        EXPECT_EQ(pluralForm(broken, 3), std::nullopt) << broken;
    }
    EXPECT_EQ(pluralForm("2 n 0 / n 0 % +", 7), 0u);  // x / 0 and x % 0 are 0

    const std::string forms =
        std::string("{1} stuk") + kPluralSeparator + "{1} stuki" + kPluralSeparator + "{1} stukow";
    const std::string text = std::string(rule) + forms;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> rows = {
        {keyHash(kPluralRuleKey), static_cast<std::uint32_t>(rule.size())},
        {keyHash("test.pieces"), static_cast<std::uint32_t>(rule.size() * 4096 + forms.size())}};
    std::sort(rows.begin(), rows.end());
    std::vector<std::uint32_t> hashes, places;
    for (const auto& [hash, place] : rows) {
        hashes.push_back(hash);
        places.push_back(place);
    }
    InLanguage english{"en"};
    const catalogue::Table table{hashes, places, text.data()};
    catalogue::useTable(table);
    constexpr Counted pieces = counted("test.pieces", "{1} stuk", "{1} stuks");
    for (const auto& [count, shown] : std::initializer_list<std::pair<int, std::string>>{
             {1, " 1 stuk"}, {3, " 3 stuki"}, {5, " 5 stukow"}, {22, " 22 stuki"}}) {
        Screen screen;
        screen.printTemplate(pieces, count);
        EXPECT_EQ(screen.rowText(1), shown);
    }
    // A text the table lacks is the Dutch, in the Dutch's forms.
    Screen screen;
    screen.printTemplate(counted("test.missing", "{1} ding", "{1} dingen"), 5);
    EXPECT_EQ(screen.rowText(1), " 5 dingen");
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
        std::string_view language;
        const char* command;
        std::vector<int> items;
        bool carried;              // else they lie where the player stands
        const char* rowBeginning;  // a row of the output begins so
    };
    // The player stands by the lighthouse, where Dez Erova walks the beach
    // past him and picks up every find lying there, in a list of his own.
    for (const Case& c : std::initializer_list<Case>{
             {"en", "help", {}, true, "drop, inventory, "},
             {"en", "inventory", all, true, "a ticket, a key, "},
             {"en",
              "inventory",
              {vlot, breekijzer, krik, crucifix, brief, haring, viltstift},
              true,
              "a marker."},
             {"en", "look", all, false, "the raft, picks up the ladder, "},
             {"nl", "inventaris", all, true, ", een kaasje, "},
             {"nl", "kijk", all, false, " op, pakt het laddertje op, "},
         }) {
        InLanguage chosen{c.language};
        TestGame t;
        t.at(room::byTheLighthouse);
        for (int i : c.items)
            t.state().items[i].place = c.carried ? place::carried : t.state().playerRoom;
        t.clearOutput();
        t.play(std::string(c.command) + "\n");
        const std::vector<std::string> rows = t.output();
        if (c.language != "nl") {
            for (const std::string& row : rows) {
                EXPECT_FALSE(row.starts_with(",") || row.starts_with(".") ||
                             row.starts_with(" and "))
                    << c.command << ": " << row;
            }
        }
        EXPECT_TRUE(std::ranges::any_of(
            rows, [&](const std::string& row) { return row.starts_with(c.rowBeginning); }))
            << c.command << " has no row beginning with \"" << c.rowBeginning
            << "\": " << ::testing::PrintToString(rows);
    }
}

// Keys that share their Dutch may be translated differently where the code
// looks them up by their keys: the table's entry under the key comes first,
// then the one under the Dutch.
TEST(Language, AKeyedTextIsFoundByItsKeyBeforeItsDutch) {
    constexpr std::string_view dutch = "Dat heeft u niet.";
    const std::string text = "by its Dutchby its key";
    std::vector<std::pair<std::uint32_t, std::uint32_t>> rows = {
        {textHash(dutch), 0 * 4096 + 12}, {keyHash("read.notCarried"), 12 * 4096 + 10}};
    std::sort(rows.begin(), rows.end());
    std::vector<std::uint32_t> hashes, places;
    for (const auto& [hash, place] : rows) {
        hashes.push_back(hash);
        places.push_back(place);
    }
    InLanguage english{"en"};
    const catalogue::Table table{hashes, places, text.data()};
    catalogue::useTable(table);
    EXPECT_EQ(translated(keyed("read.notCarried", dutch)), "by its key");
    EXPECT_EQ(translated(keyed("examine.notCarried", dutch)), "by its Dutch");
    EXPECT_EQ(translated(dutch), "by its Dutch");
    EXPECT_EQ(translated(keyed("read.notCarried", "Iets anders.")), "by its key");
    Screen screen;
    screen.printLine(keyed("read.notCarried", dutch));
    EXPECT_EQ(screen.rowText(1), "by its key");
    // A key is hashed apart from the texts: a key spelled as a Dutch text is not it.
    EXPECT_NE(keyHash("Dat heeft u niet."), textHash("Dat heeft u niet."));

    // The generator hashes the keys as the program does.
    for (const std::string_view code : catalogue::translations()) {
        const catalogue::Table* built = catalogue::builtInTable(code);
        ASSERT_NE(built, nullptr);
        EXPECT_TRUE(std::binary_search(built->hashes.begin(), built->hashes.end(),
                                       keyHash("read.notCarried")))
            << code;
    }
}

std::vector<char> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same key presses, translated, leave the same game: the same saves,
// byte for byte, at every point of the route (so each loads in the other
// language as well as in its own).
TEST(Language, TheSameRouteSavesTheSameBytesInEveryLanguage) {
    // A step in Dutch, English and German.
    using Step = std::array<const char*, 3>;
    constexpr std::array<std::string_view, 3> kLanguages = {"nl", "en", "de"};
    constexpr std::array<std::string_view, 3> kSaveWord = {"bewaar", "save", "speichere"};
    // The first day of the winning game, and a few refusals and questions between.
    // clang-format off
    constexpr Step kRoute[] = {
        {"wacht", "wait", "warte"}, {"zw", "sw", "sw"}, {"oost", "east", "osten"},
        {"zuid", "south", "süden"}, {"z", "s", "s"}, {"kijk", "look", "schau"},
        {"zuid", "south", "süden"}, {"zuid", "south", "SÜDEN"}, {"zuid", "south", "süd"},
        {"zuid", "south", "süden"}, {"west", "west", "westen"}, {"noord", "north", "norden"},
        {"pak plankje", "take plank", "nimm planke"}, {"bekijk plankje", "x plank", "x planke"},
        {"lees plankje", "read plank", "lies planke"}, {"i", "inventory", "inventar"},
        {"oost", "east", "osten"}, {"oost", "east", "osten"}, {"oost", "east", "osten"},
        {"zuid", "south", "süden"}, {"zuid", "south", "süden"}, {"zuid", "south", "süden"},
        {"in", "in", "rein"}, {"verkoop plankje", "sell plank", "verkaufe planke"},
        {"uit", "out", "raus"}, {"stop\nn", "quit\nn", "ende\nn"},
        {"noord", "north", "norden"}, {"noord", "north", "norden"}, {"noord", "north", "norden"},
        {"west", "west", "westen"}, {"west", "west", "westen"}, {"west", "west", "westen"},
        {"pak vlot", "take raft", "nimm floß"}, {"bekijk lucht", "x sky", "x luft"},
        {"leg vlot", "drop raft", "lege floss"}, {"pak vlot", "take raft", "nimm FLOSS"},
        {"dood Dez", "kill Dez", "töte Dez"}, {"lang", "verbose", "lang"},
        {"kort", "brief", "kurz"}, {"xyzzy", "xyzzy", "xyzzy"}, {"oost", "east", "osten"},
        {"oost", "east", "osten"}, {"oost", "east", "osten"}, {"zuid", "south", "süden"},
        {"zuid", "south", "süden"}, {"zuid", "south", "süden"}, {"in", "in", "rein"},
        {"verkoop vlot", "sell raft", "verkaufe floß"}, {"uit", "out", "raus"},
    };
    // clang-format on
    std::array<std::unique_ptr<TestGame>, 3> games;
    for (auto& game : games) {
        game = std::make_unique<TestGame>();
        game->platform.random().seed(7);
    }
    int point = 0;
    for (const Step& step : kRoute) {
        ++point;
        const std::string name = "p" + std::to_string(point);
        for (std::size_t l = 0; l < kLanguages.size(); ++l) {
            InLanguage chosen{kLanguages[l]};
            games[l]->play(std::string(step[l]) + "\n" + std::string(kSaveWord[l]) + "\n" + name +
                           "\n");
        }
        const auto dutch = fileBytes(games[0]->dir.path() / (name + ".sav"));
        ASSERT_EQ(dutch.size(), 2608u) << step[0];
        for (std::size_t l = 1; l < kLanguages.size(); ++l)
            ASSERT_EQ(fileBytes(games[l]->dir.path() / (name + ".sav")), dutch)
                << kLanguages[l] << " after " << step[0] << " / " << step[l];
    }
    // The route did get somewhere in every language.
    for (std::size_t l = 0; l < kLanguages.size(); ++l) {
        SCOPED_TRACE(kLanguages[l]);
        const auto& visited = games[l]->state().visited;
        EXPECT_GT(std::count(visited.begin(), visited.end(), 1), 8);
        EXPECT_FALSE(games[l]->programEnded);
    }
}

// The browser site fetches each language as a file of its own: read back, it
// finds every text of the table built in; and a file that is cut short or
// longer, not such a file, unsorted, or whose lengths do not add up to its
// text is refused.
TEST(Language, EachLanguagesFileHoldsTheTableBuiltIn) {
    for (const std::string_view code : catalogue::translations()) {
        SCOPED_TRACE(code);
        std::ifstream in(
            std::string(ZOMPER_LANGUAGE_FILES) + "/zomper-" + std::string(code) + ".cat",
            std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const auto file = catalogue::readTableFile(bytes);
        ASSERT_TRUE(file);
        ASSERT_NE(catalogue::builtInTable(code), nullptr);
        const catalogue::Table built = *catalogue::builtInTable(code);
        const catalogue::Table read = file->table();
        ASSERT_EQ(read.hashes.size(), built.hashes.size());
        for (std::size_t i = 0; i < built.hashes.size(); ++i) {
            ASSERT_EQ(read.hashes[i], built.hashes[i]);
            const std::uint32_t a = built.places[i], b = read.places[i];
            EXPECT_EQ(std::string_view(read.text + b / 4096, b % 4096),
                      std::string_view(built.text + a / 4096, a % 4096));
        }
    }
    EXPECT_EQ(catalogue::builtInTable("nl"), nullptr);

    std::ifstream in(std::string(ZOMPER_LANGUAGE_FILES) + "/zomper-en.cat", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto file = catalogue::readTableFile(bytes);
    ASSERT_TRUE(file);
    const std::size_t count = file->hashes.size();
    // The file with the bytes from `at` on set to `to`.
    const auto changed = [&bytes](std::size_t at, std::string_view to) {
        std::string copy = bytes;
        copy.replace(at, to.size(), to);
        return copy;
    };
    // The second hash's difference from the first set to 0 (its byte in each
    // of the 4 planes), and the first text's length made longer by 256 (the
    // high byte's plane).
    std::string unsorted = bytes;
    for (std::size_t plane = 0; plane < 4; ++plane) unsorted[8 + plane * count + 1] = '\0';
    const std::string longer =
        changed(8 + 4 * count + count, std::string(1, static_cast<char>(bytes[8 + 5 * count] + 1)));
    for (const std::string& bad :
         {std::string(), bytes.substr(0, 7), changed(0, "ZCAT"), bytes.substr(0, 20),
          bytes.substr(0, bytes.size() - 1), bytes + "x", unsorted, longer})
        EXPECT_FALSE(catalogue::readTableFile(bad)) << bad.size();
}

}  // namespace
