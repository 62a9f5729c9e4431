// The terminal edition's side of the browser tests: the same game on the
// headless front end, to compare the page with.
//
//   zomper_web_reference play SEED DIR [en|nl]
//                                        keys from stdin (each byte one key, '\n' Enter,
//                                        {up} {down} {left} {right} {ins} {del} {esc}
//                                        {bs} {f1} the others), saves in DIR; prints the
//                                        25 rows where the keys run out (or the program
//                                        ends) and then "cursor ROW COLUMN VISIBLE";
//                                        in English with "en"
//   zomper_web_reference markup SEED DIR [en|nl]
//                                        the same, the 25 rows printed as the page's
//                                        markup (as firstscreen has it, below), no cursor
//   zomper_web_reference firstday SEED   the keys that play the first day: commands, each
//                                        ended by a newline
//   zomper_web_reference game SEED       the keys that win the whole game, up to the end of
//                                        the program after the diploma
//   zomper_web_reference describe FILE   the rows of `look` and the inventory of a save
//   zomper_web_reference firstscreen [en|nl]
//                                        the screen at the program's first wait (the
//                                        title) as the page's rows: one <div> a row, one
//                                        <span> a run of colour, as screen.mjs draws them;
//                                        in English with "en"
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Program.h"
#include "frontends/headless/Headless.h"
#include "harness/Playthrough.h"
#include "input/Game.h"
#include "platform/Cp437.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "saves/SaveFile.h"
#include "world/World.h"

namespace {

struct Headless {
    explicit Headless(const std::string& dir)
        : files(dir), platform(frontend, files), game(platform) {}
    HeadlessFrontend frontend;
    Files files;
    Platform platform;
    Game game;
};

void printRows(const Screen& screen) {
    for (int row = 1; row <= Screen::kRows; ++row)
        std::printf("%s\n", screen.rowText(row, true).c_str());
    std::printf("cursor %d %d %d\n", screen.cursorRow(), screen.cursorColumn(),
                screen.cursorVisible() ? 1 : 0);
}

// Queues the keys of `text`: its characters (UTF-8), with the named keys in braces.
bool typeKeys(HeadlessFrontend& frontend, std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, Key>, 9> kNamed = {{
        {"{up}", keys::up},
        {"{down}", keys::down},
        {"{left}", keys::left},
        {"{right}", keys::right},
        {"{ins}", keys::insert},
        {"{del}", keys::del},
        {"{esc}", Key::character(keys::escape)},
        {"{bs}", Key::character(keys::backspace)},
        {"{f1}", keys::f1},
    }};
    while (!text.empty()) {
        if (text.front() == '{') {
            bool known = false;
            for (const auto& [name, key] : kNamed) {
                if (text.starts_with(name)) {
                    frontend.press(key);
                    text.remove_prefix(name.size());
                    known = true;
                    break;
                }
            }
            if (!known) {
                std::fprintf(stderr, "unknown key name in: %.*s\n", static_cast<int>(text.size()),
                             text.data());
                return false;
            }
            continue;
        }
        // One character, with the bytes of its UTF-8 (the page sends a code point).
        std::size_t length = 1;
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            ++length;
        frontend.type(text.substr(0, length));
        text.remove_prefix(length);
    }
    return true;
}

std::uint64_t parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size()) {
        std::fprintf(stderr, "not a seed: %.*s\n", static_cast<int>(text.size()), text.data());
        std::exit(2);
    }
    return seed;
}

std::string rowMarkup(const Screen& screen, int row);

// One program run as the terminal starts it with --seed, until the keys run
// out; the rows as text and the cursor, or as the page's markup.
int play(std::uint64_t seed, const std::string& dir, bool markup = false) {
    const std::string keys(std::istreambuf_iterator<char>(std::cin), {});
    HeadlessFrontend frontend;
    if (!typeKeys(frontend, keys))
        return 2;
    Files files(dir);
    ProgramOptions options;
    options.seed = seed;
    RunHooks hooks;
    hooks.ended = [markup](const Game& game) {
        if (!markup) {
            printRows(game.screen);
            return;
        }
        for (int row = 1; row <= Screen::kRows; ++row)
            std::printf("%s\n", rowMarkup(game.screen, row).c_str());
    };
    try {
        runOn(frontend, files, options, hooks);
    } catch (const InputExhausted&) {
    }
    return 0;
}

// The game as the headless playthrough wins it, printed as the keys it types.
class Reference {
  public:
    explicit Reference(std::uint64_t seed)
        : h_("."), play_(h_.game, [this](const std::string& line) { return command(line); }) {
        h_.platform.random().seed(seed);
        h_.frontend.type(" ");
        try {
            startGame(h_.game);
        } catch (const InputExhausted&) {
        }
    }

    int firstDay() { return done(play_.firstDay()); }

    // The rest, up to the end of the program after the diploma.
    int rest() {
        if (done(play_.rest()) != 0)
            return 1;
        // The victory waits for Escape (other keys do nothing), the diploma for any key.
        std::printf("in\nx{esc} ");
        h_.frontend.type("in\nx");
        h_.frontend.press(Key::character(keys::escape));
        h_.frontend.type(" ");
        try {
            for (;;) playTurn(h_.game);
        } catch (const InputExhausted&) {
        } catch (const ProgramEnd&) {
            return 0;
        }
        std::fprintf(stderr, "the program did not end after the diploma\n");
        return 1;
    }

  private:
    bool command(const std::string& line) {
        std::printf("%s\n", line.c_str());
        h_.frontend.type(line + "\n");
        try {
            for (;;) playTurn(h_.game);
        } catch (const InputExhausted&) {
            return true;
        } catch (const ProgramEnd&) {
        }
        return false;
    }

    int done(bool won) const {
        if (won)
            return 0;
        std::fprintf(stderr, "playthrough: %s\n", play_.failure().c_str());
        return 1;
    }

    Headless h_;
    driver::Playthrough play_;
};

// The page's markup of a row: a span for each run of one colour, its classes
// the foreground (0..15) and the background (0..7).
std::string rowMarkup(const Screen& screen, int row) {
    std::string out = "<div>";
    int start = 1;
    for (int column = 2; column <= Screen::kColumns + 1; ++column) {
        const Cell& first = screen.cell(row, start);
        if (column <= Screen::kColumns) {
            const Cell& here = screen.cell(row, column);
            if (here.fg == first.fg && (here.bg & 7) == (first.bg & 7))
                continue;
        }
        out += "<span class=\"f" + std::to_string(first.fg & 0xf) + " b" +
               std::to_string(first.bg & 7) + "\">";
        for (int c = start; c < column; ++c) {
            const std::uint8_t ch = screen.charAt(row, c);
            if (ch == '&')
                out += "&amp;";
            else if (ch == '<')
                out += "&lt;";
            else if (ch == '>')
                out += "&gt;";
            else
                out += cp437::toUtf8(ch);
        }
        out += "</span>";
        start = column;
    }
    return out + "</div>";
}

// Shows the screen at the first wait and ends the run there.
class FirstScreen : public HeadlessFrontend {
  public:
    bool waitForKeys(const Screen& screen, const Wait&, Input&, double) override {
        for (int row = 1; row <= Screen::kRows; ++row)
            std::printf("%s\n", rowMarkup(screen, row).c_str());
        throw InputExhausted{};
    }
};

int firstScreen() {
    FirstScreen frontend;
    Files files(".");
    try {
        runOn(frontend, files, ProgramOptions{});
    } catch (const InputExhausted&) {
        return 0;
    }
    return 1;
}

int describe(const std::string& file) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr)
        return 2;
    std::vector<unsigned char> bytes(kSaveBytes);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    if (got != bytes.size())
        return 2;
    std::vector<std::int16_t> words(kSaveWords);
    for (std::size_t i = 0; i < kSaveWords; ++i)
        words[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    Headless h(".");
    loadInitialWorld(h.game.state);
    if (!loadSaveWords(words, h.game.state))
        return 2;
    prepareScreen(h.game);
    h.game.screen.clear();
    look(h.game);
    showInventory(h.game);
    for (int row = 1; row < h.game.screen.cursorRow(); ++row)
        std::printf("%s\n", h.game.screen.rowText(row).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "play")
        return play(parseSeed(args[1]), std::string(args[2]));
    if (args.size() == 4 && args[0] == "play" && languageNamed(args[3])) {
        setLanguage(*languageNamed(args[3]));
        return play(parseSeed(args[1]), std::string(args[2]));
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == "markup") {
        if (args.size() == 4) {
            if (!languageNamed(args[3]))
                return 2;
            setLanguage(*languageNamed(args[3]));
        }
        return play(parseSeed(args[1]), std::string(args[2]), true);
    }
    if (args.size() == 2 && args[0] == "firstday")
        return Reference(parseSeed(args[1])).firstDay();
    if (args.size() == 2 && args[0] == "game") {
        Reference game(parseSeed(args[1]));
        return game.firstDay() != 0 ? 1 : game.rest();
    }
    if (args.size() == 2 && args[0] == "describe")
        return describe(std::string(args[1]));
    if (args.size() == 1 && args[0] == "firstscreen")
        return firstScreen();
    if (args.size() == 2 && args[0] == "firstscreen" && languageNamed(args[1])) {
        setLanguage(*languageNamed(args[1]));
        return firstScreen();
    }
    std::fprintf(
        stderr,
        "usage: zomper_web_reference play|markup SEED DIR [en|nl] | firstday SEED | game SEED | describe FILE"
        " | firstscreen [en|nl]\n");
    return 2;
}
