#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "input/Command.h"
#include "input/Game.h"
#include "platform/Files.h"
#include "platform/Frontend.h"

// How the program starts, as the front end's command line or page address says.
struct ProgramOptions {
    // Seeds the random generator instead of the time of day: the same seed and
    // the same keys replay the same game.
    std::optional<std::uint64_t> seed;
    // A saved game to start from, already read and checked (readSavedGame):
    // the game begins in it, without the title and the introduction, showing
    // what "laad" shows after a load.
    std::optional<GameState> savedGame;
    // --transcript: the running text is appended to this file, under a line
    // with the session's date and time.
    std::optional<std::string> transcript;
};

// What a caller follows of a run beside the player: the tests, the fuzzers
// and the page. Each may be left empty.
struct RunHooks {
    // Once the game is made, before it starts.
    std::function<void(Game&)> started;
    // After every turn.
    std::function<void(const Game&)> turnPlayed;
    // Once the run is over: the program ended, or a headless script ran out
    // of keys.
    std::function<void(const Game&)> ended;
    // An error nothing else expected: shown where the player sees it, and the
    // run ends with status 70. Without it the error goes on to the caller.
    std::function<void(const Screen&, const std::exception&)> failed;
};

// The program on `front` with its saves in `files`, from the start until it
// ends (runProgram), with the transcript around the front end if asked for;
// the front end finishes the screen, and the exit status is returned. A
// headless script that runs out of keys (InputExhausted) ends the run too and
// goes on to the caller, with the screen left as it was.
int runOn(Frontend& front, Files& files, const ProgramOptions& options, const RunHooks& hooks = {});

// Program start: seeds the random generator once (from the time of day unless
// `options` give a seed), starts a game (or the saved one) and plays turns
// until the program ends by a ProgramEnd. Notices of the platform are shown
// as lines of their own before each turn; `turnPlayed` is called after each.
[[noreturn]] void runProgram(Game& game, const ProgramOptions& options = {},
                             const std::function<void(const Game&)>& turnPlayed = {});

// Starts a new game (at program start and at every restart) and returns to
// the caller once the first room and the inventory are shown.
void startGame(Game& game);

// Starts in a saved game: the screen as startGame prepares it, the map key
// armed, the state given, then the room in full and the inventory.
void startSavedGame(Game& game, const GameState& saved);

// Reads a saved game for the start, with the checks of "laad": the initial
// world with the saved fields over it, or nothing where the file cannot be
// read or is no good saved game.
std::optional<GameState> readSavedGame(const std::filesystem::path& path);

// One turn: read a command, dispatch it, run the turn sequence.
void playTurn(Game& game);
void dispatchCommand(Game& game, const Command& command);
void runTurnStep(Game& game);
// The per-turn handlers `steps`, in order, each as runHandler runs it.
using TurnStep = void (*)(Game&);
void runTurnSteps(Game& game, std::span<const TurnStep> steps);

// Ends the game a handler ended (a lost game with the Escape prompt and its
// wait for Escape) and starts a new one.
void startAfter(Game& game, const GameEnd& end);

// Runs one handler of the turn. When the handler ends the game (GameEnd),
// the game is ended and a new one started here, and control comes back as
// if the handler had returned: the rest of the turn runs on the new game.
// The new game starts once the exception is done with, not inside its catch.
template <class Handler>
void runHandler(Game& game, Handler&& handler) {
    std::optional<GameEnd> ended;
    try {
        std::forward<Handler>(handler)();
    } catch (const GameEnd& end) {
        ended = end;
    }
    if (ended)
        startAfter(game, *ended);
}

// The first half of startGame: the screen in text mode, bright white on blue.
void prepareScreen(Game& game);
// Title, the key wait and the introduction, ending on row 18, column 1.
void showTitleAndIntroduction(Game& game);
// Row 18 blank again by the length of its "momentje" text in the language,
// the cursor at its start: the first room's description, which comes in its
// place, may be shorter in a translation.
void wipeMomentLine(Game& game);

// The small commands of the main loop.
void askStop(Game& game);
void waitTurn(Game& game);
void showHelp(Game& game);
void askRestart(Game& game);
