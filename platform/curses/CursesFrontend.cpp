#include "platform/curses/CursesFrontend.h"

#include <chrono>
#include <ctime>

#include "platform/ProgramEnd.h"

CursesFrontend::CursesFrontend() = default;
CursesFrontend::~CursesFrontend() = default;

bool CursesFrontend::waitForKeys(const Screen&, std::deque<Key>&, double) { throw ProgramEnd{1}; }

double CursesFrontend::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double CursesFrontend::secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction = duration<double>(now.time_since_epoch()).count() -
                            static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void CursesFrontend::finish(const Screen&) {}
