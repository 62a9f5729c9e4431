#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Key.h"

// What the game waits for, given with every wait, so that a front end that
// does not draw the screen (plain mode, the page's reading view and screen
// reader, a transcript) knows it without reading the screen.
struct Wait {
    enum class Kind {
        key,          // one key; `keys` says which count
        commandLine,  // the line editor: `line`, `cursor` and `overwrite` are its state
        nameLine,     // a plain input line of at most `maxLength` characters
        choice,       // a choice among `names`, `highlighted` the one shown as chosen
        pause,        // `seconds` pass unless a key comes first
    };
    enum class Keys {
        any,
        yesNo,   // J means yes, any other key no
        escape,  // only Escape goes on; every other key is swallowed
    };

    Kind kind = Kind::key;
    Keys keys = Keys::any;
    // The text on the row before the place of the input (a prompt such as
    // "Wat nu ? "), UTF-8, trailing blanks kept; empty where the wait stands
    // at the start of a row or over a picture (the map, the title).
    std::string partial;
    // The line typed so far (command line and name line), UTF-8.
    std::string line;
    int cursor = 0;  // 0-based place of the cursor in `line`
    bool overwrite = false;
    int maxLength = 0;
    std::vector<std::string> names;  // UTF-8, without trailing blanks
    int highlighted = 0;             // 0-based
    double seconds = 0.0;

    static Wait anyKey() { return Wait{}; }
    static Wait yesNo() {
        Wait w;
        w.keys = Keys::yesNo;
        return w;
    }
    static Wait escapeOnly() {
        Wait w;
        w.keys = Keys::escape;
        return w;
    }
    static Wait pauseOf(double seconds) {
        Wait w;
        w.kind = Kind::pause;
        w.seconds = seconds;
        return w;
    }
};

// What a front end hands back at a wait: keys, or (at a choice only) the
// choice itself, made another way than by the keys of the window.
struct Input {
    static constexpr int kNone = -1;

    std::deque<Key> keys;
    // 0-based index into the wait's names, or kNone for nothing chosen.
    std::optional<int> chosen;
};
