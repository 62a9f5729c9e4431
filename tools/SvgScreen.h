#pragma once

#include <string>
#include <string_view>

#include "platform/Screen.h"

// Renders the text screen as an SVG picture: the 80x25 grid of cells in the
// PC's 16-colour palette, each character as its Unicode counterpart in a
// monospace font, and the cursor where it is visible.
namespace svg {

struct Layout {
    int cellWidth = 10;   // pixels
    int cellHeight = 19;  // about the line height of the fonts below, so box lines join
    double fontSize = 16.3;
    // From the top of a cell to the text's baseline.
    double baseline = 15.1;
    bool drawCursor = true;
};

// "#RRGGBB" of palette entry 0..15.
std::string_view paletteColour(int index);

// Escapes &, <, > and " for XML text and attribute values.
std::string escapeXml(std::string_view text);

std::string renderScreen(const Screen& screen, const Layout& layout = {});

}  // namespace svg
