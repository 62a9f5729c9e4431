#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Screen.h"

// Follows the running text of the screen model from one wait to the next and
// hands out what is new as lines of UTF-8: the rows that scrolled in or
// changed, each once, in order. It reads only the model (the rows, the
// cursor, the scroll and clear counts), so the game knows nothing of it. Used
// by plain mode and by transcripts.
//
// - The row being written on (the cursor's, when nothing stands below it) is
//   handed out as far as the cursor, without a line end, where partial lines
//   are asked for ("Wat nu ? "); when the row is later complete, only the rest
//   follows. Without partial lines such a row waits until it is complete.
// - Cells in other colours than the game's text (the load window and its
//   shadow) are windows over the text: the text under them counts, as it was.
// - The map key's overlay is either followed as a page of its own or left out;
//   afterwards the text goes on where it was.
class RunningText {
  public:
    struct Settings {
        bool partialLines = true;
        // Leave out the first page after text mode is set: the title.
        bool leaveOutTitle = false;
    };

    explicit RunningText(Settings settings) : settings_(settings) {}

    // The text that is new since the last call; complete lines end in '\n'
    // and have no trailing blanks.
    std::string follow(const Screen& screen);
    // Whether the text handed out so far ends in a partial line.
    bool midLine() const { return midLine_; }
    // The caller has ended the line itself (after text of its own).
    void lineEnded() { midLine_ = false; }

    // Call follow() first. `shown`: the overlay's rows are handed out as new
    // lines; else nothing of it is.
    void beginOverlay(const Screen& screen, bool shown);
    // After it, the row that was being written on is handed out again.
    void endOverlay(const Screen& screen);

  private:
    struct Seen {
        std::string text;  // code page 437
        bool partial = false;
    };
    struct State {
        std::array<std::optional<Seen>, Screen::kTextRows> rows{};
        std::uint64_t scrolls = 0;
        std::uint64_t clears = 0;
    };

    void emit(std::string& out, const std::string& text, bool complete,
              const std::optional<Seen>* old);

    Settings settings_;
    State state_{};
    State beforeOverlay_{};
    bool inOverlay_ = false;
    bool overlayShown_ = false;
    bool midLine_ = false;
};
