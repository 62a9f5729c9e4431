#pragma once

#include <array>
#include <string>

class Platform;

// The game's own line editor for commands: insert and overwrite, cursor keys,
// Backspace, Delete, Escape, and a ring of the last 40 lines walked with Up
// and Down. The ring lives for the whole program run.
class LineEditor {
public:
    static constexpr int kSlots = 40;

    // Edits one line on the current screen row, from the cursor, until Enter.
    // Returns the line exactly as typed; prints no line end.
    std::string editLine(Platform& platform);

    std::array<std::string, kSlots> historySlots{};
    int nextSlot = 0;
    int topSlot = 0;
};
