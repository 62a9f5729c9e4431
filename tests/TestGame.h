#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Program.h"
#include "frontends/headless/Headless.h"
#include "harness/TempDir.h"
#include "input/Game.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "tests/Scrollback.h"
#include "world/World.h"

// A game on the headless front end, set up at a chosen point without walking
// there: the initial world loaded, an empty blue screen, the map key armed.
// Keys go in, screen rows come out.
class TestGame {
  public:
    // The saves go through `makeFiles`'s Files (a test's own, to step in
    // between the game's steps), by default the plain one.
    using MakeFiles = std::function<std::unique_ptr<Files>(const std::filesystem::path&)>;
    explicit TestGame(const MakeFiles& makeFiles = {})
        : ownFiles(makeFiles ? makeFiles(dir.path()) : std::make_unique<Files>(dir.path())),
          files(*ownFiles),
          platform(frontend, files),
          game(platform) {
        loadInitialWorld(game.state);
        prepareScreen(game);
        platform.armMapTrap([this] { showIslandMap(game); });
    }

    GameState& state() { return game.state; }
    Screen& screen() { return game.screen; }

    // Setting the scene.
    TestGame& at(int room) {
        game.state.playerRoom = static_cast<std::int16_t>(room);
        return *this;
    }
    TestGame& carrying(std::initializer_list<int> items) {
        for (int i : items) game.state.items[i].place = place::carried;
        return *this;
    }
    TestGame& withMoney(int money) {
        game.state.money = static_cast<std::int16_t>(money);
        return *this;
    }
    // Values the random generator hands out next, before its own.
    TestGame& randomValues(const std::vector<double>& values) {
        platform.random().queueValues(values);
        return *this;
    }

    // Keys: each byte one key, '\n' is Enter.
    void type(std::string_view keys) { frontend.type(keys); }
    void press(Key key) { frontend.press(key); }

    // Runs `f` as the driver runs a handler (a game it ends is ended and a new
    // one started) until it returns, the keys run out (the game waits for
    // more) or the program ends.
    template <class F>
    void run(F&& f) {
        try {
            runHandler(game, f);
        } catch (const InputExhausted&) {
            waitingForKey = true;
        } catch (const ProgramEnd& end) {
            programEnded = true;
            exitStatus = end.exitStatus;
        }
    }
    // Plays whole turns (command, dispatch, the island's turn) with the given keys.
    void play(std::string_view keys) {
        type(keys);
        run([this] {
            for (;;) playTurn(game);
        });
    }

    // A clean page for the next output: rows 1..24 blank, cursor at 1,1, no scrollback.
    void clearOutput() {
        game.screen.clear();
        scrollback.clear();
    }
    std::string row(int r) const { return game.screen.rowText(r); }
    // Everything printed since the last clearOutput, scrolled-off rows included.
    std::vector<std::string> output() const { return scrollback.transcript(); }

    TempDir dir;
    HeadlessFrontend frontend;
    std::unique_ptr<Files> ownFiles;
    Files& files;
    Platform platform;
    Game game;
    Scrollback scrollback{game.screen};
    bool waitingForKey = false;
    bool programEnded = false;
    int exitStatus = -1;
};
