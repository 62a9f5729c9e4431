#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Key.h"

// Code page 437, the character set of the text screen. Source texts are UTF-8;
// every code point becomes one screen cell.
namespace cp437 {

// The Unicode code point that code page 437 shows for `code`.
char32_t toUnicode(std::uint8_t code);

// The code page 437 byte for a code point; '?' where the code page has none.
// Code points below 128 map to themselves.
std::uint8_t fromUnicode(char32_t codePoint);

// Decodes UTF-8 text into code page 437 bytes, one byte per code point.
// Malformed sequences become '?'. Never longer than the UTF-8.
std::string fromUtf8(std::string_view utf8);
// The same into `out`, which has room for utf8.size() bytes; returns how many it wrote.
std::size_t fromUtf8(std::string_view utf8, char* out);

// The UTF-8 of one code: at most three bytes.
constexpr std::size_t kMaxUtf8 = 3;
struct Utf8Glyph {
    char bytes[4] = {};
    std::uint8_t size = 0;
    std::string_view view() const { return {bytes, size}; }
};
const Utf8Glyph& utf8Of(std::uint8_t code);

// The code points of UTF-8 text, in order; a malformed sequence is U+FFFD.
std::u32string codePoints(std::string_view utf8);

// Encodes code page 437 bytes as UTF-8.
std::string toUtf8(std::string_view cp437Bytes);
std::string toUtf8(std::uint8_t code);
// The same into `out`, which has room for kMaxUtf8 * size() + 3 bytes (each
// code's table entry goes over whole); returns how many bytes count.
std::size_t toUtf8(std::string_view cp437Bytes, char* out);

// Appends the UTF-8 encoding of one code point.
void appendUtf8(std::string& out, char32_t codePoint);

// The key for a typed character that is not ASCII: its code page 437 code
// where it has one above 127, else the stand-in "■" (0xFE). Such keys are
// never typed into a line, but answer a question like any key.
Key nonAsciiKey(char32_t codePoint);

// The letters beyond ASCII that code page 437 holds: the accented Latin ones
// (Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü á í ó ú ñ Ñ) and ß.
bool isLetterBeyondAscii(std::uint8_t code);

// The small letter of a capital: A to Z and the capitals code page 437 has
// (Ç Ä Å É Æ Ö Ü Ñ); any other code is itself, whatever the locale.
std::uint8_t lower(std::uint8_t code);

// UTF-8 texts compared in code page 437, the case of letters folded as lower()
// does: the same text, and `text` a beginning of `word` (an empty text begins
// nothing).
bool equalIgnoringCase(std::string_view a, std::string_view b);
bool beginsIgnoringCase(std::string_view word, std::string_view text);

}  // namespace cp437
