#include "tools/SvgScreen.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/Cp437.h"

namespace svg {
namespace {

// clang-format off
constexpr auto kPalette = std::to_array<std::string_view>({
    "#000000",  //  0 black
    "#0000AA",  //  1 blue
    "#00AA00",  //  2 green
    "#00AAAA",  //  3 cyan
    "#AA0000",  //  4 red
    "#AA00AA",  //  5 magenta
    "#AA5500",  //  6 brown
    "#AAAAAA",  //  7 light grey
    "#555555",  //  8 dark grey
    "#5555FF",  //  9 light blue
    "#55FF55",  // 10 light green
    "#55FFFF",  // 11 light cyan
    "#FF5555",  // 12 light red
    "#FF55FF",  // 13 light magenta
    "#FFFF55",  // 14 yellow
    "#FFFFFF",  // 15 bright white
});
// clang-format on

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

bool isBlank(std::uint8_t ch) {
    const char32_t shown = cp437::toUnicode(ch);
    return shown == U' ' || shown == 0xA0;
}

// The background most cells have: painted once under everything.
int commonBackground(const Screen& screen) {
    std::array<int, 16> count{};
    for (int row = 1; row <= Screen::kRows; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column)
            ++count[screen.cell(row, column).bg & 15];
    return static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
}

// One rectangle for each run of cells on a row whose background differs from
// the common one.
void appendBackgrounds(std::string& out, const Screen& screen, const Layout& layout, int common) {
    for (int row = 1; row <= Screen::kRows; ++row) {
        int column = 1;
        while (column <= Screen::kColumns) {
            const int bg = screen.cell(row, column).bg & 15;
            int end = column;
            while (end < Screen::kColumns && (screen.cell(row, end + 1).bg & 15) == bg) ++end;
            if (bg != common) {
                out += "<rect x=\"" + number((column - 1) * layout.cellWidth) + "\" y=\"" +
                       number((row - 1) * layout.cellHeight) + "\" width=\"" +
                       number((end - column + 1) * layout.cellWidth) + "\" height=\"" +
                       number(layout.cellHeight) + "\" fill=\"" + std::string(paletteColour(bg)) +
                       "\"/>\n";
            }
            column = end + 1;
        }
    }
}

// Text in runs of one foreground colour; blanks join whichever run they are in
// and are trimmed from its ends. Every character gets its own x, so the grid
// holds whatever widths the font that draws it has.
void appendText(std::string& out, const Screen& screen, const Layout& layout) {
    for (int row = 1; row <= Screen::kRows; ++row) {
        int column = 1;
        while (column <= Screen::kColumns) {
            if (isBlank(screen.charAt(row, column))) {
                ++column;
                continue;
            }
            const int fg = screen.cell(row, column).fg & 15;
            int end = column;  // the last non-blank cell of the run
            for (int next = column + 1; next <= Screen::kColumns; ++next) {
                const Cell& cell = screen.cell(row, next);
                if (isBlank(cell.ch))
                    continue;
                if ((cell.fg & 15) != fg)
                    break;
                end = next;
            }
            std::string xs, text;
            for (int c = column; c <= end; ++c) {
                if (c > column)
                    xs += ' ';
                xs += number((c - 1) * layout.cellWidth);
                std::string shown;
                cp437::appendUtf8(shown, isBlank(screen.charAt(row, c))
                                             ? U' '
                                             : cp437::toUnicode(screen.charAt(row, c)));
                text += escapeXml(shown);
            }
            out += "<text x=\"" + xs + "\" y=\"" +
                   number((row - 1) * layout.cellHeight + layout.baseline) + "\" fill=\"" +
                   std::string(paletteColour(fg)) + "\">" + text + "</text>\n";
            column = end + 1;
        }
    }
}

// The cursor as the PC draws it: from scan line `start` down to `end` of an
// eight-line cell (7 to 8 a thin underline, 4 to 8 the lower half).
void appendCursor(std::string& out, const Screen& screen, const Layout& layout) {
    if (!screen.cursorVisible())
        return;
    const int row = screen.cursorRow(), column = screen.cursorColumn();
    if (row < 1 || row > Screen::kRows || column < 1 || column > Screen::kColumns)
        return;
    const int start = std::clamp(screen.cursorStartLine(), 0, 7);
    const int end = std::clamp(screen.cursorEndLine(), start + 1, 8);
    const double line = layout.cellHeight / 8.0;
    out += "<rect x=\"" + number((column - 1) * layout.cellWidth) + "\" y=\"" +
           number((row - 1) * layout.cellHeight + start * line) + "\" width=\"" +
           number(layout.cellWidth) + "\" height=\"" + number((end - start) * line) + "\" fill=\"" +
           std::string(paletteColour(screen.cell(row, column).fg & 15)) + "\"/>\n";
}

}  // namespace

std::string_view paletteColour(int index) {
    return kPalette[static_cast<std::size_t>(index & 15)];
}

std::string escapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string renderScreen(const Screen& screen, const Layout& layout) {
    const int width = Screen::kColumns * layout.cellWidth;
    const int height = Screen::kRows * layout.cellHeight;
    const int common = commonBackground(screen);
    std::string out;
    out.reserve(64 * 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
           number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) + "\">\n";
    out += "<rect width=\"" + number(width) + "\" height=\"" + number(height) + "\" fill=\"" +
           std::string(paletteColour(common)) + "\"/>\n";
    out += "<g shape-rendering=\"crispEdges\">\n";
    appendBackgrounds(out, screen, layout, common);
    out += "</g>\n";
    out += "<g font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" font-size=\"" +
           number(layout.fontSize) + "\" xml:space=\"preserve\">\n";
    appendText(out, screen, layout);
    out += "</g>\n";
    if (layout.drawCursor)
        appendCursor(out, screen, layout);
    out += "</svg>\n";
    return out;
}

}  // namespace svg
