#include "platform/curses/TerminalText.h"

#include <algorithm>
#include <string_view>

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

// The first `columns` characters of a word, at a character boundary.
std::size_t prefixBytes(std::string_view word, int columns) {
    std::size_t i = 0;
    for (int n = 0; i < word.size(); ++i) {
        if ((static_cast<unsigned char>(word[i]) & 0xc0) != 0x80 && n++ == columns)
            break;
    }
    return i;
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

std::vector<std::string> sizeMessage(int columns, int rows, bool utf8) {
    // The sizes are kept whole: their blanks are no places to break the line.
    constexpr char kNoBreak = '\x01';
    const std::string times = utf8 ? "\x01×\x01" : "\x01x\x01";
    const std::string text = "Dit venster is te klein: nodig is " + std::to_string(kMinColumns) +
                             times + std::to_string(kMinRows) + ", nu " + std::to_string(columns) +
                             times + std::to_string(rows) + ". Maak het venster groter.";
    const int limit = columns < 1 ? 1 : columns;
    std::vector<std::string> lines;
    std::string line;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        std::string_view word = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        if (!line.empty() && width(line) + 1 + width(word) > limit) {
            lines.push_back(line);
            line.clear();
        }
        while (width(word) > limit) {  // a word wider than the window is broken
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            const std::size_t cut = prefixBytes(word, limit);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        if (word.empty())
            continue;
        if (!line.empty())
            line += ' ';
        line += word;
    }
    if (!line.empty())
        lines.push_back(line);
    for (auto& l : lines) std::replace(l.begin(), l.end(), kNoBreak, ' ');
    return lines;
}

}  // namespace terminal
