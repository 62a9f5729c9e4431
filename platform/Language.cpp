#include "platform/Language.h"

#include <algorithm>

namespace {

Language current = Language::nl;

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

std::string_view translated(std::string_view dutch) {
    if (current == Language::nl || dutch.empty())
        return dutch;
    const catalogue::Table& table = catalogue::english;
    const std::uint32_t hash = textHash(dutch);
    const auto found = std::lower_bound(table.hashes.begin(), table.hashes.end(), hash);
    if (found != table.hashes.end() && *found == hash) {
        const std::uint32_t place =
            table.places[static_cast<std::size_t>(found - table.hashes.begin())];
        return {table.text + place / 4096, place % 4096};
    }
    return dutch;
}
