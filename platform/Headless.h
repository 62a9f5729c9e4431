#pragma once

#include <deque>
#include <string_view>

#include "platform/Frontend.h"

// The front end of tests and benchmarks: keys come from a script, the clock is
// virtual (pauses take no real time), and the screen stays in memory. When the
// game waits for a key the script does not have, InputExhausted is thrown.
class HeadlessFrontend : public Frontend {
  public:
    // Queues keys; each byte of `text` is one key, '\n' and '\r' both Enter.
    void type(std::string_view text);
    void press(Key key);
    // A key that becomes available only when the virtual clock reaches `atSeconds`.
    void pressAt(double atSeconds, Key key);
    bool scriptEmpty() const { return script_.empty(); }
    std::size_t keysLeft() const { return script_.size(); }

    double now() const { return now_; }
    void setTimeOfDay(double secondsSinceMidnight) { timeOfDay_ = secondsSinceMidnight; }
    int frames() const { return frames_; }

    bool waitForKeys(const Screen& screen, std::deque<Key>& keys, double timeoutSeconds) override;
    double steadySeconds() override { return now_; }
    double secondsSinceMidnight() override { return timeOfDay_ + now_; }

  private:
    struct Scripted {
        double at;
        Key key;
    };
    std::deque<Scripted> script_;
    double now_ = 0.0;
    double timeOfDay_ = 12 * 3600.0;
    int frames_ = 0;
};
