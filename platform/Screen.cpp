/*
 * Turns text into cells of an 80x25 page and keeps that page's cursor, colours and scrolling. Text
 * is translated where needed, sentences are split around their "{1}" into items, and each item
 * goes through printUtf8 to printCp437, which applies the wrap rule and writes the cells. Lines
 * end in newLine, which tells the observers and, at the foot of the text, scrolls. Rows are found
 * through page_.rows, so scrolling whole rows reorders places instead of moving cells; extent is
 * kept by place, not by screen row, and must be updated along with it.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/Language.h"

Screen::Screen() {
    setTextMode();
}

// The order in page_.rows may stay as it is, since every place becomes equally blank. The colours
// in use are kept, not reset.
void Screen::setTextMode() {
    page_.chars.fill(' ');
    page_.colours.fill(colours());
    page_.extent.fill(0);
    page_.row = 1;
    page_.column = 1;
    page_.pendingWrap = false;
    page_.cursorVisible = true;
    page_.cursorStart = 7;
    page_.cursorEnd = 8;
    touch();
    for (Observer* o : observers_.list) o->cleared(*this);
}

// Out-of-range values are cut to 4 and 3 bits, so that both fit the one byte colours() packs: 15
// on 1 becomes 31. Cells already written keep their colours, so nothing visible changes and
// version_ stays.
void Screen::setColours(int foreground, int background) {
    page_.fg = foreground & 15;
    page_.bg = background & 7;
}

void Screen::clear() {
    for (int row = 1; row <= kTextRows; ++row) blankCells(row, 1, kColumns);
    page_.row = 1;
    page_.column = 1;
    page_.pendingWrap = false;
    touch();
    for (Observer* o : observers_.list) o->cleared(*this);
}

namespace {
constexpr std::string_view kPlace = "{1}";

// No byte with its top bit set, looked at eight at a time.
bool isAscii(std::string_view text) {
    // All bytes are OR-ed together and the top bits tested once at the end. The copy through
    // memcpy lets the text start at any address.
    std::size_t i = 0;
    std::uint64_t high = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        high |= word;
    }
    // The last 0 to 7 bytes go into the lowest byte of `high`, whose top bit the mask also covers.
    for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
    return (high & 0x8080808080808080u) == 0;
}

// How many of the first `length` codes are printable ASCII (blank to tilde),
// looked at eight at a time: a word has a byte below the blank, or above the
// tilde, where these carry into a byte's top bit.
int printableAsciiPrefix(const std::uint8_t* chars, int length) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kTops = 0x8080808080808080u;
    int i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, chars + i, sizeof word);
        // A byte below the blank borrows into its top bit: 0x1f - 0x20 gives 0xff. The borrow can
        // also flag a blank in the next byte, but only when the word has a real hit already, so
        // the word is rejected rightly either way.
        const std::uint64_t below = (word - kOnes * ' ') & ~word & kTops;
        // Adding 1 takes 0x7f to 0x80 while the tilde, 0x7e, stops at 0x7f; OR-ing in the word
        // catches bytes that had their top bit set from the start. A rejected word is gone through
        // byte by byte below to find the exact place.
        const std::uint64_t above = ((word + kOnes * (127 - '~')) | word) & kTops;
        if ((below | above) != 0)
            break;
    }
    while (i < length && chars[i] >= ' ' && chars[i] <= '~') ++i;
    return i;
}
}  // namespace

// ASCII is its own code page 437: most items go to the cells as they are;
// the others are decoded on the stack where they are short.
void Screen::printUtf8(std::string_view item) {
    if (isAscii(item)) {
        printCp437(item);
        return;
    }
    std::array<char, 256> buffer;
    // One code point becomes one code page byte, so the result is never longer than the UTF-8 and
    // comparing the input's size with the buffer is enough.
    if (item.size() <= buffer.size()) {
        printCp437(std::string_view(buffer.data(), cp437::fromUtf8(item, buffer.data())));
    } else {
        printCp437(cp437::fromUtf8(item));
    }
}

void Screen::print(std::string_view item) {
    printUtf8(translated(item));
}

void Screen::print(const Text& text) {
    printUtf8(translated(text));
}

void Screen::printTemplate(std::string_view text, std::string_view word) {
    printWordTemplate(translated(text), translated(word));
}

void Screen::printTemplate(const Text& text, const Noun& noun) {
    if (!inDutch()) {
        printWordTemplate(translated(text), translated(noun.phrase));
        return;
    }
    const std::string_view sentence = text.dutch;
    const auto at = sentence.find(kPlace);
    if (at == std::string_view::npos) {
        printUtf8(sentence);
        return;
    }
    // No blank is put between article and word here, so the noun's own strings must bring it.
    // Joining the article to the text before it makes the two wrap together.
    std::string before{sentence.substr(0, at)};
    before += noun.article;
    printUtf8(before);
    printUtf8(noun.word);
    printUtf8(sentence.substr(at + kPlace.size()));
}

void Screen::printWordTemplate(std::string_view sentence, std::string_view word) {
    const auto at = sentence.find(kPlace);
    printUtf8(sentence.substr(0, at));
    if (at == std::string_view::npos)
        return;
    std::string_view after = sentence.substr(at + kPlace.size());
    if (inDutch() || after.empty() || after.front() == ' ') {
        printUtf8(word);
    } else {
        // In a translation what is written onto the word ("{1}, ", "{1}.")
        // stays with it, up to its blank: it never begins a row.
        const auto blank = after.find(' ');
        // The blank is counted in: with the word "x" and `after` ", b", glued is 2, the item is
        // "x, " and "b" is left to print as the next item.
        const std::size_t glued = blank == std::string_view::npos ? after.size() : blank + 1;
        std::string item{word};
        item += after.substr(0, glued);
        printUtf8(item);
        after.remove_prefix(glued);
    }
    printUtf8(after);
}

void Screen::printTemplate(std::string_view text, int number) {
    printNumberTemplate(translated(text), number);
}

void Screen::printTemplate(const Counted& text, int number) {
    // A negative number takes the text's form for 0, but is itself printed unchanged.
    printNumberTemplate(countedText(text, static_cast<std::uint64_t>(number < 0 ? 0 : number)),
                        number);
}

void Screen::printNumberTemplate(std::string_view sentence, int number) {
    const auto at = sentence.find(kPlace);
    if (at == std::string_view::npos) {
        printUtf8(sentence);
        return;
    }
    std::string_view before = sentence.substr(0, at);
    std::string_view after = sentence.substr(at + kPlace.size());
    // numberText brings its own blanks, so one blank on each side of the place is dropped: "a {1}
    // b" with 5 prints "a", " 5 " and "b", not doubled blanks.
    if (before.ends_with(' '))
        before.remove_suffix(1);
    if (after.starts_with(' '))
        after.remove_prefix(1);
    printUtf8(before);
    printNumber(number);
    printUtf8(after);
}

void Screen::printListEntry(std::string_view entry, std::string_view separator) {
    if (inDutch()) {
        print(entry);
        print(separator);
        return;
    }
    std::string item{translated(entry)};
    item += translated(separator);
    printUtf8(item);
}

void Screen::printListEntry(const Noun& noun, std::string_view separator) {
    if (inDutch()) {
        print(noun.article);
        // Through the other overload's Dutch branch this makes three items in all: article, word
        // and separator.
        printListEntry(noun.word, separator);
        return;
    }
    std::string item{translated(noun.phrase)};
    item += translated(separator);
    printUtf8(item);
}

// Goes past translated(), so that typed words which happen to match a catalogue text are shown
// unchanged.
void Screen::printTyped(std::string_view item) {
    printUtf8(item);
}

void Screen::printCp437(std::string_view item) {
    if (item.empty())
        return;
    // Counts the cursor's own cell: at column 78 three cells are left, so a 4-character item wraps
    // first. At column 1 no wrap is made, as a longer item would not fit the next row either; the
    // loop below breaks it instead. 100 characters from there fill one row and 20 cells of the
    // next, leaving the cursor at column 21.
    const int left = page_.pendingWrap ? 0 : kColumns - page_.column + 1;
    if ((page_.column != 1 || page_.pendingWrap) && static_cast<int>(item.size()) > left)
        wrapLine();
    // A row's worth at a time; the print rule wraps between them.
    const std::uint8_t shown = colours();
    while (!item.empty()) {
        if (page_.pendingWrap)
            wrapLine();
        const std::size_t room = static_cast<std::size_t>(kColumns - page_.column + 1);
        const std::size_t n = std::min(room, item.size());
        const int at = index(page_.row, page_.column);
        std::memcpy(&page_.chars[at], item.data(), n);
        std::memset(&page_.colours[at], shown, n);
        // The extent only grows here; it is an upper bound on the filled columns, which rowText
        // relies on to find the end of the row.
        std::uint8_t& filled = extent(page_.row);
        filled =
            std::max(filled, static_cast<std::uint8_t>(page_.column - 1 + static_cast<int>(n)));
        item.remove_prefix(n);
        if (n == room) {
            // A full row does not wrap until more text comes. The cursor waits at column 80, so a
            // newLine() right after exactly 80 characters moves down one row, not two.
            page_.column = kColumns;
            page_.pendingWrap = true;
        } else {
            page_.column += static_cast<int>(n);
        }
    }
    touch();
}

int Screen::cellsOf(std::string_view item) {
    return static_cast<int>(cp437::fromUtf8(translated(item)).size());
}

void Screen::blankCells(int count) {
    // Cut off at the row's end: from column 78 a count of 10 blanks 3 cells. A count of zero or
    // less blanks none.
    const int width = std::min(kColumns - page_.column + 1, count);
    if (width > 0)
        blankCells(page_.row, page_.column, width);
    touch();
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
        // The blank belongs to the word when fitting it: "bent " needs 5 cells and wraps when only
        // 4 are left.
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
        // The lines joined by '\n' are the key for the lookup. Without a translation of the whole,
        // the lines are printed one by one below, each looked up by itself.
        if (const auto text = translation(dutch)) {
            // These lines are translated already, hence printUtf8. The text after the last '\n' is
            // a line too, even when empty.
            for (std::string_view rest = *text;;) {
                const auto end = rest.find('\n');
                printUtf8(rest.substr(0, end));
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
    // Widened before the sign is turned, as the smallest int has no positive counterpart in int. 5
    // gives " 5 " and -5 gives "-5 ".
    text += std::to_string(value < 0 ? -static_cast<long>(value) : static_cast<long>(value));
    text += ' ';
    return text;
}

void Screen::printNumber(int value) {
    printCp437(numberText(value));  // digits and blanks: nothing to translate
}

void Screen::newLine() {
    // Observers are told first, while the cursor is still on the row that ended and nothing has
    // scrolled. They must not add or remove observers from within a call, since that changes the
    // list being walked.
    for (Observer* o : observers_.list) o->lineEnded(*this, page_.row);
    page_.pendingWrap = false;
    page_.column = 1;
    // From row 25, reachable by moveTo, a line end also scrolls rows 1 to 24 and puts the cursor
    // on row 24.
    if (page_.row < kTextRows) {
        ++page_.row;
    } else {
        scrollTextUp();
        page_.row = kTextRows;
    }
    touch();
}

void Screen::wrapLine() {
    // Set only around newLine(), so that observers called from it can tell a wrap from a line end
    // the game asked for.
    wrapping_ = true;
    newLine();
    wrapping_ = false;
}

// As scrollRect(1, 1, kTextRows, kColumns, 1), which every line end at the
// foot of the text takes: the sizes known here make its moves a few stores.
void Screen::scrollTextUp() {
    // Must come before the rows are turned, while row 1 still holds the text that is leaving.
    for (Observer* o : observers_.list) o->scrollingOff(*this, 1);
    std::uint8_t* const rows = page_.rows.data();
    const std::uint8_t freed = rows[0];
    // Places 0, 1, ... 23 become 1, ... 23, 0: the old top row's place is reused, blanked, as row
    // 24. The entry for row 25 is not touched.
    std::memmove(rows, rows + 1, kTextRows - 1);
    rows[kTextRows - 1] = freed;
    const int at = freed * kColumns;
    std::memset(&page_.chars[at], ' ', kColumns);
    std::memset(&page_.colours[at], colours(), kColumns);
    page_.extent[freed] = 0;
    touch();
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
    // Drops a waiting wrap, so the next item starts at the given cell and not on the row after it.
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
    // Whole rows scroll by turning the order of their places; a narrower
    // rectangle moves its part of each row.
    const int width = right - left + 1;
    const int freedRow = lines > 0 ? bottom : top;
    if (width == kColumns) {
        // Scrolling rows 5 to 8 up turns their places 4, 5, 6, 7 into 5, 6, 7, 4, with count 3.
        // The freed place is saved first because the move overwrites its entry. Unlike
        // scrollTextUp, this tells no observers.
        std::uint8_t* const first = page_.rows.data() + (top - 1);
        const std::size_t count = static_cast<std::size_t>(bottom - top);  // rows that move
        if (lines > 0) {
            const std::uint8_t freed = first[0];
            std::memmove(first, first + 1, count);
            first[count] = freed;
        } else {
            const std::uint8_t freed = first[count];
            std::memmove(first + 1, first, count);
            first[0] = freed;
        }
    } else {
        const auto moveRow = [&](int from, int to) {
            std::copy_n(&page_.chars[index(from, left)], width, &page_.chars[index(to, left)]);
            std::copy_n(&page_.colours[index(from, left)], width, &page_.colours[index(to, left)]);
            // Cells outside the rectangle stay in the target row, so its extent may rise but not
            // fall.
            extent(to) = std::max(extent(to), extent(from));
        };
        if (lines > 0) {
            // Upwards the rows are copied from the top, downwards from the bottom, so that each is
            // read before it is overwritten.
            for (int r = top; r < bottom; ++r) moveRow(r + 1, r);
        } else {
            for (int r = bottom; r > top; --r) moveRow(r - 1, r);
        }
    }
    // Has to follow the move: only then does freedRow lead to the place that was freed.
    blankCells(freedRow, left, width);
    touch();
}

// The extent goes to 0 only for a whole row; after a narrower blanking it may be too high, which
// costs rowText a few more steps but stays a valid bound.
void Screen::blankCells(int row, int left, int width) {
    std::memset(&page_.chars[index(row, left)], ' ', static_cast<std::size_t>(width));
    std::memset(&page_.colours[index(row, left)], colours(), static_cast<std::size_t>(width));
    if (left == 1 && width == kColumns)
        extent(row) = 0;
}

void Screen::copyToSecondPage() {
    second_ = page_;
}

// Brings back the cells, row order, extents, cursor and colours together. Observers are not told,
// and version_ still goes up, so front ends redraw. Before any copyToSecondPage() this gives a
// blank page.
void Screen::copyFromSecondPage() {
    page_ = second_;
    touch();
}

std::string Screen::rowText(int row, bool keepTrailingBlanks) const {
    const std::uint8_t* chars = &page_.chars[index(row, 1)];
    int length = kColumns;
    if (!keepTrailingBlanks) {
        // Trimming starts at the extent instead of column 80. Blanks that were printed count in
        // the extent, so the loop still has to take them off.
        length = page_.extent[page_.rows[row - 1]];
        while (length > 0 && chars[length - 1] == ' ') --length;
    }
    return utf8Of(chars, length);
}

std::string Screen::textAt(int row, int column, int length) const {
    if (column < 1 || column > kColumns || length <= 0)
        return {};
    return utf8Of(&page_.chars[index(row, column)], std::min(length, kColumns - column + 1));
}

std::string Screen::utf8Of(const std::uint8_t* chars, int length) {
    if (length <= 0)
        return {};
    // Most rows are printable ASCII, the same bytes in UTF-8.
    const int ascii = printableAsciiPrefix(chars, length);
    if (ascii == length)
        return std::string(reinterpret_cast<const char*>(chars), static_cast<std::size_t>(length));
    // Each cell's code is appended whole from the table; the size says how much counts.
    std::array<char, kColumns * cp437::kMaxUtf8 + sizeof(cp437::Utf8Glyph::bytes)> bytes;
    std::memcpy(bytes.data(), chars, static_cast<std::size_t>(ascii));
    char* to = bytes.data() + ascii;
    for (int i = ascii; i < length; ++i) {
        const std::uint8_t ch = chars[i];
        if (ch >= ' ' && ch < 0x7f) {
            *to++ = static_cast<char>(ch);
            continue;
        }
        const cp437::Utf8Glyph& g = cp437::utf8Of(ch);
        // Copies the glyph's full array but advances by its size, so the next character overwrites
        // the surplus. The extra glyph's worth at the end of the buffer takes the last surplus;
        // the size holds only for lengths up to one row.
        std::memcpy(to, g.bytes, sizeof g.bytes);
        to += g.size;
    }
    return std::string(bytes.data(), to);
}
