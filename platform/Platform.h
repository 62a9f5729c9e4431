#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/Frontend.h"
#include "platform/Key.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/TextStream.h"
#include "platform/Wait.h"

// Everything the game uses of the machine: the screen, the keyboard, the
// clock, the random generator and the save directory. The game talks to
// nothing else.
//
// The map key (F1, or Ctrl-K) is served here, at every wait for a key: once a
// trap is armed it runs instead of handing the key to the game, and the game
// never sees the key.
class Platform {
  public:
    Platform(Frontend& frontend, Files& files);

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    Files& files() { return files_; }
    Random& random() { return random_; }

    // Every wait says what it waits for (Wait); front ends that do not draw
    // the screen take that and the running text instead.

    // Non-blocking: the key waiting, if any, taken.
    std::optional<Key> pollKey();
    // Waits for one key and takes it (no echo). `wait` says what for: which
    // keys count, or the state of the line editor the key is for.
    Key waitKey(const Wait& wait = KeyWait{});
    // Prints `question` and waits for the key that answers it; the answer
    // goes on the same row.
    Key ask(std::string_view question, KeyWait::Keys keys = KeyWait::Keys::any);
    // Waits for `seconds`; a key ends the wait early and stays to be read.
    void pause(double seconds);
    // A plain line input: prints `prompt`, echoes the characters a line
    // takes (isLineKey), takes Backspace; Enter ends the input and the screen
    // line. At most `maxLength` characters, and never past column 79 of the
    // row. Returns the line as UTF-8.
    std::string readLine(std::string_view prompt, int maxLength = 78);
    // Whether a typed line takes `key`: printable ASCII (32..126); in a
    // translation also the letters beyond ASCII of code page 437
    // (cp437::isLetterBeyondAscii), so that its words may hold them. Dutch
    // ignores every other key, as it always has.
    static bool isLineKey(Key key);
    // A wait in a choice among names: a key of the window, or the choice made
    // by the front end another way.
    struct Choice {
        Key key{};
        std::optional<int> chosen;  // 0-based, or Input::kNone
    };
    Choice waitChoice(ChoiceWait wait);

    // The running text, and the pictures the game marks in it.
    TextStream& text() { return text_; }
    // The program ends: the last of the running text goes out, and the front
    // end finishes its screen.
    void finish(int exitStatus);

    double secondsSinceMidnight() { return frontend_.secondsSinceMidnight(); }

    // Notices of the program around the game (a transcript that cannot be
    // written), shown as lines of their own between two turns.
    void addNotice(std::string notice) { notices_.push_back(std::move(notice)); }
    std::vector<std::string> takeNotices() { return std::exchange(notices_, {}); }

    // Arms the map trap; arming it again replaces it (the same trap changes nothing).
    void armMapTrap(std::function<void()> trap) { trap_ = std::move(trap); }

  private:
    static bool isMapKey(Key key);
    // Ensures a key is queued (or, at a choice, a choice made for it),
    // waiting at most `timeoutSeconds` (negative: no limit).
    bool fill(const Wait& wait, double timeoutSeconds);
    // Runs the trap for map keys at the head of the queue; returns whether a key remains.
    bool serveMapKeys();

    Frontend& frontend_;
    Files& files_;
    Screen screen_;
    TextStream text_{screen_};
    Random random_;
    Input input_;
    std::deque<Key>& queue_ = input_.keys;
    std::function<void()> trap_;
    bool inTrap_ = false;
    std::vector<std::string> notices_;
    WaitGen gen_ = 0;  // of the last wait handed to the front end
};
