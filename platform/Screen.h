#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Grammar.h"
#include "platform/Language.h"

// One cell of the text screen: a code page 437 character and its colours
// (foreground 0..15, background 0..7, in the PC's palette order).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 15;
    std::uint8_t bg = 1;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The 80x25 text screen. It is the truth of what a player sees: the terminal
// front end draws it, tests read it. Rows and columns count from 1.
//
// Output follows the print rule: text is printed item by item; an item that
// does not fit the rest of a row that already has text starts on the next
// row, and an item longer than a row is broken at column 80. Output scrolls
// within rows 1..24; row 25 is never written by printing.
class Screen {
  public:
    static constexpr int kRows = 25;
    static constexpr int kColumns = 80;
    static constexpr int kTextRows = 24;

    enum Colour : std::uint8_t {
        black = 0,
        blue = 1,
        green = 2,
        cyan = 3,
        red = 4,
        magenta = 5,
        brown = 6,
        lightGrey = 7,
        darkGrey = 8,
        lightBlue = 9,
        lightGreen = 10,
        lightCyan = 11,
        lightRed = 12,
        lightMagenta = 13,
        yellow = 14,
        brightWhite = 15,
    };

    Screen();

    // 80x25 text mode: all 25 rows blank in the current colours, cursor at 1,1,
    // shown, with its usual underline shape.
    void setTextMode();
    void setColours(int foreground, int background);
    int foreground() const { return page_.fg; }
    int background() const { return page_.bg; }

    // Blanks rows 1..24 in the current colours and puts the cursor at 1,1.
    void clear();

    // Prints one item (UTF-8; one cell per code point) by the print rule.
    // In a translation the item is the catalogue's translation of the Dutch one.
    void print(std::string_view item);
    // The same for a text looked up by its key (platform/Language.h).
    void print(const Text& text);
    // Prints a sentence built around one print item by its template, in which
    // "{1}" stands for the item: the template's text on either side of it is an
    // item of its own. A number carries its own blanks, so the blank on either
    // side of its place is the number's. In a translation the template is the
    // catalogue's, and so is the word, and the template's text written onto
    // the word ("{1}, ") is one item with it, as a list's separator is.
    void printTemplate(std::string_view text, std::string_view word);
    void printTemplate(std::string_view text, int number);
    // The same for a text that counts: its form for the number, in the
    // language in use (platform/Grammar.h).
    void printTemplate(const Counted& text, int number);
    // A sentence around a noun with its article ("Er spoelt {1} aan."),
    // looked up by its key: in Dutch the article is one item with the text
    // before it and the word one of its own, as the game prints them; in a
    // translation "{1}" is the noun's phrase, printed as a word is above.
    void printTemplate(const Text& text, const Noun& noun);
    // Prints an entry of a list and the separator that follows it (", ", " en ",
    // the "." after the last). Dutch prints them as two items, as the game
    // always has; a translation prints them as one, so that a separator never
    // begins a row but stays with the entry before it.
    void printListEntry(std::string_view entry, std::string_view separator);
    // A noun with its article as an entry: in Dutch its article and then its
    // word as an entry, as the game has them; in a translation its phrase.
    void printListEntry(const Noun& noun, std::string_view separator);
    // Prints what the player typed, as typed (UTF-8), by the print rule.
    void printTyped(std::string_view item);
    // Prints one item of code page 437 bytes by the print rule.
    void printCp437(std::string_view item);
    // The cells `item` takes as print() prints it: its translation's.
    static int cellsOf(std::string_view item);
    // Blanks `count` cells of the cursor's row from the cursor on (as far as
    // column 80) in the current colours; the cursor stays, no line ends. What
    // the game printed there goes, however long its text is in the language.
    void blankCells(int count);
    // Prints one item and ends the line.
    void printLine(std::string_view item = {});
    void printLine(const Text& text);
    // Prints a sentence word by word (each word with the blank after it one
    // item, so that no word is broken across rows) and ends the line.
    void printWords(std::string_view sentence);
    // Prints each line of a text as one item and ends it; an empty line is a real empty line.
    void printLines(std::span<const std::string_view> lines);
    // A number inside a sentence: a blank (or the minus sign) before it and a blank after it.
    void printNumber(int value);
    static std::string numberText(int value);
    // Ends the line: column 1 of the next row, scrolling rows 1..24 at row 24.
    void newLine();

    void moveTo(int row, int column);
    void moveToColumn(int column);
    int cursorRow() const { return page_.row; }
    int cursorColumn() const { return page_.column; }
    void showCursor(bool visible);
    bool cursorVisible() const { return page_.cursorVisible; }
    // Cursor shape as start and end scan line of an 8-line character cell.
    void setCursorShape(int startLine, int endLine);
    int cursorStartLine() const { return page_.cursorStart; }
    int cursorEndLine() const { return page_.cursorEnd; }

    std::uint8_t charAt(int row, int column) const { return page_.chars[index(row, column)]; }
    Cell cell(int row, int column) const {
        const std::uint8_t colours = page_.colours[index(row, column)];
        return Cell{charAt(row, column), static_cast<std::uint8_t>(colours & 15),
                    static_cast<std::uint8_t>(colours >> 4)};
    }

    // Scrolls the rectangle by one line, up (lines > 0) or down (lines < 0);
    // the freed line is blank in the current colours.
    void scrollRect(int top, int left, int bottom, int right, int lines);

    // The second, invisible page: cells, colours and cursor.
    void copyToSecondPage();
    void copyFromSecondPage();

    // For tests and tools: a row as UTF-8, trailing blanks removed unless asked to keep them.
    std::string rowText(int row, bool keepTrailingBlanks = false) const;
    // `length` cells of a row from `column`, as UTF-8.
    std::string textAt(int row, int column, int length) const;
    // Changes whenever a cell or the cursor changes; lets front ends skip idle redraws.
    std::uint64_t version() const { return version_; }

    // Told of the screen's line ends, scrolls and clears, as they happen.
    // Observers are not copied with the screen and must outlive it or leave first.
    class Observer {
      public:
        virtual ~Observer() = default;
        // A line has ended on `row` (a line end, or the print rule wrapping:
        // wrapping() tells which), before the text scrolls for it.
        virtual void lineEnded(const Screen& screen, int row) = 0;
        // Row 1 is about to scroll off the top; `row` holds its characters.
        virtual void scrollingOff(const Screen& screen, int row) = 0;
        // The page has been blanked (clear or text mode).
        virtual void cleared(const Screen& screen) = 0;
    };
    // While observers are told of a line end: whether the print rule ended
    // the line (an item that did not fit, a full row), not the game.
    bool wrapping() const { return wrapping_; }
    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);

  private:
    // The two kinds of template, their sentence and word already in the
    // language in use.
    void printWordTemplate(std::string_view sentence, std::string_view word);
    void printNumberTemplate(std::string_view sentence, int number);
    // The print rule ends the line: newLine(), told as wrapping().
    void wrapLine();
    bool wrapping_ = false;

    // A page: its cells, the cursor and the current colours. The screen shows
    // page_; the second page is a copy, taken and given back whole. The cells
    // are kept as their characters and, apart, their colours (foreground |
    // background << 4), so that a run of text is copied whole; a row at a
    // time, in any order: `rows` says where each row of the screen is, so
    // that scrolling whole rows moves no cells.
    static constexpr std::array<std::uint8_t, kRows * kColumns> filled(std::uint8_t value) {
        std::array<std::uint8_t, kRows * kColumns> a{};
        a.fill(value);
        return a;
    }
    struct Page {
        // Blank, bright white on blue, as text mode begins.
        std::array<std::uint8_t, kRows* kColumns> chars = filled(' ');
        std::array<std::uint8_t, kRows* kColumns> colours = filled(brightWhite | blue << 4);
        std::array<std::uint8_t, kRows> rows = [] {
            std::array<std::uint8_t, kRows> r{};
            for (int i = 0; i < kRows; ++i) r[i] = static_cast<std::uint8_t>(i);
            return r;
        }();
        // For each row kept: beyond this many columns its characters are blanks.
        std::array<std::uint8_t, kRows> extent{};
        int row = 1;
        int column = 1;
        // The last column has been written and the next character goes to the next row.
        bool pendingWrap = false;
        bool cursorVisible = true;
        int cursorStart = 7;
        int cursorEnd = 8;
        int fg = brightWhite;
        int bg = blue;
    };

    int index(int row, int column) const { return page_.rows[row - 1] * kColumns + (column - 1); }
    std::uint8_t& extent(int row) { return page_.extent[page_.rows[row - 1]]; }
    // Blanks `width` cells of a row from `left` in the current colours.
    void blankCells(int row, int left, int width);
    // The current colours as a cell keeps them.
    std::uint8_t colours() const { return static_cast<std::uint8_t>(page_.fg | page_.bg << 4); }
    // Prints one item of UTF-8 text (already translated) by the print rule.
    void printUtf8(std::string_view item);
    // `length` characters (at most a row) as UTF-8.
    static std::string utf8Of(const std::uint8_t* chars, int length);
    void scrollTextUp();
    void touch() { ++version_; }

    Page page_{};
    Page second_{};
    std::uint64_t version_ = 0;
    // A copy of the screen has observers of its own.
    struct Observers {
        std::vector<Observer*> list;
        Observers() = default;
        Observers(const Observers&) {}
        Observers& operator=(const Observers&) { return *this; }
    };
    Observers observers_;
};
