/*
 * Checks how typed text becomes a command, first through the two word lookups alone and then
 * through readCommand with a whole game around it. The lookups turn text into a word number, with
 * 0 for no match. The readCommand tests queue keys, run the game until it returns or the keys are
 * used up, and then compare the stored command, the rows on the screen and the cursor. A command
 * stays in the game between calls, and the tests of the star depend on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "input/Parser.h"
#include "state/Vocabulary.h"

namespace {

// The order of the words decides, not the closest length: "l" gives 15, "la" moves on to 22 and
// "lan" to 27. Case is ignored. Text that runs past a word does not match it, so "pakken" gives 0
// although "pak" is word 11.
TEST(ResolveCommandWord, FirstMatchInTheOrderOfTheCommandWords) {
    struct Case {
        const char* typed;
        int word;
    } cases[] = {
        {"n", 1},    {"no", 5},   {"NO", 5},    {"No", 5},      {"nO", 5},    {"noo", 1},
        {"w", 4},    {"wa", 14},  {"k", 12},    {"ko", 23},     {"kor", 28},  {"h", 18},
        {"he", 18},  {"her", 25}, {"i", 9},     {"inv", 16},    {"l", 15},    {"le", 15},
        {"lee", 20}, {"la", 22},  {"lan", 27},  {"b", 19},      {"bew", 21},  {"g", 24},
        {"ge", 24},  {"gee", 29}, {"NOORD", 1}, {"uit", 10},    {"Geef", 29}, {"pakken", 0},
        {"xyz", 0},  {"*", 0},    {"", 0},      {"plankje", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveCommandWord(c.typed), c.word) << c.typed;
}

// Because the search runs downwards, a short text lands on a high number and more letters push it
// lower: "b" gives 106, "boe" 61, "boek" 46. Blanks inside the text count, so "dez erova" is 58
// but the same with two blanks is 0.
TEST(ResolveObjectWord, FirstMatchFromTheLastWordDown) {
    struct Case {
        const char* typed;
        int word;
    } cases[] = {
        {"b", 106},        {"bo", 106},       {"boe", 61},       {"boek", 46},
        {"s", 103},        {"sl", 103},       {"sle", 44},       {"st", 91},
        {"str", 78},       {"k", 105},        {"kaas", 105},     {"kaasj", 41},
        {"kaar", 43},      {"f", 34},         {"fles", 34},      {"p", 87},
        {"pa", 87},        {"pal", 53},       {"pl", 42},        {"plan", 30},
        {"c", 76},         {"de", 58},        {"sc", 73},        {"schr", 64},
        {"schro", 38},     {"vl", 100},       {"vlo", 100},      {"vlot", 31},
        {"PLANKJE", 30},   {"dez erova", 58}, {"GEEST VAN", 71}, {"flesje wijn aan cor", 0},
        {"dez  erova", 0}, {"noord", 0},      {"co", 0},         {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveObjectWord(c.typed), c.word) << c.typed;
}

// Reads commands with readCommand until the keys run out, keeping each one.
struct Reader {
    // Open to the tests, which clear the screen, move the cursor, set a trap or queue further keys
    // before they call read.
    TestGame t;
    std::vector<Command> commands;

    void read(std::string_view keys) {
        t.type(keys);
        t.run([this] {
            // The loop has no exit of its own; it ends when readCommand wants a key and none is
            // left. That last call has already printed its prompt, which is why the expected
            // outputs end in a bare "Wat nu ?".
            for (;;) {
                readCommand(t.game);
                // Kept as a copy, since the next readCommand writes over the game's command.
                commands.push_back(t.game.command);
            }
        });
    }
};

// The verb is always written in full, the object only when it is found. "b  dez   Erova "
// therefore loses its outer blanks but keeps the three inner ones, and its object is 0.
TEST(ReadCommand, EchoRewritesTheLineInFullWords) {
    struct Case {
        const char* typed;
        const char* echo;
        int verb;
        int object;
    } cases[] = {
        {"pak plank", "Wat nu ? pak plankje", 11, 30},
        {"n", "Wat nu ? noord", 1, 0},
        {"kijk noord", "Wat nu ? kijk noord", 12, 0},  // no word below 30 is an object
        {"PAK PLANKJE", "Wat nu ? pak plankje", 11, 30},
        {"   b     de   ", "Wat nu ? bekijk Dez Erova", 19, 58},
        {"geef flesje wijn aan cor", "Wat nu ? geef flesje wijn aan cor", 29, 0},
        {"b  dez   Erova ", "Wat nu ? bekijk dez   Erova", 19, 0},
        {"g fles", "Wat nu ? gebruik flesje wijn", 24, 34},
        {"inventaris           x", "Wat nu ? inventaris x", 16, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Reader r;
        r.t.clearOutput();
        r.read(std::string(c.typed) + "\n");
        ASSERT_EQ(r.commands.size(), 1u);
        EXPECT_EQ(r.commands[0].verbWord, c.verb);
        EXPECT_EQ(r.commands[0].objectWord, c.object);
        // An empty line before the prompt, the echo, one empty line, then the next prompt.
        EXPECT_EQ(r.t.output(), (std::vector<std::string>{"", c.echo, "", "", "Wat nu ?"}));
    }
}

// A refusal does not return from readCommand: two typed lines give a single command.
TEST(ReadCommand, RefusedLineStaysAsTypedAndPromptsAgain) {
    Reader r;
    r.t.clearOutput();
    r.read("xyz  q\nkijk\n");
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(r.commands[0].verbWord, 12);
    EXPECT_EQ(r.t.output(),
              (std::vector<std::string>{"", "Wat nu ? xyz  q", "Ik begrijp er niks van!!", "",
                                        "Wat nu ? kijk", "", "", "Wat nu ?"}));
}

TEST(ReadCommand, EmptyLinesAreIgnoredAtTheSamePrompt) {
    Reader r;
    int column = 0;
    // The map trap serves as a probe. F1 is handled while the editor waits for a key, so the
    // lambda sees the cursor in the middle of the input.
    r.t.platform.armMapTrap([&] { column = r.t.screen().cursorColumn(); });
    r.t.clearOutput();
    // These keys are queued ahead of the "k" that read adds, so F1 comes after both ignored lines.
    r.t.type("\n   \n");
    r.t.press(keys::f1);
    r.read("k\n");
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(column, 10);  // the editor starts again at the prompt's end
    EXPECT_EQ(r.t.output(), (std::vector<std::string>{"", "Wat nu ? kijk", "", "", "Wat nu ?"}));
    // The line of blanks went into the history, the empty line did not.
    EXPECT_EQ(r.t.game.editor.nextSlot, 2);
    // The blanks are kept as typed in slot 0 and the line "k" took slot 1, hence the next slot 2.
    EXPECT_EQ(r.t.game.editor.historySlots[0], "   ");
}

TEST(ReadCommand, StarRepeatsThePreviousCommand) {
    Reader r;
    r.t.clearOutput();
    r.read("*\nlees plattegrond\n * \nkijk\n");
    ASSERT_EQ(r.commands.size(), 3u);
    // Entry 0 was typed in full, entry 1 came from the star with blanks around it.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.commands[i].verbWord, 20) << i;
        EXPECT_EQ(r.commands[i].objectWord, 42) << i;
    }
    // A command without an object sets the object back to 0; the 42 of the repeated command must
    // not linger.
    EXPECT_EQ(r.commands[2].verbWord, 12);
    EXPECT_EQ(r.commands[2].objectWord, 0);
    // Refused first in the run; after a command nothing is echoed, not even a line end.
    EXPECT_EQ(r.t.output(),
              (std::vector<std::string>{"", "Wat nu ? *", "Ik begrijp er niks van!!", "",
                                        "Wat nu ? lees plattegrond", "", "", "Wat nu ?  *",
                                        "Wat nu ? kijk", "", "", "Wat nu ?"}));
}

// Calls readCommand once per run instead of using Reader, whose next prompt would move the cursor.
// "Wat nu ? *" fills ten columns, so the cursor stands in column 11.
TEST(ReadCommand, RepeatLeavesTheCursorBehindTheStar) {
    TestGame t;
    t.type("kijk\n");
    t.run([&] { readCommand(t.game); });
    t.clearOutput();
    t.type("*\n");
    t.run([&] { readCommand(t.game); });
    EXPECT_FALSE(t.waitingForKey);
    EXPECT_EQ(t.row(2), "Wat nu ? *");
    EXPECT_EQ(t.screen().cursorRow(), 2);
    EXPECT_EQ(t.screen().cursorColumn(), 11);
}

// The refused "xyz" leaves verb 0 behind, so the star finds no command to repeat, not even the
// earlier "kijk".
TEST(ReadCommand, StarAfterARefusalIsRefused) {
    Reader r;
    r.read("kijk\nxyz\n*\n");
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(r.t.game.command.verbWord, 0);
    const auto out = r.t.output();
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[out.size() - 4], "Wat nu ? *");
    EXPECT_EQ(out[out.size() - 3], "Ik begrijp er niks van!!");
}

TEST(ReadCommand, LongEchoContinuesOnTheNextRow) {
    Reader r;
    r.t.clearOutput();
    // The full echo needs 9 columns for the prompt, 11 for "inventaris " and 65 for the object:
    // 85, more than a row of 80 holds. The object moves down whole.
    const std::string object(65, 'z');  // the longest the editor takes after "inv "
    r.read("inv " + object + "\n");
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(r.t.output(),
              (std::vector<std::string>{"", "Wat nu ? inventaris", object, "", "", "Wat nu ?"}));
}

// Three line ends follow the typed row: the echo's own, the empty line after it and the one before
// the next prompt. Each scrolls the screen, which lifts the echo from row 24 to 21.
TEST(ReadCommand, PromptOnTheLastRowScrollsWithTheEcho) {
    Reader r;
    r.t.clearOutput();
    r.t.screen().moveTo(24, 1);
    r.read("wa\n");
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(r.t.row(21), "Wat nu ? wacht");
    EXPECT_EQ(r.t.row(22), "");
    EXPECT_EQ(r.t.row(23), "");
    EXPECT_EQ(r.t.row(24), "Wat nu ?");
}

}  // namespace
