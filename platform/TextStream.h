#pragma once

#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/TextLine.h"

// The game's running text, taken from the screen as it is written: each line
// once, as it ends (a line end, or the print rule wrapping), in order. A line
// written over again before anyone has taken it (the game replacing the line
// it has just printed) is taken as it stands last.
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

    // A picture begins: its lines are the screen's rows 1..24 as they stand
    // when it is taken (trailing empty rows left out), or `lines` where given.
    void beginPicture(TextKind kind, std::vector<std::string> lines = {});
    // Takes the picture if no wait has, and goes on with the running text.
    void endPicture();
    bool inPicture() const { return !pictures_.empty(); }

    // The lines that are new since the last call, pictures included.
    std::vector<TextLine> take();

    void lineEnded(const Screen& screen, int row) override;
    void scrollingOff(const Screen& screen, int row) override;
    void cleared(const Screen& screen) override;

  private:
    struct Ended {
        std::string text;
        int row = 0;  // the row it stands on, 0 once scrolled off or cleared
    };
    struct Picture {
        TextKind kind = TextKind::text;
        std::vector<std::string> lines;
        bool given = false;
        bool taken = false;
    };

    void takePicture(Picture& picture);
    void settleEnded();

    Screen& screen_;
    std::vector<Ended> ended_;
    std::vector<TextLine> out_;
    std::vector<Picture> pictures_;
};
