// Plain mode through whole program runs: lines in on standard input, the
// running text out, as a screen reader or a script gets it.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestGame.h"
#include "frontends/plain/PlainFrontend.h"
#include "harness/MemoryStreams.h"
#include "island/Diploma.h"
#include "platform/TextStream.h"
#include "platform/Transcript.h"
#include "saves/SaveFile.h"

namespace {

struct PlainRun {
    std::string out;
    int status = -1;
};

// `onTerminal`: the input is typed on a terminal, which shows it already.
PlainRun runPlain(const std::string& input, std::uint64_t seed, const std::filesystem::path& dir,
                  ProgramOptions options = {}, bool onTerminal = false) {
    MemoryStreams streams(input);
    PlainFrontend front(streams.in, streams.out, onTerminal);
    Files files{dir};
    PlainRun run;
    options.seed = seed;
    run.status = runOn(front, files, options);
    run.out = streams.written();
    return run;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The index of the first line equal to `line` from `from` on, or -1.
int find(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)] == line)
            return i;
    return -1;
}

// Past the title and the introduction to the first prompt.
const std::string kPastTitle = "x\n";

TEST(PlainMode, TheSameSeedAndInputGiveTheSameOutputByteForByte) {
    const std::string input = kPastTitle +
                              "wacht\nwacht\nzw\nzuid\nbekijk zee\n:kaart\nq\nbewaar\nboot\n"
                              "laad\n1\nwacht\nwacht\nwacht\nherstart\nj\nx\nwacht\nstop\nj\n";
    TempDir first, second, third;
    const PlainRun a = runPlain(input, 7, first.path());
    const PlainRun b = runPlain(input, 7, second.path());
    EXPECT_EQ(a.status, 0);
    EXPECT_GT(a.out.size(), 4000u);
    EXPECT_EQ(a.out, b.out);
    // The seed is what makes it so: another one plays another island.
    std::string waits = kPastTitle;
    for (int i = 0; i < 40; ++i) waits += "wacht\n";
    EXPECT_NE(runPlain(waits, 1, first.path()).out, runPlain(waits, 2, third.path()).out);
}

TEST(PlainMode, AScriptedGameLineByLine) {
    TempDir dir;
    const PlainRun run =
        runPlain(kPastTitle + "kijk\nstop\nnee\nw\n:kaart\nx\ninv\nstop\nj\n", 1, dir.path());
    EXPECT_EQ(run.status, 0);
    const auto lines = linesOf(run.out);
    ASSERT_GT(lines.size(), 60u);

    // The title as its rows, then the key prompt, ended by the introduction.
    EXPECT_EQ(
        lines[0], "╔" + [] {
            std::string s;
            for (int i = 0; i < 78; ++i) s += "═";
            return s;
        }() + "╗");
    const int key = find(lines, "Druk op een willekeurige toets ");
    ASSERT_EQ(key, 23);
    EXPECT_EQ(lines[24].rfind("Welkom bij ZOMPERS", 0), 0u);

    // The first room, then every command written back after its prompt.
    const int room = find(lines, "U bent bij de vuurtoren.");
    ASSERT_GT(room, key);
    const int kijk = find(lines, "Wat nu ? kijk", room);
    ASSERT_GT(kijk, room);
    EXPECT_EQ(lines[static_cast<std::size_t>(kijk + 2)], "U bent bij de vuurtoren.");

    // A J/N question takes the first letter of the line; the rest is dropped,
    // so the next line is a command of its own.
    const int stop = find(lines, "Wat nu ? stop", kijk);
    ASSERT_GT(stop, kijk);
    const int answer = find(lines, "Wilt U werkelijk stoppen (J/N)N", stop);
    EXPECT_EQ(answer, stop + 2);
    const int west = find(lines, "Wat nu ? west", answer);
    EXPECT_GT(west, answer);

    // The map as its rows, then the prompt again, and the command typed after it.
    const int map = find(lines, "TEXEL                 / T \\_           T  = Vuurtoren", west);
    ASSERT_GT(map, west);
    EXPECT_EQ(lines[static_cast<std::size_t>(map - 1)], "                       __");
    const int footer = map + 22;
    EXPECT_EQ(lines[static_cast<std::size_t>(footer)],
              "                          ( Plaatsbepalingen zijn slechts globaal aangegeven )");
    EXPECT_EQ(lines[static_cast<std::size_t>(footer + 1)], "Wat nu ? inventaris");
    EXPECT_EQ(find(lines, "Wat nu ? x", map), -1) << "the key that took the map away is no command";

    // The end: the last answer, and a line end after it.
    EXPECT_EQ(lines.back(), "Wilt U werkelijk stoppen (J/N)J");
    EXPECT_EQ(run.out.back(), '\n');
    // Plain text only: no escape sequences, no colours.
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

TEST(PlainMode, ThePromptWaitsWithoutALineEnd) {
    TempDir dir;
    const PlainRun run = runPlain(kPastTitle, 1, dir.path());
    EXPECT_EQ(run.status, 0);  // the end of the input ends the program
    // At the end the prompt row is closed with a line end, nothing else follows.
    EXPECT_NE(run.out.find("U heeft ook geen geld.\n\nWat nu ? \n"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("Wat nu ? \n"));
}

TEST(PlainMode, TheLoadWindowIsANumberedList) {
    TempDir dir;
    // Two saves in two rooms, then a list: a number loads, Enter alone and
    // ":esc" cancel, a wrong answer is told why and asked again.
    const std::string input = kPastTitle +
                              "bewaar\naa\nzuid\nbewaar\nbb\nlaad\n0\n3\nz\x01"
                              "es\n1\nlaad\n\nlaad\n:esc\n"
                              "laad\n2\nstop\nj\n";
    const std::string transcript = (dir.path() / "transcript.txt").string();
    ProgramOptions options;
    options.transcript = transcript;
    const PlainRun run = runPlain(input, 1, dir.path(), options);
    const auto lines = linesOf(run.out);
    const int laad = find(lines, "Wat nu ? laad");
    ASSERT_GT(laad, 0);
    const std::string question = "Welk nummer? (alleen Enter of :esc: niets laden) ";
    const std::vector<std::string> expected = {
        "Wat nu ? laad",
        "",  // after every command
        " 1  aa.sav",
        " 2  bb.sav",
        question + "0",
        "Nummer 0 staat niet in de lijst; kies 1 tot 2.",
        question + "3",
        "Nummer 3 staat niet in de lijst; kies 1 tot 2.",
        question + "zes",  // written back as the game would take it
        "Dat is geen nummer uit de lijst; kies 1 tot 2.",
        question + "1",
        "Gekozen: aa.sav",
        "U bent bij de vuurtoren.",
    };
    ASSERT_GE(lines.size(), laad + expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + laad,
                                       lines.begin() + laad + static_cast<int>(expected.size())),
              expected);

    int at = laad + 1;
    for (const char* answer : {"", ":esc"}) {
        at = find(lines, "Wat nu ? laad", at);
        ASSERT_GT(at, 0);
        EXPECT_EQ(lines[static_cast<std::size_t>(at + 4)], question + answer);
        EXPECT_EQ(lines[static_cast<std::size_t>(at + 5)], "Actie afgebroken.");
        ++at;
    }
    at = find(lines, "Wat nu ? laad", at);
    ASSERT_GT(at, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(at + 5)], "Gekozen: bb.sav");
    EXPECT_EQ(lines[static_cast<std::size_t>(at + 6)], "U staat bij de reddingboot.");
    // The window itself never shows as text.
    EXPECT_EQ(run.out.find("╔══════"), run.out.find("╔"));  // only the title's frame

    // The transcript says which save was loaded, in its place.
    std::ifstream in(transcript);
    const std::vector<std::string> written =
        linesOf(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    const int aa = find(written, "Gekozen: aa.sav");
    ASSERT_GT(aa, 0);
    EXPECT_EQ(written[static_cast<std::size_t>(aa + 1)], "U bent bij de vuurtoren.");
    const int bb = find(written, "Gekozen: bb.sav", aa);
    ASSERT_GT(bb, 0);
    EXPECT_EQ(written[static_cast<std::size_t>(bb + 1)], "U staat bij de reddingboot.");
}

// On a terminal, which shows the typed number itself, it is not written back.
TEST(PlainMode, OnATerminalTheChosenNumberIsNotWrittenTwice) {
    TempDir dir;
    const auto lines = linesOf(
        runPlain(kPastTitle + "bewaar\naa\nlaad\n7\n1\nstop\nj\n", 1, dir.path(), {}, true).out);
    const int list = find(lines, " 1  aa.sav");
    ASSERT_GT(list, 0);
    const std::string question = "Welk nummer? (alleen Enter of :esc: niets laden) ";
    EXPECT_EQ(lines[static_cast<std::size_t>(list + 1)],
              question + "Nummer 7 staat niet in de lijst; kies 1.");
    EXPECT_EQ(lines[static_cast<std::size_t>(list + 2)], question + "Gekozen: aa.sav");
}

TEST(PlainMode, StartsInASavedGameWithoutTheTitle) {
    TempDir dir;
    runPlain(kPastTitle + "zuid\nbewaar\nspel\nstop\nj\n", 1, dir.path());
    const auto saved = readSavedGame(dir.path() / "spel.sav");
    ASSERT_TRUE(saved);
    ProgramOptions options;
    options.savedGame = saved;
    const PlainRun run = runPlain("stop\nj\n", 1, dir.path(), options);
    const auto lines = linesOf(run.out);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "U staat bij de reddingboot.");  // the long description
    EXPECT_EQ(find(lines, "Druk op een willekeurige toets "), -1);
    EXPECT_EQ(find(lines, "U heeft ook geen geld."), static_cast<int>(lines.size()) - 5);
    EXPECT_EQ(lines.back(), "Wilt U werkelijk stoppen (J/N)J");

    // What "laad" refuses is refused at the start too.
    std::ofstream(dir.path() / "kort.sav") << "te kort";
    EXPECT_FALSE(readSavedGame(dir.path() / "kort.sav"));
    EXPECT_FALSE(readSavedGame(dir.path() / "nergens.sav"));
    std::filesystem::create_directory(dir.path() / "map.sav");
    EXPECT_FALSE(readSavedGame(dir.path() / "map.sav"));
    Files files{dir.path()};
    auto bad = *files.readWords("spel.sav", kSaveWords);
    bad[1301] = 100;  // the player in a marker room
    ASSERT_EQ(files.writeWords("marker.sav", bad, Files::Placing::asNew), Files::Written::yes);
    EXPECT_FALSE(readSavedGame(dir.path() / "marker.sav"));
}

TEST(PlainMode, InputLinesOfAnyKindKeepTheGameGoing) {
    TempDir dir;
    std::string input = kPastTitle;
    input += std::string(10000, 'a') + "\n";  // longer than any row
    input += "ki\x01jk\r\n";                  // a control character and a CR line end
    input += "\xff\xfe\n";                    // no UTF-8
    input += "   :esc  \n";
    input += "stop\nj";  // no line end at the very end
    const PlainRun run = runPlain(input, 1, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Wat nu ? kijk\n"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("Wilt U werkelijk stoppen (J/N)J\n"));
}

// The geese are counted with a pause after each number, inside one line: the
// line is written once, complete, as the game ends it, not piece by piece as
// if each pause asked something.
TEST(PlainMode, ALineWithPausesInsideIsWrittenOnceComplete) {
    TempDir dir;
    TestGame at;
    at.at(room::polderDeEendracht);
    Files files{dir.path()};
    ASSERT_EQ(files.writeWords("ganzen.sav", saveWords(at.state()), Files::Placing::asNew),
              Files::Written::yes);
    ProgramOptions options;
    options.savedGame = readSavedGame(dir.path() / "ganzen.sav");
    ASSERT_TRUE(options.savedGame);
    for (const bool onTerminal : {false, true}) {
        const auto lines =
            linesOf(runPlain("bekijk ganzen\nstop\nj\n", 1, dir.path(), options, onTerminal).out);
        const int count = find(lines, " 1 .  2 .  3 .  4 .  5 .  6 .  7 .  8 .  9 .  10 .");
        ASSERT_GT(count, 0) << onTerminal;
        EXPECT_EQ(lines[static_cast<std::size_t>(count - 1)],
                  "U vraagt zich af hoeveel het er zijn en begint te tellen:");
        EXPECT_EQ(lines[static_cast<std::size_t>(count + 1)],
                  "Het zijn er meer dan u kunt tellen.");
    }
}

TEST(PlainMode, TheDiplomaIsWrittenAsItsRows) {
    MemoryStreams streams;
    PlainFrontend front(streams.in, streams.out);
    TempDir dir;
    Files files{dir.path()};
    Platform platform{front, files};
    Screen& screen = platform.screen();
    screen.printLine("Druk op ecape");
    screen.clear();
    platform.text().beginPicture(TextKind::diploma);
    drawDiploma(screen);  // 24 rows, the last one without a line end
    platform.finish(0);
    const std::string out = streams.written();
    const auto lines = linesOf(out);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "Druk op ecape");
    for (int r = 1; r <= 24; ++r)
        EXPECT_EQ(lines[static_cast<std::size_t>(r)], screen.rowText(r)) << r;
    EXPECT_EQ(out.back(), '\n');
}

// The running text straight from the screen model.
std::vector<std::string> textsOf(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(line.text);
    return texts;
}

TEST(TextStream, EachLineOnceAsItEndsScrolledOffOrNot) {
    Screen screen;
    TextStream text{screen};
    EXPECT_TRUE(text.take().empty());
    std::vector<std::string> expected;
    for (int i = 1; i <= 60; ++i) {
        screen.printLine("regel " + std::to_string(i) + "   ");
        expected.push_back("regel " + std::to_string(i));
    }
    screen.print("Wat nu ? ");
    std::vector<TextLine> lines = text.take();
    ASSERT_FALSE(lines.empty());
    // A partial line is no line yet: it comes open, blanks kept.
    EXPECT_EQ(lines.back(), (TextLine{TextKind::open, "Wat nu ? ", 0}));
    lines.pop_back();
    EXPECT_EQ(textsOf(lines), expected);
    EXPECT_TRUE(text.take().empty());  // nothing new, nothing given

    // A row left by the print rule is a line of its own, marked as wrapped,
    // and goes on from what it gave open; a full row goes on too; the line
    // the game ends is not wrapped.
    screen.print(std::string(75, 'x'));
    screen.print("kijk");
    screen.print("y");
    screen.printLine("z");
    EXPECT_EQ(text.take(),
              (std::vector<TextLine>{{TextKind::text, "Wat nu ?", 8, true},
                                     {TextKind::text, std::string(75, 'x') + "kijky", 0, true},
                                     {TextKind::text, "z", 0, false}}));

    // A line written over before it was taken counts as it stands last; a
    // cleared page is new from its top, its empty rows included.
    screen.printLine("Momentje, alstublieft ....");
    screen.moveTo(screen.cursorRow() - 1, 1);
    screen.printLine("OK");
    screen.clear();
    screen.printLine("boven");
    screen.printLine();
    screen.moveTo(1, 1);
    screen.printLine("boven, anders");
    EXPECT_EQ(textsOf(text.take()),
              (std::vector<std::string>{"OKmentje, alstublieft ....", "boven, anders", ""}));
}

TEST(TextStream, PicturesComeAsTheirRowsOnceAndHoldBackTheTextUnderThem) {
    Screen screen;
    TextStream text{screen};
    screen.printLine("ervoor");
    text.beginPicture(TextKind::map);
    screen.clear();
    screen.printLine("  /\\");
    screen.printLine();
    screen.print(" \\/");  // no line end
    const std::vector<TextLine> map = text.take();
    EXPECT_EQ(map, (std::vector<TextLine>{{TextKind::text, "ervoor"},
                                          {TextKind::map, "  /\\"},
                                          {TextKind::map, ""},
                                          {TextKind::map, " \\/"}}));
    EXPECT_TRUE(text.take().empty());  // taken once
    screen.clear();                    // the page put back, empty
    text.endPicture();
    EXPECT_TRUE(text.take().empty());

    text.beginPicture(TextKind::loadWindow, {"een.sav", "twee.sav"});
    screen.printLine("onder het venster");
    text.endPicture();
    EXPECT_EQ(text.take(), (std::vector<TextLine>{{TextKind::loadWindow, "een.sav"},
                                                  {TextKind::loadWindow, "twee.sav"}}));
}

}  // namespace

namespace {

// A line answers the wait it is read for, whole: the line that closes the map
// is used up by the map and leaks nothing into the question, the command or
// the name that the map interrupted.
TEST(PlainMode, TheLineThatClosesTheMapIsUsedUpByTheMap) {
    struct Case {
        const char* name;
        std::string input;
        const char* mustNotShow;
    };
    const Case cases[] = {
        {"a J/N question", kPastTitle + "bewaar\nspel\nbewaar\nspel\n:kaart\nnee\n",
         "Overschrijven ? (J/N)E"},
        {"the command line", kPastTitle + ":kaart\nstop\n", "Wat nu ? top"},
        {"a save's name", kPastTitle + "bewaar\n:kaart\nabc\n",
         "Onder welke naam wilt u deze stand bewaren? bc"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const PlainRun run = runPlain(c.input, 1, dir.path());
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.out.find(c.mustNotShow), std::string::npos) << c.name;
        EXPECT_NE(run.out.find("( Plaatsbepalingen zijn slechts globaal aangegeven )\n"),
                  std::string::npos)
            << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "bc.sav")) << c.name;
    }
    // The question still waits after the map: the save is not overwritten.
    TempDir dir;
    runPlain(kPastTitle + "bewaar\nspel\n", 1, dir.path());
    Files files{dir.path()};
    const auto before = files.readWords("spel.sav", kSaveWords);
    const PlainRun run = runPlain(kPastTitle + "zuid\nbewaar\nspel\n:kaart\nnee\n", 1, dir.path());
    EXPECT_EQ(run.out.find("OK, uw huidige positie is bewaard."), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("Deze file bestaat al. Overschrijven ? (J/N)\n"));
    EXPECT_EQ(files.readWords("spel.sav", kSaveWords), before);
}

TEST(PlainMode, TheAnswerToAQuestionIsWrittenEvenWhenTheScreenIsClearedAfterIt) {
    TempDir dir;
    const PlainRun run = runPlain(kPastTitle + "herstart\nj\n\nstop\nj\n", 1, dir.path());
    EXPECT_NE(run.out.find("Wilt  U werkelijk opnieuw beginnen (J/N)? J\n╔═"), std::string::npos);
}

// On a terminal the typed line is on the screen already: the game's full
// words follow only where they say more than was typed.
TEST(PlainMode, OnATerminalEachCommandIsReadOnce) {
    TempDir dir;
    const std::string out = runPlain("\nkijk\n  KIJK \nn\nstop\nj\n", 1, dir.path(), {}, true).out;
    // The prompt, then (the terminal shows "kijk" and its line end) the
    // empty line after every command and the answer.
    EXPECT_NE(out.find("Wat nu ? \nU bent bij de vuurtoren."), std::string::npos);
    EXPECT_EQ(out.find("Wat nu ? kijk"), std::string::npos);
    EXPECT_EQ(out.find("KIJK"), std::string::npos);
    EXPECT_NE(out.find("Wat nu ? noord\n"), std::string::npos);    // "n" typed
    EXPECT_TRUE(out.ends_with("Wilt U werkelijk stoppen (J/N)"));  // "j" typed
}

}  // namespace
