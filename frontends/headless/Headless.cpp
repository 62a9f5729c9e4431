/*
 * Answers the game's waits from a first-in, first-out script: the queueing methods append entries,
 * and waitForKeys hands over at most one per call, from the front. The virtual clock moves only
 * there. An entry with a late time holds back those queued behind it.
 */
#include "frontends/headless/Headless.h"

#include <algorithm>

#include "platform/Cp437.h"
#include "platform/ProgramEnd.h"

void HeadlessFrontend::type(std::string_view text) {
    for (const char32_t c : cp437::codePoints(text)) {
        if (c >= 0x80)
            press(cp437::nonAsciiKey(c));
        else
            press(Key::character(static_cast<std::uint8_t>(c == '\n' ? '\r' : c)));
    }
}

void HeadlessFrontend::press(Key key) {
    script_.push_back({0.0, key, std::nullopt, std::nullopt});
}

void HeadlessFrontend::choose(int index) {
    script_.push_back({0.0, Key{}, index, std::nullopt});
}

void HeadlessFrontend::chooseFor(WaitGen gen, int index) {
    script_.push_back({0.0, Key{}, index, gen});
}

void HeadlessFrontend::pressAt(double atSeconds, Key key) {
    script_.push_back({atSeconds, key, std::nullopt, std::nullopt});
}

bool HeadlessFrontend::waitForKeys(const Screen&, const Wait& wait, Input& input,
                                   double timeoutSeconds) {
    ++frames_;
    lastWait_ = wait;
    if (script_.empty()) {
        if (timeoutSeconds < 0)
            throw InputExhausted{};
        now_ += timeoutSeconds;
        return false;
    }
    const Scripted next = script_.front();
    // With the clock at 0 and a key due at 7.0, a wait of 5.0 times out at 5.0 and leaves the key
    // queued; the next such wait delivers it at 7.0.
    if (timeoutSeconds >= 0 && next.at > now_ + timeoutSeconds) {
        now_ += timeoutSeconds;
        return false;
    }
    // Untimed entries carry 0.0, so max keeps the clock from running backwards.
    now_ = std::max(now_, next.at);
    script_.pop_front();
    if (next.chosen) {
        // The entry is already off the script here, so a mismatched choice is used up.
        if (!std::holds_alternative<ChoiceWait>(wait))
            throw InputExhausted{};  // the script answers a choice the game does not offer
        input.chosen = Input::Chosen{.index = *next.chosen, .gen = next.gen.value_or(genOf(wait))};
        return true;
    }
    input.keys.push_back(next.key);
    return true;
}
