#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The language the game speaks: Dutch, its own, or English from the
// catalogue (po/en.po, compiled in). It is chosen once, at the start of the
// program; Dutch unless chosen.
enum class Language { nl, en };

Language language();
void setLanguage(Language language);

// "nl" or "en" as a language; nothing for anything else.
std::optional<Language> languageNamed(std::string_view name);

// The language of a locale's environment, as Debian's programs read it:
// LC_ALL, else LC_MESSAGES, else LANG; where that locale is set and is not C
// or POSIX, the first entry of LANGUAGE counts before it. A language "en"
// is English; anything else (C, POSIX, C.UTF-8, de_DE, ...) is Dutch.
struct LocaleEnvironment {
    std::string_view lcAll, lcMessages, lang, language;
};
Language languageOfLocale(const LocaleEnvironment& environment);

// A text as the player reads it: the Dutch itself, or, in English, its
// translation where the catalogue has one. A text of several lines is looked
// up whole, its lines joined by "\n"; the lines of the few texts the game
// prints line by line are found alone too (po/catalogue.py, LINE_BY_LINE).
// An English text is a view into one block: it is not ended by a zero.
std::string_view translated(std::string_view dutch);

// Marks a Dutch text for the catalogue where it is kept to be translated
// later, when it is shown.
constexpr const char* catalogued(const char* dutch) {
    return dutch;
}

// The English of the catalogue: the generated table of po/en.po. An English
// text is found by the hash of its Dutch (textHash; the generator checks that
// no two Dutch texts share one), as a place in one block of text.
namespace catalogue {
struct Table {
    std::span<const std::uint32_t> hashes;  // sorted
    std::span<const std::uint32_t> places;  // offset * 4096 + length, by hash
    const char* text = nullptr;
};
// Built into every program but the browser edition's site, which fetches its
// English only when English is chosen and hands it over with useEnglish.
extern const Table english;
// From now on, the English is looked up in `table` (which must live on).
void useEnglish(const Table& table);

// The same table as a file of its own (po/catalogue.py writes it: "ZCAT",
// the number of entries, their hashes and places, 32-bit little-endian, then
// the English), read into storage of its own.
struct TableFile {
    std::vector<std::uint32_t> hashes;
    std::vector<std::uint32_t> places;
    std::string text;
    Table table() const { return {hashes, places, text.data()}; }
};
// Nothing where `bytes` are no such table, or a place lies outside its text.
std::optional<TableFile> readTableFile(std::string_view bytes);
}  // namespace catalogue

// FNV-1a, 32 bits, of the text's bytes.
constexpr std::uint32_t textHash(std::string_view text) {
    std::uint32_t hash = 0x811c9dc5u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    return hash;
}
