#pragma once

#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/TextLine.h"

// The game's running text, taken from the screen as it is written: each line
// once, complete, as the game ends it (a line end, or the print rule
// wrapping), in order. A line written over again before anyone has taken it
// (the game replacing the line it has just printed) is taken as it stands
// last.
//
// At a wait inside a line (a question waiting for its answer, a pause in the
// middle of a count) the line so far comes as an open line; the same line
// comes again, complete, when the game ends it. The game marks where the
// player's input begins on a row (inputFrom): the line on it is then a
// command's or an answer's line, and the open line stops before the input.
//
// Pictures drawn over the page (the title, the map, the diploma, the load
// window) are marked by the game: between beginPicture and endPicture no
// running text is taken, and the picture comes as lines of its kind, once,
// at the first wait inside it or at its end.
class TextStream : public Screen::Observer {
  public:
    explicit TextStream(Screen& screen);
    ~TextStream() override;
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    // The player's input begins at `column` of the cursor's row: the line on
    // that row is of `kind` (TextKind::command or TextKind::answer) when it
    // ends.
    void inputFrom(TextKind kind, int column);

    // A picture begins: its lines are the screen's rows 1..24 as they stand
    // when it is taken (trailing empty rows left out), or `lines` where given.
    void beginPicture(TextKind kind, std::vector<std::string> lines = {});
    // Takes the picture if no wait has, and goes on with the running text.
    void endPicture();

    // The lines that are new since the last call, pictures included, and
    // (outside a picture) the line still open on the cursor's row, where it
    // has grown since it was last taken.
    std::vector<TextLine> take();

    void lineEnded(const Screen& screen, int row) override;
    void scrollingOff(const Screen& screen, int row) override;
    void cleared(const Screen& screen) override;

  private:
    struct Picture {
        TextKind kind = TextKind::text;
        std::vector<std::string> lines;
        bool given = false;
        bool taken = false;
    };
    // A row's mark: where its input begins, or what of it was given open.
    struct Mark {
        int row = 0;  // 0: none
        int column = 0;
        TextKind kind = TextKind::text;
        std::string given;  // the open line as last given, UTF-8, blanks kept
    };

    void takePicture(Picture& picture);
    void settleEnded();
    void takeOpenLine();
    // How much of the complete `text` on the open row was given open.
    std::size_t givenPart(const std::string& text) const;

    Screen& screen_;
    std::vector<TextLine> ended_;
    std::vector<int>
        endedRows_;  // the row each of ended_ stands on, 0 once scrolled off or cleared
    std::vector<TextLine> out_;
    std::vector<Picture> pictures_;
    Mark input_;
    Mark open_;
};
