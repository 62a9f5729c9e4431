// Takes the README's pictures from real game runs: each scene plays the game on
// the headless front end with a script of keys and writes the screen as the
// player sees it when the game then waits for the next key, as SVG.
//
//   zomper_screenshot OUTPUT_DIR [SCENE...]      (no scene: all of them)

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Program.h"
#include "frontends/headless/Headless.h"
#include "input/Game.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "saves/SaveFile.h"
#include "tools/SvgScreen.h"
#include "world/World.h"

namespace {

// The headless front end, keeping the screen as it was shown at the last wait:
// that is the picture a player has in front of him.
class CapturingFrontend : public HeadlessFrontend {
  public:
    bool waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                     double timeoutSeconds) override {
        shown_ = screen;
        // A game that keeps polling an empty script is waiting for a key too.
        if (scriptEmpty() && timeoutSeconds == 0.0 && ++idlePolls_ > kIdlePollLimit)
            throw InputExhausted{};
        if (!scriptEmpty())
            idlePolls_ = 0;
        return HeadlessFrontend::waitForKeys(screen, wait, input, timeoutSeconds);
    }
    const Screen& shown() const { return shown_; }

  private:
    static constexpr int kIdlePollLimit = 100000;
    Screen shown_;
    int idlePolls_ = 0;
};

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zomper-pictures-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch directory");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// One program run for one scene: saves go to a scratch directory and the
// random generator has a fixed seed, so a scene gives the same picture every
// time. A scene runs in stretches: startGame, then turns; each stretch gets
// its keys beforehand and ends when the game waits for one more.
class Stage {
  public:
    static constexpr std::uint64_t kSeed = 1975;
    static constexpr int kTurnLimit = 500;

    Stage() : files(dir.path()), platform(frontend, files), game(platform) {
        platform.random().seed(kSeed);
    }

    // Program start: title, introduction, the first room.
    void start(std::string_view keys) {
        frontend.type(keys);
        run([this] { startGame(game); });
    }
    // Whole turns until the keys are used up and the game waits for another.
    void play(std::string_view keys, std::initializer_list<Key> thenPress = {}) {
        frontend.type(keys);
        for (const Key key : thenPress) frontend.press(key);
        run([this] {
            for (int turn = 0; turn < kTurnLimit; ++turn) playTurn(game);
            throw std::runtime_error("the game played " + std::to_string(kTurnLimit) +
                                     " turns without waiting for a key");
        });
    }
    // A clean page, as if the player had just come in; used after setting the scene.
    void freshPage() {
        game.screen.clear();
        look(game);
    }

    GameState& state() { return game.state; }
    const Screen& picture() const { return frontend.shown(); }
    bool waiting() const { return waiting_; }

    ScratchDir dir;
    CapturingFrontend frontend;
    Files files;
    Platform platform;
    Game game;

  private:
    template <class F>
    void run(F&& f) {
        if (waiting_ || ended_)
            throw std::runtime_error("the scene goes on after the game stopped");
        try {
            f();
        } catch (const InputExhausted&) {
            waiting_ = true;
        } catch (const ProgramEnd&) {
            ended_ = true;
        }
    }
    bool waiting_ = false;
    bool ended_ = false;
};

constexpr Key kEscape = Key::character(keys::escape);

// The framed title, waiting for its key.
void titleScene(Stage& stage) {
    stage.start("");
}

// The introduction with the lighthouse below it and the first prompt.
void introductionScene(Stage& stage) {
    stage.start(" ");
    stage.play("");
}

// A busy turn on the beach: the player walks south onto the beach by the
// dunes and picks up a plank, while Dez Erova comes by and takes the barrel,
// the sea washes up a bottle of wine and two birds fly over. The random draws
// of the two turns are given: the wash-up's find and beach room, then the
// eight chances of the birds.
void beachScene(Stage& stage) {
    stage.start(" ");
    GameState& s = stage.state();
    s.playerRoom = 4;
    s.items[item::plankje].place = 7;
    s.items[item::biervat].place = 7;
    stage.game.zazPosition = 3;  // room 4 in the first turn, room 7 in the second
    stage.freshPage();
    // clang-format off
    stage.platform.random().queueValues({
        0.05,       0.5,  0.5, 0.5, 0.5,  0.5, 0.5, 0.5, 0.5,  // zuid: find 1, ashore already; no bird
        0.9,  0.25, 0.99, 0.5, 0.5, 0.99, 0.5, 0.5, 0.5, 0.5,  // pak: find 5 to beach room 4 (7); birds 1, 4
    });
    // clang-format on
    stage.play("zuid\npak plankje\n");
}

// The map key halfway through typing a command.
void mapScene(Stage& stage) {
    stage.start(" ");
    stage.play("kij", {keys::f1});
}

// The load window over the first room, a few saves in the directory and the
// third one chosen.
void loadScene(Stage& stage) {
    GameState saved{};
    loadInitialWorld(saved);
    for (const char* name : {"strand", "zondag", "museum", "vuurtrn", "dag-2"}) {
        if (stage.files.writeWords(std::string(name) + ".sav", saveWords(saved),
                                   Files::Placing::over) != Files::Written::yes)
            throw std::runtime_error("cannot write the saves");
    }
    stage.start(" ");
    stage.play("laad\n", {keys::down, keys::down});
}

// The diploma: the day has ended, the spy has told where the warden is held
// and the cellar under his house is open; the player goes in.
void diplomaScene(Stage& stage) {
    stage.start(" ");
    GameState& s = stage.state();
    s.persons[person::strandvonder].room = 108;
    s.persons[person::voruRezuz].room = 1;
    s.exits[61][dir::in] = 108;
    s.playerRoom = 61;
    stage.freshPage();
    stage.play("in\n", {kEscape});
}

struct Scene {
    const char* name;
    void (*play)(Stage&);
};

// clang-format off
constexpr Scene kScenes[] = {
    {"titel",       titleScene},
    {"introductie", introductionScene},
    {"strand",      beachScene},
    {"kaart",       mapScene},
    {"laden",       loadScene},
    {"diploma",     diplomaScene},
};
// clang-format on

const Scene* findScene(std::string_view name) {
    for (const Scene& scene : kScenes)
        if (name == scene.name)
            return &scene;
    return nullptr;
}

void takePicture(const Scene& scene, const std::filesystem::path& outputDir) {
    Stage stage;
    scene.play(stage);
    if (!stage.waiting())
        throw std::runtime_error("the game did not stop to wait for a key");
    const std::filesystem::path file = outputDir / (std::string(scene.name) + ".svg");
    std::ofstream out(file, std::ios::binary);
    out << svg::renderScreen(stage.picture());
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
    std::printf("%s\n", file.string().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [SCENE...]\nscenes:", argv[0]);
        for (const Scene& scene : kScenes) std::fprintf(stderr, " %s", scene.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::filesystem::path outputDir = argv[1];
    std::vector<const Scene*> chosen;
    for (int i = 2; i < argc; ++i) {
        const Scene* scene = findScene(argv[i]);
        if (!scene) {
            std::fprintf(stderr, "unknown scene: %s\n", argv[i]);
            return 2;
        }
        chosen.push_back(scene);
    }
    if (chosen.empty())
        for (const Scene& scene : kScenes) chosen.push_back(&scene);

    std::error_code error;
    std::filesystem::create_directories(outputDir, error);
    int failures = 0;
    for (const Scene* scene : chosen) {
        try {
            takePicture(*scene, outputDir);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "scene %s: %s\n", scene->name, e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
