/*
 * Renders a known Screen to SVG and reads the text back into a grid of cells, so that the picture
 * can be compared with the screen it came from. Picture does the reading with regular expressions
 * that follow the renderer's attribute order, and it needs the same Layout as the renderer to turn
 * coordinates into rows and columns. knownScreen supplies the colours, box lines and escaped
 * characters that the tests look for. The palette, the cursor and the outer XML are checked
 * directly on the renderer's output.
 */
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Cp437.h"
#include "platform/Screen.h"
#include "tools/SvgScreen.h"

namespace {

// What a picture shows in each cell, read back from the SVG: the rectangles
// painted in order give the backgrounds, the text runs the characters and
// their colours.
struct ShownCell {
    // A cell that no text run reaches reads as a blank.
    std::string ch = " ";
    std::string fg;
    // Stays empty if no rectangle covers the cell, which matches no palette colour and so fails
    // the comparison.
    std::string bg;
};

// Holds one ShownCell for each screen cell, filled by the constructor; at() then gives what the
// picture shows there.
class Picture {
  public:
    Picture(const std::string& svgText, const svg::Layout& layout) {
        // Position is optional: a rectangle without x and y starts at 0,0.
        const std::regex rect(
            R"re(<rect (?:x="([\d.]+)" y="([\d.]+)" )?width="([\d.]+)" height="([\d.]+)" fill="(#[0-9A-F]{6})"/>)re");
        // Matches come in document order, which is painting order, so a later rectangle replaces
        // the background of an earlier one.
        for (std::sregex_iterator m(svgText.begin(), svgText.end(), rect), end; m != end; ++m) {
            const double x = (*m)[1].matched ? std::stod((*m)[1]) : 0;
            const double y = (*m)[2].matched ? std::stod((*m)[2]) : 0;
            const double w = std::stod((*m)[3]), h = std::stod((*m)[4]);
            for (int row = 1; row <= Screen::kRows; ++row) {
                for (int column = 1; column <= Screen::kColumns; ++column) {
                    // A cell belongs to a rectangle if its centre lies inside. With cells of 10 by
                    // 19, cell 1,1 is tested at 5,9.5, well away from edges that neighbouring
                    // rectangles share.
                    const double cx = (column - 0.5) * layout.cellWidth;
                    const double cy = (row - 0.5) * layout.cellHeight;
                    if (cx > x && cx < x + w && cy > y && cy < y + h)
                        at(row, column).bg = (*m)[5];
                }
            }
        }
        const std::regex text(
            R"re(<text x="([\d. ]+)" y="([\d.]+)" fill="(#[0-9A-F]{6})">([^<]*)</text>)re");
        for (std::sregex_iterator m(svgText.begin(), svgText.end(), text), end; m != end; ++m) {
            // The text's y lies within its row's cell, so dividing and cutting off gives the row:
            // with a height of 19, a y from 0 to just under 19 is row 1.
            const int row = static_cast<int>(std::stod((*m)[2]) / layout.cellHeight) + 1;
            std::vector<int> columns;
            std::istringstream xs((*m)[1].str());
            // The x attribute lists one position per character; at a width of 10, x = 90 gives
            // column 10.
            for (double x; xs >> x;) columns.push_back(static_cast<int>(x / layout.cellWidth) + 1);
            // Entities go first, so that &lt; counts as one character against one x.
            const std::vector<std::string> shown = codePoints(unescape((*m)[4]));
            EXPECT_EQ(columns.size(), shown.size()) << "one x per character";
            // The check above does not stop the constructor; skipping the run keeps columns[i]
            // within bounds.
            if (columns.size() != shown.size())
                continue;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                at(row, columns[i]).ch = shown[i];
                at(row, columns[i]).fg = (*m)[3];
            }
        }
    }

    // Rows and columns count from 1 and are stored row after row: with 80 columns, cell 2,1 is
    // element 80. There is no range check, so callers must stay within the screen.
    ShownCell& at(int row, int column) { return cells_[(row - 1) * Screen::kColumns + column - 1]; }

  private:
    static std::string unescape(std::string s) {
        // The ampersand comes last. If it came first, &amp;lt; would turn into &lt; and then into
        // <, though it stands for the text &lt;.
        static const std::array<std::pair<std::string, std::string>, 4> entities = {
            {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}};
        for (const auto& [entity, plain] : entities) {
            // Stepping past the character just put in keeps it from being read again: &amp;amp;
            // becomes &amp; and stays so.
            for (std::size_t at = 0; (at = s.find(entity, at)) != std::string::npos; ++at)
                s.replace(at, entity.size(), plain);
        }
        return s;
    }
    // Splits UTF-8 into characters: a byte of the form 10xxxxxx joins the character before it, any
    // other byte starts a new one. The text must not begin with such a joining byte, since out has
    // no last element then.
    static std::vector<std::string> codePoints(const std::string& utf8) {
        std::vector<std::string> out;
        for (const char c : utf8) {
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
                out.back() += c;
            else
                out.emplace_back(1, c);
        }
        return out;
    }

    std::array<ShownCell, Screen::kRows * Screen::kColumns> cells_{};
};

// A screen with the game's colours, a load window's red and grey, box lines,
// the arrows of the code page, accented letters and characters XML escapes.
Screen knownScreen() {
    Screen s;
    s.setTextMode();
    s.printLine("Wat nu ? pak plankje");
    s.printLine("╔══╗ ↕ ë <a & \"b\"> é");
    s.setColours(Screen::lightGrey, Screen::red);
    // The window's 18 characters fill columns 13 to 30, so column 31 is the first one outside it.
    s.moveTo(3, 13);
    s.print("║ spel.sav       ║");
    s.setColours(Screen::red, Screen::lightGrey);
    // Overwrites the eight letters of spel.sav, columns 15 to 22, in the swapped colours of a
    // selected entry.
    s.moveTo(3, 15);
    s.print("dag2.sav");
    s.setColours(Screen::yellow, Screen::black);
    s.moveTo(24, 70);
    s.print("einde");
    s.setColours(Screen::brightWhite, Screen::blue);
    // The cursor test relies on this for its first check, that a hidden cursor draws nothing.
    s.showCursor(false);
    return s;
}

TEST(SvgScreen, cellsLandInThePictureWithTheirCharacterAndColours) {
    const svg::Layout layout;
    // The same layout goes to both sides; with different cell sizes the coordinates would land in
    // the wrong cells.
    Picture picture(svg::renderScreen(knownScreen(), layout), layout);
    struct Probe {
        int row, column;
        const char* ch;
        const char* fg;
        const char* bg;
    };
    // clang-format off
    const auto probes = std::to_array<Probe>({
        { 1,  1, "W", "#FFFFFF", "#0000AA"},
        { 1, 12, "k", "#FFFFFF", "#0000AA"},
        { 2,  1, "╔", "#FFFFFF", "#0000AA"},
        { 2,  4, "╗", "#FFFFFF", "#0000AA"},
        { 2,  6, "↕", "#FFFFFF", "#0000AA"},
        { 2,  8, "ë", "#FFFFFF", "#0000AA"},
        { 2, 10, "<", "#FFFFFF", "#0000AA"},
        { 2, 13, "&", "#FFFFFF", "#0000AA"},
        { 2, 15, "\"", "#FFFFFF", "#0000AA"},
        { 3, 13, "║", "#AAAAAA", "#AA0000"},
        { 3, 15, "d", "#AA0000", "#AAAAAA"},
        {24, 74, "e", "#FFFF55", "#000000"},
    });
    // clang-format on
    for (const Probe& p : probes) {
        SCOPED_TRACE("cell " + std::to_string(p.row) + "," + std::to_string(p.column));
        const ShownCell& cell = picture.at(p.row, p.column);
        EXPECT_EQ(cell.ch, p.ch);
        EXPECT_EQ(cell.fg, p.fg);
        EXPECT_EQ(cell.bg, p.bg);
    }
    // The blanks inside the window keep its red; past its edge the blue comes back.
    EXPECT_EQ(picture.at(3, 29).bg, "#AA0000");
    EXPECT_EQ(picture.at(3, 31).bg, "#0000AA");
    EXPECT_EQ(picture.at(25, 80).bg, "#0000AA");
}

// Every cell of the screen, read back from the picture, is the cell as the
// screen holds it: nothing lost, shifted or recoloured anywhere in the grid.
TEST(SvgScreen, everyCellRoundTrips) {
    const svg::Layout layout;
    const Screen screen = knownScreen();
    Picture picture(svg::renderScreen(screen, layout), layout);
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(column));
            const Cell& cell = screen.cell(row, column);
            const ShownCell& shown = picture.at(row, column);
            EXPECT_EQ(shown.bg, svg::paletteColour(cell.bg));
            // A blank shows nothing but its background, so its text colour cannot be read back.
            if (cell.ch == ' ')
                continue;
            EXPECT_EQ(shown.ch, cp437::toUtf8(cell.ch));
            EXPECT_EQ(shown.fg, svg::paletteColour(cell.fg));
        }
    }
}

// The place in the list is the colour number. Number 6 is the odd one out: brown, #AA5500, with
// half the green that the pattern of the others would give.
TEST(SvgScreen, paletteIsTheDosOne) {
    // clang-format off
    const auto expected = std::to_array<const char*>({
        "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
        "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
    });
    // clang-format on
    for (int i = 0; i < 16; ++i) EXPECT_EQ(svg::paletteColour(i), expected[i]) << "colour " << i;
}

// The cursor shows as the PC's: a thin line at the bottom of the cell in
// insert mode, the lower half in overwrite mode, nothing when hidden.
TEST(SvgScreen, cursorIsDrawnByItsShape) {
    const svg::Layout layout;
    Screen s = knownScreen();
    // The cursor comes after the last group, so cutting there keeps background rectangles out of
    // the search. The lambda holds s by reference and renders again at each call, so it shows the
    // latest cursor settings.
    const auto cursorPart = [&] {
        const std::string picture = svg::renderScreen(s, layout);
        return picture.substr(picture.rfind("</g>"));
    };
    EXPECT_EQ(cursorPart().find("<rect"), std::string::npos);

    s.moveTo(1, 10);
    s.showCursor(true);
    s.setCursorShape(7, 8);
    EXPECT_NE(
        cursorPart().find(R"(<rect x="90" y="16.625" width="10" height="2.375" fill="#FFFFFF"/>)"),
        std::string::npos);
    s.setCursorShape(4, 8);
    EXPECT_NE(cursorPart().find(R"(<rect x="90" y="9.5" width="10" height="9.5" fill="#FFFFFF"/>)"),
              std::string::npos);
}

TEST(SvgScreen, pictureIsWellFormedXml) {
    const std::string picture = svg::renderScreen(knownScreen());
    EXPECT_EQ(picture.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    // 80 columns of 10 by 25 rows of 19.
    EXPECT_NE(picture.find("width=\"800\" height=\"475\""), std::string::npos);
    // Without this attribute an SVG viewer may collapse runs of blanks.
    EXPECT_NE(picture.find("xml:space=\"preserve\""), std::string::npos);
    // Every '&' starts an entity and no '<' of the text is left raw.
    EXPECT_EQ(picture.find("<a "), std::string::npos);
    for (std::size_t at = picture.find('&'); at != std::string::npos;
         at = picture.find('&', at + 1))
        EXPECT_TRUE(std::regex_search(picture.begin() + static_cast<long>(at), picture.end(),
                                      std::regex("^&(amp|lt|gt|quot);")))
            << picture.substr(at, 10);
    // Seven characters: the closing tag and the newline after it.
    EXPECT_EQ(picture.substr(picture.size() - 7), "</svg>\n");
}

}  // namespace
