/*
 * Plays a queue of scripted keys against a simulated clock: a wait never sleeps, but moves the
 * clock forward and returns.
 */
#include "platform/Headless.h"

#include <algorithm>

#include "platform/ProgramEnd.h"

void HeadlessFrontend::type(std::string_view text) {
    for (char c : text) {
        const auto code = static_cast<std::uint8_t>(c == '\n' ? '\r' : c);
        press(Key::character(code));
    }
}

void HeadlessFrontend::press(Key key) {
    script_.push_back({0.0, key});
}

void HeadlessFrontend::pressAt(double atSeconds, Key key) {
    script_.push_back({atSeconds, key});
}

bool HeadlessFrontend::waitForKeys(const Screen&, std::deque<Key>& keys, double timeoutSeconds) {
    ++frames_;
    if (script_.empty()) {
        // An endless wait with no keys left could never finish, so it throws.
        if (timeoutSeconds < 0)
            throw InputExhausted{};
        now_ += timeoutSeconds;
        return false;
    }
    const Scripted next = script_.front();
    if (timeoutSeconds >= 0 && next.at > now_ + timeoutSeconds) {
        now_ += timeoutSeconds;
        return false;
    }
    // A key already overdue must not turn the clock back: due at 2, taken at 5, it leaves 5.
    now_ = std::max(now_, next.at);
    script_.pop_front();
    keys.push_back(next.key);
    return true;
}
