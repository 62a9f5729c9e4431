// --transcript: the running text of a game in a file, around the headless
// front end as around any other.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestGame.h"
#include "island/TurnHandlers.h"
#include "platform/Transcript.h"

namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program run with --transcript `path` on the headless front end.
struct Session {
    Session(const std::filesystem::path& saves, const std::string& path) : files(saves) {
        options.seed = 1;
        options.transcript = path;
    }
    // Runs the program on `keys` until they run out or it ends; `rows` are
    // then what it printed, the rows scrolled off included.
    void play(std::string_view keys) {
        frontend.type(keys);
        std::optional<Scrollback> scrolled;
        RunHooks hooks;
        hooks.started = [&scrolled](Game& game) { scrolled.emplace(game.screen); };
        hooks.ended = [&](const Game&) {
            rows = scrolled->transcript();
            scrolled.reset();  // before the screen goes
        };
        try {
            runOn(frontend, files, options, hooks);
        } catch (const InputExhausted&) {
        }
    }
    HeadlessFrontend frontend;
    Files files;
    ProgramOptions options;
    std::vector<std::string> rows;
};

TEST(Transcript, TheRunningTextOfAShortGameOnceInOrder) {
    TempDir dir;
    const auto path = dir.path() / "verslag.txt";
    {
        Session session(dir.path(), path.string());
        // Title, a command, the map (F1), a save and a load window left with
        // Escape, and stop.
        session.frontend.type("x");
        session.frontend.type("kijk\n");
        session.frontend.press(keys::f1);
        session.frontend.type("q");
        session.frontend.type("bewaar\nboot\nlaad\n\x1b");
        session.play("stop\nj");
    }
    const std::string text = contents(path);
    // The session's header, then the game from its first line.
    const std::string header = text.substr(0, text.find('\n'));
    EXPECT_TRUE(header.starts_with("=== zomper, ") && header.ends_with(" ===")) << header;
    EXPECT_EQ(text.find("Welkom bij ZOMPERS"), header.size() + 1) << text.substr(0, 200);
    EXPECT_EQ(text.find("Druk op een willekeurige toets"), std::string::npos);  // the title
    EXPECT_EQ(text.find("╔"), std::string::npos);
    EXPECT_EQ(text.find("TEXEL"), std::string::npos);  // the map
    EXPECT_EQ(text.find("boot.sav  "), std::string::npos);
    for (const char* line :
         {"\nU bent bij de vuurtoren.\n", "\nWat nu ? kijk\n", "\nWat nu ? bewaar\n",
          "\nWat nu ? laad\n", "\nActie afgebroken.\n", "\nWilt U werkelijk stoppen (J/N)J\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Each line once: the room is described twice (start and "kijk"), no more.
    std::size_t rooms = 0;
    for (auto at = text.find("U bent bij de vuurtoren."); at != std::string::npos;
         at = text.find("U bent bij de vuurtoren.", at + 1))
        ++rooms;
    EXPECT_EQ(rooms, 2u);
    EXPECT_EQ(text.find(" \n"), std::string::npos);  // trailing blanks trimmed
    EXPECT_TRUE(text.ends_with("(J/N)J\n"));

    // A second session appends, under its own header.
    {
        Session session(dir.path(), path.string());
        session.play(
            "x"
            "stop\nj");
    }
    const std::string both = contents(path);
    EXPECT_EQ(both.rfind(text, 0), 0u);
    EXPECT_NE(both.find("=== zomper, ", text.size()), std::string::npos);
    EXPECT_EQ(Transcript::sessionHeader(0).rfind("=== zomper, ", 0), 0u);
}

TEST(Transcript, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    TempDir dir;
    Session session(dir.path(), (dir.path() / "geen" / "map" / "verslag.txt").string());
    session.play(
        "x"
        "wacht\nwacht\nwacht\n");
    const auto& rows = session.rows;
    int notices = 0;
    for (const auto& row : rows)
        if (row.find("Het transcript kan niet naar") != std::string::npos)
            ++notices;
    EXPECT_EQ(notices, 1);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), "Wat nu ?");  // three turns played, waiting for the fourth
    int waits = 0;
    for (const auto& row : rows) waits += row == "Wat nu ? wacht";
    EXPECT_EQ(waits, 3);
}

// The notice is printed word by word: for every length of the path up to a
// whole row, its rows joined by blanks give the notice back.
TEST(Transcript, TheNoticeBreaksBetweenWordsForEveryLengthOfThePath) {
    TempDir dir;
    for (std::size_t length = 3; length <= 79; ++length) {
        const std::string path = "m/" + std::string(length - 2, 'a');
        Session session(dir.path(), path);
        session.play(
            "x"
            "wacht\n");
        std::string joined;
        for (const auto& row : session.rows) {
            if (joined.empty() && !row.starts_with("(Het transcript"))
                continue;
            joined += (joined.empty() ? "" : " ") + row;
            if (row.ends_with(")"))
                break;
        }
        EXPECT_EQ(joined, "(Het transcript kan niet naar " + path +
                              " worden geschreven; het spel gaat door zonder.)")
            << "a path of " << length;
    }
}

}  // namespace

namespace {

// The answer that a cleared screen follows, and the diploma down to its last
// row, which has no line end of its own.
TEST(Transcript, KeepsTheAnswerBeforeARestartAndTheWholeDiploma) {
    TempDir dir;
    const auto path = dir.path() / "verslag.txt";
    {
        Session session(dir.path(), path.string());
        session.play(
            "x"
            "herstart\nj\n");
    }
    EXPECT_NE(contents(path).find("\nWilt  U werkelijk opnieuw beginnen (J/N)? J\n"),
              std::string::npos);

    const auto won = dir.path() / "gewonnen.txt";
    HeadlessFrontend frontend;
    Files files{dir.path()};
    Transcript transcript{frontend, won.string(), "=== sessie ==="};
    Platform platform{transcript, files};
    Game game{platform};
    loadInitialWorld(game.state);
    prepareScreen(game);
    game.state.persons[person::strandvonder].room = room::cellar;
    game.state.playerRoom = room::cellar;
    frontend.type("\x1b ");
    try {
        wardenTurn(game);
    } catch (const ProgramEnd& end) {
        platform.finish(end.exitStatus);
    }
    const std::string text = contents(won);
    std::vector<std::string> rows;
    for (int r = 1; r <= 24; ++r) rows.push_back(platform.screen().rowText(r));
    std::string diploma;
    for (const auto& row : rows) diploma += row + "\n";
    EXPECT_TRUE(text.ends_with("Druk op ecape\n" + diploma)) << text;
}

}  // namespace
