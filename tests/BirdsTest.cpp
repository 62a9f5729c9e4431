/*
 * These tests queue exact random values for birdsTurn and look at the rows it prints. In the open
 * each of the eight birds takes one draw, in a fixed order, and appears only when that draw is
 * above the threshold; in the other rooms tested no draw is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "island/TurnHandlers.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

// The threshold is the single-precision 0.98, a little above the double 0.98.
const double kThreshold = static_cast<double>(0.98f);
// The smallest single-precision value above the threshold. Together the two constants tell "above"
// from "at or above".
const double kJustAbove = static_cast<double>(std::nextafter(0.98f, 1.0f));

// clang-format off
// A word only that bird's line carries, in their order.
const char* const kBirdWords[8] = {
    "een meeuw", "plevier", "wulp", "scholekster", "stern", "mantelmeeuw", "kiekendief", "kievit",
};
// clang-format on

TEST(Birds, NeverSeenIndoorsOrOnVlieland) {
    for (int room : {59, 75, 79, 86, 92, 103, 108}) {
        SCOPED_TRACE(room);
        TestGame t;
        t.at(room).randomValues(std::vector<double>(8, kJustAbove));
        birdsTurn(t.game);
        EXPECT_TRUE(t.output().empty());
        EXPECT_EQ(t.platform.random().draws(), 0u);
    }
}

TEST(Birds, EightDrawsInTheOpenAndNoBirdAtOrBelowTheThreshold) {
    // 0.98000001 lies above the double 0.98 but below the single-precision one, so comparing with
    // the double would wrongly show birds.
    for (double r : {0.5, 0.98, 0.98000001, kThreshold}) {
        for (int room : {1, 35, 58}) {
            SCOPED_TRACE(std::to_string(room) + " r " + std::to_string(r));
            TestGame t;
            t.at(room).randomValues(std::vector<double>(8, r));
            birdsTurn(t.game);
            EXPECT_TRUE(t.output().empty());
            EXPECT_EQ(t.platform.random().draws(), 8u);
        }
    }
}

TEST(Birds, EachBirdHasItsOwnDrawInItsOrder) {
    for (int bird = 0; bird < 8; ++bird) {
        SCOPED_TRACE(kBirdWords[bird]);
        TestGame t;
        // The others sit exactly on the threshold and stay away.
        std::vector<double> draws(8, kThreshold);
        draws[bird] = kJustAbove;
        t.at(58).randomValues(draws);

        birdsTurn(t.game);

        const auto rows = t.output();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NE(rows[0].find(kBirdWords[bird]), std::string::npos) << rows[0];
    }
}

TEST(Birds, AllEightInOneTurnEachOnALineOfItsOwn) {
    TestGame t;
    t.at(14).randomValues(std::vector<double>(8, 0.999));
    birdsTurn(t.game);
    const auto rows = t.output();
    ASSERT_EQ(rows.size(), 8u);
    expectShortRows(rows);
    for (int bird = 0; bird < 8; ++bird) {
        EXPECT_NE(rows[bird].find(kBirdWords[bird]), std::string::npos) << rows[bird];
    }
}

}  // namespace
