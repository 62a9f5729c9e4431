#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Key.h"

// What the game waits for, given with every wait, so that a front end that
// does not draw the screen (plain mode, the page's reading view and screen
// reader, a transcript) knows it without reading the screen: one type per
// kind, each with only what that kind means.
//
// Every wait has a generation number, counted up by the platform at each wait
// it hands to the front end. An answer made for one wait (a choice made in
// the page) carries the number back and is taken by that wait only; keys are
// typed ahead and carry none.
//
// The page is sent each wait as one JSON object of these fields; its form
// is described in frontends/web/WebFrontend.h, beside sendWait.
using WaitGen = std::uint32_t;

// One key.
struct KeyWait {
    enum class Keys {
        any,
        yesNo,   // J means yes, any other key no
        escape,  // only Escape goes on; every other key is swallowed
    };
    Keys keys = Keys::any;
    // The question the game asked for this key ("Wilt U werkelijk stoppen
    // (J/N)"), UTF-8, trailing blanks kept; empty where it asked none (the
    // map, the title, the Escape after a death).
    std::string prompt;
    WaitGen gen = 0;

    static KeyWait of(Keys keys, std::string prompt = {}) {
        KeyWait w;
        w.keys = keys;
        w.prompt = std::move(prompt);
        return w;
    }
};

// The line editor of the commands.
struct CommandLineWait {
    std::string prompt;  // "Wat nu ? "
    std::string line;    // typed so far, UTF-8
    int cursor = 0;      // 0-based place of the cursor in `line`
    bool overwrite = false;
    int maxLength = 0;
    WaitGen gen = 0;
};

// A plain input line (a save's name, the keypad's code); the cursor stands
// after its end.
struct NameLineWait {
    std::string prompt;
    std::string line;  // typed so far, UTF-8
    int maxLength = 0;
    WaitGen gen = 0;
};

// A choice among names (the load window).
struct ChoiceWait {
    std::vector<std::string> names;  // UTF-8, without trailing blanks
    int highlighted = 0;             // 0-based
    WaitGen gen = 0;
};

// Time passing: `seconds` unless a key comes first. A pause asks nothing.
struct PauseWait {
    double seconds = 0.0;
    WaitGen gen = 0;

    static PauseWait of(double seconds) {
        PauseWait w;
        w.seconds = seconds;
        return w;
    }
};

using Wait = std::variant<KeyWait, CommandLineWait, NameLineWait, ChoiceWait, PauseWait>;

inline WaitGen genOf(const Wait& wait) {
    return std::visit([](const auto& w) { return w.gen; }, wait);
}

// The question or prompt of a wait, empty for the kinds that have none.
inline const std::string& promptOf(const Wait& wait) {
    static const std::string kNone;
    if (const auto* w = std::get_if<KeyWait>(&wait))
        return w->prompt;
    if (const auto* w = std::get_if<CommandLineWait>(&wait))
        return w->prompt;
    if (const auto* w = std::get_if<NameLineWait>(&wait))
        return w->prompt;
    return kNone;
}

// What a front end hands back at a wait: keys, or (at a choice only) the
// choice itself, made another way than by the keys of the window.
struct Input {
    static constexpr int kNone = -1;

    struct Chosen {
        int index = kNone;  // 0-based into the wait's names, or kNone for nothing chosen
        WaitGen gen = 0;    // the wait it was made for
    };

    std::deque<Key> keys;
    std::optional<Chosen> chosen;
};
