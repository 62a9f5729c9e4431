#include "platform/Screen.h"

#include <algorithm>

#include "platform/Cp437.h"

Screen::Screen() {
    setTextMode();
}

void Screen::setTextMode() {
    page_.cells.fill(blank());
    page_.row = 1;
    page_.column = 1;
    page_.pendingWrap = false;
    page_.cursorVisible = true;
    page_.cursorStart = 7;
    page_.cursorEnd = 8;
    touch();
    for (Observer* o : observers_.list) o->cleared(*this);
}

void Screen::setColours(int foreground, int background) {
    page_.fg = foreground & 15;
    page_.bg = background & 7;
}

void Screen::clear() {
    std::fill(page_.cells.begin(), page_.cells.begin() + kTextRows * kColumns, blank());
    page_.row = 1;
    page_.column = 1;
    page_.pendingWrap = false;
    touch();
    for (Observer* o : observers_.list) o->cleared(*this);
}

void Screen::print(std::string_view item) {
    printCp437(cp437::fromUtf8(item));
}

void Screen::printCp437(std::string_view item) {
    if (item.empty())
        return;
    const int left = page_.pendingWrap ? 0 : kColumns - page_.column + 1;
    if ((page_.column != 1 || page_.pendingWrap) && static_cast<int>(item.size()) > left)
        newLine();
    for (char c : item) putCell(static_cast<std::uint8_t>(c));
}

void Screen::printLine(std::string_view item) {
    print(item);
    newLine();
}

void Screen::printWords(std::string_view sentence) {
    while (!sentence.empty()) {
        const auto blank = sentence.find(' ');
        const std::size_t length = blank == std::string_view::npos ? sentence.size() : blank + 1;
        print(sentence.substr(0, length));
        sentence.remove_prefix(length);
    }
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
    if (page_.pendingWrap)
        newLine();
    page_.cells[index(page_.row, page_.column)] =
        Cell{ch, static_cast<std::uint8_t>(page_.fg), static_cast<std::uint8_t>(page_.bg)};
    if (page_.column == kColumns) {
        page_.pendingWrap = true;
    } else {
        ++page_.column;
    }
    touch();
}

void Screen::newLine() {
    for (Observer* o : observers_.list) o->lineEnded(*this, page_.row);
    page_.pendingWrap = false;
    page_.column = 1;
    if (page_.row < kTextRows) {
        ++page_.row;
    } else {
        scrollTextUp();
        page_.row = kTextRows;
    }
    touch();
}

void Screen::scrollTextUp() {
    for (Observer* o : observers_.list) o->scrollingOff(*this, 1);
    scrollRect(1, 1, kTextRows, kColumns, 1);
}

void Screen::addObserver(Observer* observer) {
    observers_.list.push_back(observer);
}

void Screen::removeObserver(Observer* observer) {
    std::erase(observers_.list, observer);
}

void Screen::moveTo(int row, int column) {
    page_.row = std::clamp(row, 1, kRows);
    page_.column = std::clamp(column, 1, kColumns);
    page_.pendingWrap = false;
    touch();
}

void Screen::moveToColumn(int column) {
    moveTo(page_.row, column);
}

void Screen::showCursor(bool visible) {
    page_.cursorVisible = visible;
    touch();
}

void Screen::setCursorShape(int startLine, int endLine) {
    page_.cursorStart = startLine;
    page_.cursorEnd = endLine;
    touch();
}

void Screen::scrollRect(int top, int left, int bottom, int right, int lines) {
    top = std::clamp(top, 1, kRows);
    bottom = std::clamp(bottom, 1, kRows);
    left = std::clamp(left, 1, kColumns);
    right = std::clamp(right, 1, kColumns);
    if (top > bottom || left > right || lines == 0)
        return;
    const Cell freed = blank();
    if (lines > 0) {
        for (int r = top; r < bottom; ++r)
            for (int c = left; c <= right; ++c)
                page_.cells[index(r, c)] = page_.cells[index(r + 1, c)];
        for (int c = left; c <= right; ++c) page_.cells[index(bottom, c)] = freed;
    } else {
        for (int r = bottom; r > top; --r)
            for (int c = left; c <= right; ++c)
                page_.cells[index(r, c)] = page_.cells[index(r - 1, c)];
        for (int c = left; c <= right; ++c) page_.cells[index(top, c)] = freed;
    }
    touch();
}

void Screen::copyToSecondPage() {
    second_ = page_;
}

void Screen::copyFromSecondPage() {
    page_ = second_;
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
