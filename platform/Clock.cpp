/*
 * Takes one reading of the system clock for both the local hour, minute and second and the
 * fraction, so the two cannot disagree.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

double localSecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction =
        duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}
