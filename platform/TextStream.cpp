#include "platform/TextStream.h"

#include <utility>

TextStream::TextStream(Screen& screen) : screen_(screen) {
    screen_.addObserver(this);
}

TextStream::~TextStream() {
    screen_.removeObserver(this);
}

void TextStream::inputFrom(TextKind kind, int column) {
    input_ = Mark{.row = screen_.cursorRow(), .column = column, .kind = kind, .given = {}};
}

void TextStream::beginPicture(TextKind kind, std::vector<std::string> lines) {
    settleEnded();
    // The picture comes between: a line open under it is given afresh after it.
    open_ = Mark{};
    Picture picture;
    picture.kind = kind;
    picture.given = !lines.empty();
    picture.lines = std::move(lines);
    pictures_.push_back(std::move(picture));
}

void TextStream::endPicture() {
    if (pictures_.empty())
        return;
    if (!pictures_.back().taken)
        takePicture(pictures_.back());
    // Pictures can nest: the one around this becomes current again, and running text stays off
    // until the last has gone.
    pictures_.pop_back();
}

void TextStream::takePicture(Picture& picture) {
    picture.taken = true;
    if (!picture.given) {
        for (int r = 1; r <= Screen::kTextRows; ++r) picture.lines.push_back(screen_.rowText(r));
        while (!picture.lines.empty() && picture.lines.back().empty()) picture.lines.pop_back();
    }
    for (auto& line : picture.lines)
        out_.push_back(TextLine{.kind = picture.kind, .text = std::move(line)});
    picture.lines.clear();
}

void TextStream::settleEnded() {
    for (auto& line : ended_) out_.push_back(std::move(line));
    ended_.clear();
    endedRows_.clear();
}

// The open line is the cursor's row before the cursor, or before the input
// where the row has one, while it is the last row with text.
void TextStream::takeOpenLine() {
    const int row = screen_.cursorRow();
    if (row > Screen::kTextRows)
        return;
    for (int r = row + 1; r <= Screen::kTextRows; ++r)
        if (!screen_.rowText(r).empty())
            return;
    const int end = input_.row == row ? input_.column : screen_.cursorColumn();
    if (end <= 1)
        return;
    std::string text = screen_.textAt(row, 1, end - 1);
    if (open_.row == row && text == open_.given)
        return;
    std::size_t given = 0;
    if (open_.row == row && text.compare(0, open_.given.size(), open_.given) == 0)
        given = open_.given.size();
    open_ = Mark{.row = row, .column = end, .kind = TextKind::open, .given = text};
    out_.push_back(TextLine{.kind = TextKind::open, .text = std::move(text), .given = given});
}

std::size_t TextStream::givenPart(const std::string& text) const {
    const std::string& given = open_.given;
    if (text.compare(0, given.size(), given) == 0)
        return given.size();
    // The complete line has lost the blanks the open one ended in.
    if (given.compare(0, text.size(), text) == 0 &&
        given.find_first_not_of(' ', text.size()) == std::string::npos)
        return text.size();
    return 0;
}

std::vector<TextLine> TextStream::take() {
    settleEnded();
    if (!pictures_.empty()) {
        if (!pictures_.back().taken)
            takePicture(pictures_.back());
    } else {
        takeOpenLine();
    }
    std::vector<TextLine> taken = std::exchange(out_, {});
    out_.reserve(16);  // a turn's lines, without growing a step at a time
    return taken;
}

void TextStream::lineEnded(const Screen& screen, int row) {
    if (!pictures_.empty() || row > Screen::kTextRows)
        return;
    TextLine line{.kind = input_.row == row ? input_.kind : TextKind::text,
                  .text = screen.rowText(row),
                  .wrapped = screen.wrapping()};
    if (open_.row == row)
        line.given = givenPart(line.text);
    if (input_.row == row)
        input_ = Mark{};
    if (open_.row == row)
        open_ = Mark{};
    for (std::size_t i = 0; i < ended_.size(); ++i) {
        if (endedRows_[i] == row) {
            ended_[i] = std::move(line);
            return;
        }
    }
    ended_.push_back(std::move(line));
    endedRows_.push_back(row);
}

// A picture drawn over the page scrolls or clears only itself: the marks of
// the page under it hold when it is put back.
void TextStream::scrollingOff(const Screen&, int) {
    for (int& row : endedRows_)
        if (row > 0)
            --row;
    if (!pictures_.empty())
        return;
    for (Mark* mark : {&input_, &open_})
        if (mark->row > 0 && --mark->row == 0)
            *mark = Mark{};
}

void TextStream::cleared(const Screen&) {
    for (int& row : endedRows_) row = 0;
    if (!pictures_.empty())
        return;
    input_ = Mark{};
    open_ = Mark{};
}
