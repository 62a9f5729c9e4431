/*
 * Exercises saving, loading, the directory search and the file window against real files in
 * temporary directories. A test shapes a game state, queues typed text or key presses on a
 * TestGame, runs saveGame, loadGame or chooseFile inside t.run, and then compares screen rows,
 * bytes on disk or the state. The queue has to be filled before t.run, which comes back with
 * waitingForKey set when the code under test wants more keys than it was given. The helpers build
 * and take apart the 2608-byte save by hand, so the layout is checked against fixed offsets and
 * not against the code that writes it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "TestGame.h"
#include "input/FileChooser.h"
#include "saves/FindFiles.h"
#include "saves/SaveFile.h"
#include "saves/Saves.h"

namespace {

// Stream buffer iterators hand over raw bytes without skipping whitespace. A file that cannot be
// opened gives an empty vector, which the size checks of the callers then report.
std::vector<unsigned char> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening without append mode drops the old content, so an empty vector leaves an empty file.
void writeBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Joins two bytes, low one first: 0x2C 0x01 gives 300, and 0xFF 0xFF gives 0xFFFF, which the last
// cast turns into -1. Nothing checks the range, so offset + 1 must lie inside the vector; assert
// the size before calling this on a file's bytes.
std::int16_t wordAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

// Leaves exactly one byte in the file. Tests rely on that size: 1 means the file was left alone,
// 2608 means a save was written over it.
void touch(const std::filesystem::path& path) {
    std::ofstream(path).put('x');
}

// Fixes the file layout with literal offsets: item records of 4 bytes from 0, exits from 112,
// person records of 6 bytes from 2272, then a block from 2386 and three single words from 2602. A
// change to the order or size of a field makes existing saves unreadable and fails here.
TEST(SaveFile, TheInitialStateByteForByte) {
    TestGame t;
    t.type("spel\n");
    t.run([&] { saveGame(t.game); });
    const auto bytes = fileBytes(t.dir.path() / "spel.sav");
    ASSERT_EQ(bytes.size(), 2608u);
    // Items count from 1 in the state but from 0 in the file, hence i - 1. Item 2 has its place at
    // byte 4 and its price at byte 6.
    for (int i = 1; i <= kItems; ++i) {
        const int expectedPlace = i == item::brochure      ? 62
                                  : i == item::plattegrond ? 74
                                  : i == item::keycard     ? 83
                                                           : 100;
        EXPECT_EQ(wordAt(bytes, 4 * (i - 1)), expectedPlace) << i;
        EXPECT_EQ(wordAt(bytes, 4 * (i - 1) + 2), t.state().items[i].price) << i;
    }
    // A room takes 20 bytes, one word for each of ten directions, so room 108, direction 10 sits
    // at 112 + 2140 + 18 = 2270, right before the persons. ASSERT stops at the first mismatch,
    // where a shifted table would otherwise print a flood of failures.
    for (int r = 1; r <= kRooms; ++r)
        for (int d = 1; d <= kDirections; ++d)
            ASSERT_EQ(wordAt(bytes, 112 + 20 * (r - 1) + 2 * (d - 1)), t.state().exits[r][d])
                << r << "/" << d;
    for (int p = 1; p <= kPersons; ++p) {
        EXPECT_EQ(wordAt(bytes, 2272 + 6 * (p - 1)), t.state().persons[p].room);
        EXPECT_EQ(wordAt(bytes, 2272 + 6 * (p - 1) + 2), t.state().persons[p].count);
        EXPECT_EQ(wordAt(bytes, 2272 + 6 * (p - 1) + 4), t.state().persons[p].phase);
    }
    // 2386 is 2272 + 6 * 19, the first word behind the person records. From there to the player's
    // room at 2602 lie 216 bytes, or 108 words.
    EXPECT_EQ(wordAt(bytes, 2386), 0);
    EXPECT_EQ(wordAt(bytes, 2602), 1);
    EXPECT_EQ(wordAt(bytes, 2604), 10);
    EXPECT_EQ(wordAt(bytes, 2606), 0);
    EXPECT_EQ(wordAt(bytes, 0), 100);  // little-endian: 0x64 0x00
    EXPECT_EQ(bytes[0], 0x64);
    EXPECT_EQ(bytes[1], 0x00);
}

// With no saves to list, the first row stays blank and the prompt follows on row 2. Three rows in
// all leave the cursor on row 4.
TEST(SaveFile, ScreenOfAFirstSave) {
    TestGame t;
    t.type("spel\n");
    t.run([&] { saveGame(t.game); });
    EXPECT_EQ(t.output(), (std::vector<std::string>{
                              "",
                              "Onder welke naam wilt u deze stand bewaren? spel",
                              "OK, uw huidige positie is bewaard. Laden met de instructie 'laad'.",
                          }));
    EXPECT_EQ(t.screen().cursorRow(), 4);
}

// Goes through the words alone, without a file, to show that -1 survives both ways as a signed
// 16-bit value. Money is the last word, so words.back() reads it.
TEST(SaveFile, NegativeValuesAreStoredAsTheyAreHeld) {
    GameState s;
    loadInitialWorld(s);
    s.money = -1;
    s.persons[person::dezErova].phase = -1;
    const auto words = saveWords(s);
    ASSERT_EQ(words.size(), kSaveWords);
    EXPECT_EQ(words.back(), -1);
    GameState back;
    loadInitialWorld(back);
    ASSERT_TRUE(loadSaveWords(words, back));
    EXPECT_EQ(back.money, -1);
    EXPECT_EQ(back.persons[person::dezErova].phase, -1);
}

// Anything but n or N overwrites, a bare Enter included. After a refusal the name is asked again,
// which is why those cases need "ander" as further input.
TEST(SaveGame, OverwriteQuestionOnlyNDeclines) {
    struct Case {
        const char* answer;
        bool overwritten;
    } cases[] = {{"n", false}, {"N", false}, {"j", true}, {"x", true}, {"\n", true}};
    for (const auto& c : cases) {
        TestGame t;
        // The prepared save is all zeros, so its money word at 2606 reads 0 until saveGame
        // replaces it with 42. That word tells which of the two happened.
        writeBytes(t.dir.path() / "spel.sav", std::vector<unsigned char>(2608, 0));
        t.withMoney(42);
        t.type(std::string("spel\n") + c.answer + (c.overwritten ? "" : "ander\n"));
        t.run([&] { saveGame(t.game); });
        EXPECT_FALSE(t.waitingForKey) << c.answer;
        EXPECT_EQ(t.row(1), "Deze files bestaan al:") << c.answer;
        EXPECT_EQ(t.row(2), "spel.sav") << c.answer;
        EXPECT_EQ(t.row(3), "Onder welke naam wilt u deze stand bewaren? spel");
        // The answer is echoed in upper case behind the question, so x shows as X. Enter has no
        // character to show, and the row then ends at the closing bracket.
        EXPECT_EQ(t.row(4),
                  std::string("Deze file bestaat al. Overschrijven ? (J/N)") +
                      (c.answer[0] == '\n'
                           ? ""
                           : std::string(1, static_cast<char>(std::toupper(c.answer[0])))));
        const auto old = fileBytes(t.dir.path() / "spel.sav");
        EXPECT_EQ(wordAt(old, 2606), c.overwritten ? 42 : 0) << c.answer;
        EXPECT_EQ(std::filesystem::exists(t.dir.path() / "ander.sav"), !c.overwritten) << c.answer;
    }
}

TEST(SaveGame, NamesThatAreNoSafeFileNamesAreRefused) {
    // The lengths straddle the limit: nine letters are refused, eight are taken. The literal with
    // the control character is split because a hex escape runs on through hex digits, and the e of
    // "el" would be swallowed by it.
    struct Case {
        std::string typed;
        bool accepted;
        std::string file = "";  // where it is not the typed name + ".sav"
    } cases[] = {
        {"", false},
        {"negenletr", false},
        {"a.b", false},
        {"../x", false},
        {"a/b", false},
        {"..", false},
        {"a b", false},
        {" spel", false},
        {"é", false},
        {"spel", true},
        {"Spel_2-b", true},
        {"12345678", true},
        {"sp\x01"
         "el",
         true, "spel.sav"},  // the line input takes no control characters
    };
    for (const auto& c : cases) {
        TestGame t;
        // A refused name makes the game ask again, so those cases supply "goed" as the second
        // answer. Without it the run would stop for want of input and no file would be written.
        t.type(c.typed + "\n" + (c.accepted ? "" : "goed\n"));
        t.run([&] { saveGame(t.game); });
        const auto out = t.output();
        const bool refused =
            std::find(
                out.begin(), out.end(),
                "U heeft een onjuiste naam ingevuld (Gebruik maximaal 8 letters, geen punt)") !=
            out.end();
        EXPECT_EQ(refused, !c.accepted) << c.typed;
        std::vector<std::string> written;
        for (const auto& e : std::filesystem::directory_iterator(t.dir.path()))
            written.push_back(e.path().filename().string());
        // Exactly one file must exist, so a refused name leaves no trace of its own beside
        // goed.sav. The size is asserted first because front() on an empty vector is undefined.
        ASSERT_EQ(written.size(), 1u) << c.typed;
        EXPECT_EQ(written.front(), !c.accepted      ? "goed.sav"
                                   : c.file.empty() ? c.typed + ".sav"
                                                    : c.file);
        // This is where "../x" would have landed if the name had been joined to the directory
        // unchecked.
        EXPECT_FALSE(std::filesystem::exists(t.dir.path().parent_path() / "x.sav"));
    }
}

// A relative link target is resolved from the directory that holds the link, so "weg" is looked
// for inside the test's own directory, where it does not exist.
TEST(SaveGame, AFailedWriteSaysSoAndKeepsWhatWasThere) {
    TestGame t;
    // A save that links into a directory that is not there cannot be written.
    std::filesystem::create_symlink("weg/echt.sav", t.dir.path() / "spel.sav");
    t.type("spel\nj\n");
    t.run([&] { saveGame(t.game); });
    const auto out = t.output();
    EXPECT_EQ(out.back(), "Helaas, de stand is NIET bewaard: de file kon niet worden geschreven.");
    for (const auto& line : out) EXPECT_EQ(line.find("OK, uw huidige positie"), std::string::npos);
    // read_symlink looks at the link itself and does not follow it, so this fails if the link was
    // replaced by a regular file.
    EXPECT_EQ(std::filesystem::read_symlink(t.dir.path() / "spel.sav"), "weg/echt.sav");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(t.dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

// Builds a second Game over a directory that does not exist but on the same frontend, so text
// typed on t reaches it. t.run serves t.game, so here the test calls saveGame itself and catches
// the exception raised when input runs out.
TEST(SaveGame, AMissingDirectoryFailsCleanly) {
    TestGame t;
    Files gone{t.dir.path() / "bestaat-niet"};
    Platform platform{t.frontend, gone};
    Game game{platform};
    loadInitialWorld(game.state);
    t.type("spel\n");
    try {
        saveGame(game);
    } catch (const InputExhausted&) {
        FAIL() << "the save asked for more input";
    }
    EXPECT_EQ(game.screen.rowText(3),
              "Helaas, de stand is NIET bewaard: de file kon niet worden geschreven.");
}

// The typed "oud" has to match OUD.SAV and write to that very file, not create a second one beside
// it. Telling the two names apart needs a case-sensitive file system.
TEST(SaveGame, SavesAreFoundWhateverTheCaseOfTheirName) {
    TestGame t;
    touch(t.dir.path() / "OUD.SAV");
    t.type("oud\nj\n");
    t.run([&] { saveGame(t.game); });
    EXPECT_EQ(t.row(2), "OUD.SAV");
    EXPECT_EQ(t.row(4), "Deze file bestaat al. Overschrijven ? (J/N)J");
    EXPECT_EQ(fileBytes(t.dir.path() / "OUD.SAV").size(), 2608u)
        << "the existing file is the one written";
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "oud.sav"));
}

// When several files match without regard to case, the exact spelling wins. The one-byte size of
// SPEL.SAV shows it was not written.
TEST(SaveGame, OfNamesDifferingInCaseTheTypedOneIsWritten) {
    TestGame t;
    touch(t.dir.path() / "SPEL.SAV");
    touch(t.dir.path() / "spel.sav");
    t.type("spel\nj\n");
    t.run([&] { saveGame(t.game); });
    EXPECT_EQ(fileBytes(t.dir.path() / "spel.sav").size(), 2608u);
    EXPECT_EQ(fileBytes(t.dir.path() / "SPEL.SAV").size(), 1u);
}

// Five names of 16 columns fill the 80-column row exactly, and that must not add a blank row
// before the prompt. With five files the rows are heading, names, prompt and confirmation; a sixth
// file adds one.
TEST(SaveGame, TheListingFillsRowsWithFiveNames) {
    for (const int count : {5, 6}) {
        TestGame t;
        for (int i = 1; i <= count; ++i) touch(t.dir.path() / ("s" + std::to_string(i) + ".sav"));
        t.type("nieuw\n");
        t.run([&] { saveGame(t.game); });
        const auto out = t.output();
        ASSERT_EQ(out.size(), count == 5 ? 4u : 5u) << count;
        EXPECT_EQ(out[1].size(), 4u * 16u + 6u)
            << "five names of 16 columns, the last one's blanks trimmed";
        EXPECT_EQ(out[count == 5 ? 2 : 3].rfind("Onder welke naam", 0), 0u) << count;
        if (count == 6) {
            EXPECT_EQ(out[2].size(), 6u) << "the sixth name on a row of its own";
        }
    }
}

// Mixes what must be found with what must not: a directory, a pipe, a dangling link, a link to a
// directory and another extension stay out, while a link to a regular file and a name starting
// with a dot are in.
TEST(FindFiles, RegularFilesOnlySortedWithoutRegardToCasePaddedTo16) {
    TempDir dir, elsewhere;
    Files files{dir.path()};
    EXPECT_TRUE(findFiles(files, "*.sav").files.empty());
    for (const char* name : {"g7.sav", "boot.sav", "e5.sav", "SPEL.SAV", "d4.sav", "spel.sav",
                             "A1.SAV", "c.txt", ".verborgen.sav", "eenheellangenaam.sav"})
        touch(dir.path() / name);
    std::filesystem::create_directory(dir.path() / "dir.sav");
    ASSERT_EQ(::mkfifo((dir.path() / "pijp.sav").c_str(), 0600), 0);
    touch(elsewhere.path() / "echt");
    std::filesystem::create_symlink(elsewhere.path() / "echt", dir.path() / "link.sav");
    std::filesystem::create_symlink(elsewhere.path() / "weg", dir.path() / "kapot.sav");
    std::filesystem::create_directory_symlink(elsewhere.path(), dir.path() / "maplink.sav");
    const auto found = findFiles(files, "*.sav");
    EXPECT_FALSE(found.more);
    std::vector<std::string> names;
    for (const auto& f : found.files) {
        // The shown form takes at most 12 characters, as in 8 letters plus ".sav", and is filled
        // with blanks to 16, so the last four columns are blank even for a long name. The name
        // field keeps the full name for opening the file.
        EXPECT_EQ(f.shown.size(), 16u);
        EXPECT_EQ(f.shown.substr(12), "    ");
        names.push_back(f.name);
    }
    // SPEL.SAV and spel.sav are equal without regard to case, and the expected list puts the
    // upper-case one first. The long name is sixth here, which is why index 5 is looked at below;
    // it is cut to seven letters and a tilde.
    EXPECT_EQ(names, (std::vector<std::string>{".verborgen.sav", "A1.SAV", "boot.sav", "d4.sav",
                                               "e5.sav", "eenheellangenaam.sav", "g7.sav",
                                               "link.sav", "SPEL.SAV", "spel.sav"}));
    EXPECT_EQ(found.files[5].shown, "eenheel~.sav    ");
}

TEST(FindFiles, TheFirst99ByNameAndWhetherThereWereMore) {
    for (const int count : {99, 100, 120}) {
        TempDir dir;
        // Created from the back, in mixed case, so neither the order of
        // creation nor the case decides what is listed.
        for (int i = count - 1; i >= 0; --i) {
            char name[16];
            // Zero-padding to three digits makes the order by name the same as the order by
            // number. Odd numbers are upper case, so a sort that minded case would put S001 ahead
            // of s000.
            std::snprintf(name, sizeof name, i % 2 ? "S%03d.SAV" : "s%03d.sav", i);
            touch(dir.path() / name);
        }
        Files files{dir.path()};
        const auto found = findFiles(files, "*.sav");
        ASSERT_EQ(found.files.size(), 99u) << count;
        // The 99th name is s098, so with exactly 99 files nothing is left over and the flag stays
        // false; the 100th file turns it on while the list keeps its length.
        EXPECT_EQ(found.more, count > 99) << count;
        EXPECT_EQ(found.files.front().name, "s000.sav") << count;
        EXPECT_EQ(found.files[1].name, "S001.SAV") << count;
        EXPECT_EQ(found.files.back().name, "s098.sav") << count;
    }
}

// A save on disk, written from a state the test shapes.
void writeSave(const std::filesystem::path& path, const GameState& s) {
    // Goes through an unsigned 16-bit value so that the shift sees no sign bits: -3 becomes 0xFFFD
    // and is stored as FD FF, low byte first.
    std::vector<unsigned char> bytes;
    for (auto w : saveWords(s)) {
        bytes.push_back(static_cast<unsigned char>(static_cast<std::uint16_t>(w) & 0xFF));
        bytes.push_back(static_cast<unsigned char>(static_cast<std::uint16_t>(w) >> 8));
    }
    writeBytes(path, bytes);
}

// Saves a changed state, resets the world, loads, and expects the changes back. Resetting in
// between matters, since otherwise a load that did nothing would pass too.
TEST(LoadGame, RoundTripRestoresTheSavedFieldsOnly) {
    TestGame t;
    t.at(44).carrying({item::touw}).withMoney(17);
    t.state().exits[44][dir::in] = 65;
    t.state().persons[person::dezErova].count = 9;
    t.state().visited[44] = 1;
    t.type("spel\n");
    t.run([&] { saveGame(t.game); });

    GameState saved = t.state();
    loadInitialWorld(t.state());
    // These three are given fresh values after the save and are not part of it. They must still
    // hold those values after the load, which shows that loading fills in the saved fields and
    // leaves the others alone.
    t.state().longDescriptions = -1;
    t.state().scenery[scenery::boot] = 78;
    t.game.zazPosition = 5;
    t.clearOutput();
    // Enter accepts the chooser's first entry, here the one save in the directory.
    t.type("\n");
    t.run([&] { loadGame(t.game); });
    EXPECT_EQ(t.state().playerRoom, 44);
    EXPECT_EQ(t.state().money, 17);
    EXPECT_EQ(t.state().items[item::touw].place, 0);
    EXPECT_EQ(t.state().exits[44][dir::in], 65);
    EXPECT_EQ(t.state().persons[person::dezErova].count, 9);
    EXPECT_EQ(t.state().visited, saved.visited);
    EXPECT_EQ(t.state().longDescriptions, -1) << "the description mode is not saved";
    EXPECT_EQ(t.state().scenery[scenery::boot], 78) << "nor the boat's place";
    EXPECT_EQ(t.game.zazPosition, 5);
}

// Builds the bytes without saveWords, so a mistake made alike in saving and loading cannot hide.
// Rooms and places get values the loader accepts; the player's room in particular must not stay 0.
TEST(LoadGame, AFileWrittenByHandLoads) {
    TestGame t;
    std::vector<unsigned char> bytes(2608, 0);
    auto put = [&](std::size_t offset, std::int16_t v) {
        bytes[offset] = static_cast<unsigned char>(static_cast<std::uint16_t>(v) & 0xFF);
        bytes[offset + 1] = static_cast<unsigned char>(static_cast<std::uint16_t>(v) >> 8);
    };
    for (int i = 1; i <= kItems; ++i) put(4 * (i - 1), 100);
    for (int p = 1; p <= kPersons; ++p) put(2272 + 6 * (p - 1), 100);
    // Room 3's exits begin at 112 + 40 = 152. That room 1 still reads 0 in the same direction
    // shows the record stride is right.
    put(112 + 20 * (3 - 1) + 2 * (dir::in - 1), 75);
    put(2602, 3);
    // 300 needs both bytes of the word, 2C 01, so swapped bytes would show.
    put(2606, 300);
    writeBytes(t.dir.path() / "hand.sav", bytes);
    t.type("\n");
    t.run([&] { loadGame(t.game); });
    EXPECT_EQ(t.state().playerRoom, 3);
    EXPECT_EQ(t.state().money, 300);
    EXPECT_EQ(t.state().exits[3][dir::in], 75);
    EXPECT_EQ(t.state().exits[1][dir::in], 0);
}

// A good save of `state` with its last `cut` bytes left off.
void writeCut(const std::filesystem::path& path, const GameState& state, std::size_t cut) {
    writeSave(path, state);
    auto bytes = fileBytes(path);
    bytes.resize(bytes.size() - cut);
    writeBytes(path, bytes);
}

// Each case damages a good save in one way, or has the wrong length. Refusal must come before any
// field is stored, because the running game goes on afterwards.
TEST(LoadGame, BadFilesAreRefusedAndTheGameStaysAsItWas) {
    GameState good;
    loadInitialWorld(good);
    struct Case {
        const char* name;
        // The lambdas that use the good state hold it by reference and copy it before changing a
        // field, so one case never spoils the next.
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"short", [](const auto& p) { writeBytes(p, std::vector<unsigned char>(2607, 0)); }},
        {"empty", [](const auto& p) { writeBytes(p, {}); }},
        // A good save cut short: its words are all good, only their number is not.
        {"a good save one byte short", [&](const auto& p) { writeCut(p, good, 1); }},
        {"a good save two bytes short", [&](const auto& p) { writeCut(p, good, 2); }},
        {"player in room 0",
         [&](const auto& p) {
             auto s = good;
             s.playerRoom = 0;
             writeSave(p, s);
         }},
        {"player in room 100",
         [&](const auto& p) {
             auto s = good;
             // Room 100 is refused for the player although items and persons may hold it, as the
             // file written by hand shows. 101 and 109 lie on either side of the accepted room
             // numbers above 100.
             s.playerRoom = 100;
             writeSave(p, s);
         }},
        {"player in room 101",
         [&](const auto& p) {
             auto s = good;
             s.playerRoom = 101;
             writeSave(p, s);
         }},
        {"player in room 109",
         [&](const auto& p) {
             auto s = good;
             s.playerRoom = 109;
             writeSave(p, s);
         }},
        {"exit to 101",
         [&](const auto& p) {
             auto s = good;
             s.exits[5][2] = 101;
             writeSave(p, s);
         }},
        {"exit to -3",
         [&](const auto& p) {
             auto s = good;
             s.exits[108][10] = -3;
             writeSave(p, s);
         }},
        {"item place 300",
         [&](const auto& p) {
             auto s = good;
             s.items[4].place = 300;
             writeSave(p, s);
         }},
        {"person room -1",
         [&](const auto& p) {
             auto s = good;
             s.persons[12].room = -1;
             writeSave(p, s);
         }},
    };
    for (const auto& c : cases) {
        TestGame t;
        // Room and money are moved away from the initial world, which most of the bad files are
        // made from. Without this, a file loaded by mistake could leave the same values and go
        // unnoticed.
        t.at(20).withMoney(7);
        c.make(t.dir.path() / "kapot.sav");
        const GameState before = t.state();
        t.type("\n");
        t.run([&] { loadGame(t.game); });
        EXPECT_FALSE(t.waitingForKey) << c.name;
        EXPECT_EQ(t.output().back(), "Deze file is geen goede bewaarde stand; er is niets geladen.")
            << c.name;
        // Comparing the words covers all the saved fields at once, so a load that stopped halfway
        // shows as well.
        EXPECT_EQ(saveWords(t.state()), saveWords(before)) << c.name;
    }
}

// Neither entry counts as a file, so loadGame ends with its message without opening the chooser,
// and no keys are queued.
TEST(LoadGame, EntriesThatAreNoRegularFileAreNotOffered) {
    TestGame t;
    std::filesystem::create_directory(t.dir.path() / "dir.sav");
    ASSERT_EQ(::mkfifo((t.dir.path() / "pijp.sav").c_str(), 0600), 0);
    t.run([&] { loadGame(t.game); });
    EXPECT_EQ(t.output(), (std::vector<std::string>{"Er zijn geen files te laden."}));

    // Should one turn into a pipe between the listing and the load, the read
    // refuses it rather than hang.
    EXPECT_FALSE(t.files.readWords("pijp.sav", kSaveWords).has_value());
    EXPECT_FALSE(t.files.readWords("dir.sav", kSaveWords).has_value());
}

// The six extra bytes make the file 2614 long. Too long is accepted where one byte too short is
// refused.
TEST(LoadGame, ALongerFileLoadsItsFirst2608Bytes) {
    TestGame t;
    GameState s;
    loadInitialWorld(s);
    s.money = 23;
    writeSave(t.dir.path() / "lang.sav", s);
    std::ofstream(t.dir.path() / "lang.sav", std::ios::app | std::ios::binary) << "rommel";
    t.type("\n");
    t.run([&] { loadGame(t.game); });
    EXPECT_EQ(t.state().money, 23);
}

// The window shows a shortened name that matches no file on disk, so the load works only if it
// opens the full one.
TEST(LoadGame, ALongNameIsShownShortAndOpenedInFull) {
    TestGame t;
    GameState s;
    loadInitialWorld(s);
    s.money = 31;
    writeSave(t.dir.path() / "eenheellangenaam.sav", s);
    t.type("\n");
    t.run([&] { loadGame(t.game); });
    EXPECT_EQ(t.state().money, 31);
}

// Escape leaves the state alone and reports the cancelled action. The one-byte a.sav would have
// given the bad-file message had it been loaded.
TEST(LoadGame, NoSavesAndEscape) {
    TestGame t;
    t.run([&] { loadGame(t.game); });
    EXPECT_EQ(t.output(), (std::vector<std::string>{"Er zijn geen files te laden."}));

    TestGame u;
    touch(u.dir.path() / "a.sav");
    u.withMoney(3);
    u.press(Key::character(keys::escape));
    u.run([&] { loadGame(u.game); });
    EXPECT_EQ(u.output(), (std::vector<std::string>{"Actie afgebroken."}));
    EXPECT_EQ(u.state().money, 3);
}

// The chooser over a screen full of text in another colour.
struct ChooserRig {
    explicit ChooserRig(int count) {
        for (int i = 1; i <= count; ++i) names.push_back({FoundFile{}});
        for (int i = 1; i <= count; ++i) {
            std::string shown = "save" + std::to_string(i) + ".sav";
            shown.resize(16, ' ');
            names[i - 1] = {shown, shown};
        }
        // The background is yellow on green, unlike both the window and the game's white on blue,
        // so a test can tell from a cell's colour what painted it. Row r is filled with the letter
        // 'a' + r % 26, so row 3 holds d and row 5 holds f. 80 characters fit a row exactly, so
        // filling row 24 does not scroll.
        t.screen().setColours(Screen::yellow, Screen::green);
        for (int r = 1; r <= 24; ++r) {
            t.screen().moveTo(r, 1);
            t.screen().print(std::string(80, static_cast<char>('a' + (r % 26))));
        }
        t.screen().setColours(Screen::brightWhite, Screen::blue);
        before = std::vector<std::string>();
        for (int r = 1; r <= 25; ++r) before.push_back(t.row(r));
    }
    TestGame t;
    std::vector<FoundFile> names;
    std::vector<std::string> before;
    int choice = -1;
    // Opens the window with at most 12 names showing, the first at row 3, column 15. If the keys
    // do not end in Enter or Escape, the run stops with the window still on screen and choice
    // stays -1; otherwise choice is the number counted from 1, or 0 for Escape.
    void choose(const std::vector<Key>& keysPressed) {
        for (Key k : keysPressed) t.press(k);
        t.run([&] { choice = chooseFile(t.game, names, 12, 3, 15); });
    }
};

// The single name is first and last at once, and the last one's up arrow wins. The frame takes
// columns 13 to 34: names from 15, the marker in 33. The shadow falls to the right and on the row
// below, keeping the letters but in grey on black.
TEST(FileChooser, OneNameShowsTheUpArrowAndEnterChoosesIt) {
    ChooserRig look(1);
    look.choose({});
    ASSERT_TRUE(look.t.waitingForKey);
    EXPECT_EQ(look.t.screen().textAt(2, 13, 22), "╔══════════════════╦═╗");
    EXPECT_EQ(look.t.screen().textAt(3, 13, 22), "║ save1.sav        ║↑║");
    EXPECT_EQ(look.t.screen().textAt(4, 13, 22), "╚══════════════════╩═╝");
    EXPECT_EQ(look.t.screen().cell(2, 13).fg, Screen::lightGrey);
    EXPECT_EQ(look.t.screen().cell(2, 13).bg, Screen::red);
    EXPECT_EQ(look.t.screen().cell(3, 15).fg, Screen::red) << "the highlight";
    EXPECT_EQ(look.t.screen().cell(3, 15).bg, Screen::lightGrey);
    EXPECT_EQ(look.t.screen().cell(3, 35), (Cell{'d', 7, 0}))
        << "the shadow shows the text beneath";
    EXPECT_EQ(look.t.screen().cell(5, 15), (Cell{'f', 7, 0}));
    EXPECT_EQ(look.t.screen().cell(5, 14).bg, Screen::green)
        << "the shadow starts at the names' column";

    ChooserRig enter(1);
    enter.choose({Key::character(keys::enter)});
    EXPECT_EQ(enter.choice, 1);
    ChooserRig escape(1);
    escape.choose({Key::character(keys::escape)});
    EXPECT_EQ(escape.choice, 0);
}

// With fewer names than the window can hold, the frame shrinks to fit and ends on row 8. Up on the
// first name and Down on the last do nothing: there is no wrapping round.
TEST(FileChooser, FiveNamesNeverScroll) {
    ChooserRig rig(5);
    rig.choose({keys::up, keys::down, keys::down, keys::down, keys::down, keys::down, keys::down});
    ASSERT_TRUE(rig.t.waitingForKey);
    EXPECT_EQ(rig.t.screen().textAt(3, 15, 16), "save1.sav       ");
    EXPECT_EQ(rig.t.screen().textAt(7, 15, 16), "save5.sav       ");
    EXPECT_EQ(rig.t.screen().textAt(8, 13, 22), "╚══════════════════╩═╝");
    EXPECT_EQ(rig.t.screen().cell(7, 15).bg, Screen::lightGrey)
        << "the highlight stays on the fifth";
    EXPECT_EQ(rig.t.screen().charAt(7, 33), 24);

    ChooserRig back(5);
    back.choose(
        {keys::down, keys::down, keys::up, keys::up, keys::up, Key::character(keys::enter)});
    EXPECT_EQ(back.choice, 1);
}

// The window starts scrolling once the selection passes the twelfth name: selection 13 puts name 2
// on top, and 15 puts name 4 there, the furthest it goes. The marker is a down arrow (25) on the
// first name, an up arrow (24) on the last and a double arrow (18) between.
TEST(FileChooser, FifteenNamesScrollAndTheMarkerFollows) {
    struct Step {
        int downs;
        int firstRowName;  // the name in the window's top row
        int markerRow;     // 1..12
        std::uint8_t marker;
    } steps[] = {
        {0, 1, 1, 25},   {1, 1, 2, 18},   {5, 1, 5, 18},   {11, 1, 10, 18},
        {12, 2, 11, 18}, {13, 3, 12, 18}, {14, 4, 12, 24}, {20, 4, 12, 24},
    };
    for (const auto& s : steps) {
        ChooserRig rig(15);
        rig.choose(std::vector<Key>(static_cast<std::size_t>(s.downs), keys::down));
        ASSERT_TRUE(rig.t.waitingForKey);
        EXPECT_EQ(
            rig.t.screen().textAt(3, 15, 16).find("save" + std::to_string(s.firstRowName) + ".sav"),
            0u)
            << s.downs;
        // The marker row is scaled from the selection: after 5 downs it is 6, and 6 * 12 / 15 +
        // 0.95 = 5.75 gives row 5. The other rows of the column must be blank, so an old marker
        // left behind fails.
        for (int r = 1; r <= 12; ++r) {
            const std::uint8_t expected = r == s.markerRow ? s.marker : ' ';
            EXPECT_EQ(rig.t.screen().charAt(2 + r, 33), expected) << s.downs << " row " << r;
        }
    }
    ChooserRig last(15);
    last.choose({keys::down, keys::down, keys::down, keys::down, keys::down, keys::down, keys::down,
                 keys::down, keys::down, keys::down, keys::down, keys::down, keys::down, keys::down,
                 keys::up, Key::character(keys::enter)});
    EXPECT_EQ(last.choice, 14);
}

// floor(s * 12 / 80 + 0.95) with 0.95 in single precision: a quotient of
// exactly n + 0.05 (s = 7, 27) stays on row n.
TEST(FileChooser, TheMarkerRowUsesTheSinglePrecisionConstant) {
    struct Case {
        int downs;
        int markerRow;
    } cases[] = {{6, 1}, {7, 2}, {26, 4}, {27, 5}};
    // The cases come in pairs around a step. Selection 7 gives 84 / 80 = 1.05, whose sum with the
    // constant stays just under 2, so row 1; selection 8 gives 1.2 + 0.95 = 2.15, so row 2.
    // Selections 27 and 28 do the same around 5.
    for (const auto& c : cases) {
        ChooserRig rig(80);
        rig.choose(std::vector<Key>(static_cast<std::size_t>(c.downs), keys::down));
        ASSERT_TRUE(rig.t.waitingForKey);
        for (int r = 1; r <= 12; ++r)
            EXPECT_EQ(rig.t.screen().charAt(2 + r, 33) == 18, r == c.markerRow)
                << "selection " << c.downs + 1 << " row " << r;
    }
}

TEST(FileChooser, WhatWasUnderTheWindowComesBackInTheGamesColours) {
    ChooserRig rig(15);
    rig.choose({keys::down, keys::down, Key::character(keys::enter)});
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(rig.t.row(r), rig.before[r - 1]) << r;
    // The text comes back but its old colours do not. The area put back runs from row 2 to 18 and
    // column 13 to 36, which is more than the frame and shadow cover.
    for (int r = 2; r <= 18; ++r) {
        for (int c = 13; c <= 36; ++c)
            EXPECT_EQ(rig.t.screen().cell(r, c).bg, Screen::blue) << r << "," << c;
    }
    EXPECT_EQ(rig.t.screen().cell(19, 13).bg, Screen::green) << "outside the copy nothing changes";
    EXPECT_EQ(rig.t.screen().cell(2, 12).bg, Screen::green);
}

}  // namespace

namespace {

// The target lies in another directory, so both the search and the read have to follow the link.
TEST(LoadGame, ASaveReachedThroughALinkLoadsLikeAnyOther) {
    TestGame t;
    GameState s;
    loadInitialWorld(s);
    s.money = 31;
    TempDir elsewhere;
    writeSave(elsewhere.path() / "echt.sav", s);
    std::filesystem::create_symlink(elsewhere.path() / "echt.sav", t.dir.path() / "link.sav");
    t.type("\n");
    t.run([&] { loadGame(t.game); });
    EXPECT_EQ(t.state().money, 31);
}

}  // namespace
