#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The language the game speaks: Dutch, its own, or a translation of the
// catalogue (a po/LL.po of po/LINGUAS, compiled in). A language is data: its
// code ("nl", "en", ...), its table, and what the table says of it (its own
// name, its words, its yes key). It is chosen once, at the start of the
// program; Dutch unless chosen.

// Every language of the program, by code: Dutch first, then those of
// po/LINGUAS in their order.
std::vector<std::string_view> languageCodes();

// The code of the language in use ("nl" for Dutch).
std::string_view language();
bool inDutch();
// Chooses the language of `code`, one of languageCodes(); its table is the
// one built in (in the browser site, none until catalogue::useTable).
void setLanguage(std::string_view code);

// The language of a code as typed, in any case ("EN" is "en"); nothing for
// one that is not among languageCodes().
std::optional<std::string_view> languageNamed(std::string_view name);

// The language of a locale's environment, as gettext's programs choose it:
// where the locale (LC_ALL, else LC_MESSAGES, else LANG) is set and not C or
// POSIX, the entries of LANGUAGE in their order, empty ones skipped, the
// first that is a language of the program winning; else the locale's own
// language where the program has it; Dutch otherwise. An entry or locale
// "de_AT.UTF-8" is "de_AT", else "de".
struct LocaleEnvironment {
    std::string_view lcAll, lcMessages, lang, language;
};
std::string_view languageOfLocale(const LocaleEnvironment& environment);

// A text as the player reads it: the Dutch itself, or its translation in
// the language in use where the catalogue has one. A text of several lines
// is looked up whole, its lines joined by "\n"; the lines of the few texts the
// game prints line by line are found alone too (po/catalogue.py,
// LINE_BY_LINE). A translated text is a view into one block: it is not ended
// by a zero.
std::string_view translated(std::string_view dutch);
// The translation alone: nothing in Dutch, or where the catalogue has none.
std::optional<std::string_view> translation(std::string_view dutch);

// Marks a Dutch text for the catalogue where it is kept to be translated
// later, when it is shown. `constexpr std::string_view NAME = catalogued(...)`
// gives it the key AREA.NAME (AREA the file's name).
constexpr const char* catalogued(const char* dutch) {
    return dutch;
}

// FNV-1a, 32 bits, of the text's bytes; of a key, of its bytes after a byte
// 1, which no text holds, so that a key and a Dutch text never meet.
constexpr std::uint32_t textHash(std::string_view text, std::uint32_t hash = 0x811c9dc5u) {
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    return hash;
}
constexpr std::uint32_t keyHash(std::string_view key) {
    return textHash(key, textHash("\x01"));
}

// A text that the code looks up by its key, where its Dutch stands under
// more than one key and a translation may differ between them: the key in
// full (AREA.NAME), then the Dutch. Written where it is printed:
// screen.printLine(keyed("read.notCarried", "Dat heeft u niet.")).
// The key is hashed by the compiler: the program carries its hash, not
// its name.
struct Text {
    std::uint32_t key;  // keyHash of AREA.NAME
    std::string_view dutch;
};
consteval Text keyed(std::string_view key, std::string_view dutch) {
    return {keyHash(key), dutch};
}
// Its translation under its key, else that of its Dutch, else the Dutch.
std::string_view translated(const Text& text);
// The translation under a key alone: nothing in Dutch, or where the table has
// none under that key.
std::optional<std::string_view> translationByKey(std::string_view key);
// The same by the key's hash (keyHash).
std::optional<std::string_view> translationByKeyHash(std::uint32_t hash);

// Names a text for the catalogue where it is printed: its key is AREA.NAME
// (AREA the file's name), as a named constant's is, so that the key stays
// when the Dutch changes. It is looked up by its Dutch, as any text:
// answerKey(game, named("quitQuestion", "Wilt U werkelijk stoppen (J/N)")).
constexpr const char* named(const char* /*name*/, const char* dutch) {
    return dutch;
}

// What the catalogue says of the language in use: its own name
// ("Nederlands", "English"), and the key that answers yes to a J/N question
// ('J', 'Y'), upper case.
std::string_view languageName();
char yesKey();
// The own name of the language of `code` (its code where its table is not
// built in).
std::string_view languageName(std::string_view code);

// A message with its numbered places filled: "{1}" is values[0], and so on.
std::string filled(std::string_view text, std::initializer_list<std::string_view> values);

// The translations of the catalogue: the generated tables of po/LL.po. A
// translated text is found by the hash of its Dutch (textHash; the generator
// checks that no two Dutch texts share one), a keyed one by the hash of its
// key (keyHash), as a place in one block of text.
namespace catalogue {
struct Table {
    std::span<const std::uint32_t> hashes;  // sorted
    std::span<const std::uint32_t> places;  // offset * 4096 + length, by hash
    const char* text = nullptr;
};
// The codes of po/LINGUAS (generated: Languages.cpp).
std::span<const std::string_view> translations();
// The table of a translation, built into every program but the browser
// edition's site (generated: Catalogues.cpp); nothing for any other code.
const Table* builtInTable(std::string_view code);
// From now on, the language in use is looked up in `table` (which must
// live on): the site's, fetched when its language is chosen.
void useTable(const Table& table);

// A table as a file of its own (po/catalogue.py cat writes it: "ZCT2", the
// number of entries, 32-bit little-endian, then the sorted hashes as the
// differences from the one before and the lengths of the texts, each set
// of numbers laid out by bytes, the lowest bytes of all first, then the
// texts in the hashes' order), read into storage of its own.
struct TableFile {
    std::vector<std::uint32_t> hashes;
    std::vector<std::uint32_t> places;
    std::string text;
    Table table() const { return {hashes, places, text.data()}; }
};
// Nothing where `bytes` are no such table: another format, unsorted hashes,
// or lengths that do not add up to its text.
std::optional<TableFile> readTableFile(std::string_view bytes);
}  // namespace catalogue
