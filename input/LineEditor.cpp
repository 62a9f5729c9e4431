#include "input/LineEditor.h"

#include <algorithm>

#include "platform/Cp437.h"
#include "platform/Key.h"
#include "platform/Platform.h"
#include "platform/Screen.h"

namespace {

// Cursor shapes, as start and end scan line of the cell.
constexpr int kInsertStart = 7, kOverwriteStart = 4, kShapeEnd = 8;
// The text stops short of the last column, so editing never wraps or scrolls.
constexpr int kLastCursorColumn = Screen::kColumns - 1;

}  // namespace

int LineEditor::maxLength() const {
    return std::max(0, kLastCursorColumn - startColumn_);
}

// Reads keys until Enter, editing the line on the cursor's row from the cursor's
// column. A non-empty line (blanks count) goes into the history ring.
std::string LineEditor::editLine(Platform& platform, std::string_view prompt) {
    Screen& screen = platform.screen();
    screen.showCursor(true);
    screen.setCursorShape(kInsertStart, kShapeEnd);
    browseSlot_ = nextSlot;
    startRow_ = screen.cursorRow();
    startColumn_ = screen.cursorColumn();
    cursorColumn_ = startColumn_;
    line_.clear();
    overwriteMode_ = false;

    for (;;) {
        if (overwriteMode_ && line_.empty())
            setMode(screen, false);
        CommandLineWait wait;
        wait.prompt = prompt;
        wait.line = cp437::toUtf8(line_);
        wait.cursor = index();
        wait.overwrite = overwriteMode_;
        wait.maxLength = maxLength();
        const Key key = platform.waitKey(wait);
        if (key.isCharacter(keys::enter))
            break;
        applyKey(screen, key);
    }

    storeInHistory();
    screen.showCursor(false);
    return cp437::toUtf8(line_);
}

void LineEditor::applyKey(Screen& screen, Key key) {
    if (Platform::isLineKey(key)) {
        if (length() < maxLength())
            typeCharacter(screen, static_cast<char>(key.code));
    } else if (key.isCharacter(keys::backspace)) {
        if (cursorColumn_ > startColumn_)
            backspace(screen);
    } else if (key.isCharacter(keys::escape)) {
        clearLine(screen);
    } else if (key.isExtended(keys::scanLeft)) {
        if (cursorColumn_ > startColumn_)
            screen.moveToColumn(--cursorColumn_);
    } else if (key.isExtended(keys::scanRight)) {
        if (index() < length() && cursorColumn_ < kLastCursorColumn) {
            screen.moveToColumn(++cursorColumn_);
        }
    } else if (key.isExtended(keys::scanUp)) {
        browse(screen, -1);
    } else if (key.isExtended(keys::scanDown)) {
        browse(screen, +1);
    } else if (key.isExtended(keys::scanDelete)) {
        if (index() < length())
            deleteAtCursor(screen);
    } else if (key.isExtended(keys::scanInsert)) {
        setMode(screen, !overwriteMode_);
    }
}

// Insert mode redraws the character and the rest of the line behind it;
// overwrite mode only the character.
void LineEditor::typeCharacter(Screen& screen, char ch) {
    const auto at = static_cast<std::size_t>(index());
    if (!overwriteMode_) {
        screen.printCp437(std::string(1, ch) + line_.substr(at));
        line_.insert(at, 1, ch);
    } else {
        screen.printCp437(std::string(1, ch));
        if (at < line_.size()) {
            line_[at] = ch;
        } else {
            line_.push_back(ch);
        }
    }
    screen.moveToColumn(++cursorColumn_);
}

void LineEditor::backspace(Screen& screen) {
    const auto at = static_cast<std::size_t>(index());
    screen.moveToColumn(cursorColumn_ - 1);
    screen.printCp437(line_.substr(at) + " ");
    line_.erase(at - 1, 1);
    screen.moveToColumn(--cursorColumn_);
}

void LineEditor::deleteAtCursor(Screen& screen) {
    const auto at = static_cast<std::size_t>(index());
    screen.printCp437(line_.substr(at + 1) + " ");
    line_.erase(at, 1);
    screen.moveToColumn(cursorColumn_);
}

void LineEditor::clearLine(Screen& screen) {
    screen.showCursor(false);
    screen.moveTo(startRow_, startColumn_);
    screen.printCp437(std::string(line_.size(), ' '));
    line_.clear();
    cursorColumn_ = startColumn_;
    screen.moveTo(startRow_, startColumn_);
    screen.showCursor(true);
}

// Up (step -1) and Down (+1): the line is replaced by the next slot of the ring
// between 0 and topSlot, the cursor after its end.
void LineEditor::browse(Screen& screen, int step) {
    screen.showCursor(false);
    screen.moveTo(startRow_, startColumn_);
    screen.printCp437(std::string(line_.size(), ' '));
    browseSlot_ += step;
    if (browseSlot_ < 0)
        browseSlot_ = topSlot;
    if (browseSlot_ > topSlot)
        browseSlot_ = 0;
    // A line stored from a column further left may be longer than this row allows.
    line_ = historySlots[static_cast<std::size_t>(browseSlot_)].substr(
        0, static_cast<std::size_t>(maxLength()));
    screen.moveTo(startRow_, startColumn_);
    screen.showCursor(true);
    screen.printCp437(line_);
    cursorColumn_ = startColumn_ + length();
}

void LineEditor::setMode(Screen& screen, bool overwrite) {
    overwriteMode_ = overwrite;
    screen.setCursorShape(overwrite ? kOverwriteStart : kInsertStart, kShapeEnd);
}

void LineEditor::storeInHistory() {
    if (line_.empty())
        return;
    if (topSlot < kSlots - 1)
        ++topSlot;
    historySlots[static_cast<std::size_t>(nextSlot)] = line_;
    nextSlot = (nextSlot + 1) % kSlots;
}
