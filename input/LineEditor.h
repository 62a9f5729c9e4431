#pragma once

#include <array>
#include <string>
#include <string_view>

class Platform;
class Screen;
struct Key;

// The game's own line editor for commands: insert and overwrite, cursor keys,
// Backspace, Delete, Escape, and a ring of the last 40 lines walked with Up
// and Down. The ring lives for the whole program run.
class LineEditor {
  public:
    static constexpr int kSlots = 40;

    // Edits one line on the current screen row, from the cursor, until Enter;
    // `prompt` is what the game asked before it. The line takes the keys of
    // Platform::isLineKey. Returns the line exactly as typed, as UTF-8;
    // prints no line end.
    std::string editLine(Platform& platform, std::string_view prompt);

    // The lines as the editor holds them: one code page 437 byte a cell.
    std::array<std::string, kSlots> historySlots{};
    int nextSlot = 0;
    int topSlot = 0;

  private:
    // The longest line that fits between the start column and column 78.
    int maxLength() const;
    int index() const { return cursorColumn_ - startColumn_; }
    int length() const { return static_cast<int>(line_.size()); }

    void applyKey(Screen& screen, Key key);
    void typeCharacter(Screen& screen, char ch);
    void backspace(Screen& screen);
    void deleteAtCursor(Screen& screen);
    void clearLine(Screen& screen);
    void browse(Screen& screen, int step);
    void setMode(Screen& screen, bool overwrite);
    void storeInHistory();

    // Set afresh by each call.
    int browseSlot_ = 0;
    int startRow_ = 1;
    int startColumn_ = 1;
    int cursorColumn_ = 1;
    bool overwriteMode_ = false;
    std::string line_;
};
