#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Frontend.h"

// The front end of tests and benchmarks: keys come from a script, the clock is
// virtual (pauses take no real time), and the screen stays in memory. When the
// game waits for a key the script does not have, InputExhausted is thrown.
class HeadlessFrontend : public Frontend {
  public:
    // Queues keys; each character of `text` (UTF-8) is one key, as the
    // terminal gives it (cp437::nonAsciiKey beyond ASCII), '\n' and '\r'
    // both Enter.
    void type(std::string_view text);
    void press(Key key);
    // A key that becomes available only when the virtual clock reaches `atSeconds`.
    void pressAt(double atSeconds, Key key);
    // Answers the next wait, which must be a choice, with the 0-based
    // `index` (Input::kNone for nothing), as a front end without the window's
    // keys does.
    void choose(int index);
    // As choose, as made for the wait of generation `gen`: a choice made in
    // time or too late.
    void chooseFor(WaitGen gen, int index);
    bool scriptEmpty() const { return script_.empty(); }
    std::size_t keysLeft() const { return script_.size(); }

    double now() const { return now_; }
    void setTimeOfDay(double secondsSinceMidnight) { timeOfDay_ = secondsSinceMidnight; }
    int frames() const { return frames_; }

    // What the game waited for last, and how often it has waited.
    const Wait& lastWait() const { return lastWait_; }
    // The running text, kept from the moment it is asked for.
    void keepText(bool on) { keepText_ = on; }
    const std::vector<TextLine>& lines() const { return lines_; }

    bool waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                     double timeoutSeconds) override;
    void text(const TextLine& line) override {
        if (keepText_)
            lines_.push_back(line);
    }
    double steadySeconds() override { return now_; }
    double secondsSinceMidnight() override { return timeOfDay_ + now_; }

  private:
    struct Scripted {
        double at;
        Key key;
        std::optional<int> chosen;
        std::optional<WaitGen> gen;  // of the wait the choice is for; none: the wait it meets
    };
    std::deque<Scripted> script_;
    double now_ = 0.0;
    double timeOfDay_ = 12 * 3600.0;
    int frames_ = 0;
    Wait lastWait_ = KeyWait{};
    bool keepText_ = false;
    std::vector<TextLine> lines_;
};
