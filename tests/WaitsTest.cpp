// What the game says it waits for at each wait, and the running text it hands
// out beside the screen: what plain mode, the transcript and the page take
// instead of reading the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "state/Vocabulary.h"

namespace {

// One scenario: where the player stands, what is in hand, the keys typed, and the wait expected
// once those keys have run out.
struct WaitCase {
    const char* name;
    int room;
    std::vector<int> carried;
    const char* keys;
    Wait::Kind kind;
    Wait::Keys which;
    // Compared whole, trailing space included; it is empty for the map and the death, which have
    // no question before the cursor.
    const char* partial;
};

TEST(Waits, EachWaitSaysWhatItWaitsFor) {
    // clang-format off
    const WaitCase cases[] = {
        {"the prompt",        room::byTheLighthouse, {}, "",         Wait::Kind::commandLine, Wait::Keys::any,    "Wat nu ? "},
        {"stop",              room::byTheLighthouse, {}, "stop\n",   Wait::Kind::key,         Wait::Keys::yesNo,  "Wilt U werkelijk stoppen (J/N)"},
        {"herstart",          room::byTheLighthouse, {}, "herstart\n", Wait::Kind::key,       Wait::Keys::yesNo,  "Wilt  U werkelijk opnieuw beginnen (J/N)? "},
        {"a save's name",     room::byTheLighthouse, {}, "bewaar\n", Wait::Kind::nameLine,    Wait::Keys::any,    "Onder welke naam wilt u deze stand bewaren? "},
        {"the map",           room::byTheLighthouse, {}, "\x0b",     Wait::Kind::key,         Wait::Keys::any,    ""},
        {"a death",           room::byTheLighthouse, {item::hengel}, "gebruik hengel\n", Wait::Kind::key, Wait::Keys::escape, ""},
        {"the keypad's code", 106, {item::keycard}, "gebruik keycard\n", Wait::Kind::nameLine, Wait::Keys::any,   ">? "},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A fresh game for each case, so a half-answered question or a death cannot leak into the
        // next one.
        TestGame t;
        t.at(c.room).carrying({});
        for (int i : c.carried) t.state().items[i].place = place::carried;
        t.play(c.keys);
        // Without a pending wait, lastWait() would not describe what the keys led to. A failure
        // here leaves the whole test, so the cases after it do not run.
        ASSERT_TRUE(t.waitingForKey) << c.name;
        const Wait& wait = t.frontend.lastWait();
        EXPECT_EQ(wait.kind, c.kind) << c.name;
        EXPECT_EQ(wait.keys, c.which) << c.name;
        EXPECT_EQ(wait.partial, c.partial) << c.name;
    }
}

TEST(Waits, TheCommandLineCarriesTheEditorsState) {
    TestGame t;
    // No line end follows, so the word stays in the editor. The cursor counts from 0: it is 4
    // after the four letters, and 3 after the left key.
    t.type("kijk");
    t.press(keys::left);
    t.press(keys::insert);
    // Typing and pressing only queue keys; playing an empty string runs the game on what is
    // queued.
    t.play("");
    const Wait& wait = t.frontend.lastWait();
    EXPECT_EQ(wait.kind, Wait::Kind::commandLine);
    EXPECT_EQ(wait.line, "kijk");
    EXPECT_EQ(wait.cursor, 3);
    EXPECT_TRUE(wait.overwrite);
    EXPECT_GT(wait.maxLength, 60);
}

TEST(Waits, TheLoadWindowIsAChoiceThatCanBeAnsweredWithoutItsKeys) {
    // Saves aa beside the lighthouse, goes south, saves bb there, and leaves the load window open.
    // The two saves hold different rooms, so the player's room tells which one was loaded.
    const std::string twoSaves = "bewaar\naa\nzuid\nbewaar\nbb\nlaad\n";
    TestGame t;
    t.play(twoSaves);
    ASSERT_TRUE(t.waitingForKey);
    EXPECT_EQ(t.frontend.lastWait().kind, Wait::Kind::choice);
    EXPECT_EQ(t.frontend.lastWait().names, (std::vector<std::string>{"aa.sav", "bb.sav"}));
    EXPECT_EQ(t.frontend.lastWait().highlighted, 0);

    TestGame moved;
    moved.type(twoSaves);
    // One step down moves the highlight from 0 to 1, the index of bb.sav in the names.
    moved.press(keys::down);
    moved.play("");
    EXPECT_EQ(moved.frontend.lastWait().highlighted, 1);

    // Chosen as a front end without the window's keys chooses: the first save.
    TestGame chosen;
    chosen.type(twoSaves);
    // The answer is an index into the wait's names. 0 is aa.sav, made before the step south, so
    // loading it puts the player back beside the lighthouse.
    chosen.frontend.choose(0);
    chosen.play("");
    EXPECT_EQ(chosen.state().playerRoom, room::byTheLighthouse);
    EXPECT_EQ(chosen.frontend.lastWait().kind, Wait::Kind::commandLine);

    // Nothing chosen is Escape.
    TestGame none;
    none.type(twoSaves);
    none.frontend.choose(Input::kNone);
    none.play("");
    const auto out = none.output();
    EXPECT_NE(std::find(out.begin(), out.end(), "Actie afgebroken."), out.end());
    // Still the room south of the lighthouse: cancelling loads neither save.
    EXPECT_EQ(none.state().playerRoom, 3);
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
    // Saves, opens the load window and leaves it with Escape. Then F1 shows the map, and the x is
    // the key that closes it rather than the start of a command.
    t.type("bewaar\naa\nlaad\n\x1b");
    t.press(keys::f1);
    t.type("x");
    t.play("herstart\nj\n");
    const auto& lines = t.frontend.lines();

    const auto map = textsOfKind(lines, TextKind::map);
    ASSERT_EQ(map.size(), 24u);  // 23 rows and the line under them
    // The blanks before the drawing are kept, but the row is not padded after it.
    EXPECT_EQ(map.front(), std::string(23, ' ') + "__");
    EXPECT_EQ(textsOfKind(lines, TextKind::loadWindow), (std::vector<std::string>{"aa.sav"}));
    const auto title = textsOfKind(lines, TextKind::title);
    ASSERT_EQ(title.size(), 23u);  // the new game's title
    EXPECT_NE(title[1].find("Welkom bij ...."), std::string::npos);

    const auto text = textsOfKind(lines, TextKind::text);
    // Counts whole lines that match exactly, so an expected 1 fails both when a line is lost and
    // when it is handed out twice.
    auto count = [&](const std::string& line) {
        return std::count(text.begin(), text.end(), line);
    };
    EXPECT_EQ(count("Wat nu ? bewaar"), 1);
    EXPECT_EQ(count("Wat nu ? laad"), 1);
    EXPECT_EQ(count("Actie afgebroken."), 1);
    EXPECT_EQ(count("Wilt  U werkelijk opnieuw beginnen (J/N)? J"), 1);  // its answer too
    // The save's first line is written over by its outcome before anyone sees it.
    EXPECT_EQ(count("Momentje, alstublieft ...."), 0);
    EXPECT_EQ(count("OK, uw huidige positie is bewaard. Laden met de instructie 'laad'."), 1);
}

}  // namespace
