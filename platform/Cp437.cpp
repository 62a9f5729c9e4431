#include "platform/Cp437.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace cp437 {
namespace {

// clang-format off
// Code page 437 as Unicode; 0x20..0x7E are ASCII and filled in below.
constexpr std::array<char32_t, 256> kTable = [] {
    std::array<char32_t, 256> t{};
    constexpr char32_t low[32] = {
        0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00..07
        0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08..0F
        0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10..17
        0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18..1F
    };
    constexpr char32_t high[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
        0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
        0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
        0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
        0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
        0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
        0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
        0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
        0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
        0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
        0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
    };
    // The lowest 32 bytes map to glyphs, not control characters: byte 10 becomes 0x25D9, so a line
    // feed does not survive toUtf8.
    for (int i = 0; i < 32; ++i) t[i] = low[i];
    for (int i = 32; i < 127; ++i) t[i] = static_cast<char32_t>(i);
    t[127] = 0x2302;
    for (int i = 0; i < 128; ++i) t[128 + i] = high[i];
    return t;
}();
// clang-format on

// Each code's UTF-8, ready to be appended whole.
constexpr std::array<Utf8Glyph, 256> kUtf8 = [] {
    std::array<Utf8Glyph, 256> t{};
    for (int i = 0; i < 256; ++i) {
        const char32_t cp = kTable[i];
        Utf8Glyph& g = t[i];
        if (cp < 0x80) {
            g.bytes[0] = static_cast<char>(cp);
            g.size = 1;
        } else if (cp < 0x800) {
            g.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
            g.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
            g.size = 2;
        } else {
            g.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
            g.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            g.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
            g.size = 3;
        }
    }
    return t;
}();

// The code for each code point of a block that the texts use most (the
// letters of Latin-1, the box drawing and block elements): 0 for none.
template <char32_t First, std::size_t Size>
constexpr std::array<std::uint8_t, Size> kBlock = [] {
    std::array<std::uint8_t, Size> b{};
    for (int i = 128; i < 256; ++i) {
        if (kTable[i] >= First && kTable[i] < First + Size)
            b[kTable[i] - First] = static_cast<std::uint8_t>(i);
    }
    return b;
}();
constexpr auto& kLatin1 = kBlock<0xA0, 0x60>;
constexpr auto& kBoxes = kBlock<0x2500, 0xA0>;

}  // namespace

char32_t toUnicode(std::uint8_t code) {
    return kTable[code];
}

std::uint8_t fromUnicode(char32_t codePoint) {
    if (codePoint < 0x80)
        return static_cast<std::uint8_t>(codePoint);
    if (codePoint >= 0xA0 && codePoint < 0xA0 + kLatin1.size() && kLatin1[codePoint - 0xA0] != 0)
        return kLatin1[codePoint - 0xA0];
    if (codePoint >= 0x2500 && codePoint < 0x2500 + kBoxes.size() &&
        kBoxes[codePoint - 0x2500] != 0)
        return kBoxes[codePoint - 0x2500];
    // The rest are few and rare (Greek letters, signs of mathematics): looked
    // for in the table itself, the upper half before the glyphs of the
    // control codes (arrows, card suits).
    for (int i = 128; i < 256; ++i) {
        if (kTable[i] == codePoint)
            return static_cast<std::uint8_t>(i);
    }
    for (int i = 1; i < 32; ++i) {
        if (kTable[i] == codePoint)
            return static_cast<std::uint8_t>(i);
    }
    if (codePoint == 0x2302)
        return 127;
    return '?';
}

namespace {

constexpr char32_t kMalformed = 0xFFFD;

// The code point that begins at `i`, which then stands after it; a malformed
// sequence is kMalformed, and only its first byte is passed.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return kMalformed;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= utf8.size())
            break;
        const auto c = static_cast<unsigned char>(utf8[i + k]);
        if ((c & 0xC0) != 0x80)
            break;
        cp = (cp << 6) | (c & 0x3F);
        if (k == extra) {
            i += 1 + extra;
            return cp;
        }
    }
    ++i;
    return kMalformed;
}

}  // namespace

std::size_t fromUtf8(std::string_view utf8, char* out) {
    char* const begin = out;
    const auto* const u = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        // ASCII is the same byte in code page 437: runs of it go over whole.
        if (u[i] < 0x80) {
            std::size_t end = i + 1;
            while (end < n && u[end] < 0x80) ++end;
            std::memcpy(out, u + i, end - i);
            out += end - i;
            i = end;
            continue;
        }
        // The letters of Latin-1 (two bytes led by C2 or C3), the box drawing
        // and the block elements (three led by E2 94, 95 or 96) are looked
        // up in their tables without decoding.
        std::uint8_t code = 0;
        std::size_t length = 0;
        if ((u[i] == 0xC2 || u[i] == 0xC3) && i + 1 < n && (u[i + 1] & 0xC0) == 0x80) {
            const unsigned cp = (u[i] & 0x1Fu) << 6 | (u[i + 1] & 0x3Fu);
            code = cp >= 0xA0 ? kLatin1[cp - 0xA0] : 0;
            length = 2;
        } else if (u[i] == 0xE2 && i + 2 < n && (u[i + 2] & 0xC0) == 0x80) {
            // From U+2500; a second byte below 94 wraps to beyond the table.
            const unsigned at = (u[i + 1] - 0x94u) << 6 | (u[i + 2] & 0x3Fu);
            code = at < kBoxes.size() ? kBoxes[at] : 0;
            length = 3;
        }
        if (code != 0) {
            *out++ = static_cast<char>(code);
            i += length;
            continue;
        }
        *out++ = static_cast<char>(fromUnicode(nextCodePoint(utf8, i)));
    }
    return static_cast<std::size_t>(out - begin);
}

std::string fromUtf8(std::string_view utf8) {
    std::string out(utf8.size(), '\0');
    out.resize(fromUtf8(utf8, out.data()));
    return out;
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out.push_back(nextCodePoint(utf8, i));
    return out;
}

// Picks the shortest form that holds the code point: 0x2588 takes three bytes, E2 96 88.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

const Utf8Glyph& utf8Of(std::uint8_t code) {
    return kUtf8[code];
}

std::string toUtf8(std::uint8_t code) {
    return std::string(kUtf8[code].view());
}

std::size_t toUtf8(std::string_view bytes, char* out) {
    char* const begin = out;
    for (const char c : bytes) {
        const Utf8Glyph& g = kUtf8[static_cast<std::uint8_t>(c)];
        std::memcpy(out, g.bytes,
                    sizeof g.bytes);  // the whole entry: the size says how much counts
        out += g.size;
    }
    return static_cast<std::size_t>(out - begin);
}

std::string toUtf8(std::string_view bytes) {
    // Blank to tilde are the same bytes in UTF-8.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= ' ' && c <= '~'; }))
        return std::string(bytes);
    std::string out(bytes.size() * kMaxUtf8 + (sizeof(Utf8Glyph::bytes) - 1), '\0');
    out.resize(toUtf8(bytes, out.data()));
    return out;
}

Key nonAsciiKey(char32_t codePoint) {
    constexpr std::uint8_t kStandIn = 0xfe;
    const std::uint8_t code = fromUnicode(codePoint);
    // A result below 0x80 is a '?' for no match, a control code's glyph or ASCII, and would pass
    // for an ordinary key. So 0xE9 gives key 0x82, but 0x2665, which is byte 3, gives 0xfe.
    return Key::character(code >= 0x80 ? code : kStandIn);
}

bool isLetterBeyondAscii(std::uint8_t code) {
    return (code >= 0x80 && code <= 0x9A) || (code >= 0xA0 && code <= 0xA5) || code == 0xE1;
}

namespace {
// clang-format off
// The capitals beyond ASCII that code page 437 has, with their small letters.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 8> kCapitals = {{
    {0x80, 0x87},  // Ç ç
    {0x8E, 0x84},  // Ä ä
    {0x8F, 0x86},  // Å å
    {0x90, 0x82},  // É é
    {0x92, 0x91},  // Æ æ
    {0x99, 0x94},  // Ö ö
    {0x9A, 0x81},  // Ü ü
    {0xA5, 0xA4},  // Ñ ñ
}};
// clang-format on
}  // namespace

std::uint8_t lower(std::uint8_t code) {
    if (code >= 'A' && code <= 'Z')
        return static_cast<std::uint8_t>(code - 'A' + 'a');
    if (code < 0x80)
        return code;
    for (const auto& [capital, small] : kCapitals)
        if (code == capital)
            return small;
    return code;
}

namespace {
// The first `length` cells of `a` and `b` (code page 437), letters folded.
bool sameFolded(std::string_view a, std::string_view b, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (lower(static_cast<std::uint8_t>(a[i])) != lower(static_cast<std::uint8_t>(b[i])))
            return false;
    }
    return true;
}

// ASCII is the same bytes in code page 437: such words are compared as they are.
bool allAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (allAscii(a) && allAscii(b))
        return a.size() == b.size() && sameFolded(a, b, a.size());
    const std::string cellsA = fromUtf8(a), cellsB = fromUtf8(b);
    return cellsA.size() == cellsB.size() && sameFolded(cellsA, cellsB, cellsA.size());
}

bool beginsIgnoringCase(std::string_view word, std::string_view text) {
    if (allAscii(word) && allAscii(text))
        return !text.empty() && text.size() <= word.size() && sameFolded(word, text, text.size());
    const std::string cellsWord = fromUtf8(word), cellsText = fromUtf8(text);
    return !cellsText.empty() && cellsText.size() <= cellsWord.size() &&
           sameFolded(cellsWord, cellsText, cellsText.size());
}

}  // namespace cp437
