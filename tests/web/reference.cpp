// The terminal edition's side of the browser tests: the same game on the
// headless front end, to compare the page with.
//
//   zomper_web_reference play SEED DIR   keys from stdin (each byte one key, '\n' Enter,
//                                        {up} {down} {left} {right} {ins} {del} {esc}
//                                        {bs} {f1} the others), saves in DIR; prints the
//                                        25 rows where the keys run out (or the program
//                                        ends) and then "cursor ROW COLUMN VISIBLE"
//   zomper_web_reference firstday SEED   the keys that play the first day: commands, each
//                                        ended by a newline
//   zomper_web_reference game SEED       the keys that win the whole game, up to the end of
//                                        the program after the diploma
//   zomper_web_reference describe FILE   the rows of `look` and the inventory of a save
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/KeypadCode.h"
#include "core/Game.h"
#include "core/Program.h"
#include "core/Vocabulary.h"
#include "platform/Files.h"
#include "platform/Headless.h"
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

// Queues the keys of `text`: bytes, with the named keys in braces.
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
        frontend.type(text.substr(0, 1));
        text.remove_prefix(1);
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

// One program run as the terminal starts it with --seed, until the keys run out.
int play(std::uint64_t seed, const std::string& dir) {
    const std::string keys(std::istreambuf_iterator<char>(std::cin), {});
    Headless h(dir);
    if (!typeKeys(h.frontend, keys))
        return 2;
    try {
        ProgramOptions options;
        options.seed = seed;
        runProgram(h.game, options);
    } catch (const InputExhausted&) {
    } catch (const ProgramEnd&) {
    }
    printRows(h.game.screen);
    return 0;
}

// The game as the headless playthrough wins it, printed as the keys it types.
class Playthrough {
  public:
    explicit Playthrough(std::uint64_t seed) : h_(".") {
        h_.platform.random().seed(seed);
        h_.frontend.type(" ");
        run([&] { startGame(h_.game); });
    }

    // The first day: pick up what the sea brings and sell it, wood to the
    // farmer and drink to the tapper, until the day ends at 50 gulden.
    int firstDay() {
        GameState& s = h_.game.state;
        for (int guard = 0; s.persons[person::strandvonder].room != 108 && guard < 400; ++guard) {
            int find = 0;
            for (int i = 1; i <= 5 && find == 0; ++i) {
                if (s.items[i].place == 0)
                    find = i;
            }
            if (find != 0) {
                if (!goTo(find <= item::laddertje ? 59 : 60))
                    return 1;
                command("verkoop " + std::string(itemWord(find)));
                continue;
            }
            for (int i = 1; i <= 5 && find == 0; ++i) {
                for (int k = 1; k <= kBeachRooms; ++k) {
                    if (s.items[i].place == s.beachRooms[k])
                        find = i;
                }
            }
            if (find == 0) {
                command("wacht");
                continue;
            }
            if (!goTo(s.items[find].place))
                return 1;
            if (s.items[find].place == s.playerRoom)
                command("pak " + std::string(itemWord(find)));
        }
        return s.playerRoom == 90 && s.money >= 50 ? 0 : 1;
    }

    // The rest: the puzzle chain from the shops to the rescue and the diploma.
    int rest() {
        GameState& s = h_.game.state;
        bool ok = goTo(63);
        for (const char* tool : {"breekijzer", "schroevedraaier", "schep", "touw"})
            command(std::string("koop ") + tool);
        ok = ok && goTo(64);
        command("koop kaasje");
        ok = ok && goTo(75);
        command("koop kaartje");
        ok = ok && goTo(89);
        command("koop hengel");
        ok = ok && goTo(81) && goTo(80);
        command("geef certificaat");
        ok = ok && goTo(87) && goTo(45);
        command("bekijk kooi");
        command("pak veer");
        ok = ok && goTo(6);
        command("bekijk auto");
        command("pak krik");
        ok = ok && goTo(58);
        command("gebruik veer");
        command("in");
        command("gebruik schroevedraaier");
        ok = ok && goTo(79);
        command("pak sleutel");
        ok = ok && goTo(44);
        command("gebruik breekijzer");
        ok = ok && goTo(65);
        command("gebruik touw");
        ok = ok && goTo(74);
        command("pak plattegrond");
        ok = ok && goTo(44) && goTo(37);
        command("gebruik schep");
        ok = ok && goTo(82);
        command("gebruik sleutel");
        ok = ok && goTo(83);
        command("pak keycard");
        ok = ok && goTo(37) && goTo(9);
        for (int i = 0; i < 3; ++i) command("gebruik hengel");
        ok = ok && goTo(14);
        command("bekijk ganzen");
        command("geef haring");
        ok = ok && goTo(90);
        command("pak ansichtkaart");
        ok = ok && goTo(91);
        command("geef ansichtkaart");
        command("pak viltstift");
        ok = ok && goTo(86);
        for (int guard = 0; s.items[item::crucifix].place != 0 && guard < 20; ++guard)
            command("wacht");
        ok = ok && goTo(46);
        command("gebruik krik");
        ok = ok && goTo(85) && goTo(104);
        command("bekijk muurschildering");
        command("gebruik viltstift");
        ok = ok && goTo(92) && goTo(106);
        command("gebruik keycard\n" + std::string(kKeypadCode));
        ok = ok && goTo(107) && goTo(61);
        command("bekijk vloer");
        // The victory waits for Escape (other keys do nothing), the diploma for any key.
        std::printf("in\nx{esc} ");
        h_.frontend.type("in\nx");
        h_.frontend.press(Key::character(keys::escape));
        h_.frontend.type(" ");
        bool ended = false;
        try {
            for (;;) playTurn(h_.game);
        } catch (const InputExhausted&) {
        } catch (const ProgramEnd&) {
            ended = true;
        }
        return ok && ended ? 0 : 1;
    }

  private:
    template <class F>
    void run(F&& f) {
        try {
            f();
        } catch (const InputExhausted&) {
        }
    }

    void command(const std::string& line) {
        std::printf("%s\n", line.c_str());
        h_.frontend.type(line + "\n");
        run([&] {
            for (;;) playTurn(h_.game);
        });
    }

    int destination(int room, int d) const {
        const GameState& s = h_.game.state;
        const int e = s.exits[room][d];
        if (e == 76) {
            const bool boards =
                s.items[item::kaartje].place == 0 && s.items[item::plattegrond].place == 0;
            return boards ? 78 : 75;
        }
        if (e == 77)
            return s.items[item::kaartje].place == 0 ? 75 : 78;
        return e;
    }

    std::optional<int> firstStep(int target) const {
        const int from = h_.game.state.playerRoom;
        std::array<int, kRooms + 1> firstDir{};
        std::array<bool, kRooms + 1> seen{};
        std::deque<int> queue{from};
        seen[from] = true;
        while (!queue.empty()) {
            const int room = queue.front();
            queue.pop_front();
            if (room == target)
                return firstDir[room];
            for (int d = 1; d <= kDirections; ++d) {
                const int next = destination(room, d);
                if (next == 0 || seen[next])
                    continue;
                const bool dangerous =
                    next == 79 || next == 83 || next == 85 || next == 108 || next == 61;
                if (dangerous && next != target)
                    continue;
                seen[next] = true;
                firstDir[next] = room == from ? d : firstDir[room];
                queue.push_back(next);
            }
        }
        return std::nullopt;
    }

    bool goTo(int target) {
        for (int guard = 0; h_.game.state.playerRoom != target && guard < 200; ++guard) {
            const auto d = firstStep(target);
            if (!d)
                return false;
            command(std::string(vocabulary[*d]));
        }
        return h_.game.state.playerRoom == target;
    }

    Headless h_;
};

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
    if (args.size() == 2 && args[0] == "firstday")
        return Playthrough(parseSeed(args[1])).firstDay();
    if (args.size() == 2 && args[0] == "game") {
        Playthrough game(parseSeed(args[1]));
        return game.firstDay() != 0 ? 1 : game.rest();
    }
    if (args.size() == 2 && args[0] == "describe")
        return describe(std::string(args[1]));
    std::fprintf(
        stderr,
        "usage: zomper_web_reference play SEED DIR | firstday SEED | game SEED | describe FILE\n");
    return 2;
}
