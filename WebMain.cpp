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

// The page says, in the language chosen, that the game cannot have it and
// plays in Dutch: its file could not be had, or the program lacks it.
EM_JS(void, languageFileMissing, (), { Module.zomperPage.languageMissing(); });

// The page passes `--seed N` when its address ends in ?seed=N, and
// `--language LL` for the language it chose.
ProgramOptions parseOptions(int argc, char** argv) {
    ProgramOptions options;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--language") {
            if (const auto chosen = languageNamed(argv[i + 1]))
                setLanguage(*chosen);
            else
                languageFileMissing();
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

#ifndef ZOMPER_ENGLISH_BUILT_IN
// The site's English is a file of its own beside the page (zomper-en.cat),
// fetched only when English is chosen, so that a Dutch game loads none of
// it. Its length, or 0 where it could not be had; the bytes wait in the page
// for takeEnglishFile.
EM_ASYNC_JS(int, fetchEnglishFile, (), {
    try {
        const response = await fetch('zomper-en.cat');
        if (!response.ok)
            return 0;
        Module['zomperEnglish'] = new Uint8Array(await response.arrayBuffer());
        return Module['zomperEnglish'].length;
    } catch (error) {
        return 0;
    }
});
EM_JS(void, takeEnglishFile, (char* into), {
    HEAPU8.set(Module['zomperEnglish'], into);
    delete Module['zomperEnglish'];
});
#endif

// English, where it was chosen: built in (the page in one file), or fetched.
// A game whose English cannot be had is played in Dutch, its own language,
// rather than with English words over Dutch texts.
void provideEnglish() {
    if (language() != Language::en)
        return;
#ifdef ZOMPER_ENGLISH_BUILT_IN
    catalogue::useEnglish(catalogue::english);
#else
    static std::optional<catalogue::TableFile> file;
    const int size = fetchEnglishFile();
    if (size > 0) {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        takeEnglishFile(bytes.data());
        file = catalogue::readTableFile(bytes);
    }
    if (!file) {
        setLanguage(Language::nl);
        languageFileMissing();
        return;
    }
    static const catalogue::Table table = file->table();
    catalogue::useEnglish(table);
#endif
}

}  // namespace

// The browser edition: the page keeps the saves in IndexedDB.
int main(int argc, char** argv) {
    const ProgramOptions options = parseOptions(argc, argv);
    provideEnglish();
    WebFrontend page;
    WebFiles files;
    RunHooks hooks;
    hooks.failed = [&page](const Screen& screen, const std::exception& error) {
        page.fail(screen, error.what());
    };
    return runOn(page, files, options, hooks);
}
