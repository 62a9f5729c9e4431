/*
 * Draws a framed list over the text screen, lets the player move through it and hands back a
 * 1-based number, or 0 when cancelled. The characters beneath are copied first, because both the
 * shadow and the final clean-up are printed from that copy. In between, a loop repaints the scroll
 * marker and the highlighted name, waits for an answer and moves the selection, which is kept as
 * the first name shown plus a row within the window.
 */
#include "input/FileChooser.h"

#include <string>

#include "platform/Cp437.h"
#include "platform/Rounding.h"

namespace {

constexpr int kWidth = kFoundNameWidth;

void putAt(Screen& s, int row, int column, std::string_view cp437Text) {
    s.moveTo(row, column);
    s.printCp437(cp437Text);
}

std::string repeated(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

// The marker's row for selection `s`: floor(s * rows / count + 0.95), kept
// within 1..rows. The quotient is taken in double precision and 0.95 is the
// single-precision constant (a hair below 0.95), so a quotient of exactly
// n + 0.05 stays on row n; summing in single precision would round it up.
int markerRowFor(int s, int rows, int count) {
    // With 3 rows and 10 names, selection 4 gives 1.2 + 0.95 = 2.15, so row 2, and selection 10
    // gives 3.95, so row 3.
    const double position =
        static_cast<double>(s * rows) / static_cast<double>(count) + static_cast<double>(0.95f);
    int row = static_cast<int>(rounding::down(position));
    // A long list needs this lower bound: selection 1 of 100 in 3 rows gives 0.03 + 0.95, which
    // rounds down to 0.
    if (row < 1)
        row = 1;
    if (row > rows)
        row = rows;
    return row;
}

}  // namespace

int chooseFile(Game& game, const std::vector<FoundFile>& names, int visibleRows, int topRow,
               int leftColumn) {
    Screen& s = game.screen;
    const int count = static_cast<int>(names.size());
    // Must come before the copy bounds and the frame, which are both measured from the reduced
    // height.
    if (count < visibleRows)
        visibleRows = count;

    // The characters under the window and its shadow.
    const int copyTop = topRow - 1, copyBottom = topRow + visibleRows + 3;
    // The offset 21 is the frame's right edge (leftColumn + 19) plus two shadow columns. It is
    // written out for 16-column names, as are the 20 and 21 in the shadow loops, so a change of
    // kFoundNameWidth has to change them too.
    const int copyLeft = leftColumn - 2, copyRight = leftColumn + 21;
    std::vector<std::string> under;
    for (int r = copyTop; r <= copyBottom; ++r) {
        std::string row;
        for (int c = copyLeft; c <= copyRight; ++c)
            row.push_back(static_cast<char>(s.charAt(r, c)));
        under.push_back(row);
    }
    auto underAt = [&](int r, int c) { return under[r - copyTop][c - copyLeft]; };

    int firstShown = 1, cursorRow = 1, markerRow = 1;
    const int oldFg = s.foreground(), oldBg = s.background();
    // The blank column between the frame's two right-hand verticals.
    const int markerColumn = leftColumn + kWidth + 2;

    std::vector<std::string> shownNames;
    for (const auto& name : names) {
        std::string shown = name.shown;
        // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole text is erased.
        shown.erase(shown.find_last_not_of(' ') + 1);
        shownNames.push_back(cp437::toUtf8(shown));
    }
    game.io.text().beginPicture(TextKind::loadWindow, shownNames);

    s.setColours(Screen::lightGrey, Screen::red);
    putAt(s, topRow - 1, leftColumn - 2, "\xC9" + repeated('\xCD', kWidth + 2) + "\xCB\xCD\xBB");
    for (int r = 0; r < visibleRows; ++r)
        putAt(s, topRow + r, leftColumn - 2, "\xBA" + repeated(' ', kWidth + 2) + "\xBA \xBA");
    putAt(s, topRow + visibleRows, leftColumn - 2,
          "\xC8" + repeated('\xCD', kWidth + 2) + "\xCA\xCD\xBC");

    // The shadow lies one row down and two columns to the right of the frame, and shows the saved
    // characters in grey on black.
    s.setColours(Screen::lightGrey, Screen::black);
    for (int r = topRow; r <= topRow + visibleRows; ++r)
        for (int c = leftColumn + 20; c <= leftColumn + 21; ++c)
            putAt(s, r, c, std::string(1, underAt(r, c)));
    for (int c = leftColumn; c <= leftColumn + 21; ++c)
        putAt(s, topRow + visibleRows + 1, c, std::string(1, underAt(topRow + visibleRows + 1, c)));

    s.setColours(Screen::lightGrey, Screen::red);
    for (int r = 0; r < visibleRows; ++r)
        putAt(s, topRow + r, leftColumn, names[firstShown - 1 + r].shown);

    bool escaped = false;
    int chosen = 0;
    ChoiceWait wait;
    wait.names = shownNames;
    for (;;) {
        const int selected = firstShown + cursorRow - 1;
        const int oldMarker = markerRow;
        markerRow = markerRowFor(selected, visibleRows, count);
        // The old marker is wiped first, since the new one may land on the same row. Both prints
        // rely on the grey on red that is set before the loop and again after each highlight.
        putAt(s, topRow + oldMarker - 1, markerColumn, " ");
        char marker = '\x12';
        if (selected == 1)
            marker = '\x19';
        // Tested last, so a list of one name gets this marker and not the one for the first name.
        if (selected == count)
            marker = '\x18';
        putAt(s, topRow + markerRow - 1, markerColumn, std::string(1, marker));

        s.setColours(Screen::red, Screen::lightGrey);
        putAt(s, topRow + cursorRow - 1, leftColumn, names[selected - 1].shown);
        s.setColours(Screen::lightGrey, Screen::red);

        wait.highlighted = selected - 1;
        const Platform::Choice answer = game.io.waitChoice(wait);
        if (answer.chosen) {
            // Chosen without the window's keys.
            chosen = *answer.chosen + 1;
            escaped = chosen == 0;
            break;
        }
        const Key key = answer.key;
        if (key.isExtended(keys::scanDown) || key.isExtended(keys::scanUp)) {
            // Takes the highlight off before any scrolling, otherwise the red on grey name would
            // move along with the text.
            putAt(s, topRow + cursorRow - 1, leftColumn, names[selected - 1].shown);
            if (key.isExtended(keys::scanDown)) {
                if (++cursorRow > visibleRows) {
                    cursorRow = visibleRows;
                    // With 10 names in 4 rows firstShown stops at 7, which puts name 10 on the
                    // last row. The row a scroll frees is the cursor's own, so the next pass fills
                    // it with the highlighted name.
                    if (firstShown < count - visibleRows + 1) {
                        ++firstShown;
                        s.scrollRect(topRow, leftColumn, topRow + visibleRows - 1,
                                     leftColumn + kWidth - 1, 1);
                    }
                }
            } else if (--cursorRow < 1) {
                cursorRow = 1;
                if (firstShown > 1) {
                    --firstShown;
                    s.scrollRect(topRow, leftColumn, topRow + visibleRows - 1,
                                 leftColumn + kWidth - 1, -1);
                }
            }
        } else if (key.isCharacter(keys::enter)) {
            break;
        } else if (key.isCharacter(keys::escape)) {
            escaped = true;
            break;
        }
    }
    const int choice = escaped ? 0 : chosen != 0 ? chosen : firstShown + cursorRow - 1;

    s.setColours(Screen::brightWhite, Screen::blue);
    for (int r = copyTop; r <= copyBottom; ++r)
        for (int c = copyLeft; c <= copyRight; ++c) putAt(s, r, c, std::string(1, underAt(r, c)));
    s.setColours(oldFg, oldBg);
    game.io.text().endPicture();
    return choice;
}
