/*
 * Finds the words the player reads. Two variables, the code of the language in use and its table,
 * are set by setLanguage, and each lookup reads them: a text or key is hashed, the hash is
 * searched for in the sorted table, and its place gives a view into the table's block of text. A
 * miss, or no table at all, falls back to the Dutch that was passed in. Where tables are fetched,
 * setLanguage leaves none, so useTable has to come after it. readTableFile turns the bytes of such
 * a table into storage, checking them as it goes.
 */
#include "platform/Language.h"

#include <algorithm>

#include "platform/Ascii.h"

namespace {

constexpr std::string_view kDutch = "nl";

// What the catalogue says of a language, under its keys language.NAME; the
// Dutch is their source.
namespace entry {
constexpr std::string_view name = catalogued("Nederlands");
constexpr std::string_view yesKey = catalogued("J");
}  // namespace entry

std::string_view current = kDutch;

// The table in use: the language's own, built in, or (in the browser
// edition's site) none until the page has fetched it.
const catalogue::Table* tableInUse = nullptr;

// The forms of a locale name or LANGUAGE entry that may name a language, the
// most particular first: "de_AT.UTF-8@euro" is "de_AT@euro", "de@euro",
// "de_AT", "de".
std::vector<std::string_view> formsOf(std::string_view locale, std::string& storage) {
    // For "de_AT.UTF-8@euro" the name is "de_AT", the language "de" and the modifier "@euro". An
    // absent '.' or '@' is npos, the largest value, so min() takes whichever comes first, or the
    // whole locale.
    const auto at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : locale.substr(at);
    const std::string_view name = locale.substr(0, std::min(locale.find('.'), at));
    const std::string_view language = name.substr(0, name.find('_'));
    // The forms with a modifier are not contiguous in the locale, so they are built here, in one
    // assignment before any view is taken: "de_AT@euro\nde@euro". The views last only while
    // `storage` is unchanged; the plain forms view the locale itself.
    storage = std::string(name) + std::string(modifier) + '\n' + std::string(language) +
              std::string(modifier);
    const std::string_view stored = storage;
    std::vector<std::string_view> forms;
    if (!modifier.empty()) {
        forms.push_back(stored.substr(0, name.size() + modifier.size()));
        forms.push_back(stored.substr(name.size() + modifier.size() + 1));
    }
    forms.push_back(name);
    forms.push_back(language);
    return forms;
}

// The program's language that a locale name or LANGUAGE entry names.
std::optional<std::string_view> languageOfEntry(std::string_view entry) {
    // Has to outlive the loop, whose forms view it. The code returned is the catalogue's own view,
    // not one into this string.
    std::string storage;
    for (const std::string_view form : formsOf(entry, storage))
        if (const auto code = languageNamed(form))
            return code;
    return std::nullopt;
}

// The translation of `dutch` in `table`, if it has one.
std::optional<std::string_view> lookUp(const catalogue::Table* table, std::string_view dutch);

bool isPlainLocale(std::string_view locale) {
    // Cut at the first of these, so that "C.UTF-8" counts as "C".
    const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
    return locale.empty() || name == "C" || name == "POSIX";
}

}  // namespace

std::vector<std::string_view> languageCodes() {
    std::vector<std::string_view> codes{kDutch};
    const auto listed = catalogue::translations();
    codes.insert(codes.end(), listed.begin(), listed.end());
    return codes;
}

std::string_view language() {
    return current;
}

bool inDutch() {
    return current == kDutch;
}

void setLanguage(std::string_view code) {
    // `current` keeps the view from the list of codes, not the caller's, whose string may be gone
    // later. An unknown code means Dutch.
    const auto chosen = languageNamed(code);
    current = chosen ? *chosen : kDutch;
#ifdef ZOMPER_TABLES_FETCHED
    tableInUse = nullptr;
#else
    tableInUse = catalogue::builtInTable(current);
#endif
}

std::optional<std::string_view> languageNamed(std::string_view name) {
    for (const std::string_view code : languageCodes())
        if (ascii::equalIgnoringCase(code, name))
            return code;
    return std::nullopt;
}

std::string_view languageOfLocale(const LocaleEnvironment& environment) {
    // An empty variable counts as unset.
    const std::string_view locale = !environment.lcAll.empty()        ? environment.lcAll
                                    : !environment.lcMessages.empty() ? environment.lcMessages
                                                                      : environment.lang;
    // Tested before LANGUAGE is read: LANG=C with LANGUAGE=de stays Dutch.
    if (isPlainLocale(locale))
        return kDutch;
    // "xx::de" gives "xx", then an empty entry, then "de"; without a further colon `rest` becomes
    // empty and ends the loop.
    for (std::string_view rest = environment.language; !rest.empty();) {
        const auto colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (entry.empty())
            continue;
        if (const auto code = languageOfEntry(entry))
            return *code;
    }
    return languageOfEntry(locale).value_or(kDutch);
}

void catalogue::useTable(const Table& table) {
    // Only the address is kept, and the next setLanguage drops it.
    tableInUse = &table;
}

namespace {
std::optional<std::string_view> lookUpHash(const catalogue::Table* in, std::uint32_t hash) {
    if (in == nullptr)
        return std::nullopt;
    const catalogue::Table& table = *in;
    // The binary search relies on sorted hashes. It yields the first one not below `hash`, hence
    // the test for equality.
    const auto found = std::lower_bound(table.hashes.begin(), table.hashes.end(), hash);
    if (found == table.hashes.end() || *found != hash)
        return std::nullopt;
    // The places run parallel to the hashes. A place of 12293 is 3 * 4096 + 5: five bytes from
    // offset 3.
    const std::uint32_t place =
        table.places[static_cast<std::size_t>(found - table.hashes.begin())];
    return std::string_view{table.text + place / 4096, place % 4096};
}

std::optional<std::string_view> lookUp(const catalogue::Table* in, std::string_view dutch) {
    if (in == nullptr || dutch.empty())  // Dutch: nothing to hash the text for
        return std::nullopt;
    return lookUpHash(in, textHash(dutch));
}
}  // namespace

std::optional<std::string_view> translation(std::string_view dutch) {
    return lookUp(tableInUse, dutch);
}

std::string_view translated(std::string_view dutch) {
    // Without a translation the result views the caller's own characters, and lives no longer than
    // they do.
    return translation(dutch).value_or(dutch);
}

std::optional<std::string_view> translationByKey(std::string_view key) {
    return translationByKeyHash(keyHash(key));
}

std::optional<std::string_view> translationByKeyHash(std::uint32_t hash) {
    return lookUpHash(tableInUse, hash);
}

std::string_view translated(const Text& text) {
    if (const auto byKey = lookUpHash(tableInUse, text.key))
        return *byKey;
    return translated(text.dutch);
}

std::string_view languageName() {
    return translated(entry::name);
}

std::string_view languageName(std::string_view code) {
    if (code == current)
        return languageName();
    if (code == kDutch)
        return entry::name;
#ifdef ZOMPER_TABLES_FETCHED
    return code;
#else
    // Reads the other language's table without changing the one in use.
    return lookUp(catalogue::builtInTable(code), entry::name).value_or(code);
#endif
}

std::string filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With two values "{2}" becomes the second, while "{3}", "{0}" and "{10}" stay as written.
        // Values are copied to `out` and not scanned again, so braces inside them are left alone.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' &&
            text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < values.size()) {
                out += values.begin()[n];
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

char yesKey() {
    const std::string_view key = translated(entry::yesKey);
    return key.empty() ? 'J' : ascii::upper(key[0]);
}

std::optional<catalogue::TableFile> catalogue::readTableFile(std::string_view bytes) {
    if (bytes.size() < 8 || bytes.substr(0, 4) != "ZCT2")
        return std::nullopt;
    // The `width` bytes of the number `index` of `count`, laid out in planes
    // from `at`: its lowest byte in the first plane.
    const auto number = [&bytes](std::size_t at, std::size_t count, std::size_t index,
                                 std::size_t width) {
        // Goes from the highest plane down. With two entries, the second difference has its bytes
        // at 9, 11, 13 and 15, lowest first. The cast to unsigned char keeps bytes above 127 from
        // extending their sign.
        std::uint64_t value = 0;
        for (std::size_t plane = width; plane-- > 0;)
            value = value << 8 | static_cast<unsigned char>(bytes[at + plane * count + index]);
        return value;
    };
    // With a count of one the planes are adjacent: a plain little-endian number in bytes 4 to 7.
    const std::size_t count = static_cast<std::size_t>(number(4, 1, 0, 4));
    // An entry takes six bytes, four of difference and two of length. This check keeps every later
    // read within `bytes` and bounds the reserves; dividing avoids an overflow in 6 * count.
    if (count > (bytes.size() - 8) / 6)
        return std::nullopt;
    TableFile file;
    file.hashes.reserve(count);
    file.places.reserve(count);
    const std::size_t lengthsAt = 8 + 4 * count;
    // Held in 64 bits, so that a sum past 32 bits is seen and refused instead of wrapping round.
    std::uint64_t hash = 0;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t difference = number(8, count, i, 4);
        hash += difference;
        const std::size_t length = static_cast<std::size_t>(number(lengthsAt, count, i, 2));
        // Sorted, each hash once, within 32 bits; each text within a place's
        // 12 bits of length and 20 of offset.
        if ((i > 0 && difference == 0) || hash > 0xffffffffu || length >= 4096 ||
            offset >= 1u << 20)
            return std::nullopt;
        file.hashes.push_back(static_cast<std::uint32_t>(hash));
        // The largest offset and length accepted, 1048575 and 4095, give exactly 0xffffffff.
        file.places.push_back(static_cast<std::uint32_t>(offset * 4096 + length));
        offset += length;
    }
    // The texts, exactly: a file cut short or with more behind is no such table.
    file.text = bytes.substr(lengthsAt + 2 * count);
    if (file.text.size() != offset)
        return std::nullopt;
    // A Table taken from this views its members, so take it once the TableFile is where it will
    // stay.
    return file;
}
