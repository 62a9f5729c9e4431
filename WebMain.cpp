#include <emscripten.h>

#include <charconv>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/Program.h"
#include "frontends/web/WebFiles.h"
#include "frontends/web/WebFrontend.h"
#include "platform/Language.h"

namespace {

// The page passes `--seed N` when its address ends in ?seed=N, and
// `--language LL` for the language it chose, one of po/LINGUAS or nl.
ProgramOptions parseOptions(int argc, char** argv) {
    ProgramOptions options;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--language") {
            if (const auto chosen = languageNamed(argv[i + 1]))
                setLanguage(*chosen);
            continue;
        }
        if (std::string_view(argv[i]) != "--seed")
            continue;
        const std::string_view text = argv[i + 1];
        std::uint64_t seed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (error == std::errc{} && end == text.data() + text.size() && !text.empty())
            options.seed = seed;
    }
    return options;
}

#ifndef ZOMPER_TABLES_BUILT_IN
// Each of the site's languages is a file of its own beside the page
// (zomper-LL.cat, LL a code of the program's list, never the page's text),
// fetched only when the language is chosen, so that a Dutch game loads none
// of it. Its length, or 0 where it could not be had; the bytes wait in the
// page for takeLanguageFile.
EM_ASYNC_JS(int, fetchLanguageFile, (const char* code), {
    try {
        const response = await fetch('zomper-' + UTF8ToString(code) + '.cat');
        if (!response.ok)
            return 0;
        Module['zomperLanguageFile'] = new Uint8Array(await response.arrayBuffer());
        return Module['zomperLanguageFile'].length;
    } catch (error) {
        return 0;
    }
});
EM_JS(void, takeLanguageFile, (char* into), {
    HEAPU8.set(Module['zomperLanguageFile'], into);
    delete Module['zomperLanguageFile'];
});
#endif

// Tells the page the language played, and the one chosen where that could
// not be had: Module.onLanguage(played, chosen), where the page has it.
EM_JS(void, tellLanguage, (const char* played, const char* chosen), {
    const told = Module['onLanguage'];
    if (told)
        told(UTF8ToString(played), UTF8ToString(chosen));
});

// The page's words travel in the language's table (po/catalogue.py puts
// them in under their keys, page.KEY): the page names the keys it wants, one
// by one (Module.zomperPage.pageKey, null past the last), and is given each
// text the table has, and the game's own yes key of the language (its name
// the page has already, for its switch).
EM_JS(int, zomper_page_key, (int index, char* buffer, int size), {
    const key = Module.zomperPage && Module.zomperPage.pageKey(index);
    return key ? stringToUTF8(key, buffer, size) : -1;
});
EM_JS(void, zomper_page_word, (const char* key, const char* text, int length),
      { Module.zomperPage.pageWord(UTF8ToString(key), UTF8ToString(text, length)); });

// Never inlined into provideLanguage, which waits: it does not (asyncify-remove.txt).
[[gnu::noinline]] void handPageWords() {
    const auto give = [](const char* key, std::string_view text) {
        zomper_page_word(key, text.data(), static_cast<int>(text.size()));
    };
    constexpr std::string_view prefix = "page.";
    char wanted[128] = "page.";
    char* const key = wanted + prefix.size();
    for (int i = 0;; ++i) {
        const int length = zomper_page_key(i, key, static_cast<int>(sizeof wanted - prefix.size()));
        if (length < 0)
            break;
        if (const auto text = translationByKey(std::string_view(wanted, prefix.size() + length)))
            give(key, *text);
    }
    const char yes[] = {yesKey(), '\0'};
    give("language.yesKey", yes);
}

// The language chosen, its table built in (the page in one file), or
// fetched. A game whose language cannot be had is played in Dutch, its own
// language, rather than with translated words over Dutch texts; the page is
// told so.
void provideLanguage() {
    const std::string chosen(language());
    if (inDutch()) {
        tellLanguage(chosen.c_str(), chosen.c_str());
        return;
    }
#ifdef ZOMPER_TABLES_BUILT_IN
    const catalogue::Table* table = catalogue::builtInTable(chosen);
#else
    static std::optional<catalogue::TableFile> file;
    const int size = fetchLanguageFile(chosen.c_str());
    if (size > 0) {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        takeLanguageFile(bytes.data());
        file = catalogue::readTableFile(bytes);
    }
    static catalogue::Table fetched;
    const catalogue::Table* table = nullptr;
    if (file) {
        fetched = file->table();
        table = &fetched;
    }
#endif
    if (table == nullptr) {
        setLanguage("nl");
        tellLanguage("nl", chosen.c_str());
        return;
    }
    catalogue::useTable(*table);
    handPageWords();
    tellLanguage(chosen.c_str(), chosen.c_str());
}

}  // namespace

// The browser edition: the page keeps the saves in IndexedDB.
int main(int argc, char** argv) {
    const ProgramOptions options = parseOptions(argc, argv);
    provideLanguage();
    WebFrontend page;
    WebFiles files;
    RunHooks hooks;
    hooks.failed = [&page](const Screen& screen, const std::exception& error) {
        page.fail(screen, error.what());
    };
    return runOn(page, files, options, hooks);
}
