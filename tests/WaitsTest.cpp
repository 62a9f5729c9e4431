// What the game says it waits for at each wait, and the running text it hands
// out beside the screen: what plain mode, the transcript and the page take
// instead of reading the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "state/Vocabulary.h"

namespace {

const char* kindName(const Wait& wait) {
    constexpr const char* kNames[] = {"key", "commandLine", "nameLine", "choice", "pause"};
    return kNames[wait.index()];
}

struct WaitCase {
    const char* name;
    int room;
    std::vector<int> carried;
    const char* keys;
    const char* kind;
    KeyWait::Keys which;  // of a key
    const char* prompt;
};

TEST(Waits, EachWaitSaysWhatItWaitsFor) {
    // clang-format off
    const WaitCase cases[] = {
        {"the prompt",        room::byTheLighthouse, {}, "",         "commandLine", KeyWait::Keys::any,    "Wat nu ? "},
        {"stop",              room::byTheLighthouse, {}, "stop\n",   "key",         KeyWait::Keys::yesNo,  "Wilt U werkelijk stoppen (J/N)"},
        {"herstart",          room::byTheLighthouse, {}, "herstart\n", "key",       KeyWait::Keys::yesNo,  "Wilt  U werkelijk opnieuw beginnen (J/N)? "},
        // After "*" the question goes on the row of the command: the prompt is the question alone.
        {"herstart after *",  room::byTheLighthouse, {}, "herstart\nn\n*\n", "key", KeyWait::Keys::yesNo, "Wilt  U werkelijk opnieuw beginnen (J/N)? "},
        {"a save's name",     room::byTheLighthouse, {}, "bewaar\n", "nameLine",    KeyWait::Keys::any,    "Onder welke naam wilt u deze stand bewaren? "},
        {"the map",           room::byTheLighthouse, {}, "\x0b",     "key",         KeyWait::Keys::any,    ""},
        {"a death",           room::byTheLighthouse, {item::hengel}, "gebruik hengel\n", "key", KeyWait::Keys::escape, ""},
        {"the keypad's code", 106, {item::keycard}, "gebruik keycard\n", "nameLine", KeyWait::Keys::any,   ">? "},
    };
    // clang-format on
    for (const auto& c : cases) {
        TestGame t;
        t.at(c.room).carrying({});
        for (int i : c.carried) t.state().items[i].place = place::carried;
        t.play(c.keys);
        ASSERT_TRUE(t.waitingForKey) << c.name;
        const Wait& wait = t.frontend.lastWait();
        EXPECT_STREQ(kindName(wait), c.kind) << c.name;
        if (const auto* key = std::get_if<KeyWait>(&wait)) {
            EXPECT_EQ(key->keys, c.which) << c.name;
        }
        EXPECT_EQ(promptOf(wait), c.prompt) << c.name;
    }
}

TEST(Waits, TheCommandLineCarriesTheEditorsState) {
    TestGame t;
    t.type("kijk");
    t.press(keys::left);
    t.press(keys::insert);
    t.play("");
    const auto* wait = std::get_if<CommandLineWait>(&t.frontend.lastWait());
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->line, "kijk");
    EXPECT_EQ(wait->cursor, 3);
    EXPECT_TRUE(wait->overwrite);
    EXPECT_GT(wait->maxLength, 60);
}

TEST(Waits, TheLoadWindowIsAChoiceThatCanBeAnsweredWithoutItsKeys) {
    const std::string twoSaves = "bewaar\naa\nzuid\nbewaar\nbb\nlaad\n";
    TestGame t;
    t.play(twoSaves);
    ASSERT_TRUE(t.waitingForKey);
    const auto* window = std::get_if<ChoiceWait>(&t.frontend.lastWait());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->names, (std::vector<std::string>{"aa.sav", "bb.sav"}));
    EXPECT_EQ(window->highlighted, 0);

    TestGame moved;
    moved.type(twoSaves);
    moved.press(keys::down);
    moved.play("");
    EXPECT_EQ(std::get<ChoiceWait>(moved.frontend.lastWait()).highlighted, 1);

    // Chosen as a front end without the window's keys chooses: the first save.
    TestGame chosen;
    chosen.type(twoSaves);
    chosen.frontend.choose(0);
    chosen.play("");
    EXPECT_EQ(chosen.state().playerRoom, room::byTheLighthouse);
    EXPECT_TRUE(std::holds_alternative<CommandLineWait>(chosen.frontend.lastWait()));

    // Nothing chosen is Escape.
    TestGame none;
    none.type(twoSaves);
    none.frontend.choose(Input::kNone);
    none.play("");
    const auto out = none.output();
    EXPECT_NE(std::find(out.begin(), out.end(), "Actie afgebroken."), out.end());
    EXPECT_EQ(none.state().playerRoom, 3);
}

// Each wait has a generation of its own; a choice made for one wait is not
// taken by another, not even by the same window opened again.
TEST(Waits, AChoiceMadeForAnEarlierWaitIsNotTaken) {
    const std::string twoSaves = "bewaar\naa\nzuid\nbewaar\nbb\nlaad\n";
    TestGame first;
    first.play(twoSaves);
    ASSERT_TRUE(std::holds_alternative<ChoiceWait>(first.frontend.lastWait()));
    const WaitGen window = genOf(first.frontend.lastWait());
    first.play("\x1b");
    EXPECT_GT(genOf(first.frontend.lastWait()), window);  // the command line that follows

    struct Case {
        const char* name;
        bool down;          // a move in the window first
        const char* typed;  // then these keys
        bool taken;
    };
    const Case cases[] = {
        {"in time", false, "", true},
        {"after a move in the window", true, "", false},
        {"at the window opened again", false, "\x1blaad\n", false},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.type(twoSaves);
        if (c.down)
            t.press(keys::down);
        t.type(c.typed);
        t.frontend.chooseFor(window, 0);
        t.play("");
        EXPECT_EQ(t.state().playerRoom == room::byTheLighthouse, c.taken) << c.name;
        EXPECT_EQ(std::holds_alternative<ChoiceWait>(t.frontend.lastWait()), !c.taken) << c.name;
    }
}

std::vector<std::string> textsOfKind(const std::vector<TextLine>& lines, TextKind kind) {
    // Order and duplicates are kept, because the caller looks at first lines and counts repeats.
    std::vector<std::string> texts;
    for (const auto& line : lines)
        if (line.kind == kind)
            texts.push_back(line.text);
    return texts;
}

TEST(RunningText, PicturesAreMarkedAndTheTextUnderThemComesOnce) {
    TestGame t;
    t.frontend.keepText(true);
    t.type("bewaar\naa\nlaad\n\x1b");
    t.press(keys::f1);
    t.type("x");
    t.play("herstart\nj\n");
    const auto& lines = t.frontend.lines();

    const auto map = textsOfKind(lines, TextKind::map);
    ASSERT_EQ(map.size(), 24u);  // 23 rows and the line under them
    EXPECT_EQ(map.front(), std::string(23, ' ') + "__");
    EXPECT_EQ(textsOfKind(lines, TextKind::loadWindow), (std::vector<std::string>{"aa.sav"}));
    const auto title = textsOfKind(lines, TextKind::title);
    ASSERT_EQ(title.size(), 23u);  // the new game's title
    EXPECT_NE(title[1].find("Welkom bij ...."), std::string::npos);

    const auto text = textsOfKind(lines, TextKind::text);
    auto count = [&](const std::string& line) {
        return std::count(text.begin(), text.end(), line);
    };
    // The lines with the player's input are marked as such, each once.
    EXPECT_EQ(textsOfKind(lines, TextKind::command),
              (std::vector<std::string>{"Wat nu ? bewaar", "Wat nu ? laad", "Wat nu ? herstart"}));
    EXPECT_EQ(textsOfKind(lines, TextKind::answer),
              (std::vector<std::string>{"Onder welke naam wilt u deze stand bewaren? aa",
                                        "Wilt  U werkelijk opnieuw beginnen (J/N)? J"}));
    EXPECT_EQ(count("Actie afgebroken."), 1);
    // The save's first line is written over by its outcome before anyone sees it.
    EXPECT_EQ(count("Momentje, alstublieft ...."), 0);
    EXPECT_EQ(count("OK, uw huidige positie is bewaard. Laden met de instructie 'laad'."), 1);
}

}  // namespace

namespace {

// The geese are counted with a pause after each number, inside one line: at
// each pause the line so far comes open, and once, complete, at its end.
TEST(RunningText, ALineWithPausesInsideComesOpenThenOnceComplete) {
    TestGame t;
    t.at(room::polderDeEendracht);
    t.frontend.keepText(true);
    t.play("bekijk ganzen\n");
    const std::string count = " 1 .  2 .  3 .  4 .  5 .  6 .  7 .  8 .  9 .  10 .";
    std::vector<TextLine> counted;
    for (const auto& line : t.frontend.lines())
        if (line.text.starts_with(" 1 ."))
            counted.push_back(line);
    ASSERT_EQ(counted.size(), 11u);  // open at each of the ten pauses, then complete
    std::size_t given = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(counted[i].kind, TextKind::open) << i;
        EXPECT_EQ(counted[i].given, given) << i;  // each goes on from the one before
        EXPECT_TRUE(count.starts_with(counted[i].text.substr(0, count.size()))) << i;
        given = counted[i].text.size();
    }
    EXPECT_EQ(counted[10], (TextLine{TextKind::text, count, count.size()}));
}

}  // namespace
