/*
 * Draws a full-screen certificate from a fixed table of UTF-8 rows. The width of the rows is
 * checked while compiling: a helper counts characters instead of bytes, and a static assertion
 * compares each row with the screen's column count. At run time the drawing only walks the table
 * from top to bottom, and treats the last row differently from the rest.
 */
#include "island/Diploma.h"

#include <array>
#include <string_view>

namespace {

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. For example
// "╔" is the bytes E2 95 94: E2 masks to C0 and counts, 95 and 94 mask to 80 and do not, giving 1.
// This equals screen cells only while each character is one code point and one column wide.
constexpr int cells(std::string_view utf8) {
    int n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The diploma of the zompersgilde, row by row: a double-line certificate with
// crossed corners, a box on each corner, bars above and below, strips beside.
// clang-format off
constexpr auto kDiploma = std::to_array<std::string_view>({
    "╔═══╗ ╔══════════════════════════════════════════════════════════════════╗ ╔═══╗",
    "║   ║ ╚══════════════════════════════════════════════════════════════════╝ ║   ║",
    "╚═══╬══════════════════════════════════════════════════════════════════════╬═══╝",
    "╔═╗ ║                                                                      ║ ╔═╗",
    "║ ║ ║                       ╓─────────────────────╖                        ║ ║ ║",
    "║ ║ ║                       ║    D I P L O M A    ║                        ║ ║ ║",
    "║ ║ ║                       ╙─────────────────────╜                        ║ ║ ║",
    "║ ║ ║                                                                      ║ ║ ║",
    "║ ║ ║       Het bestuur van het zompersgilde verklaart plechtig dat        ║ ║ ║",
    "║ ║ ║                                                                      ║ ║ ║",
    "║ ║ ║                            Doda Duzorize                             ║ ║ ║",
    "║ ║ ║                            ─────────────                             ║ ║ ║",
    "║ ║ ║                                                                      ║ ║ ║",
    "║ ║ ║              tot beste zomper van het jaar is verkozen,              ║ ║ ║",
    "║ ║ ║                 tot erelid van het gilde is benoemd,                 ║ ║ ║",
    "║ ║ ║      en hierbij wordt aangesteld als VOORZITTER van het gilde.       ║ ║ ║",
    "║ ║ ║                                                                      ║ ║ ║",
    "║ ║ ║             Dez Erova                         Rovure Duva            ║ ║ ║",
    "║ ║ ║           Ex-voorzitter                       Secretaris             ║ ║ ║",
    "║ ║ ║                                                                      ║ ║ ║",
    "╚═╝ ║                                                                      ║ ╚═╝",
    "╔═══╬══════════════════════════════════════════════════════════════════════╬═══╗",
    "║   ║ ╔══════════════════════════════════════════════════════════════════╗ ║   ║",
    "╚═══╝ ╚══════════════════════════════════════════════════════════════════╝ ╚═══╝",
});
// clang-format on

constexpr bool everyRowFillsTheScreen() {
    // The first row that is too short or too long settles the result.
    for (auto row : kDiploma)
        if (cells(row) != Screen::kColumns)
            return false;
    return true;
}
// Editing a row to a wrong width stops the build here.
static_assert(everyRowFillsTheScreen());

}  // namespace

void drawDiploma(Screen& screen) {
    // With 24 rows this prints indexes 0 to 22, each with a line end, and leaves 23 for the call
    // below.
    for (std::size_t row = 0; row + 1 < kDiploma.size(); ++row) screen.printLine(kDiploma[row]);
    screen.print(kDiploma.back());  // no line end on the last row, so nothing scrolls
}
