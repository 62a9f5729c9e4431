/*
 * Checks what using an item does: the rows it prints, what it changes in the game state, and, for
 * deaths, the restart that follows. Simple cases go through useCase into a table that
 * runActionCases runs with useItem. Longer scenes build a TestGame, copy its state, call useItem
 * and compare the copy with the result through stateChanges. A use that may end in a death runs
 * inside t.run, and waitingForKey then tells whether the game still stands at a prompt. Keys must
 * be typed before the call that reads them. The UseTurn tests send a typed command through a whole
 * turn instead, so the room's description and the island's turn are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/Actions.h"
#include "actions/KeypadCode.h"
#include "actions/UseTexts.h"
#include "state/Vocabulary.h"
#include "tests/ActionChecks.h"
#include "tests/TestGame.h"

namespace {

using Rows = std::vector<std::string>;

// A std::string rather than a char pointer, so that the tests can join it to other keys with +.
const std::string kEscape = "\x1b";
// The title screens of the new game wait for keys of their own.
const std::string kAfterEscape = "    ";

// The yardstick for a restart: a state compared with this one shows what the new game has that a
// freshly loaded world has not.
GameState freshWorld() {
    GameState fresh;
    loadInitialWorld(fresh);
    return fresh;
}

// Using `item` in `room`, after `scene` has set up more (or nullptr).
ActionCase useCase(const char* what, int item, int room, void (*scene)(GameState&), Rows expected,
                   Changes changes) {
    // The item goes in twice: in the scene's list, so that the player holds it, and as the word
    // handed to useItem. A scene that needs a second item has to add it in its callback.
    return {what,
            {room, {item}, 0, {}, scene},
            wordOfItem(item),
            std::move(expected),
            std::move(changes)};
}

// There are two refusals. A word that names no item, or no word at all (0), cannot be used; a word
// that does name an item is then refused because the player does not hold it. The item out of play
// and the one lying in the room get the same answer, so being within reach is not enough.
TEST(Use, RefusesWhatIsNoCarriedItem) {
    const Scene museum = {62};  // the brochure lies here
    runActionCases(
        useItem,
        {
            {"no object", museum, 0, {"Dat kunt u niet gebruiken."}, {}},
            {"a person", museum, wordOfPerson(person::boer), {"Dat kunt u niet gebruiken."}, {}},
            {"a scenery noun",
             museum,
             wordOfScenery(scenery::bos),
             {"Dat kunt u niet gebruiken."},
             {}},
            {"an item out of play",
             museum,
             wordOfItem(item::breekijzer),
             {"Dat heeft U niet."},
             {}},
            {"an item lying here", museum, wordOfItem(item::brochure), {"Dat heeft U niet."}, {}},
        });
}

// The empty change list in these cases is a check of its own: a reply that also altered the state
// would fail.
TEST(Use, ItemsWithOneReplyChangeNothing) {
    struct Case {
        int item;
        const char* expected;
    } cases[] = {
        {item::plankje, "U slaat de plank. (mis)."},
        {item::vlot,
         "Het is werkelijk af te raden dit vlot te gebruiken. U zou er mee verdrinken."},
        {item::laddertje,
         "U probeert op de ladder te klimmen. Bij gebrek aan sporten lukt dat niet."},
        {item::biervat, "Het idee bier te moeten drinken vervult u met walging."},
        {item::flesjeWijn,
         "U kunt het flesje wijn niet openen. Is er een kurketrekker in dit spel?(nee.)"},
        {item::kaasje, "U doodt een paar lastige vliegen met de kaas (door er mee te zwaaien)."},
        {item::crucifix,
         "Er zijn hier geen vampiers die door een crucifix bezworen moeten worden."},
        {item::paling, "U bent niet van plan dat monster op te eten."},
        {item::snoek, "U bent niet van plan dat monster op te eten."},
    };
    // These share one reply, so they need no row each in the table above. The brief is among them:
    // what it does for the krik comes from carrying it, not from using it.
    const int papers[] = {item::brochure,    item::manifest, item::plattegrond, item::kaartje,
                          item::certificaat, item::boek,     item::brief,       item::ansichtkaart};
    std::vector<ActionCase> all;
    // In a room where several tools do work, to show these items do nothing there.
    for (const Case& c : cases)
        all.push_back(useCase(itemWord(c.item).data(), c.item, 88, nullptr, {c.expected}, {}));
    for (int paper : papers) {
        all.push_back(useCase(itemWord(paper).data(), paper, 88, nullptr,
                              {"Papier is weliswaar machtig, maar u kunt er niets mee beginnen."},
                              {}));
    }
    runActionCases(useItem, all);
}

// The state after the five passages have been opened, with the same targets the tools give: the
// breekijzer, for one, turns exit `in` of room 44 from 0 into 65. A tool used in this state must
// find its work done. If a target changes in the game, change it here and in the expected changes
// below.
void openAll(GameState& s) {
    s.exits[44][dir::in] = 65;
    s.exits[37][dir::in] = 82;
    s.exits[65][dir::in] = 66;
    s.exits[82][dir::in] = 83;
    s.exits[46][dir::in] = 85;
}
// The krik is the item under test in its cases, so the brief it depends on has to be put in the
// player's hands here.
void briefCarried(GameState& s) {
    s.items[item::brief].place = place::carried;
}
// A case takes a single scene function, so the two setups are joined in one. With the brief
// carried and the place right, the open grave is the sole reason left for the krik to fail.
void briefCarriedAndAllOpen(GameState& s) {
    briefCarried(s);
    openAll(s);
}

// A closed passage is an exit of 0, and opening it writes the room behind it: "exit 44 in 0 -> 65"
// means that going in from room 44 now leads to 65. One exit is the whole change, so the player
// stays where he is and keeps the tool. The krik needs the brief as well as the right room.
TEST(Use, EachPassageOpensOnceAtItsPlace) {
    runActionCases(
        useItem,
        {
            useCase("breekijzer at the Bollenkamer", item::breekijzer, 44, nullptr,
                    {"Met het breekijzer breekt u de oude deur open."}, {"exit 44 in 0 -> 65"}),
            useCase("schep at the Zandkes", item::schep, 37, nullptr, rowsOf(kSpadeFindsRoom),
                    {"exit 37 in 0 -> 82"}),
            useCase("sleutel in the secret room", item::sleutel, 82, nullptr, rowsOf(kKeyOpensDoor),
                    {"exit 82 in 0 -> 83"}),
            useCase("krik on the Hoge Berg with the brief", item::krik, 46, briefCarried,
                    {"Met de krik licht u de steen omhoog, en ontdekt een opening."},
                    {"exit 46 in 0 -> 85"}),
        });
}

// Most tools here appear twice, once in a wrong room and once in the right room with the passage
// already open, so both conditions are tested apart. The krik has a third case, in the right room
// with the grave closed but no brief. None of these may change the state; an exit written a second
// time with the same value would not show, but the reply would.
TEST(Use, ToolsElsewhereOrOnceMoreGiveTheirOtherReply) {
    const char* crowbar = "U zwaait wat met het breekijzer heen en weer. Dat maakt geen indruk.";
    const char* spade = "U graaft een klein kuiltje, spuugt erin en gooit het weer dicht.";
    const char* key = "U peutert met de sleutel wat in uw oor. Uw brein wordt niet ontsloten.";
    const char* jack = "U tilt zich met de krik een stukje omhoog. Leuk hoor.";
    runActionCases(
        useItem,
        {
            useCase("breekijzer elsewhere", item::breekijzer, 45, nullptr, {crowbar}, {}),
            useCase("breekijzer on an open door", item::breekijzer, 44, openAll, {crowbar}, {}),
            useCase("schep elsewhere", item::schep, 1, nullptr, {spade}, {}),
            useCase("schep on a dug-up room", item::schep, 37, openAll, {spade}, {}),
            useCase("sleutel elsewhere", item::sleutel, 83, nullptr, {key}, {}),
            useCase("sleutel on an open door", item::sleutel, 82, openAll, {key}, {}),
            useCase("krik without the brief", item::krik, 46, nullptr, {jack}, {}),
            useCase("krik with the brief elsewhere", item::krik, 41, briefCarried, {jack}, {}),
            useCase("krik on an open grave", item::krik, 46, briefCarriedAndAllOpen, {jack}, {}),
            useCase("touw elsewhere", item::touw, 44, nullptr, rowsOf(kRopeLasso), {}),
            useCase("touw in the bunker once down", item::touw, 65, openAll, rowsOf(kRopeLasso),
                    {}),
            useCase(
                "schroevedraaier elsewhere", item::schroevedraaier, 44, nullptr,
                {"U zoekt een schroef om te schroeven met de schroevedraaier maar vindt niets."},
                {}),
            useCase("keycard outside the airlock", item::keycard, 105, nullptr,
                    {"Daar kunt u hier niets mee."}, {}),
            useCase("veer away from the marine", item::veer, 57, nullptr,
                    {"U probeert te vliegen. Het lukt niet. Dit is niet de film 'Dumbo'."}, {}),
        });
}

// Unlike the tools that merely open a way, the rope also takes the player through it, so this case
// needs a look at the start of the output instead of an exact match.
TEST(Use, RopeLetsThePlayerDownIntoTheMaze) {
    TestGame t;
    t.at(65).carrying({item::touw});
    const GameState before = t.state();
    useItem(t.game, wordOfItem(item::touw));
    // The description of the room below follows.
    EXPECT_TRUE(startsWith(t.output(), rowsOf(kRopeDown)));
    // Three changes and no more: the way down is open, room 66 counts as visited and the player is
    // in it. No item line appears, so the rope is still carried. Since the exit is now 66, a later
    // use in room 65 gives the lasso reply tested above.
    EXPECT_EQ(stateChanges(before, t.state()),
              (Changes{"exit 65 in 0 -> 66", "visited 66 0 -> 1", "playerRoom 65 -> 66"}));
}

// The tickling line comes first either way, and the phase of Zadi Radi decides what follows. The
// first block leaves that phase as the new world has it; the second sets it to 1.
TEST(Use, FeatherGetsThePlayerPastTheMarineOnlyOnZadiRadisErrand) {
    const Rows tickle = {"U kietelt de marinier met de eendeveer."};
    {
        SCOPED_TRACE("before Zadi Radi has spoken");
        TestGame t;
        t.at(58).carrying({item::veer});
        const GameState before = t.state();
        useItem(t.game, wordOfItem(item::veer));
        EXPECT_EQ(
            t.output(),
            concat(tickle,
                   {"Deze marinier schijnt er bestand tegen te zijn. Misschien een andere keer."}));
        EXPECT_TRUE(stateChanges(before, t.state()).empty());
    }
    {
        SCOPED_TRACE("on Zadi Radi's errand");
        TestGame t;
        t.at(58).carrying({item::veer});
        t.state().persons[person::zadiRadi].phase = 1;
        const GameState before = t.state();
        useItem(t.game, wordOfItem(item::veer));
        EXPECT_TRUE(startsWith(t.output(), concat(tickle, rowsOf(kMarinePushesThrough))));
        // No exit is among the changes: the marine pushes the player from 58 to 84, but no passage
        // is opened for later.
        EXPECT_EQ(stateChanges(before, t.state()),
                  (Changes{"visited 84 0 -> 1", "playerRoom 58 -> 84"}));
    }
}

// The desk is opened twice in one game. The opening and closing rows are the same both times, and
// what is said between them depends on where the brief is.
TEST(Use, ScrewdriverFindsTheBriefOnce) {
    TestGame t;
    t.at(88).carrying({item::schroevedraaier});
    const std::string open =
        "Met de schroevedraaier draait u voorzichtig de sloten van het bureau los.";
    const std::string close = "Daarna draait u de sloten weer vast.";

    // Not const, since it is taken again before the second use; otherwise the first find would
    // still show up as a change.
    GameState before = t.state();
    useItem(t.game, wordOfItem(item::schroevedraaier));
    EXPECT_EQ(
        t.output(),
        (Rows{open, "In een van de laden vindt u een brief, die u wegneemt. (Dief !! Dief !!)",
              close}));
    EXPECT_EQ(stateChanges(before, t.state()), Changes{"item 22 place 100 -> 0"});

    // Room 30 is neither the player's hands nor the brief's first place. A check that merely asked
    // whether the player carries the brief would find it again here and pull it out of room 30.
    t.state().items[item::brief].place = 30;  // dropped somewhere: not in the desk either
    t.clearOutput();
    before = t.state();
    useItem(t.game, wordOfItem(item::schroevedraaier));
    EXPECT_EQ(t.output(), (Rows{open, "U vindt niets van belang.", close}));
    EXPECT_TRUE(stateChanges(before, t.state()).empty());
}

// The pen works in room 104 with the ghost there in phase 2. The first two cases each miss one
// part of that: the phase is still 1, or both are in room 103. In the last case the ghost goes to
// room 92 and its phase becomes 3, so the same use would not meet phase 2 again.
TEST(Use, FeltTipPenSendsTheGhostAheadOnlyAfterTheMap) {
    const char* doodle = "U tekent met de viltstift een poppetje op uw hand.";
    runActionCases(useItem, {
                                useCase("painting not yet seen", item::viltstift, 104,
                                        [](GameState& s) {
                                            // The lambdas capture nothing, which lets them turn
                                            // into the plain function pointer that useCase takes.
                                            // A capture would not compile.
                                            s.persons[person::geest].room = 104;
                                            s.persons[person::geest].phase = 1;
                                        },
                                        {doodle}, {}),
                                useCase("elsewhere with the ghost", item::viltstift, 103,
                                        [](GameState& s) {
                                            s.persons[person::geest].room = 103;
                                            s.persons[person::geest].phase = 2;
                                        },
                                        {doodle}, {}),
                                useCase("after the painting", item::viltstift, 104,
                                        [](GameState& s) {
                                            s.persons[person::geest].room = 104;
                                            s.persons[person::geest].phase = 2;
                                        },
                                        rowsOf(kGhostSentAhead),
                                        {"person 14 room 104 -> 92", "person 14 phase 2 -> 3"}),
                            });
}

// One game runs through the whole list, so the order of the catches matters: each fish caught
// leaves the ditch, and the next cast brings up the following one. With the paling, the snoek and
// the haring all carried, the fourth cast gives nothing.
TEST(Use, FishingAtTheDitchCatchesEelPikeHerringThenNothing) {
    TestGame t;
    t.at(9).carrying({item::hengel});
    const Rows cast = {"U schuift de hengel uit.", "U werpt het lijntje in de sloot."};
    const Rows reelIn = {"U haalt de lijn weer binnen.", "U schuift de hengel weer in."};
    struct Catch {
        const char* line;  // nullptr: nothing bites
        Changes changes;
    } catches[] = {
        {"U vangt een flinke paling !", {"item 24 place 100 -> 0"}},
        {"U vangt een forse snoek !", {"item 25 place 100 -> 0"}},
        {"U vangt een kleine haring ! (In een slootje ? Blijkbaar wel.)",
         {"item 26 place 100 -> 0"}},
        {nullptr, {}},
    };
    for (const Catch& c : catches) {
        SCOPED_TRACE(c.line ? c.line : "nothing");
        t.clearOutput();
        const GameState before = t.state();
        useItem(t.game, wordOfItem(item::hengel));
        // A catch puts its row between casting and reeling in, five rows in all; without a bite
        // the two halves join and four remain.
        EXPECT_EQ(t.output(),
                  c.line ? concat(concat(cast, {c.line}), reelIn) : concat(cast, reelIn));
        EXPECT_EQ(stateChanges(before, t.state()), c.changes);
    }

    // Eating the herring puts it back in the ditch.
    t.clearOutput();
    // The paling and the snoek are still carried at this point, so once the haring is out of play
    // again it is the next fish to bite.
    useItem(t.game, wordOfItem(item::haring));
    EXPECT_EQ(t.output(),
              Rows{"U eet de zoute haring met smaak op. Lekker, maar het brengt u niets verder."});
    EXPECT_EQ(t.state().items[item::haring].place, place::outOfPlay);
    t.clearOutput();
    useItem(t.game, wordOfItem(item::hengel));
    // Index 2 is the row after the two of the cast, where a catch is announced.
    EXPECT_EQ(t.output()[2], "U vangt een kleine haring ! (In een slootje ? Blijkbaar wel.)");
}

// Room 3 is neither ditch nor beach, so the line is never thrown: the casting and reeling rows are
// missing and just the rod slides out and in.
TEST(Use, FishingAwayFromDitchAndBeachOnlyWorksTheRod) {
    TestGame t;
    t.at(3).carrying({item::hengel});
    const GameState before = t.state();
    useItem(t.game, wordOfItem(item::hengel));
    EXPECT_EQ(t.output(), (Rows{"U schuift de hengel uit.", "U schuift de hengel weer in."}));
    EXPECT_TRUE(stateChanges(before, t.state()).empty());
}

// The tail of every death in these tests. It is two rows long, and the whole-turn test below
// counts on that when it looks at the rows before it.
const Rows kEscapePrompt = {"", "Druk op < escape > om opnieuw te beginnen."};

// The beach rooms come from the world's own table, which is counted from 1, so a change in that
// table is followed without touching the test.
TEST(Use, FishingOnAnyBeachRoomIsFatalWhereverDezErovaIs) {
    const GameState world = freshWorld();
    for (int k = 1; k <= kBeachRooms; ++k) {
        const int room = world.beachRooms[k];
        SCOPED_TRACE(room);
        TestGame t;
        t.at(room).carrying({item::hengel});
        // Keeps Dez Erova out of the room being fished in: he is put in 57, or in 1 when 57 is the
        // room under test. The death must not depend on his being there.
        t.state().persons[person::dezErova].room = room == 57 ? 1 : 57;
        const GameState before = t.state();
        t.run([&] { useItem(t.game, wordOfItem(item::hengel)); });
        EXPECT_TRUE(t.waitingForKey);
        EXPECT_EQ(t.output(),
                  concat(concat({"U schuift de hengel uit."}, rowsOf(kFishingOnTheBeach)),
                         kEscapePrompt));
        // No key was typed, so the game is still at the Escape prompt. The state is untouched
        // because the new world is loaded after Escape, not at the moment of death.
        EXPECT_TRUE(stateChanges(before, t.state()).empty());
    }
}

// In this room the crowbar never gets a harmless reply. Carrying the brief stands for a desk that
// has been opened before, and that must not save the player.
TEST(Use, CrowbarInTheGeneralsOfficeIsFatalEvenWithTheDeskOpened) {
    TestGame t;
    t.at(88).carrying({item::breekijzer, item::brief});
    // Letters, Enter, a blank and an arrow key: the prompt has to swallow them all. Had one of
    // them been accepted, the player would have left room 88.
    t.type("jn\n ");
    t.press(keys::up);
    t.run([&] { useItem(t.game, wordOfItem(item::breekijzer)); });
    EXPECT_TRUE(t.waitingForKey) << "only Escape goes on";
    EXPECT_EQ(t.output(), concat(rowsOf(kCrowbarArrest), kEscapePrompt));
    EXPECT_EQ(t.state().playerRoom, 88);
}

// The scene differs from a new world in items, money, room and an opened exit, so that anything
// the restart fails to reset shows up in the comparison.
TEST(Use, DeathStartsAFreshWorld) {
    TestGame t;
    t.at(88).carrying({item::breekijzer, item::touw}).withMoney(12);
    t.state().exits[44][dir::in] = 65;
    // The x comes before Escape and must be skipped; the blanks after it carry the game through
    // its title screens, so that the run ends without waiting for a key.
    t.type("x" + kEscape + kAfterEscape);
    t.run([&] { useItem(t.game, wordOfItem(item::breekijzer)); });
    EXPECT_FALSE(t.waitingForKey);
    // The new game has described its first room, as a start does.
    EXPECT_EQ(stateChanges(freshWorld(), t.state()), Changes{"visited 1 0 -> 1"});
}

// The Enter ends the line the keypad reads. Call this before useItem, which asks for the code
// while it runs.
void typeCode(TestGame& t, const std::string& code) {
    t.type(code + "\n");
}

// Shown before any code is read, so the right and the wrong codes both start with these rows.
const Rows kKeypadOpening = {
    "U stopt de keycard in het gleufje in het kastje.",
    "Een kleine lade glijdt uit de muur.In de lade is een klein toetsenbordje.",
    "U tracht de geheime code in te toetsen.",
};
// Printed when the use runs to its end. After a wrong code its absence is the proof that the use
// stopped at the death.
const std::string kCardOut = "U haalt de keycard weer uit het gleufje in het kastje.";

// The code is taken from the game's own constant, so the test holds if that changes. Blanks before
// and after it do not spoil it.
TEST(Use, KeypadOpensTheHideOutForTheRightCode) {
    const std::string code(kKeypadCode);
    for (const std::string& typed : {code, "  " + code + " "}) {
        SCOPED_TRACE("typed '" + typed + "'");
        TestGame t;
        t.at(106).carrying({item::keycard});
        typeCode(t, typed);
        const GameState before = t.state();
        useItem(t.game, wordOfItem(item::keycard));
        // The echo keeps leading blanks but loses trailing ones. With a code of n characters, two
        // blanks before and one after, the last character that is not blank stands at index n + 1,
        // so n + 2 characters are kept.
        EXPECT_EQ(t.output(),
                  concat(kKeypadOpening, {">? " + typed.substr(0, typed.find_last_not_of(' ') + 1),
                                          "De stalen schuifdeur schuift open !!", kCardOut}));
        EXPECT_EQ(stateChanges(before, t.state()), Changes{"exit 106 in 0 -> 107"});

        // Once open, the card goes in and out without a question.
        t.clearOutput();
        // No code has been typed for this second use. The open exit is enough to skip the
        // question.
        useItem(t.game, wordOfItem(item::keycard));
        EXPECT_EQ(t.output(), (Rows{"U stopt de keycard in het gleufje in het kastje.", kCardOut}));
    }
}

// Too few digits, too many, a blank in the middle, letters, and an empty line: each is read as an
// answer and kills, and none is asked for again.
TEST(Use, KeypadKillsForAnyOtherCode) {
    for (const std::string typed : {"5346", "534660", "53 466", "D0DA", "0xD0DA", ""}) {
        SCOPED_TRACE("typed '" + typed + "'");
        TestGame t;
        t.at(106).carrying({item::keycard});
        typeCode(t, typed);
        t.run([&] { useItem(t.game, wordOfItem(item::keycard)); });
        EXPECT_TRUE(t.waitingForKey);
        // With nothing typed the blank after the question mark would end the row, and trailing
        // blanks do not appear in the output, so the expected row is shorter.
        const std::string echoed = typed.empty() ? ">?" : ">? " + typed;
        EXPECT_EQ(
            t.output(),
            concat(concat(kKeypadOpening, {echoed}),
                   concat(rowsOf(kHarpoons),
                          concat({"Dat was blijkbaar niet de juiste code."}, kEscapePrompt))));
        // The door must still be closed while the game waits at the prompt.
        EXPECT_EQ(t.state().exits[106][dir::in], 0);
    }
}

// Here Escape is given, so the restart really happens within the use. If useItem then went on
// where it left off, it would print the card coming out in the middle of the new game.
TEST(Use, WrongCodeEndsTheUseAtTheDeath) {
    TestGame t;
    t.at(106).carrying({item::keycard});
    typeCode(t, "12345");
    t.type(kEscape + kAfterEscape);
    t.run([&] { useItem(t.game, wordOfItem(item::keycard)); });
    EXPECT_FALSE(t.waitingForKey);
    const Rows out = t.output();
    EXPECT_EQ(std::find(out.begin(), out.end(), kCardOut), out.end());
    EXPECT_EQ(t.state().playerRoom, 1);
}

// Whole turns: the rope and the feather put the player in a new room, which is
// described as on arrival (the long text only where it is due), and the
// island's turn then runs there.
TEST(UseTurn, RopeAndFeatherDescribeTheRoomTheyLeadTo) {
    // The expected rows cover everything from the command to the next prompt, so an extra row from
    // the island's turn, or a room described twice, would fail.
    struct Case {
        const char* what;
        int room;
        int item;
        bool arrivedBefore;  // the room below was visited: no long text
        Rows expected;
    } cases[] = {
        {"rope, first time down", 65, item::touw, false,
         concat(concat({"", "Wat nu ? gebruik touw", ""}, rowsOf(kRopeDown)),
                {"U bent op de bodem van een put in een ondergronds doolhof.",
                 "Door verborgen kieren valt een zwak schijnsel naar binnen,",
                 "net genoeg om iets te kunnen zien.", "U kunt noord, oost, zuid, west en uit.", "",
                 "Wat nu ?"})},
        {"rope, the maze seen before", 65, item::touw, true,
         concat(concat({"", "Wat nu ? gebruik touw", ""}, rowsOf(kRopeDown)),
                {"U bent op de bodem van een put in een ondergronds doolhof.",
                 "U kunt noord, oost, zuid, west en uit.", "", "Wat nu ?"})},
        {"feather on Zadi Radi's errand", 58, item::veer, false,
         concat(concat({"", "Wat nu ? gebruik veer", "", "U kietelt de marinier met de eendeveer."},
                       rowsOf(kMarinePushesThrough)),
                {"U bent bij de uitgang van de Piet Dourlein-kazerne.",
                 "Dit is verboden terrein, maar daar trekt u zich niets van aan.",
                 "U kunt in en uit.", "", "Wat nu ?"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        t.at(c.room).carrying({c.item});
        // Only the feather needs this; it is set for the rope cases too, where it makes no
        // difference to the expected rows.
        t.state().persons[person::zadiRadi].phase = 1;
        // Room 66 is the one below the rope. For the feather, which leads to room 84, this flag
        // plays no part.
        t.state().visited[66] = c.arrivedBefore ? 1 : 0;
        t.clearOutput();
        t.play(std::string("gebruik ") + std::string(itemWord(c.item)) + "\n");
        EXPECT_EQ(t.output(), c.expected);
        EXPECT_EQ(t.state().items[c.item].place, place::carried) << "the tool is kept";
    }
}

// Whole turns: each fatal use prints its end, waits for Escape alone, starts a
// new game, and the island then takes its turn once on that new game before
// the first prompt.
TEST(UseTurn, ADeathRestartsAndTheTurnGoesOnInTheNewGame) {
    // Every case is played twice from the same scene: once without Escape, to look at the death
    // itself, and once with it, to look at the new game.
    struct Case {
        const char* what;
        int room;
        int item;
        std::string keys;  // the command and what it reads
        Rows lastLines;    // of the death, before the Escape prompt
    } cases[] = {
        {"crowbar in the general's office", 88, item::breekijzer, "gebruik breekijzer\n",
         rowsOf(kCrowbarArrest)},
        {"wrong keypad code", 106, item::keycard, "gebruik keycard\n12345\n",
         concat(rowsOf(kHarpoons), {"Dat was blijkbaar niet de juiste code."})},
        {"fishing on the beach", 2, item::hengel, "gebruik hengel\n", rowsOf(kFishingOnTheBeach)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both games must start alike, so the setup is shared. Money, a carried item and an opened
        // exit are there to be lost in the restart.
        auto scene = [&c](TestGame& t) {
            t.at(c.room).carrying({c.item}).withMoney(30);
            t.state().exits[44][dir::in] = 65;
            t.game.zazPosition = 1;  // Dez Erova walks on from the lighthouse, not into it
            t.clearOutput();
            t.type(c.keys + "x");  // the x is swallowed: only Escape goes on
        };
        TestGame dying;
        scene(dying);
        // Adds no keys: the scene has already typed the command and what follows it.
        dying.play("");
        EXPECT_TRUE(dying.waitingForKey);
        const Rows died = dying.output();
        // Compares from the last row backwards, since the rows before the death are of no interest
        // here. The prompt takes the last two, so the death's own rows are looked for from the
        // third last upwards.
        EXPECT_TRUE(std::equal(kEscapePrompt.rbegin(), kEscapePrompt.rend(), died.rbegin()) &&
                    std::equal(c.lastLines.rbegin(), c.lastLines.rend(), died.rbegin() + 2))
            << ::testing::PrintToString(died);
        // The position moves when the island takes its turn, so 1 shows that the turn waits for
        // the new game.
        EXPECT_EQ(dying.game.zazPosition, 1) << "no turn yet";

        TestGame reborn;
        scene(reborn);
        reborn.play(kEscape + " ");  // and the title's key
        const Rows out = reborn.output();
        // The checks below reach back five rows from the end; a shorter output has to stop the
        // test here instead of being read outside its bounds.
        ASSERT_GE(out.size(), 5u);
        EXPECT_EQ(out[out.size() - 5], "U heeft helemaal niets.");
        EXPECT_EQ(out[out.size() - 4], "U heeft ook geen geld.");
        // Just the start of the row is compared, as the direction he leaves in follows it. The row
        // after this one, second from the end, is not checked.
        EXPECT_EQ(out[out.size() - 3].rfind("Dez Erova komt aanlopen, kijkt even rond, ", 0), 0u)
            << "the island's turn, on the new game";
        EXPECT_EQ(out.back(), "Wat nu ?");
        // One step on from the 1 set in the scene: the island has moved once.
        EXPECT_EQ(reborn.game.zazPosition, 2);
        EXPECT_EQ(reborn.state().playerRoom, 1);
        EXPECT_EQ(reborn.state().money, 0);
        // The item is back where a new world puts it, so it is compared with a fresh world rather
        // than with a fixed place.
        EXPECT_EQ(reborn.state().items[c.item].place, freshWorld().items[c.item].place);
        EXPECT_EQ(reborn.state().exits[44][dir::in], 0);
    }
}

// The tests above compare the output with these same tables, so a text that grew too wide could be
// wrong on both sides at once. This checks the tables themselves; a new text in UseTexts.h needs a
// row here.
TEST(UseTexts, EveryLineFitsARow) {
    expectTexts({
        {"arrest", kCrowbarArrest, 3},
        {"spade", kSpadeFindsRoom, 2},
        {"rope down", kRopeDown, 3},
        {"lasso", kRopeLasso, 2},
        {"key", kKeyOpensDoor, 2},
        {"marine", kMarinePushesThrough, 2},
        {"ghost", kGhostSentAhead, 3},
        {"harpoons", kHarpoons, 1},
        {"beach", kFishingOnTheBeach, 4},
    });
}

}  // namespace
