// The whole game won from the title screen to the diploma, by commands typed
// through the parser (harness/Playthrough.h); every step of the puzzle chain is
// checked on the way.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "harness/Playthrough.h"

namespace {

TEST(Playthrough, FromTheTitleToTheDiploma) {
    TestGame t;
    t.type(" ");
    t.run([&] { startGame(t.game); });
    t.waitingForKey = false;
    int commands = 0;
    driver::Playthrough p(t.game, [&](const std::string& line) {
        t.play(line + "\n");
        const bool took = t.waitingForKey || t.programEnded;
        t.waitingForKey = false;
        ++commands;
        return took;
    });

    ASSERT_TRUE(p.firstDay()) << p.failure();
    ASSERT_TRUE(p.rest()) << p.failure();

    // The victory waits for Escape (other keys do nothing), the diploma for any key.
    t.type("in\n");
    t.press(Key::character('x'));
    t.press(Key::character(keys::escape));
    t.press(Key::character(' '));
    t.play("");
    EXPECT_TRUE(t.programEnded);
    EXPECT_EQ(t.frontend.keysLeft(), 0u);
    bool diploma = false;
    for (int r = 1; r <= 24; ++r)
        diploma = diploma || t.row(r).find("D I P L O M A") != std::string::npos;
    EXPECT_TRUE(diploma);
    RecordProperty("commands", commands);
}

}  // namespace
