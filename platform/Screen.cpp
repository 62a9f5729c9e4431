#include "platform/Screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/Language.h"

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
    printCp437(cp437::fromUtf8(translated(item)));
}

void Screen::print(const Text& text) {
    printCp437(cp437::fromUtf8(translated(text)));
}

namespace {
constexpr std::string_view kPlace = "{1}";
}

void Screen::printTemplate(std::string_view text, std::string_view word) {
    const std::string_view sentence = translated(text);
    const auto at = sentence.find(kPlace);
    printCp437(cp437::fromUtf8(sentence.substr(0, at)));
    if (at == std::string_view::npos)
        return;
    std::string_view after = sentence.substr(at + kPlace.size());
    if (inDutch() || after.empty() || after.front() == ' ') {
        print(word);
    } else {
        // In a translation what is written onto the word ("{1}, ", "{1}.")
        // stays with it, up to its blank: it never begins a row.
        const auto blank = after.find(' ');
        const std::size_t glued = blank == std::string_view::npos ? after.size() : blank + 1;
        std::string item{translated(word)};
        item += after.substr(0, glued);
        printCp437(cp437::fromUtf8(item));
        after.remove_prefix(glued);
    }
    printCp437(cp437::fromUtf8(after));
}

void Screen::printTemplate(std::string_view text, int number) {
    const std::string_view sentence = translated(text);
    const auto at = sentence.find(kPlace);
    if (at == std::string_view::npos) {
        printCp437(cp437::fromUtf8(sentence));
        return;
    }
    std::string_view before = sentence.substr(0, at);
    std::string_view after = sentence.substr(at + kPlace.size());
    if (before.ends_with(' '))
        before.remove_suffix(1);
    if (after.starts_with(' '))
        after.remove_prefix(1);
    printCp437(cp437::fromUtf8(before));
    printNumber(number);
    printCp437(cp437::fromUtf8(after));
}

void Screen::printListEntry(std::string_view entry, std::string_view separator) {
    if (inDutch()) {
        print(entry);
        print(separator);
        return;
    }
    std::string item{translated(entry)};
    item += translated(separator);
    printCp437(cp437::fromUtf8(item));
}

void Screen::printTyped(std::string_view item) {
    printCp437(cp437::fromUtf8(item));
}

void Screen::printCp437(std::string_view item) {
    if (item.empty())
        return;
    const int left = page_.pendingWrap ? 0 : kColumns - page_.column + 1;
    if ((page_.column != 1 || page_.pendingWrap) && static_cast<int>(item.size()) > left)
        wrapLine();
    for (char c : item) putCell(static_cast<std::uint8_t>(c));
}

void Screen::printLine(std::string_view item) {
    print(item);
    newLine();
}

void Screen::printLine(const Text& text) {
    print(text);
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
    // A text of several lines is translated whole: its lines need not match one by one.
    if (!inDutch() && lines.size() > 1) {
        std::string dutch;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                dutch += '\n';
            dutch += lines[i];
        }
        if (const auto text = translation(dutch)) {
            for (std::string_view rest = *text;;) {
                const auto end = rest.find('\n');
                printCp437(cp437::fromUtf8(rest.substr(0, end)));
                newLine();
                if (end == std::string_view::npos)
                    return;
                rest.remove_prefix(end + 1);
            }
        }
    }
    for (std::string_view line : lines) printLine(line);
}

std::string Screen::numberText(int value) {
    std::string text = value < 0 ? "-" : " ";
    text += std::to_string(value < 0 ? -static_cast<long>(value) : static_cast<long>(value));
    text += ' ';
    return text;
}

void Screen::printNumber(int value) {
    printCp437(numberText(value));  // digits and blanks: nothing to translate
}

void Screen::putCell(std::uint8_t ch) {
    if (page_.pendingWrap)
        wrapLine();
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

void Screen::wrapLine() {
    wrapping_ = true;
    newLine();
    wrapping_ = false;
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
    // The rectangle's part of each row is a run of cells, moved a row at a
    // time, or as one block where the rectangle is whole rows (plain mode
    // scrolls the text rows after every line).
    const auto cells = page_.cells.begin();
    const int width = right - left + 1;
    const auto moveRow = [&](int from, int to) {
        std::copy_n(cells + index(from, left), width, cells + index(to, left));
    };
    const int freedRow = lines > 0 ? bottom : top;
    if (width == kColumns && top < bottom) {
        const auto first = cells + index(top, 1);
        const auto end = cells + index(bottom, 1) + kColumns;
        if (lines > 0)
            std::copy(first + kColumns, end, first);
        else
            std::copy_backward(first, end - kColumns, end);
    } else if (lines > 0) {
        for (int r = top; r < bottom; ++r) moveRow(r + 1, r);
    } else {
        for (int r = bottom; r > top; --r) moveRow(r - 1, r);
    }
    std::fill_n(cells + index(freedRow, left), width, blank());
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
    std::array<char, kColumns> bytes{};
    for (int c = 1; c <= kColumns; ++c) bytes[c - 1] = static_cast<char>(charAt(row, c));
    std::string_view text(bytes.data(), bytes.size());
    if (!keepTrailingBlanks) {
        const auto end = text.find_last_not_of(' ');
        text = text.substr(0, end == std::string_view::npos ? 0 : end + 1);
    }
    return cp437::toUtf8(text);
}

std::string Screen::textAt(int row, int column, int length) const {
    std::string bytes;
    for (int c = column; c < column + length && c <= kColumns; ++c)
        bytes.push_back(static_cast<char>(charAt(row, c)));
    return cp437::toUtf8(bytes);
}
