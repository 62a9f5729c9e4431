#pragma once

#include <cstdint>

// Rounding of doubles by plain arithmetic, exact for every double. The
// program calls no function of the maths library, so the library is not
// loaded at all: its loading alone made up a tenth of the memory the program
// takes at start.
namespace rounding {

// Doubles from 2^52 on have no fraction.
inline constexpr double kNoFraction = 0x1p52;

// To the nearest integer, halves to even (as the FPU's default mode rounds).
constexpr double nearestEven(double x) {
    if (!(x < kNoFraction && x > -kNoFraction))
        return x;  // already whole (or not a number)
    // Adding 2^52 leaves no bits for the fraction: the sum is rounded, halves to even.
    return x >= 0 ? (x + kNoFraction) - kNoFraction : (x - kNoFraction) + kNoFraction;
}

// The largest integer not above x.
constexpr double down(double x) {
    if (!(x < kNoFraction && x > -kNoFraction))
        return x;
    const double truncated = static_cast<double>(static_cast<std::int64_t>(x));
    return truncated > x ? truncated - 1.0 : truncated;
}

// To the nearest integer, halves away from zero.
constexpr double nearestAway(double x) {
    if (x < 0)
        return -nearestAway(-x);
    const double whole = down(x);
    return x - whole >= 0.5 ? whole + 1.0 : whole;
}

}  // namespace rounding
