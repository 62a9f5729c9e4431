/*
 * Runs the examine action in small prepared games and compares the rows it prints, and often the
 * state it leaves, with what is expected. A test puts the player in a room, adjusts persons,
 * items, scenery or exits, and then examines a word by its vocabulary number. Refusals and room
 * rules come first, followed by the looks that change the game or depend on it. Two sweeps close
 * the file: one shows each describable thing in a situation where it can be seen, the other checks
 * the stored texts against the screen's character set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actions/Actions.h"
#include "actions/ExamineTexts.h"
#include "platform/Cp437.h"
#include "state/Vocabulary.h"
#include "tests/ActionChecks.h"
#include "tests/TestGame.h"

namespace {

using Rows = std::vector<std::string>;

// Gives the rows of this one look, not those of earlier looks in the same game. Tests can
// therefore examine a thing several times in one TestGame and compare each result on its own.
Rows examined(TestGame& t, int word) {
    return printedBy(t, examine, word);
}

// Ties an expectation to the stored text, so rewording a description needs no change in the tests
// that use this. The text must have at least one line, because front() on an empty one is
// undefined. The copy into a string allows a direct comparison with a printed row.
std::string firstLine(TextLines text) {
    return std::string(text.front());
}

// The refusal depends on the kind of word. Word 0, no object at all, gets the "nothing special"
// answer; scenery, persons and items each have their own sentence, and the hut and the wood name
// themselves. Near misses count as absent: the kastje is refused in 105 although it can be
// examined in 106, and the krik is refused in 6, beside the car, as long as it has not been found
// there.
TEST(Examine, RefusesWhatCannotBeSeenHereAndChangesNothing) {
    const char* nothingToSee = "Daar is niets bijzonders aan te zien.";
    const char* notHere = "Dat is hier niet.";
    const char* notCarried = "Dat heeft u niet.";
    // clang-format off
    runActionCases(examine, {
        {"no object",          {1},   0,                              {nothingToSee}, {}},
        {"bunker",             {1},   wordOfScenery(scenery::bunker), {notHere}, {}},
        {"kastje",             {105}, wordOfScenery(scenery::kastje), {notHere}, {}},
        {"hutje",              {1},   wordOfScenery(scenery::hutje),  {"Er is hier geen hutje."}, {}},
        {"bos",                {1},   wordOfScenery(scenery::bos),    {"Er is hier geen bos."}, {}},
        {"boer",               {1},   wordOfPerson(person::boer),     {"Die is hier niet."}, {}},
        {"Dez Erova, in 2",    {1},   wordOfPerson(person::dezErova), {"Die is hier niet."}, {}},
        {"krik, out of play",  {6},   wordOfItem(item::krik),         {notCarried}, {}},
        {"brochure, in 62",    {47},  wordOfItem(item::brochure),     {notCarried}, {}},
    });
    // clang-format on
}

// These nouns are present in several rooms, so the table probes rooms on both sides of each rule:
// sand is described in 26 and 94 but not in 60, dunes in 48 and 93 but not in 10. The hut and the
// wood also show that their refusal differs from the general one.
TEST(Examine, NounsWithoutAFixedRoomFollowTheirOwnRules) {
    const std::string notHere = "Dat is hier niet.";
    const std::string texelLighthouse = firstLine(examineTexts::sceneryText(scenery::vuurtoren));
    // One noun has two texts: the word for the lighthouse gives the first in room 1 and this one
    // in room 99. In 79 and 98 it gives neither.
    const std::string vlielandLighthouse = firstLine(examineTexts::vuurtorenVlieland);
    const std::string beach = firstLine(examineTexts::sceneryText(scenery::strand));
    const std::string sand = firstLine(examineTexts::sceneryText(scenery::zand));
    const std::string dunes = firstLine(examineTexts::sceneryText(scenery::duinen));
    const std::string air = firstLine(examineTexts::sceneryText(scenery::lucht));
    const std::string ground = firstLine(examineTexts::sceneryText(scenery::grond));
    const std::string hut = firstLine(examineTexts::sceneryText(scenery::hutje));
    const std::string wood = firstLine(examineTexts::sceneryText(scenery::bos));
    const std::string slufter = firstLine(examineTexts::sceneryText(scenery::slufter));
    struct Case {
        int noun;
        int room;
        std::string first;
    };
    // clang-format off
    const Case cases[] = {
        {scenery::vuurtoren, 1,   texelLighthouse},
        {scenery::vuurtoren, 99,  vlielandLighthouse},
        {scenery::vuurtoren, 79,  notHere},             // inside the lighthouse
        {scenery::vuurtoren, 98,  notHere},
        {scenery::strand,    1,   beach},
        {scenery::strand,    57,  beach},
        {scenery::strand,    78,  beach},
        {scenery::strand,    92,  beach},
        {scenery::strand,    95,  beach},
        {scenery::strand,    5,   notHere},
        {scenery::strand,    3,   notHere},
        {scenery::strand,    96,  notHere},
        {scenery::zand,      26,  sand},
        {scenery::zand,      94,  sand},
        {scenery::zand,      60,  notHere},
        {scenery::duinen,    48,  dunes},
        {scenery::duinen,    93,  dunes},
        {scenery::duinen,    10,  notHere},
        {scenery::lucht,     66,  air},
        {scenery::lucht,     108, air},
        {scenery::grond,     83,  ground},
        {scenery::hutje,     3,   hut},
        {scenery::hutje,     75,  hut},
        {scenery::hutje,     2,   "Er is hier geen hutje."},
        {scenery::bos,       27,  wood},
        {scenery::bos,       33,  wood},
        {scenery::bos,       39,  wood},
        {scenery::bos,       28,  "Er is hier geen bos."},
        {scenery::slufter,   7,   slufter},
        {scenery::slufter,   8,   slufter},
        {scenery::slufter,   11,  slufter},
        {scenery::slufter,   12,  slufter},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(sceneryWord(c.noun)) + " in " + std::to_string(c.room));
        TestGame t;
        t.at(c.room);
        const Rows rows = examined(t, wordOfScenery(c.noun));
        // Stops this test before rows[0] is read, since indexing an empty vector is undefined.
        // Only the first row matters here; the number of rows is checked in the large table
        // further down.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0], c.first);
    }
}

// Kept apart from the table above because that one compares only the first row, which is empty
// here. Comparing both rows pins the blank line as well as the sentence. The rooms are ones
// outside the four, 7, 8, 11 and 12, where the slufter is described.
TEST(Examine, SlufterRefusalComesAfterAnEmptyLine) {
    for (int room : {1, 13, 16, 78}) {
        SCOPED_TRACE(room);
        TestGame t;
        t.at(room);
        EXPECT_EQ(examined(t, wordOfScenery(scenery::slufter)), (Rows{"", "Dat is hier niet."}));
    }
}

// The boat's room is read from the state and not fixed in the rules. In a new game it can be
// examined in 75, as the large table shows; once its entry is set to 78 it is described there and
// refused in 75.
TEST(Examine, BootIsWhereItsCrossingLeftIt) {
    TestGame t;
    t.at(78);
    EXPECT_EQ(examined(t, wordOfScenery(scenery::boot)), Rows{"Dat is hier niet."});
    // Stands in for the crossing: writing the room into the scenery entry is enough to move the
    // boat for examine, without playing the turns that lead to it.
    t.state().scenery[scenery::boot] = 78;
    EXPECT_EQ(examined(t, wordOfScenery(scenery::boot)).size(), 3u);
    t.at(75);
    EXPECT_EQ(examined(t, wordOfScenery(scenery::boot)), Rows{"Dat is hier niet."});
}

// The first look prints the description and the discovery, and puts the item in the player's room.
// Later looks print the description alone and must leave the item's place untouched, or the find
// would jump out of the player's hands and back to the room.
TEST(Examine, CarAndDecoyGiveUpTheirFindOnlyOnce) {
    struct Case {
        int noun;
        int room;
        int item;
        const char* discovery;
    };
    // clang-format off
    const Case cases[] = {
        {scenery::auto_, 6,  item::krik, "U vindt een krik in de auto! Dat is te beschouwen als zomperij."},
        {scenery::kooi,  45, item::veer, "U ontdekt een veer. U neemt aan dat de eend hem niet meer nodig heeft."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(sceneryWord(c.noun));
        TestGame t;
        t.at(c.room);
        // Both descriptions are one row long, so this row and the discovery make up the complete
        // expected output. Any extra row fails the comparison.
        const std::string description = firstLine(examineTexts::sceneryText(c.noun));
        EXPECT_EQ(examined(t, wordOfScenery(c.noun)), (Rows{description, c.discovery}));
        EXPECT_EQ(t.state().items[c.item].place, c.room);

        // Neither where it lies nor once it is taken away is it found again.
        EXPECT_EQ(examined(t, wordOfScenery(c.noun)), Rows{description});
        EXPECT_EQ(t.state().items[c.item].place, c.room);
        // Picking the item up takes it out of the room, which tells "already found" apart from
        // "lying here". If examine looked only for the item in the room, it would hand it out a
        // second time.
        t.carrying({c.item});
        EXPECT_EQ(examined(t, wordOfScenery(c.noun)), Rows{description});
        EXPECT_EQ(t.state().items[c.item].place, place::carried);
    }
}

// The five rows are two of description, the count, one line after it and the gannet's arrival.
// Time is read from the frontend's clock, which must advance by exactly 10.0 for the ten numbers.
TEST(Examine, CountingTheGeeseTakesTenSecondsAndBringsTheGannetOnce) {
    const std::string numbers = " 1 .  2 .  3 .  4 .  5 .  6 .  7 .  8 .  9 .  10 .";
    const std::string gannet = "Terwijl u telt komt er een oude Jan-van-Gent aanlopen.";
    TestGame t;
    t.at(14);

    double start = t.frontend.now();
    Rows rows = examined(t, wordOfScenery(scenery::ganzen));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], numbers);
    EXPECT_EQ(rows[3], examineTexts::geeseAfterCount[0]);
    EXPECT_EQ(rows[4], gannet);
    EXPECT_DOUBLE_EQ(t.frontend.now() - start, 10.0);
    // The printed arrival must also be a real one: the gannet now stands in the player's room, 14,
    // and can be examined there as a person.
    EXPECT_EQ(t.state().persons[person::janVanGent].room, 14);

    // The count is made in full again, without a second gannet.
    t.state().persons[person::janVanGent].room = place::gone;
    // The clock is read afresh so that the second count is timed by itself. With the gannet marked
    // as gone, his absence from the room must not be taken for "has not come yet": the look gives
    // four rows instead of five and his place stays as it was.
    start = t.frontend.now();
    rows = examined(t, wordOfScenery(scenery::ganzen));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], numbers);
    EXPECT_DOUBLE_EQ(t.frontend.now() - start, 10.0);
    EXPECT_EQ(t.state().persons[person::janVanGent].room, place::gone);
}

// The key is waiting before the count begins, so no time passes at all, yet the numbers are
// printed in full and the gannet still comes. Only the waiting is skipped, never the text or its
// effect on the state.
TEST(Examine, AKeyCutsTheGeeseCountShortAndStaysToBeRead) {
    TestGame t;
    t.at(14);
    t.type("x");
    const double start = t.frontend.now();
    const Rows rows = examined(t, wordOfScenery(scenery::ganzen));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], " 1 .  2 .  3 .  4 .  5 .  6 .  7 .  8 .  9 .  10 .");
    EXPECT_DOUBLE_EQ(t.frontend.now(), start);
    // The count may notice the key but must not consume it. It is still there for the next reader,
    // so what the player types during the count is not lost.
    const std::optional<Key> key = t.game.io.pollKey();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->code, 'x');
}

// The painting itself takes three rows. A ghost in the player's room at phase 1 adds four and
// moves to phase 2, giving 7; without the viltstift one more row says there is nothing to write
// with, giving 8. At phase 0 or 2, or with the ghost in 85, there are just the three rows and the
// phase does not change.
TEST(Examine, WallPaintingStirsAFollowingGhostAtPhaseOne) {
    const std::string noPen = "Helaas heeft u niets waarmee u iets op de kaart kan schrijven.";
    struct Case {
        int ghostRoom;
        int phase;
        bool pen;
        std::size_t rows;
        int phaseAfter;
    };
    // clang-format off
    const Case cases[] = {
        {104, 1, true,  7, 2},
        {104, 1, false, 8, 2},   // no pen: the ghost still moves on
        {104, 2, false, 3, 2},
        {104, 0, false, 3, 0},
        {85,  1, false, 3, 1},   // not with the player
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ghostRoom << "/" << c.phase << "/" << c.pen);
        TestGame t;
        t.at(104);
        if (c.pen)
            t.carrying({item::viltstift});
        t.state().persons[person::geest].room = static_cast<std::int16_t>(c.ghostRoom);
        t.state().persons[person::geest].phase = static_cast<std::int16_t>(c.phase);
        const Rows rows = examined(t, wordOfScenery(scenery::muurschildering));
        // Has to be an assertion that stops the test, because the lines below index rows[0] and
        // rows[3] and call back(), which need the rows to exist.
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[0], examineTexts::sceneryText(scenery::muurschildering)[0]);
        // The ghost's text follows directly after the three rows of the painting, so its first
        // line is at index 3. That index exists only in the cases with 7 or 8 rows.
        if (c.rows > 3) {
            EXPECT_EQ(rows[3], examineTexts::ghostAtWallPainting[0]);
        }
        // Comparing two truth values checks both directions: the sentence about the missing pen
        // must close the case of 8 rows and must not close any other.
        EXPECT_EQ(rows.back() == noPen, c.rows == 8);
        EXPECT_EQ(t.state().persons[person::geest].phase, c.phaseAfter);
    }
}

// What the floor shows depends on the phase of the spion, not on the room alone. Before he has
// fled, the look gives the plain sentence and leaves the way in from 61 at 0; at phase 1 it
// reports the hatch and sets that exit to 108.
TEST(Examine, FloorShowsTheHatchOnlyAfterTheSpyHasFled) {
    TestGame t;
    t.at(61);
    EXPECT_EQ(examined(t, wordOfScenery(scenery::vloer)),
              Rows{"Het lijkt een gewone vloer te zijn."});
    EXPECT_EQ(t.state().exits[61][dir::in], 0);

    const Rows hatch = {
        "U ontdekt een luik in de vloer ! (Hoe kan u dat nou vroeger ontgaan zijn?)",
        "U opent het luik gauw en ontdekt een trap naar beneden.",
    };
    t.state().persons[person::spion].phase = 1;
    EXPECT_EQ(examined(t, wordOfScenery(scenery::vloer)), hatch);
    EXPECT_EQ(t.state().exits[61][dir::in], 108);

    // Reported and opened at every look.
    t.state().exits[61][dir::in] = 0;
    // With the exit shut again by hand, the look has to open it anew. This shows that examine does
    // not remember an earlier discovery: the phase of the spion is enough to bring back both the
    // text and the exit.
    EXPECT_EQ(examined(t, wordOfScenery(scenery::vloer)), hatch);
    EXPECT_EQ(t.state().exits[61][dir::in], 108);
}

// Both end their description with a line that follows the state. For the bunker it is the exit
// inwards from 44: the door is shut at first and reported as forced once that exit leads to 65.
// For the painter it is his phase: the line about inspiration disappears at phase 1.
TEST(Examine, BunkerAndSchilderReportTheirState) {
    TestGame t;
    t.at(44);
    // Only the last row is compared, since the bunker's description comes before the line about
    // the door.
    EXPECT_EQ(examined(t, wordOfScenery(scenery::bunker)).back(),
              "Een stevige, verroeste deur sluit de bunker af.");
    t.state().exits[44][dir::in] = 65;
    EXPECT_EQ(examined(t, wordOfScenery(scenery::bunker)).back(),
              "Een vandaal heeft de deur opengebroken.");

    t.at(91);
    const std::string painter = firstLine(examineTexts::personText(person::schilder));
    EXPECT_EQ(examined(t, wordOfPerson(person::schilder)),
              (Rows{painter, "Hij lijdt blijkbaar aan gebrek aan inspiratie."}));
    t.state().persons[person::schilder].phase = 1;
    // Compares the whole output, so it also proves that nothing takes the place of the line that
    // was dropped.
    EXPECT_EQ(examined(t, wordOfPerson(person::schilder)), Rows{painter});
}

// The spion is present in 107 and examining him is not refused; it simply prints nothing.
TEST(Examine, SpionGivesNothingAway) {
    TestGame t;
    t.at(107);
    EXPECT_TRUE(examined(t, wordOfPerson(person::spion)).empty());
    // Empty rows alone would not prove silence, because trailing blank rows are left out of the
    // output. A cursor still at row 1, column 1 shows that not even a line break was printed.
    EXPECT_EQ(t.screen().cursorRow(), 1);
    EXPECT_EQ(t.screen().cursorColumn(), 1);
}

// All six items share one sentence, which points the player to reading them. Each is examined
// first lying in 62 with the player there, then carried in room 1, so the second look can succeed
// only because the item is in his hands.
TEST(Examine, ItemsAreExaminedAlikeCarriedOrLyingHere) {
    const Rows written = {"Er staat iets op geschreven ! Misschien kunt u het wel lezen."};
    for (int i : {item::brochure, item::manifest, item::kaartje, item::certificaat, item::boek,
                  item::brief}) {
        SCOPED_TRACE(itemWord(i));
        TestGame t;
        t.at(62);
        t.state().items[i].place = 62;
        EXPECT_EQ(examined(t, wordOfItem(i)), written);
        // Moving to another room after picking the item up rules out that its old place, 62, still
        // makes it visible.
        t.carrying({i}).at(1);
        EXPECT_EQ(examined(t, wordOfItem(i)), written);
    }
}

// Every description, in a situation that shows it: its first row, which ties
// the text to its thing, its number of rows (the fixed lines that come with it
// included), none empty, none 80 columns wide.
TEST(Examine, EveryDescriptionHasItsFirstLineAndLineCountAndFitsTheScreen) {
    // Each row gives a word, a room to stand in, the number of rows expected from a new game, and
    // the first of them. For scenery the room matters, because it must be one where the thing can
    // be seen; persons and items are brought to the player, so room 1 serves for them.
    struct Case {
        int word;
        int room;
        std::size_t rows;
        const char* first;  // nullptr where nothing is shown
    };
    // clang-format off
    const Case cases[] = {
        {wordOfScenery(scenery::vuurtoren),    1,   2,
         "De vuurtoren is erg hoog. Het uitzicht vanaf de top moet schitterend zijn."},
        {wordOfScenery(scenery::vuurtoren),    99,  2,
         "Dit vuurtorentje is de moeite van het bekijken nauwelijks waard."},
        {wordOfScenery(scenery::strand),       1,   1,
         "Het strand ligt onder het zand, dus veel ziet u er niet van."},
        {wordOfScenery(scenery::zand),         1,   1,
         "Het zand ligt op het strand, waar het hoort. Ordelijk spul, zand."},
        {wordOfScenery(scenery::lucht),        1,   1,
         "De lucht is er om in te ademen, en dat weet u als geen ander."},
        {wordOfScenery(scenery::grond),        1,   1,
         "De grond ligt onder uw voeten, en dat doet hij al heel lang."},
        {wordOfScenery(scenery::bunker),       44,  2,  // and the door
         "De bunker ziet er voor zijn 45 jaar nog best goed uit."},
        {wordOfScenery(scenery::tenten),       49,  2,
         "De tenten zijn omgewaaid, maar hun eigenaars willen ze toch nog graag terug."},
        {wordOfScenery(scenery::restaurant),   48,  1,
         "Op de deur hangt een bordje: 'Gesloten wegens zandsuppletie op het strand'."},
        {wordOfScenery(scenery::duinen),       1,   1,
         "De duinen zijn duinkleurig en duinvormig. Meer valt er niet over te zeggen."},
        {wordOfScenery(scenery::hutje),        3,   2,
         "Het hutje verdient die naam nauwelijks; het is meer een schuurtje met ambitie."},
        {wordOfScenery(scenery::paaltje),      6,   1,
         "Gemene paaltjes zijn dat. De auto is er lelijk door toegetakeld."},
        {wordOfScenery(scenery::auto_),        6,   2,  // and the krik
         "Het paaltje heeft de auto van voor tot achter opengereten."},
        {wordOfScenery(scenery::kooi),         45,  2,  // and the veer
         "In deze eendenkooi werden vroeger eenden gevangen."},
        {wordOfScenery(scenery::bureau),       88,  1,
         "Een stevig bureau met stevige laden, die stevig dicht zitten."},
        {wordOfScenery(scenery::steen),        46,  1,
         "Dit is de grootste steen van het eiland. Optillen zit er niet in."},
        {wordOfScenery(scenery::kerk),         35,  3,
         "Een oude katholieke kerk. U komt er niet meer, sinds de dominee u bij uw"},
        {wordOfScenery(scenery::ganzen),       14,  5,  // 2, the count, 1, the gannet
         "Het zijn inderdaad ganzen, en heel veel ook."},
        {wordOfScenery(scenery::boot),         75,  3,
         "De boot heeft duidelijk betere tijden gekend."},
        {wordOfScenery(scenery::barst),        1,   3,
         "Iemand heeft de barsten dichtgesmeerd met een soort gips."},
        {wordOfScenery(scenery::molen),        25,  3,
         "De molen is in reparatie. Een aannemer heeft er vijf wieken aan gezet,"},
        {wordOfScenery(scenery::muurschildering), 104, 3,
         "De muurschildering is een kopie van een oude kaart van het eiland."},
        {wordOfScenery(scenery::kastje),       106, 8,
         "Het kastje lijkt het slot van de stalen schuif te zijn. Er zit een smalle"},
        {wordOfScenery(scenery::bankje),       42,  3,
         "Het bankje van de oude vissers. Het vissersgilde heeft zompers verboden"},
        {wordOfScenery(scenery::vloer),        61,  1,
         "Het lijkt een gewone vloer te zijn."},
        {wordOfScenery(scenery::lepelaar),     17,  2,
         "De laatste lepelaar van het eiland; de andere zijn allemaal vertrokken."},
        {wordOfScenery(scenery::supermarkt),   22,  1,
         "De supermarkt is alleen op zondag gesloten. Typisch."},
        {wordOfScenery(scenery::slufter),      7,   3,
         "De slufter is een brede geul die door het gelijknamige natuurgebied"},
        {wordOfScenery(scenery::zompersmuseum), 47,  4,
         "Een armoedig gebouwtje, en toch het hoofdkwartier van het belangrijkste"},
        {wordOfScenery(scenery::kaasmaker),    64,  2,
         "Een zwijgzame man. Waarschijnlijk omdat praten door een gasmasker"},
        {wordOfScenery(scenery::bos),          27,  2,
         "Het bos bestaat voornamelijk uit bomen, met hier en daar een struik."},

        {wordOfPerson(person::dezErova),       1,   5,
         "Dez Erova is een zomper, en een goeie ook (beter dan u, in elk geval)."},
        {wordOfPerson(person::strandvonder),   1,   3,
         "Een strandvonder die er helemaal niet uitziet als een strandvonder."},
        {wordOfPerson(person::tapper),         1,   1,
         "De tapper heeft in zijn leven te veel gedronken: hij is dik en rood."},
        {wordOfPerson(person::boer),           1,   3,
         "Een gierige, hebberige boer. Hij bromt in plat dialect:"},
        {wordOfPerson(person::voruRezuz),      1,   4,
         "Een heel lange man, zo'n twee meter vijftig: de adjunct-strandvonder."},
        {wordOfPerson(person::kapitein),       1,   3,
         "Een kleine, door de zon verbrande man."},
        {wordOfPerson(person::schrijver),      1,   2,
         "Een verbitterde man. Voor zijn meesterwerken 'De Avonden aan Zee' en"},
        {wordOfPerson(person::rovureDuva),     1,   2,
         "Een nog slechtere zomper dan u. Hij neemt vooral waardeloze dingen mee"},
        {wordOfPerson(person::ratten),         1,   2,
         "De ratten hebben een opmerkelijke tekening:"},
        {wordOfPerson(person::verkoper),       1,   3,
         "Hij ziet er helemaal niet uit als een slager, en dat klopt: hij handelt"},
        {wordOfPerson(person::marinier),       1,   2,
         "De marinier is nog maar een kind. U voelt een sterke neiging om hem te"},
        {wordOfPerson(person::dominee),        1,   1,
         "Een heel vriendelijke, maar ietwat vermoeiende man."},
        {wordOfPerson(person::zadiRadi),       1,   3,
         "Zadi Radi is de laatste hippie die ooit het beroemde Circus Boltini bezocht."},
        {wordOfPerson(person::geest),          1,   3,
         "Het is de Geest van Geurt, de mythische zomper die in oude tijden de"},
        {wordOfPerson(person::janVanGent),     1,   2,
         "De Jan-van-Gent is grijs bij de slapen en erg mager."},
        {wordOfPerson(person::schilder),       1,   2,  // and his want of inspiration
         "Een lange, zwaarmoedige man met een snor en een sikje."},
        {wordOfPerson(person::smid),           1,   3,
         "Een zwaargebouwde man."},
        {wordOfPerson(person::spion),          1,   0,
         nullptr},
        {wordOfPerson(person::cassier),        1,   1,
         "De cassier is tevens de eigenaar van deze winkel."},

        {wordOfItem(item::plankje),            1,   1,
         "'n Plenkie, zeggen ze hier in het dialect. Nee, serieus: een houten plank."},
        {wordOfItem(item::vlot),               1,   1,
         "Het vlot is niet meer te gebruiken, hooguit nog als brandhout."},
        {wordOfItem(item::laddertje),          1,   1,
         "Er ontbreken een paar sporten. Dit laddertje is niet meer te gebruiken."},
        {wordOfItem(item::biervat),            1,   1,
         "Het vat lijkt nog vol te zitten. Jammer dat u niet van bier houdt."},
        {wordOfItem(item::flesjeWijn),         1,   1,
         "Een heel klein flesje, en een kurkentrekker heeft u toch al niet."},
        {wordOfItem(item::brochure),           1,   1,
         "Er staat iets op geschreven ! Misschien kunt u het wel lezen."},
        {wordOfItem(item::manifest),           1,   1,
         "Er staat iets op geschreven ! Misschien kunt u het wel lezen."},
        {wordOfItem(item::breekijzer),         1,   1,
         "Het ziet er stevig uit. U bent toch niet van plan om in te breken?"},
        {wordOfItem(item::schroevedraaier),    1,   1,
         "Een schroevedraaier van chroomvanadiumstaal: een staaltje vakmanschap."},
        {wordOfItem(item::schep),              1,   1,
         "Een prima schep. U kunt er uitstekend mee graven."},
        {wordOfItem(item::touw),               1,   1,
         "Het touw is sterk genoeg om uw gewicht te dragen."},
        {wordOfItem(item::kaasje),             1,   1,
         "Het kaasje ziet er walgelijk uit, en het ruikt nog erger."},
        {wordOfItem(item::plattegrond),        1,   4,
         "Een militaire plattegrond van Vlieland uit 1941."},
        {wordOfItem(item::kaartje),            1,   1,
         "Er staat iets op geschreven ! Misschien kunt u het wel lezen."},
        {wordOfItem(item::sleutel),            1,   2,
         "Deze sleutel is niet van u; eigenlijk moet u hem naar de politie brengen."},
        {wordOfItem(item::certificaat),        1,   1,
         "Er staat iets op geschreven ! Misschien kunt u het wel lezen."},
        {wordOfItem(item::boek),               1,   1,
         "Er staat iets op geschreven ! Misschien kunt u het wel lezen."},
        {wordOfItem(item::keycard),            1,   2,
         "Een moderne plastic kaart voor elektronische sloten."},
        {wordOfItem(item::krik),               1,   1,
         "Een prachtige krik. Had u maar een auto."},
        {wordOfItem(item::veer),               1,   1,
         "Een eendenveer. Heeft u er echt nog nooit een gezien?"},
        {wordOfItem(item::crucifix),           1,   3,
         "Een klassiek gouden crucifix, bezet met diamanten en robijnen."},
        {wordOfItem(item::brief),              1,   1,
         "Er staat iets op geschreven ! Misschien kunt u het wel lezen."},
        {wordOfItem(item::hengel),             1,   3,
         "Een hengel van polycarbon, omwonden met catgut."},
        {wordOfItem(item::paling),             1,   1,
         "De paling is glibberig. U herinnert zich ineens dat u niet van vis houdt."},
        {wordOfItem(item::snoek),              1,   1,
         "De snoek kijkt vervaarlijk en laat zich echt niet opeten."},
        {wordOfItem(item::haring),             1,   2,
         "Een haring met augurk en uitjes op een kartonnen bordje."},
        {wordOfItem(item::ansichtkaart),       1,   4,
         "De post op het eiland is opvallend snel."},
        {wordOfItem(item::viltstift),          1,   1,
         "Een uitstekende paarse viltstift."},

    };
    // clang-format on
    std::set<int> words;
    for (const Case& c : cases) words.insert(c.word);
    // Collects the words in a set so that a repeated row cannot hide a missing one. The lighthouse
    // has two rows, for rooms 1 and 99, so the 78 rows hold 77 different words: 30 for scenery, 19
    // for persons and 28 for items. A new noun in the vocabulary makes this fail until it gets a
    // row here.
    ASSERT_EQ(words.size(), std::size_t{kWords - kCommandWords}) << "each thing has its row";
    ASSERT_EQ(std::size(cases), 31u + 19u + 28u);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(vocabulary[c.word]) + " in " + std::to_string(c.room));
        // A new game for each row keeps one look from affecting the next. Without it the car, the
        // decoy and the geese could lack the find or the gannet that their row counts include.
        TestGame t;
        t.at(c.room);
        // Persons are moved into the player's room and items put in his hands. Scenery is left
        // alone, so its row depends on the room given in the table and on the state in which a new
        // game starts.
        if (isPersonWord(c.word)) {
            t.state().persons[personOfWord(c.word)].room = static_cast<std::int16_t>(c.room);
        } else if (isItemWord(c.word)) {
            t.carrying({itemOfWord(c.word)});
        }
        const Rows rows = examined(t, c.word);
        // A wrong count is reported without ending the test, so the remaining rows are still
        // checked. That is why the first row is compared below only if there is one.
        EXPECT_EQ(rows.size(), c.rows);
        // A null text marks the thing that has nothing to show, the spion. It must be handled
        // before the comparison, which would otherwise build a string from a null pointer.
        if (c.first == nullptr) {
            EXPECT_TRUE(rows.empty());
        } else if (!rows.empty()) {
            EXPECT_EQ(rows[0], c.first);
        }
        for (const std::string& row : rows) {
            EXPECT_FALSE(row.empty());
            // The width is counted in screen cells and not in bytes, since a character outside
            // ASCII takes more than one byte in UTF-8. A row of 79 cells passes and one of 80
            // fails.
            EXPECT_LT(cellsOf(row), 80) << row;
        }
    }
}

TEST(Examine, EveryTextIsInTheScreenCharacterSet) {
    const auto check = [](TextLines text) {
        // A line passes only if it survives the way into code page 437 and back unchanged. A
        // character which that set lacks cannot return as itself, so it shows up here as a
        // difference.
        for (std::string_view line : text) EXPECT_EQ(cp437::toUtf8(cp437::fromUtf8(line)), line);
    };
    // These three are named one by one because they are separate from the texts looked up by
    // number below. The number of the lighthouse, for example, leads to the text shown in room 1
    // and not to the Vlieland one.
    check(examineTexts::vuurtorenVlieland);
    check(examineTexts::geeseAfterCount);
    check(examineTexts::ghostAtWallPainting);
    // Scenery, persons and items are numbered from 1 up to and including their count, so the loops
    // start at 1 and use <=. A text added within those counts is checked without any change here.
    for (int s = 1; s <= kScenery; ++s) check(examineTexts::sceneryText(s));
    for (int p = 1; p <= kPersons; ++p) check(examineTexts::personText(p));
    for (int i = 1; i <= kItems; ++i) check(examineTexts::itemText(i));
}

}  // namespace
