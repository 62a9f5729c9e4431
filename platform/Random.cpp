/*
 * Hands out queued values first and then draws from a seeded 64-bit Mersenne Twister; whole
 * numbers are made from those same draws.
 */
#include "platform/Random.h"

#include <algorithm>

#include "platform/Rounding.h"

void Random::seedFromTimeOfDay(double secondsSinceMidnight) {
    seed(static_cast<std::uint64_t>(rounding::nearestAway(secondsSinceMidnight * 1'000'000.0)));
}

double Random::next() {
    ++draws_;
    if (!queued_.empty()) {
        const double r = queued_.front();
        queued_.pop_front();
        return r;
    }
    // A canonical value that rounds up to 1.0 becomes 1 - 2^-53, keeping the result below 1.
    return std::generate_canonical<double, 53>(engine_) * (1.0 - 0x1p-53);
}

int Random::uniformIntFrom(double r, int n) {
    const double rounded = rounding::nearestEven(n * r + 0.5);
    return std::clamp(static_cast<int>(rounded), 1, n);
}

int Random::uniformInt(int n) {
    return uniformIntFrom(next(), n);
}

void Random::queueValues(const std::vector<double>& values) {
    queued_.insert(queued_.end(), values.begin(), values.end());
}
