#include "core/Program.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string>

#include "actions/Actions.h"
#include "input/Parser.h"
#include "island/TurnHandlers.h"
#include "platform/Key.h"
#include "platform/Language.h"
#include "platform/ProgramEnd.h"
#include "platform/Transcript.h"
#include "saves/SaveFile.h"
#include "saves/Saves.h"
#include "state/Vocabulary.h"
#include "world/World.h"

namespace {

// The run itself, on `shown` (the front end, or the transcript around it).
int runShown(Frontend& shown, Files& files, const ProgramOptions& options, const RunHooks& hooks,
             Transcript* transcript) {
    Platform platform{shown, files};
    if (transcript)
        transcript->reportTo([&platform](const std::string& text) { platform.addNotice(text); });
    Game game{platform};
    if (hooks.started)
        hooks.started(game);
    const auto ended = [&] {
        if (hooks.ended)
            hooks.ended(game);
    };
    try {
        runProgram(game, options, hooks.turnPlayed);
    } catch (const ProgramEnd& end) {
        platform.finish(end.exitStatus);
        ended();
        // A transcript that failed after the last prompt: the game has gone
        // from the screen, so stderr says so, and the status.
        if (transcript && !platform.takeNotices().empty()) {
            const std::string message = std::string(translated("het transcript kan niet naar ")) +
                                        *options.transcript +
                                        std::string(translated(" worden geschreven."));
            std::fprintf(stderr, "zomper: %s\n", message.c_str());
            return end.exitStatus == 0 ? 1 : end.exitStatus;
        }
        return end.exitStatus;
    } catch (const InputExhausted&) {
        ended();
        throw;
    } catch (const std::exception& error) {
        if (!hooks.failed)
            throw;
        hooks.failed(platform.screen(), error);
        return 70;
    }
}

}  // namespace

int runOn(Frontend& front, Files& files, const ProgramOptions& options, const RunHooks& hooks) {
    // Where there are no transcripts (the browser), none of their code is built in.
    if constexpr (kTranscripts) {
        if (options.transcript) {
            Transcript transcript(front, *options.transcript,
                                  Transcript::sessionHeader(std::time(nullptr)));
            return runShown(transcript, files, options, hooks, &transcript);
        }
    }
    return runShown(front, files, options, hooks, nullptr);
}

void runProgram(Game& game, const ProgramOptions& options,
                const std::function<void(const Game&)>& turnPlayed) {
    if (options.seed)
        game.io.random().seed(*options.seed);
    else
        game.io.random().seedFromTimeOfDay(game.io.secondsSinceMidnight());
    if (options.savedGame)
        startSavedGame(game, *options.savedGame);
    else
        startGame(game);
    for (;;) {
        for (const auto& notice : game.io.takeNotices()) game.screen.printWords(notice);
        playTurn(game);
        if (turnPlayed)
            turnPlayed(game);
    }
}

std::optional<GameState> readSavedGame(const std::filesystem::path& path) {
    // Splits the path into directory and file name: "spellen/een" gives "spellen" and "een". A
    // bare "een" has no parent path, so the current directory stands in for it.
    const Files files{path.has_parent_path() ? path.parent_path() : std::filesystem::path(".")};
    const auto words = files.readWords(path.filename().string(), kSaveWords);
    GameState state{};
    loadInitialWorld(state);
    // `words` is tested first, so a failed read is never dereferenced. Whatever a rejected load
    // left in `state` is dropped with the local; the caller sees a complete state or none.
    if (!words || !loadSaveWords(*words, state))
        return std::nullopt;
    return state;
}

void startSavedGame(Game& game, const GameState& saved) {
    prepareScreen(game);
    // The lambda holds a reference to `game`, so the Game must outlive the armed trap.
    game.io.armMapTrap([&game] { showIslandMap(game); });
    game.state = saved;
    look(game);
    showInventory(game);
}

void startGame(Game& game) {
    prepareScreen(game);
    game.io.armMapTrap([&game] { showIslandMap(game); });
    showTitleAndIntroduction(game);
    // The world is loaded before look and showInventory, which then show the new game. After a
    // restart this is also what replaces the old game's world.
    loadInitialWorld(game.state);
    look(game);
    showInventory(game);
}

void playTurn(Game& game) {
    readCommand(game);
    dispatchCommand(game, game.command);
    runTurnStep(game);
}

namespace {

using Handler = void (*)(Game&, const Command&);

// clang-format off
// One handler per action code; movement gets the direction, the object verbs the object word.
constexpr auto kDispatch = std::to_array<Handler>({
    nullptr,
    /*  1 directions */ [](Game& g, const Command& c) { goDirection(g, c.verbWord); },
    /*  2 pak        */ [](Game& g, const Command& c) { takeItem(g, c.objectWord); },
    /*  3 kijk       */ [](Game& g, const Command&) { look(g); },
    /*  4 stop       */ [](Game& g, const Command&) { askStop(g); },
    /*  5 wacht      */ [](Game& g, const Command&) { waitTurn(g); },
    /*  6 leg        */ [](Game& g, const Command& c) { dropItem(g, c.objectWord); },
    /*  7 inventaris */ [](Game& g, const Command&) { showInventory(g); },
    /*  8 verkoop    */ [](Game& g, const Command& c) { sellItem(g, c.objectWord); },
    /*  9 help       */ [](Game& g, const Command&) { showHelp(g); },
    /* 10 bekijk     */ [](Game& g, const Command& c) { examine(g, c.objectWord); },
    /* 11 lees       */ [](Game& g, const Command& c) { readItem(g, c.objectWord); },
    /* 12 bewaar     */ [](Game& g, const Command&) { saveGame(g); },
    /* 13 laad       */ [](Game& g, const Command&) { loadGame(g); },
    /* 14 koop       */ [](Game& g, const Command& c) { buyItem(g, c.objectWord); },
    /* 15 gebruik    */ [](Game& g, const Command& c) { useItem(g, c.objectWord); },
    /* 16 herstart   */ [](Game& g, const Command&) { askRestart(g); },
    /* 17 dood       */ [](Game& g, const Command&) { refuseKill(g); },
    /* 18 lang       */ [](Game& g, const Command&) { setLongMode(g); },
    /* 19 kort       */ [](Game& g, const Command&) { setShortMode(g); },
    /* 20 geef       */ [](Game& g, const Command& c) { giveItem(g, c.objectWord); },
});
// One handler for every action code of the command words.
static_assert(kDispatch.size() == *std::max_element(actionOfWord.begin(), actionOfWord.end()) + 1);

// The island's turn, in this order after every command.
constexpr auto kTurnStep = std::to_array<TurnStep>({
    zazZozazWalk, washUp, birdsTurn, wardenTurn, tapperTurn, kapiteinTurn, boerTurn, endOfDay,
    daduRudirWatch, schrijverTurn, rovureDuvaTurn, marinierTurn, verkoperTurn, ratsTurn,
    domineeTurn, zadiRadiTurn, ghostTurn, janVanGentTurn, schilderTurn, smidTurn, spyTurn,
    cassierTurn,
});
// clang-format on

}  // namespace

void dispatchCommand(Game& game, const Command& command) {
    // Guards the table lookup below. A word outside 1..kCommandWords does nothing here, yet
    // playTurn still runs the island's steps, so it costs a turn.
    if (command.verbWord < 1 || command.verbWord > kCommandWords)
        return;
    const int code = actionOfWord[command.verbWord];
    // Entry 0 of kDispatch is a null pointer and must not be called. With 21 entries the highest
    // code let through is 20; a new action needs its entry at the index equal to its code.
    if (code < 1 || code >= static_cast<int>(kDispatch.size()))
        return;
    runHandler(game, [&] { kDispatch[code](game, command); });
}

void runTurnStep(Game& game) {
    runTurnSteps(game, kTurnStep);
}

void runTurnSteps(Game& game, std::span<const TurnStep> steps) {
    // Each step has a runHandler of its own. One around the whole loop would skip the remaining
    // steps after a GameEnd.
    for (TurnStep step : steps) runHandler(game, [&] { step(game); });
}

// After the death text: the Escape prompt, then a new game. Every other key is
// swallowed so a player still typing cannot skip the ending by accident.
void startAfter(Game& game, const GameEnd& end) {
    if (end.how != GameEnd::How::restart) {
        game.screen.newLine();
        game.screen.printLine("Druk op < escape > om opnieuw te beginnen.");
        while (!game.io.waitKey(KeyWait::of(KeyWait::Keys::escape)).isCharacter(keys::escape)) {
        }
    }
    if (end.how == GameEnd::How::lostByKilling)
        game.killCount = 0;
    startGame(game);
}
