/*
 * Plays saving and loading through whole turns at the prompt, where the other save tests call the
 * functions directly. One game walks, saves, walks on and loads, and its state and printed rows
 * are checked after each stage, so the order of the stages matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestGame.h"

namespace {

// Cuts off everything before the first row equal to the given one. If there is none the result is
// empty, and the comparison fails.
std::vector<std::string> from(const std::vector<std::string>& lines, const std::string& first) {
    const auto at = std::find(lines.begin(), lines.end(), first);
    return {at, lines.end()};
}

// A save and a load typed at the prompt: the game walks on after the save and
// the load takes it back to where it was saved, described in full.
TEST(SavesTurn, SaveWalkOnAndLoadAtThePrompt) {
    TestGame t;
    t.play("zuid\nzuid\noost\nbewaar\nreis\n");
    ASSERT_EQ(t.state().playerRoom, 6);
    EXPECT_EQ(from(t.output(), "Wat nu ? bewaar"),
              (std::vector<std::string>{
                  "Wat nu ? bewaar",
                  "",
                  "",
                  "Onder welke naam wilt u deze stand bewaren? reis",
                  "OK, uw huidige positie is bewaard. Laden met de instructie 'laad'.",
                  "",
                  "Wat nu ?",
              }));
    const auto visitedAtSave = t.state().visited;

    // Leads from room 6 through 9 to 10, marking both as visited.
    t.play("zuid\noost\n");
    ASSERT_EQ(t.state().playerRoom, 10);
    ASSERT_EQ(t.state().visited[9], 1);
    // The first newline ends the command, the second picks the sole save in the window.
    t.play("laad\n\n");
    EXPECT_EQ(t.state().playerRoom, 6);
    EXPECT_EQ(t.state().visited, visitedAtSave) << "rooms 9 and 10 unvisited again";
    EXPECT_EQ(from(t.output(), "Wat nu ? laad"),
              (std::vector<std::string>{
                  "Wat nu ? laad",
                  "",
                  "U bent in De Cocksdorp.",
                  "Een auto heeft zich op de anti-autopaaltjes te pletter gereden. Ze werken dus.",
                  "U kunt zuid, west, zo en nw.",
                  "U heeft helemaal niets.",
                  "U heeft ook geen geld.",
                  "",
                  "Wat nu ?",
              }))
        << "the Momentje line is covered by the long description, the inventory follows";
}

}  // namespace
