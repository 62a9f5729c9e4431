#include <charconv>
#include <exception>
#include <string_view>

#include "core/Program.h"
#include "frontends/web/WebFiles.h"
#include "frontends/web/WebFrontend.h"
#include "platform/Language.h"

namespace {

// The page passes `--seed N` when its address ends in ?seed=N, and
// `--language en|nl` for the language it chose.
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

}  // namespace

// The browser edition: the page keeps the saves in IndexedDB.
int main(int argc, char** argv) {
    const ProgramOptions options = parseOptions(argc, argv);
    WebFrontend page;
    WebFiles files;
    RunHooks hooks;
    hooks.failed = [&page](const Screen& screen, const std::exception& error) {
        page.fail(screen, error.what());
    };
    return runOn(page, files, options, hooks);
}
