/*
 * Feeds scripted key presses to the game's line editor and checks the returned line, the screen
 * row, the cursor and the history. A test builds a key script, the fixture queues all of it and
 * then runs one edit, which reads the keys until Enter. The map key takes a picture of the screen
 * along the way, so states that are gone when the edit returns can still be compared. Screen,
 * editor history and pictures live as long as one test, so later edits in a test build on the
 * earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "input/LineEditor.h"

namespace {

// A key script: text (each byte one key, '\n' is Enter) and special keys, in order.
struct Keys {
    std::vector<Key> list;
    // Enter reaches the editor as '\r', so '\n' is changed to it. The cast keeps bytes above 127
    // from becoming negative codes.
    Keys& text(std::string_view s) {
        for (char c : s)
            list.push_back(Key::character(static_cast<std::uint8_t>(c == '\n' ? '\r' : c)));
        return *this;
    }
    // Adds a key that has no character in a text, repeated if asked; returning the script itself
    // lets calls be chained, as in text("abc")(keys::left, 2).
    Keys& operator()(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) list.push_back(key);
        return *this;
    }
};

constexpr Key escape = Key::character(keys::escape);
constexpr Key backspace = Key::character(keys::backspace);
constexpr int kRow = 5;

// What the screen shows at a moment inside a call: taken by a map trap that
// draws nothing, so pressing the map key in a script takes a snapshot.
struct Snapshot {
    std::string row;
    int column;
    int shapeStart;
    int shapeEnd;
    bool visible;
};

// GoogleTest makes a new fixture for each test, so every test starts with an empty history and no
// snapshots.
class EditorTest : public ::testing::Test {
  protected:
    EditorTest() {
        t.platform.armMapTrap([this] {
            const Screen& s = t.screen();
            snapshots.push_back({t.row(kRow), s.cursorColumn(), s.cursorStartLine(),
                                 s.cursorEndLine(), s.cursorVisible()});
        });
    }

    // Puts the prompt on row 5 (the line starts in column 10) and edits one line.
    std::string editAfterPrompt(const Keys& keys) {
        t.screen().moveTo(kRow, 1);
        t.screen().print("Wat nu ? ");
        return edit(keys);
    }
    // All keys are queued before the editor starts, because the call returns only at Enter. A
    // script must therefore end in "\n".
    std::string edit(const Keys& keys) {
        for (Key k : keys.list) t.press(k);
        return t.game.editor.editLine(t.platform, "");
    }
    // Without a prompt the line starts at the given column, which sets how many characters fit.
    std::string editAt(int column, const Keys& keys) {
        t.screen().moveTo(kRow, column);
        return edit(keys);
    }

    TestGame t;
    // Grows with each map key and is not emptied between edits; a test that counts again after a
    // further edit clears it first.
    std::vector<Snapshot> snapshots;
};

TEST_F(EditorTest, EditingKeys) {
    struct Case {
        const char* name;
        Keys keys;
        std::string line;
        // Enter leaves the cursor where editing left it, not at the end of the line. For "abc"
        // with two lefts it goes from 13 to 11, and the inserted X brings it to 12.
        int cursorColumn;  // where the cursor stays after Enter
    } cases[] = {
        {"insert in the middle", Keys().text("abc")(keys::left, 2).text("X"), "aXbc", 12},
        {"overwrite in the middle", Keys().text("abc")(keys::left, 2)(keys::insert).text("XY"),
         "aXY", 13},
        {"overwrite at the end appends", Keys().text("ab")(keys::insert).text("cd"), "abcd", 14},
        {"backspace in the middle", Keys().text("abcd")(keys::left, 2)(backspace), "acd", 11},
        {"backspace at the start", Keys().text("ab")(keys::left, 2)(backspace), "ab", 10},
        {"delete in the middle", Keys().text("abcd")(keys::left, 2)(keys::del), "abd", 12},
        {"delete at the end", Keys().text("ab")(keys::del), "ab", 12},
        {"left at the start", Keys().text("ab")(keys::left, 3).text("X"), "Xab", 11},
        {"right stops at the end", Keys().text("ab")(keys::left, 2)(keys::right, 3).text("c"),
         "abc", 13},
        {"escape clears the line", Keys().text("abc")(escape).text("d"), "d", 11},
        {"blanks are kept", Keys().text(" a  "), " a  ", 14},
        {"insert on an empty line stays insert",
         Keys()(keys::insert).text("ab")(keys::left).text("X"), "aXb", 12},
        {"overwrite ends when the line empties",
         Keys().text("a")(keys::insert)(backspace).text("bc")(keys::left).text("X"), "bXc", 12},
        {"escape in overwrite mode",
         Keys().text("ab")(keys::insert)(escape).text("cd")(keys::left).text("X"), "cXd", 12},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.clearOutput();
        // Enter is added to the case's own script, which is why the cases are not const.
        const std::string line = editAfterPrompt(c.keys.text("\n"));
        EXPECT_EQ(line, c.line);
        // The row shows exactly the line: no leftovers from moved or removed characters.
        std::string shown = "Wat nu ? " + c.line;
        // The row is read without its trailing blanks, so the blanks the line keeps at its end are
        // cut from the expected text too.
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_EQ(t.row(kRow), shown);
        EXPECT_EQ(t.screen().cursorRow(), kRow);
        EXPECT_EQ(t.screen().cursorColumn(), c.cursorColumn);
        EXPECT_FALSE(t.screen().cursorVisible());
        EXPECT_EQ(t.row(kRow + 1), "");
    }
}

TEST_F(EditorTest, OnlyCodes32To126EnterTheLine) {
    Keys keys;
    keys.text("a");
    // These go in as raw codes, so 10 stays 10 here and is ignored. Code 13 is absent because it
    // would end the line.
    for (int code : {1, 7, 9, 10, 12, 31, 127, 128, 137, 200, 255}) {
        keys(Key::character(static_cast<std::uint8_t>(code)));
    }
    // As plain characters 71, 79 and 60 would be 'G', 'O' and '<', so this also checks that the
    // editor tells extended keys from typed ones.
    keys(Key::extended(71))(Key::extended(79))(Key::extended(60))(
        Key::extended(15));  // Home, End, F2, Shift-Tab
    keys.text(" ~\n");
    EXPECT_EQ(editAfterPrompt(keys), "a ~");
    EXPECT_EQ(t.row(kRow), "Wat nu ? a ~");
}

TEST_F(EditorTest, TheLineNeverReachesColumn79) {
    // After the prompt 69 characters fit, columns 10..78; the cursor reaches 79.
    const std::string full(69, 'x');
    Keys keys;
    // The "y" is dropped because the row is full, and the cursor waits at 79, one past the last
    // character.
    keys.text(full).text("y")(keys::f1);
    keys(keys::left, 3)(keys::insert).text("z")(keys::f1);  // not even in overwrite mode
    keys(keys::right, 5).text("\n");
    EXPECT_EQ(editAfterPrompt(keys), full);
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].row, "Wat nu ? " + full);
    EXPECT_EQ(snapshots[0].column, 79);
    EXPECT_EQ(snapshots[1].column, 76);
    EXPECT_EQ(t.screen().cursorColumn(), 79);
    EXPECT_EQ(t.screen().cursorRow(), kRow);
    EXPECT_EQ(t.row(kRow + 1), "");
}

// The room is 79 minus the start column, and never less than 0: column 70 leaves 9, columns 79 and
// 80 leave none.
TEST_F(EditorTest, LengthLimitFollowsTheStartColumn) {
    struct Case {
        int startColumn;
        std::size_t fits;
    } cases[] = {{1, 78}, {10, 69}, {70, 9}, {78, 1}, {79, 0}, {80, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startColumn);
        t.clearOutput();
        // Both runs are longer than any row allows. The second one, after Escape, shows that
        // clearing the line gives back exactly the same room.
        const std::string line =
            editAt(c.startColumn,
                   Keys().text(std::string(90, 'q'))(escape).text(std::string(90, 'r') + "\n"));
        EXPECT_EQ(line, std::string(c.fits, 'r'));
        EXPECT_EQ(t.screen().cursorRow(), kRow);
        EXPECT_EQ(t.row(kRow + 1), "");
        EXPECT_EQ(t.screen().charAt(kRow, 80), ' ');
    }
}

TEST_F(EditorTest, CursorShapeShowsTheMode) {
    Keys keys;
    keys(keys::f1).text("ab")(keys::insert)(keys::f1)(keys::insert)(keys::f1);
    keys(escape)(keys::insert)(keys::f1);  // overwrite is dropped at once on an empty line
    keys(keys::up)(keys::f1).text("\n");
    editAfterPrompt(keys);
    ASSERT_EQ(snapshots.size(), 5u);
    const int shapes[][2] = {{7, 8}, {4, 8}, {7, 8}, {7, 8}, {7, 8}};
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        EXPECT_EQ(snapshots[i].shapeStart, shapes[i][0]) << i;
        EXPECT_EQ(snapshots[i].shapeEnd, shapes[i][1]) << i;
        EXPECT_TRUE(snapshots[i].visible) << i;
    }
    EXPECT_FALSE(t.screen().cursorVisible());
}

TEST_F(EditorTest, HistoryWalkAfterTwoLines) {
    EXPECT_EQ(editAfterPrompt(Keys().text("a\n")), "a");
    EXPECT_EQ(editAfterPrompt(Keys().text("b\n")), "b");
    EXPECT_EQ(editAfterPrompt(Keys().text("\n")), "");  // stores nothing
    // "a" and "b" fill slots 0 and 1, and both counters point at the free slot 2.
    EXPECT_EQ(t.game.editor.nextSlot, 2);
    EXPECT_EQ(t.game.editor.topSlot, 2);

    Keys keys;
    for (int i = 0; i < 4; ++i) keys(keys::up)(keys::f1);
    keys.text("\n");
    EXPECT_EQ(editAfterPrompt(keys), "b");
    ASSERT_EQ(snapshots.size(), 4u);
    // Up goes from slot 1 to 0, then wraps to the top slot 2, which is still empty, and on to 1
    // again.
    const char* shown[] = {"b", "a", "", "b"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(snapshots[i].row, *shown[i] ? std::string("Wat nu ? ") + shown[i] : "Wat nu ?")
            << i;
        // A recalled line puts the cursor behind its last character.
        EXPECT_EQ(snapshots[i].column, 10 + static_cast<int>(std::string(shown[i]).size())) << i;
    }
    // The recalled line is stored again as a new entry.
    EXPECT_EQ(t.game.editor.historySlots[2], "b");
    EXPECT_EQ(t.game.editor.nextSlot, 3);

    // Down from a fresh line starts at slot 0.
    snapshots.clear();
    EXPECT_EQ(editAfterPrompt(Keys()(keys::down)(keys::f1)(keys::down)(keys::f1).text("\n")), "b");
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].row, "Wat nu ? a");
    EXPECT_EQ(snapshots[1].row, "Wat nu ? b");
}

TEST_F(EditorTest, UpAndDownWithAnEmptyHistoryShowAnEmptyLine) {
    // Even with nothing to recall, Up and Down throw away what was typed, so only the "x" is left
    // at Enter.
    EXPECT_EQ(
        editAfterPrompt(
            Keys().text("abc")(keys::up)(keys::f1).text("ab")(keys::down)(keys::f1).text("x\n")),
        "x");
    ASSERT_EQ(snapshots.size(), 2u);
    for (const auto& shot : snapshots) {
        EXPECT_EQ(shot.row, "Wat nu ?");
        EXPECT_EQ(shot.column, 10);
    }
    EXPECT_EQ(t.row(kRow), "Wat nu ? x");
}

TEST_F(EditorTest, EscapeKeepsTheBrowsingPlace) {
    for (const char* line : {"a\n", "b\n", "c\n"}) editAfterPrompt(Keys().text(line));
    // Up shows c, then b; after Escape the next Up goes on to a, not back to c.
    EXPECT_EQ(editAfterPrompt(Keys()(keys::up, 2)(escape)(keys::f1)(keys::up).text("\n")), "a");
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].row, "Wat nu ?");
    EXPECT_EQ(snapshots[0].column, 10);
}

TEST_F(EditorTest, RingKeepsTheLast40Lines) {
    // These are 41 lines for 40 slots: "regel 40" wraps round and replaces "regel 0" in slot 0.
    for (int i = 0; i <= 40; ++i) editAfterPrompt(Keys().text("regel " + std::to_string(i) + "\n"));
    EXPECT_EQ(t.game.editor.topSlot, 39);
    EXPECT_EQ(t.game.editor.nextSlot, 1);
    EXPECT_EQ(t.game.editor.historySlots[0], "regel 40");
    EXPECT_EQ(t.game.editor.historySlots[1], "regel 1");
    // The next slot is 1, so Up shows slot 0 and then wraps to slot 39.
    EXPECT_EQ(editAfterPrompt(Keys()(keys::up)(keys::f1)(keys::up)(keys::f1)(escape).text("\n")),
              "");
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].row, "Wat nu ? regel 40");
    EXPECT_EQ(snapshots[1].row, "Wat nu ? regel 39");
}

TEST_F(EditorTest, RecalledLineLongerThanTheRowAllowsIsCut) {
    // From column 1 a line of 78 characters fits and is stored whole; recalled after the prompt,
    // only its first 69 have room.
    editAt(1, Keys().text(std::string(78, 'w') + "\n"));
    t.clearOutput();
    EXPECT_EQ(editAfterPrompt(Keys()(keys::up).text("\n")), std::string(69, 'w'));
    EXPECT_EQ(t.screen().cursorColumn(), 79);
    EXPECT_EQ(t.row(kRow + 1), "");
}

TEST_F(EditorTest, MapKeyLeavesLineCursorAndModeAlone) {
    std::string mapRow;
    t.platform.armMapTrap([this, &mapRow] {
        Screen& s = t.screen();
        // The page must be saved before it is cleared, or the half typed line could not be put
        // back when the map closes.
        s.copyToSecondPage();
        s.clear();
        s.showCursor(false);
        s.print("KAART VAN TEXEL");
        mapRow = s.rowText(1);
        (void)t.platform.waitKey();
        s.copyFromSecondPage();
    });
    // Half typed, cursor on the "l", overwrite mode: the map comes and goes
    // (closed by "q", which the editor never sees), then "X" overwrites the "l".
    const std::string line =
        editAfterPrompt(Keys().text("pak pl")(keys::left)(keys::insert)(keys::f1).text("qX\n"));
    EXPECT_EQ(mapRow, "KAART VAN TEXEL");
    EXPECT_EQ(line, "pak pX");
    EXPECT_EQ(t.row(kRow), "Wat nu ? pak pX");
    EXPECT_EQ(t.screen().cursorStartLine(), 4);
}

}  // namespace
