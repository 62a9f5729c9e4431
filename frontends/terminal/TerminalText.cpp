#include "frontends/terminal/TerminalText.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

#include "platform/Language.h"

namespace terminal {
namespace {

// clang-format off
// Code page 437 in ASCII, sixteen codes a row.
constexpr std::string_view kLow =
    " oo*****#o#oodd*"  // 00..0F  smileys, card suits, bullets, notes
    "><|!PS-|^v><L-^v"; // 10..1F  triangles, arrows
constexpr std::string_view kHigh =
    "CueaaaaceeeiiiAA"  // 80
    "EaAooouuyOUcLYPf"  // 90
    "aiounNao?--%%!<>"  // A0
    "###|++++++|+++++"  // B0  shades, single and double lines
    "++++-++++++++=++"  // C0
    "+++++++++++#####"  // D0  blocks
    "asGpSsutFOOd8fen"  // E0  Greek and mathematics
    "=+><()/~o..vn2# "; // F0
// clang-format on
static_assert(kLow.size() == 32 && kHigh.size() == 128);

// Code points in a UTF-8 string: the width of the text on a terminal.
int width(std::string_view text) {
    int n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return n;
}

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// The first `columns` characters of a word, at a character boundary.
std::size_t prefixBytes(std::string_view word, int columns) {
    std::size_t i = 0;
    for (int n = 0; i < word.size(); ++i) {
        if ((static_cast<unsigned char>(word[i]) & 0xc0) != 0x80 && n++ == columns)
            break;
    }
    return i;
}

// `text` split at `separator`, empty pieces left out.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        if (at != 0)
            pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + separator.size());
    }
    return pieces;
}

// The pieces that go on lines whole: the words, except that a group held
// together by no-break spaces comes apart where it is wider than a line, and
// a word wider than a line is cut into pieces that fill one each.
std::vector<std::string_view> unitsOf(std::string_view text, int columns) {
    std::vector<std::string_view> units;
    for (const std::string_view word : split(text, " ")) {
        if (width(word) <= columns) {
            units.push_back(word);
            continue;
        }
        for (std::string_view part : split(word, kNoBreakSpace)) {
            while (width(part) > columns) {
                const std::size_t cut = prefixBytes(part, columns);
                units.push_back(part.substr(0, cut));
                part.remove_prefix(cut);
            }
            if (!part.empty())
                units.push_back(part);
        }
    }
    return units;
}

std::string withBlanks(std::string line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, kNoBreakSpace.size(), kNoBreakSpace) == 0) {
            out += ' ';
            i += kNoBreakSpace.size() - 1;
        } else {
            out += line[i];
        }
    }
    return out;
}

}  // namespace

char asciiFallback(std::uint8_t code) {
    if (code < 32)
        return kLow[code];
    if (code == 127)
        return '^';
    if (code < 128)
        return static_cast<char>(code);
    return kHigh[code - 128];
}

std::vector<std::string> wrapText(std::string_view text, int columns) {
    const int limit = std::max(columns, 1);
    const std::vector<std::string_view> units = unitsOf(text, limit);
    const std::size_t n = units.size();
    // From the back: the best layout of units i.. and the end of its first
    // line. Fewer lines first, then fewer lines of one word; of equals, the
    // longer first line.
    struct Layout {
        int lines = 0;
        int alone = 0;
        std::size_t end = 0;
    };
    std::vector<Layout> best(n + 1);
    for (std::size_t i = n; i-- > 0;) {
        best[i] = {INT_MAX, INT_MAX, i + 1};
        int used = -1;
        for (std::size_t j = i + 1; j <= n; ++j) {
            used += 1 + width(units[j - 1]);
            if (used > limit && j > i + 1)
                break;
            const Layout candidate{best[j].lines + 1, best[j].alone + (j == i + 1 ? 1 : 0), j};
            if (std::pair(candidate.lines, candidate.alone) <=
                std::pair(best[i].lines, best[i].alone)) {
                best[i] = candidate;
            }
        }
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < n; i = best[i].end) {
        std::string line;
        for (std::size_t k = i; k < best[i].end; ++k) {
            if (k > i)
                line += ' ';
            line += units[k];
        }
        lines.push_back(withBlanks(std::move(line)));
    }
    return lines;
}

std::vector<std::string> sizeMessage(int columns, int rows, bool utf8) {
    const std::string nbsp(kNoBreakSpace);
    const std::string times = nbsp + (utf8 ? "×" : "x") + nbsp;
    // {1} the size needed, {2} the window's, as columns × rows.
    return wrapText(
        filled(translated(named(
                   "windowTooSmall",
                   "Dit venster is te klein: nodig is {1}, nu {2}. Maak het venster groter.")),
               {std::to_string(kMinColumns) + times + std::to_string(kMinRows),
                std::to_string(columns) + times + std::to_string(rows)}),
        columns);
}

std::vector<std::string> messageLines(std::string_view message, int columns) {
    if (columns <= 0)
        return {std::string(message)};
    return wrapText(message, columns);
}

}  // namespace terminal
