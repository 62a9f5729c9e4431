/*
 * Collects finished screen lines and pictures into one ordered list, which take hands over and
 * empties. Ended lines first wait in ended_ with their row, so that a rewrite can still replace
 * them, and settleEnded then moves them to out_.
 */
#include "platform/TextStream.h"

#include <utility>

TextStream::TextStream(Screen& screen) : screen_(screen) {
    screen_.addObserver(this);
}

TextStream::~TextStream() {
    screen_.removeObserver(this);
}

void TextStream::beginPicture(TextKind kind, std::vector<std::string> lines) {
    // Text that ended before the picture has to go out ahead of it.
    settleEnded();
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
    for (auto& line : picture.lines) out_.push_back(TextLine{picture.kind, std::move(line)});
    picture.lines.clear();
}

void TextStream::settleEnded() {
    for (auto& line : ended_) out_.push_back(TextLine{TextKind::text, std::move(line.text)});
    ended_.clear();
}

std::vector<TextLine> TextStream::take() {
    settleEnded();
    if (!pictures_.empty() && !pictures_.back().taken)
        takePicture(pictures_.back());
    return std::exchange(out_, {});
}

void TextStream::lineEnded(const Screen& screen, int row) {
    if (!pictures_.empty() || row > Screen::kTextRows)
        return;
    std::string text = screen.rowText(row);
    for (auto& line : ended_) {
        // Replacing the text in place keeps the line's position in the order.
        if (line.row == row) {
            line.text = std::move(text);
            return;
        }
    }
    ended_.push_back(Ended{std::move(text), row});
}

void TextStream::scrollingOff(const Screen&, int) {
    // A line ended on row 24 is noted before the scroll, so it too moves, to 23. At 0 it matches
    // no row and can no longer be replaced.
    for (auto& line : ended_)
        if (line.row > 0)
            --line.row;
}

void TextStream::cleared(const Screen&) {
    for (auto& line : ended_) line.row = 0;
}
