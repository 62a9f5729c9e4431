#pragma once

#include <string>
#include <vector>

#include "platform/Screen.h"

// The rows that scroll off the top of a screen, oldest first, and with the
// page under them everything printed since the last clear().
class Scrollback : public Screen::Observer {
  public:
    explicit Scrollback(Screen& screen) : screen_(screen) { screen_.addObserver(this); }
    ~Scrollback() override { screen_.removeObserver(this); }
    Scrollback(const Scrollback&) = delete;
    Scrollback& operator=(const Scrollback&) = delete;

    const std::vector<std::string>& rows() const { return rows_; }
    void clear() { rows_.clear(); }
    // Scrolled-off rows followed by rows 1..24, trailing empty rows dropped.
    std::vector<std::string> transcript() const {
        std::vector<std::string> lines = rows_;
        for (int r = 1; r <= Screen::kTextRows; ++r) lines.push_back(screen_.rowText(r));
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }

    void lineEnded(const Screen&, int) override {}
    void scrollingOff(const Screen& screen, int row) override {
        rows_.push_back(screen.rowText(row));
    }
    void cleared(const Screen&) override {}

  private:
    Screen& screen_;
    std::vector<std::string> rows_;
};
