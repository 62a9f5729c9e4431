#include "platform/Language.h"

#include <algorithm>

namespace {

Language current = Language::nl;

// The English in use: the table built in, or (in the browser edition's site)
// none until the page has fetched it.
#ifdef ZOMPER_ENGLISH_FETCHED
const catalogue::Table* englishInUse = nullptr;
#else
const catalogue::Table* englishInUse = &catalogue::english;
#endif

// The language part of a locale name: "en" of "en_GB.UTF-8@euro".
std::string_view languagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

}  // namespace

Language language() {
    return current;
}

void setLanguage(Language chosen) {
    current = chosen;
}

std::optional<Language> languageNamed(std::string_view name) {
    if (name == "nl")
        return Language::nl;
    if (name == "en")
        return Language::en;
    return std::nullopt;
}

Language languageOfLocale(const LocaleEnvironment& environment) {
    std::string_view locale = !environment.lcAll.empty()        ? environment.lcAll
                              : !environment.lcMessages.empty() ? environment.lcMessages
                                                                : environment.lang;
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX" ||
                       languagePart(locale) == "C" || languagePart(locale) == "POSIX";
    if (!plain && !environment.language.empty())
        locale = environment.language.substr(0, environment.language.find(':'));
    return languagePart(locale) == "en" ? Language::en : Language::nl;
}

void catalogue::useEnglish(const Table& table) {
    englishInUse = &table;
}

std::string_view translated(std::string_view dutch) {
    if (current == Language::nl || dutch.empty() || englishInUse == nullptr)
        return dutch;
    const catalogue::Table& table = *englishInUse;
    const std::uint32_t hash = textHash(dutch);
    const auto found = std::lower_bound(table.hashes.begin(), table.hashes.end(), hash);
    if (found != table.hashes.end() && *found == hash) {
        const std::uint32_t place =
            table.places[static_cast<std::size_t>(found - table.hashes.begin())];
        return {table.text + place / 4096, place % 4096};
    }
    return dutch;
}

std::optional<catalogue::TableFile> catalogue::readTableFile(std::string_view bytes) {
    const auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value =
                value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return value;
    };
    if (bytes.size() < 8 || bytes.substr(0, 4) != "ZCAT")
        return std::nullopt;
    const std::size_t count = word(4);
    if (count > (bytes.size() - 8) / 8)
        return std::nullopt;
    TableFile file;
    file.hashes.reserve(count);
    file.places.reserve(count);
    for (std::size_t i = 0; i < count; ++i) file.hashes.push_back(word(8 + 4 * i));
    for (std::size_t i = 0; i < count; ++i) file.places.push_back(word(8 + 4 * (count + i)));
    file.text = bytes.substr(8 + 8 * count);
    if (!std::is_sorted(file.hashes.begin(), file.hashes.end()))
        return std::nullopt;
    for (const std::uint32_t place : file.places)
        if (place / 4096 + place % 4096 > file.text.size())
            return std::nullopt;
    return file;
}
