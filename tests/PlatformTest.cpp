/*
 * Checks the platform's random numbers and keyboard handling without a real terminal. Each
 * keyboard test builds a fresh Rig, scripts its keys on the headless frontend, then calls the
 * platform and checks the keys returned, the frontend's clock or the screen. A blocking read that
 * runs out of scripted keys throws InputExhausted, which several tests use to prove that no key is
 * left over.
 */
#include <gtest/gtest.h>

#include "frontends/headless/Headless.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/Random.h"

namespace {

struct Rig {
    HeadlessFrontend frontend;
    Files files{"."};
    // Built from references to the two members above, so it must stay declared after them: members
    // are initialised in declaration order.
    Platform platform{frontend, files};
};

TEST(UniformInt, RoundsHalvesToEvenAndStaysInRange) {
    struct Case {
        double r;
        int n;
        int expected;
    } cases[] = {
        {0.0, 4, 1},       // the formula gives 0.5 -> 0; kept within 1..n
        {0.1, 4, 1},       // 0.9
        {0.25, 4, 2},      // 1.5 -> 2 (even)
        {0.5, 4, 2},       // 2.5 -> 2 (even)
        {0.625, 4, 3},     // 3.0
        {0.875, 4, 4},     // 4.0
        {0.99, 4, 4},      // 4.46
        {0.9999, 14, 14},  // 14.4986
        {0.0, 1, 1},
    };
    // The rows giving 1.5 and 2.5 both expect 2; rounding halves up would turn the second into 3.
    for (const auto& c : cases) EXPECT_EQ(Random::uniformIntFrom(c.r, c.n), c.expected) << c.r;
}

TEST(UniformInt, DrawsAreUniformOverOneToN) {
    Random random;
    random.seed(42);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const int v = random.uniformInt(5);
        // ASSERT stops the test before a value outside 1..5 can index past counts; slot 0 stays
        // unused.
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        ++counts[v];
    }
    // n*r + 0.5 rounded is v for r in [(v-1)/n, v/n), bar the exact halves: each
    // value gets a fifth of the draws.
    for (int v = 1; v <= 5; ++v) {
        // 60000 draws over five values average 12000 each; the bounds allow 5% either way, and the
        // fixed seed keeps the result repeatable.
        EXPECT_GT(counts[v], 11400) << v;
        EXPECT_LT(counts[v], 12600) << v;
    }
}

TEST(Random, QueuedValuesComeFirst) {
    Random random;
    random.queueValues({0.25, 0.75});
    EXPECT_EQ(random.next(), 0.25);
    EXPECT_EQ(random.next(), 0.75);
    const double r = random.next();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
    // Queued values count as draws too: two queued plus one generated.
    EXPECT_EQ(random.draws(), 3u);
}

TEST(Keyboard, PauseEndsEarlyOnAKeyWithoutTakingIt) {
    Rig rig;
    rig.frontend.pressAt(2.0, Key::character('x'));
    rig.platform.pause(5.0);
    EXPECT_DOUBLE_EQ(rig.frontend.now(), 2.0);
    EXPECT_EQ(rig.platform.waitKey(), Key::character('x'));
}

TEST(Keyboard, PauseRunsItsTimeWithoutAKey) {
    Rig rig;
    rig.platform.pause(5.0);
    EXPECT_DOUBLE_EQ(rig.frontend.now(), 5.0);
    EXPECT_THROW(rig.platform.waitKey(), InputExhausted);
}

TEST(Keyboard, PollYieldsNothingCharacterOrExtended) {
    Rig rig;
    EXPECT_FALSE(rig.platform.pollKey().has_value());
    rig.frontend.press(Key::character('a'));
    rig.frontend.press(keys::up);
    EXPECT_EQ(rig.platform.pollKey(), Key::character('a'));
    const auto up = rig.platform.pollKey();
    ASSERT_TRUE(up.has_value());
    EXPECT_TRUE(up->isExtended());
    EXPECT_EQ(up->scan, 72);
}

TEST(Keyboard, MapKeysRunTheTrapAndNeverReachTheGame) {
    Rig rig;
    std::vector<Key> closedBy;
    // The trap itself waits for a key, so a map key read inside it must come back as an ordinary
    // key instead of starting the trap again. Here F1 opens and 27 closes, ctrlK opens and F1
    // closes, and only 'q' reaches the outer waitKey.
    rig.platform.armMapTrap([&] { closedBy.push_back(rig.platform.waitKey()); });
    rig.frontend.press(keys::f1);
    rig.frontend.press(Key::character(27));
    rig.frontend.press(Key::character(keys::ctrlK));
    rig.frontend.press(keys::f1);  // F1 while the map is shown closes it
    rig.frontend.press(Key::character('q'));
    EXPECT_EQ(rig.platform.waitKey(), Key::character('q'));
    EXPECT_EQ(closedBy, (std::vector<Key>{Key::character(27), keys::f1}));
}

TEST(Keyboard, MapKeyEndsAPause) {
    Rig rig;
    int shown = 0;
    rig.platform.armMapTrap([&] {
        ++shown;
        rig.platform.waitKey();
    });
    rig.frontend.pressAt(1.0, keys::f1);
    // The trap's own waitKey takes this space, so the pause ends at 1.0 with nothing left to read.
    rig.frontend.pressAt(1.0, Key::character(' '));
    rig.platform.pause(5.0);
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(rig.frontend.now(), 1.0);
    EXPECT_THROW(rig.platform.waitKey(), InputExhausted);
}

TEST(Keyboard, PlainLineInputEchoesAndTakesBackspace) {
    Rig rig;
    // The backspace removes the 'k', the control character 1 is dropped and the space before Enter
    // is kept, giving "spel ".
    rig.frontend.type("spek\bl\x01 \n");
    const std::string line = rig.platform.readLine("Naam? ");
    EXPECT_EQ(line, "spel ");
    EXPECT_EQ(rig.platform.screen().rowText(1), "Naam? spel");
    EXPECT_EQ(rig.platform.screen().cursorRow(), 2);
    EXPECT_EQ(rig.platform.screen().cursorColumn(), 1);
}

}  // namespace

namespace {

TEST(Keyboard, PlainLineInputShowsTheThinCursorWhileItReads) {
    Rig rig;
    rig.platform.screen().setCursorShape(4, 8);  // as the editor leaves it in overwrite mode
    rig.platform.screen().showCursor(false);
    // Without a newline readLine runs out of keys and throws midway, leaving the cursor as it was
    // during reading.
    rig.frontend.type("x");
    EXPECT_THROW(rig.platform.readLine("? "), InputExhausted);
    EXPECT_TRUE(rig.platform.screen().cursorVisible());
    EXPECT_EQ(rig.platform.screen().cursorStartLine(), 7);
    EXPECT_EQ(rig.platform.screen().cursorEndLine(), 8);
}

}  // namespace
