/*
 * Compares the three rounding functions with nearbyint, floor and round on chosen values, then
 * checks infinities and not-a-number apart. At 2.5 they give 2, 2 and 3; at -2.5 they give -2, -3
 * and -3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Rounding.h"

namespace {

// The maths library's own functions are the reference: the same results for
// halves, for values a hair off a half, for negatives, near 2^52 and beyond.
TEST(Rounding, AgreesWithTheMathsLibrary) {
    // Adding 0.5 to this value gives exactly 1.0 in a double, so rounding by floor(x + 0.5) would
    // wrongly give 1.
    const double below = std::nextafter(0.5, 0.0);  // 0.49999999999999994
    const double values[] = {
        0.0,
        -0.0,
        0.5,
        1.5,
        2.5,
        -0.5,
        -1.5,
        -2.5,
        below,
        -below,
        1.0 - 1e-16,
        0.95f,
        2.05,
        3.999,
        -3.999,
        7.5,
        1e6,
        123456.5,
        -123456.5,
        0x1p52 - 0.5,
        0x1p52,
        0x1p52 + 1,
        -0x1p52 + 0.5,
        0x1p53,
        1e300,
        -1e300,
        std::nextafter(2.5, 3.0),
        std::nextafter(2.5, 2.0),
        86400.0 * 1e6 + 0.5,
    };
    for (const double x : values) {
        EXPECT_EQ(rounding::nearestEven(x), std::nearbyint(x)) << x;
        EXPECT_EQ(rounding::down(x), std::floor(x)) << x;
        EXPECT_EQ(rounding::nearestAway(x), std::round(x)) << x;
    }
}

TEST(Rounding, LeavesInfinitiesAndNotANumberAlone) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(rounding::nearestEven(infinity), infinity);
    EXPECT_EQ(rounding::down(-infinity), -infinity);
    // Not-a-number is unequal even to itself, so EXPECT_EQ cannot be used.
    EXPECT_TRUE(std::isnan(rounding::nearestAway(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
