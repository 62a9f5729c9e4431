// The command line: every option, the save to start in, and the errors.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "frontends/plain/PlainFrontend.h"

namespace {

// These tests hand argument lists to parseCommandLine and compare the action, the options, the
// save name or the error text that comes back; the last one checks the help and version texts. The
// helper builds what main would receive: a program name in front, so the given words start at
// argv[1]. The strings must all be in storage before their addresses are taken, since a growing
// vector moves them, and those addresses are good only until the helper returns.
CommandLine parse(std::initializer_list<const char*> words) {
    std::vector<std::string> storage{"zomper"};
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    // The reference matters: a copy would die after its pass and leave a dangling pointer in argv.
    for (auto& word : storage) argv.push_back(word.data());
    // The closing null is not counted in argc, so argv[argc] is null, as it is for main.
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(storage.size()), argv.data());
}

using Action = CommandLine::Action;

TEST(CommandLine, EveryOption) {
    EXPECT_EQ(parse({}).action, Action::play);
    // Seed and save are empty when not given, which keeps an absent seed apart from a seed of 0.
    EXPECT_FALSE(parse({}).seed);
    EXPECT_FALSE(parse({}).plain);
    EXPECT_FALSE(parse({}).savedGame);
    // "--he" is enough because no other option starts that way.
    for (auto help : {"--help", "-h", "--he"}) EXPECT_EQ(parse({help}).action, Action::help);
    for (auto version : {"--version", "-V"}) EXPECT_EQ(parse({version}).action, Action::version);
    // --help wins over whatever else is wrong after it, as GNU programs do.
    EXPECT_EQ(parse({"--help", "--bogus"}).action, Action::help);

    EXPECT_EQ(parse({"--seed", "42"}).seed, 42u);
    // This is 2^64 - 1, the largest seed; one more is refused in the error table below.
    EXPECT_EQ(parse({"--seed=18446744073709551615"}).seed, 18446744073709551615u);
    EXPECT_EQ(parse({"--transcript", "log.txt"}).transcript, "log.txt");
    EXPECT_EQ(parse({"--transcript=dir/log.txt"}).transcript, "dir/log.txt");
    EXPECT_TRUE(parse({"--plain"}).plain);
    EXPECT_TRUE(parse({"--ascii"}).ascii);

    // A plain word between options does not end them: --seed and --ascii after "spel" still count.
    const CommandLine all = parse({"--plain", "spel", "--seed=3", "--ascii"});
    EXPECT_EQ(all.action, Action::play);
    EXPECT_TRUE(all.plain && all.ascii);
    EXPECT_EQ(all.seed, 3u);
    EXPECT_EQ(all.savedGame, "spel.sav");
}

TEST(CommandLine, TheSaveToStartIn) {
    struct Case {
        const char* given;
        const char* file;
    };
    // ".sav" is added unless the name already ends in it, in capitals too. Another extension
    // stays, so "/tmp/a.b" becomes "/tmp/a.b.sav".
    for (const Case& c : std::initializer_list<Case>{
             {"spel", "spel.sav"},
             {"spel.sav", "spel.sav"},
             {"SPEL.SAV", "SPEL.SAV"},
             {"../standen/boot", "../standen/boot.sav"},
             {"/tmp/a.b", "/tmp/a.b.sav"},
             {"--", nullptr},
         }) {
        const CommandLine line = parse({c.given});
        // A null file stands for no save at all and needs its own branch, because a string may not
        // be compared with a null pointer.
        if (c.file == nullptr) {
            EXPECT_FALSE(line.savedGame) << c.given;
        } else {
            EXPECT_EQ(line.savedGame, c.file) << c.given;
        }
    }
    // After "--" even a word with dashes in front is a save name.
    EXPECT_EQ(parse({"--", "--plain"}).savedGame, "--plain.sav");
}

TEST(CommandLine, ErrorsSayWhatIsWrongInOneLine) {
    struct Case {
        std::initializer_list<const char*> words;
        const char* error;
    };
    // With several mistakes the first one is reported: "--bogus" before "-x", and "x" out of
    // "-xy". An unknown option is named without its "=1".
    for (const Case& c : std::initializer_list<Case>{
             {{"--bogus"}, "onbekende optie '--bogus'"},
             {{"--bogus=1"}, "onbekende optie '--bogus'"},
             {{"-x"}, "onbekende optie '-x'"},
             // Inside a cluster of short options, after a long one.
             {{"--plain", "-xy"}, "onbekende optie '-x'"},
             {{"--seed", "1", "-xV"}, "onbekende optie '-x'"},
             {{"--transcript=t", "-q"}, "onbekende optie '-q'"},
             // A known option, as typed (abbreviated too), that takes no value.
             {{"--plain=ja"}, "optie '--plain' verwacht geen argument"},
             {{"--pl=1"}, "optie '--pl' verwacht geen argument"},
             {{"--help=x"}, "optie '--help' verwacht geen argument"},
             {{"--ascii", "--version="}, "optie '--version' verwacht geen argument"},
             {{"--bogus", "-x"}, "onbekende optie '--bogus'"},
             {{"-x", "--plain"}, "onbekende optie '-x'"},
             {{"--se"}, "optie '--se' verwacht een argument"},
             {{"--seed"}, "optie '--seed' verwacht een argument"},
             {{"--transcript"}, "optie '--transcript' verwacht een argument"},
             {{"--transcript="}, "--transcript verwacht de naam van een file"},
             {{"--seed", "abc"},
              "--seed verwacht een geheel getal van 0 tot 18446744073709551615, niet 'abc'"},
             {{"--seed=-1"},
              "--seed verwacht een geheel getal van 0 tot 18446744073709551615, niet '-1'"},
             {{"--seed=18446744073709551616"},
              "--seed verwacht een geheel getal van 0 tot 18446744073709551615, niet "
              "'18446744073709551616'"},
             {{"een", "twee"}, "er kan maar één bewaarde stand tegelijk worden geladen"},
             {{""}, "de naam van de bewaarde stand is leeg"},
         }) {
        const CommandLine line = parse(c.words);
        EXPECT_EQ(line.action, Action::error) << *c.words.begin();
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(line.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, TheHelpListsEveryOptionAndEveryPlainWord) {
    const std::string help = usageText();
    for (auto option :
         {"--seed N", "--transcript FILE", "--plain", "--ascii", "--help", "--version", "NAAM"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The words come from the front end itself, so one added there without a line in the help
    // fails here.
    for (const auto& word : PlainFrontend::words())
        EXPECT_NE(help.find(word.word), std::string::npos) << word.word;
    EXPECT_NE(help.find("ESCDELAY"), std::string::npos);
    // Each pass takes one line up to its newline, so the last line needs a newline as well.
    for (std::size_t start = 0; start < help.size();) {
        const std::size_t end = help.find('\n', start);
        std::size_t cells = 0;
        // UTF-8 continuation bytes are skipped, so "één" is 5 bytes but 3 cells.
        for (std::size_t i = start; i < end; ++i)
            cells += (static_cast<unsigned char>(help[i]) & 0xC0) != 0x80;
        EXPECT_LE(cells, 79u) << help.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_EQ(versionText("1.0"), "zomper 1.0\n");
}

}  // namespace
