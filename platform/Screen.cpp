#include "platform/Screen.h"

#include <algorithm>

#include "platform/Cp437.h"

Screen::Screen() {
    setTextMode();
}

void Screen::setTextMode() {
    cells_.fill(Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)});
    row_ = 1;
    column_ = 1;
    pendingWrap_ = false;
    cursorVisible_ = true;
    cursorStart_ = 7;
    cursorEnd_ = 8;
    ++clears_;
    clearsSinceTextMode_ = 0;
    touch();
}

void Screen::setColours(int foreground, int background) {
    fg_ = foreground & 15;
    bg_ = background & 7;
}

void Screen::clear() {
    const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    std::fill(cells_.begin(), cells_.begin() + kTextRows * kColumns, blank);
    row_ = 1;
    column_ = 1;
    pendingWrap_ = false;
    ++clears_;
    ++clearsSinceTextMode_;
    touch();
}

void Screen::print(std::string_view item) {
    printCp437(cp437::fromUtf8(item));
}

void Screen::printCp437(std::string_view item) {
    if (item.empty())
        return;
    const int left = pendingWrap_ ? 0 : kColumns - column_ + 1;
    if ((column_ != 1 || pendingWrap_) && static_cast<int>(item.size()) > left)
        newLine();
    for (char c : item) putCell(static_cast<std::uint8_t>(c));
}

void Screen::printLine(std::string_view item) {
    print(item);
    newLine();
}

void Screen::printLines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) printLine(line);
}

std::string Screen::numberText(int value) {
    std::string text = value < 0 ? "-" : " ";
    text += std::to_string(value < 0 ? -static_cast<long>(value) : static_cast<long>(value));
    text += ' ';
    return text;
}

void Screen::printNumber(int value) {
    print(numberText(value));
}

void Screen::putCell(std::uint8_t ch) {
    if (pendingWrap_)
        newLine();
    cells_[index(row_, column_)] =
        Cell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    if (column_ == kColumns) {
        pendingWrap_ = true;
    } else {
        ++column_;
    }
    touch();
}

void Screen::newLine() {
    pendingWrap_ = false;
    column_ = 1;
    if (row_ < kTextRows) {
        ++row_;
    } else {
        scrollTextUp();
        row_ = kTextRows;
    }
    touch();
}

void Screen::scrollTextUp() {
    if (keepScrollback_)
        scrollback_.push_back(rowText(1));
    ScrolledRow& kept = scrolled_[scrolls_ % kScrolledKept];
    kept.cp437.resize(kColumns);
    for (int c = 1; c <= kColumns; ++c) kept.cp437[c - 1] = static_cast<char>(charAt(1, c));
    kept.clears = clears_;
    ++scrolls_;
    scrollRect(1, 1, kTextRows, kColumns, 1);
}

const Screen::ScrolledRow* Screen::scrolledRow(std::uint64_t n) const {
    if (n >= scrolls_ || scrolls_ - n > kScrolledKept)
        return nullptr;
    return &scrolled_[n % kScrolledKept];
}

void Screen::moveTo(int row, int column) {
    row_ = std::clamp(row, 1, kRows);
    column_ = std::clamp(column, 1, kColumns);
    pendingWrap_ = false;
    touch();
}

void Screen::moveToColumn(int column) {
    moveTo(row_, column);
}

void Screen::showCursor(bool visible) {
    cursorVisible_ = visible;
    touch();
}

void Screen::setCursorShape(int startLine, int endLine) {
    cursorStart_ = startLine;
    cursorEnd_ = endLine;
    touch();
}

void Screen::scrollRect(int top, int left, int bottom, int right, int lines) {
    top = std::clamp(top, 1, kRows);
    bottom = std::clamp(bottom, 1, kRows);
    left = std::clamp(left, 1, kColumns);
    right = std::clamp(right, 1, kColumns);
    if (top > bottom || left > right || lines == 0)
        return;
    const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    if (lines > 0) {
        for (int r = top; r < bottom; ++r)
            for (int c = left; c <= right; ++c) cells_[index(r, c)] = cells_[index(r + 1, c)];
        for (int c = left; c <= right; ++c) cells_[index(bottom, c)] = blank;
    } else {
        for (int r = bottom; r > top; --r)
            for (int c = left; c <= right; ++c) cells_[index(r, c)] = cells_[index(r - 1, c)];
        for (int c = left; c <= right; ++c) cells_[index(top, c)] = blank;
    }
    touch();
}

void Screen::copyToSecondPage() {
    second_ = Page{cells_,       row_,       column_, pendingWrap_, cursorVisible_,
                   cursorStart_, cursorEnd_, fg_,     bg_,          clearsSinceTextMode_};
}

void Screen::copyFromSecondPage() {
    cells_ = second_.cells;
    row_ = second_.row;
    column_ = second_.column;
    pendingWrap_ = second_.pendingWrap;
    cursorVisible_ = second_.cursorVisible;
    cursorStart_ = second_.cursorStart;
    cursorEnd_ = second_.cursorEnd;
    fg_ = second_.fg;
    bg_ = second_.bg;
    clearsSinceTextMode_ = second_.clearsSinceTextMode;
    touch();
}

std::string Screen::rowText(int row, bool keepTrailingBlanks) const {
    std::string bytes;
    bytes.reserve(kColumns);
    for (int c = 1; c <= kColumns; ++c) bytes.push_back(static_cast<char>(charAt(row, c)));
    if (!keepTrailingBlanks) {
        const auto end = bytes.find_last_not_of(' ');
        bytes.erase(end == std::string::npos ? 0 : end + 1);
    }
    return cp437::toUtf8(bytes);
}

std::string Screen::textAt(int row, int column, int length) const {
    std::string bytes;
    for (int c = column; c < column + length && c <= kColumns; ++c)
        bytes.push_back(static_cast<char>(charAt(row, c)));
    return cp437::toUtf8(bytes);
}

std::vector<std::string> Screen::transcript() const {
    std::vector<std::string> lines = scrollback_;
    for (int r = 1; r <= kTextRows; ++r) lines.push_back(rowText(r));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}
