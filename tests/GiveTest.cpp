/*
 * Checks who answers when the player offers something, in which words, and what moves in the game
 * state because of it. Most tests are tables for runActionCases: each case gives giveItem a scene
 * and an object word, and states the rows to be printed and the changes to be made. gift() builds
 * the common case of one carried item offered to the persons present. These direct calls leave out
 * the island's turn, so the whole-turn test types the command through the parser and looks at what
 * is left of a person's phase once the turn is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/Actions.h"
#include "actions/GiveTexts.h"
#include "state/Vocabulary.h"
#include "tests/ActionChecks.h"
#include "tests/TestGame.h"

namespace {

using Rows = std::vector<std::string>;

// An empty room off the beach, where tests bring the people they need.
constexpr int kMeetingRoom = 3;

// The ghost's line does not count as a receiver's answer. With somebody else present it is the
// first row and that person still replies; with the ghost alone it is the only row, and "Niemand
// hier wil dat hebben." is not printed.
const std::string kGhostLine = "De geest trekt zich niets van uw aanbod aan.";

// A gift of `item` in the meeting room, with the persons `present` there.
ActionCase gift(const char* what, std::vector<int> present, int item, Rows expected,
                Changes changes) {
    // The offered item appears twice: by number among the things the scene hands to the player,
    // and as its vocabulary word, which is what giveItem takes. Leaving it out of the scene would
    // turn every case into "Dat heeft U niet.".
    return {what,
            {kMeetingRoom, {item}, 0, std::move(present)},
            wordOfItem(item),
            std::move(expected),
            std::move(changes)};
}

// The object is checked before anyone present gets a say. Each case expects a single row and no
// changes, so the ghost's line must be absent and the tapper's phase must stay 0, although both
// are in room 60.
TEST(Give, RefusesWhatIsNoCarriedItem) {
    // With the tapper, who would take the barrel, and the ghost, who comments on any gift.
    const Scene tapperAndGhost = {60, {}, 0, {person::geest}};
    // Object word 0 stands for a command without an object. It gets the same answer as a person or
    // a scenery noun; only a real item that the player lacks gets the different text.
    runActionCases(giveItem,
                   {
                       {"no object", tapperAndGhost, 0, {"Dat kunt u niet weggeven."}, {}},
                       {"a person",
                        tapperAndGhost,
                        wordOfPerson(person::tapper),
                        {"Dat kunt u niet weggeven."},
                        {}},
                       {"a scenery noun",
                        tapperAndGhost,
                        wordOfScenery(scenery::vuurtoren),
                        {"Dat kunt u niet weggeven."},
                        {}},
                       {"an item not carried",
                        tapperAndGhost,
                        wordOfItem(item::biervat),
                        {"Dat heeft U niet."},
                        {}},
                   });
}

// Every receiver turns down the rod; the traders, the Schrijver and the gannet
// are marked as having dealt with the player all the same.
TEST(Give, EveryReceiverRefusesInHisOwnWords) {
    // Nobody in this table accepts the rod, so it reaches each person's refusal. The rats are
    // offered the cheese instead: they give the same line for it as for the rod in the test of the
    // fixed order, and the cheese stays with the player.
    const int rod = item::hengel;
    // An empty last list is an expectation too: that person's phase must not move. Where a change
    // is listed, as in "person 3 phase 0 -> 1", the refusal has marked the person just as an
    // accepted gift would.
    runActionCases(
        giveItem,
        {
            gift("nobody", {}, rod, {"Niemand hier wil dat hebben."}, {}),
            gift("only the spy", {person::spion}, rod, {"Niemand hier wil dat hebben."}, {}),
            gift("only the ghost", {person::geest}, rod, {kGhostLine}, {}),
            gift("Dez Erova", {person::dezErova}, rod, {"Dez Erova heeft niets van u nodig."}, {}),
            gift("strandvonder", {person::strandvonder}, rod,
                 {"De strandvonder slaat vriendelijk uw aanbod af."}, {}),
            gift("tapper", {person::tapper}, rod,
                 {"De tapper schijnt er geen belangstelling voor te hebben."},
                 {"person 3 phase 0 -> 1"}),
            gift("boer", {person::boer}, rod,
                 {"De boer schijnt er geen belangstelling voor te hebben."},
                 {"person 4 phase 0 -> 1"}),
            gift("Voru Rezuz", {person::voruRezuz}, rod,
                 {"Voru Rezuz maakt u grommend duideljk dat hij zich niet laat omkopen."}, {}),
            gift("kapitein", {person::kapitein}, rod, {"De kapitein weigert stug uw gulle aanbod."},
                 {"person 6 phase 0 -> 1"}),
            gift("Schrijver", {person::schrijver}, rod,
                 {"De Schrijver kijkt niet eens naar wat u hem aanbiedt."},
                 {"person 7 phase 0 -> 1"}),
            gift("Rovure Duva", {person::rovureDuva}, rod,
                 {"Vuvaro denkt dat hij dat ook aan het strand kan vinden."}, {}),
            gift("ratten, even for the cheese", {person::ratten}, item::kaasje,
                 {"De ratten hebben alleen belangstelling voor de kaas."}, {}),
            gift("verkoper", {person::verkoper}, rod,
                 {"De verkoper zegt 'Nee, nee, dat kan ik echt niet aannemen."}, {}),
            gift("marinier", {person::marinier}, rod, {"De marinier zal zich niet laten omkopen."},
                 {}),
            gift("dominee", {person::dominee}, rod,
                 {"De dominee zegt 'Mijn zoon, ik ben reeds genoeg gezegend met aardse goederen.'"},
                 {}),
            gift("Zadi Radi", {person::zadiRadi}, rod,
                 {"Zavo heeft daar blijkbaar geen belangstelling voor."}, {}),
            gift("Jan-van-Gent", {person::janVanGent}, rod,
                 {"De Jan-van-Gent heeft geen belangstelling."}, {"person 15 phase 0 -> 1"}),
            gift("Schilder", {person::schilder}, rod,
                 {"De schilder zegt:'Ach nee, laat maar...........'"}, {}),
            gift("smid", {person::smid}, rod, {"De smid raakt hierdoor nog meer in de war."}, {}),
            gift("cassier", {person::cassier}, rod,
                 {"De cassier heeft daar geen belangstelling voor."}, {}),
        });
}

// Guards the order in which persons are tried. If two could answer, only one may print a row or
// have his phase changed.
TEST(Give, OnlyTheFirstPersonInTheFixedOrderAnswers) {
    // The first three cases list the expected speaker last, so following the order of the list
    // would fail them. In the last case the smid is listed before the boer, yet the boer answers
    // and only person 4 changes, from phase 0 to 1; the smid is not asked at all.
    const int rod = item::hengel;
    runActionCases(
        giveItem,
        {
            gift("Dez Erova before Voru Rezuz", {person::voruRezuz, person::dezErova}, rod,
                 {"Dez Erova heeft niets van u nodig."}, {}),
            gift("ratten before the Schilder", {person::schilder, person::ratten}, rod,
                 {"De ratten hebben alleen belangstelling voor de kaas."}, {}),
            gift("Zadi Radi before the Jan-van-Gent", {person::janVanGent, person::zadiRadi}, rod,
                 {"Zavo heeft daar blijkbaar geen belangstelling voor."}, {}),
            gift("the spy is passed over", {person::spion, person::cassier}, rod,
                 {"De cassier heeft daar geen belangstelling voor."}, {}),
            gift("the ghost speaks first, then the first person",
                 {person::geest, person::smid, person::boer}, rod,
                 {kGhostLine, "De boer schijnt er geen belangstelling voor te hebben."},
                 {"person 4 phase 0 -> 1"}),
        });
}

// Covers the gifts that have an effect. Usually the item leaves the player and the receiver's
// phase becomes 1, but the manifest is only shown: its change list is empty, so the player keeps
// it and Dez Erova stays unmarked.
TEST(Give, AcceptedGifts) {
    const char* boerThanks =
        "De boer kijkt blij dat hij dat zomaar gratis krijgt en bedankt u vriendelijk.";
    const char* tapperThanks = "'Zo, dat is aardig. Dank u wel.'";
    // Place 0 is the player's hands, so "item 4 place 0 -> 100" takes the biervat away. Some gifts
    // bring out another item: the certificaat (16) goes to 101 while the boek (17) comes from 100
    // to 0. The haring brings the ansichtkaart (27) from 100 to room 90, and giving that card to
    // the Schilder brings the viltstift (28) from 100 to room 91. These steps form a chain, so a
    // wrong place in one of them cuts off the next.
    runActionCases(
        giveItem,
        {
            gift("biervat to the tapper", {person::tapper}, item::biervat,
                 {"U geeft het biervat aan de tapper.", tapperThanks},
                 {"item 4 place 0 -> 100", "person 3 phase 0 -> 1"}),
            gift("flesje wijn to the tapper", {person::tapper}, item::flesjeWijn,
                 {"U geeft het flesje wijn aan de tapper.", tapperThanks},
                 {"item 5 place 0 -> 100", "person 3 phase 0 -> 1"}),
            gift("plankje to the boer", {person::boer}, item::plankje,
                 {"U geeft het plankje aan de boer.", boerThanks},
                 {"item 1 place 0 -> 100", "person 4 phase 0 -> 1"}),
            gift("vlot to the boer", {person::boer}, item::vlot,
                 {"U geeft het vlot aan de boer.", boerThanks},
                 {"item 2 place 0 -> 100", "person 4 phase 0 -> 1"}),
            gift("laddertje to the boer", {person::boer}, item::laddertje,
                 {"U geeft het laddertje aan de boer.", boerThanks},
                 {"item 3 place 0 -> 100", "person 4 phase 0 -> 1"}),
            gift("kaartje back to the kapitein", {person::kapitein}, item::kaartje,
                 {"De kapitein neemt uw kaartje voor de boot terug maar geeft geen geld terug."},
                 {"item 14 place 0 -> 100", "person 6 phase 0 -> 1"}),
            gift("certificaat to the Schrijver", {person::schrijver}, item::certificaat,
                 rowsOf(kSchrijverGetsPrize),
                 {"item 16 place 0 -> 101", "item 17 place 100 -> 0", "person 7 phase 0 -> 1"}),
            gift("manifest shown to Dez Erova, after the ghost", {person::dezErova, person::geest},
                 item::manifest, concat({kGhostLine}, rowsOf(kDezReadsManifest)), {}),
            gift("paling to the Jan-van-Gent", {person::janVanGent}, item::paling,
                 rowsOf(kGannetRefusesPaling),
                 {"item 24 place 0 -> 100", "person 15 phase 0 -> 1"}),
            gift("snoek to the Jan-van-Gent", {person::janVanGent}, item::snoek,
                 rowsOf(kGannetRefusesSnoek), {"item 25 place 0 -> 100", "person 15 phase 0 -> 1"}),
            gift("haring to the Jan-van-Gent", {person::janVanGent}, item::haring,
                 rowsOf(kGannetEatsHaring),
                 {"item 26 place 0 -> 100", "item 27 place 100 -> 90", "person 15 room 3 -> 101",
                  "person 15 phase 0 -> 1"}),
            gift("ansichtkaart to the Schilder", {person::schilder}, item::ansichtkaart,
                 rowsOf(kSchilderStartsPainting),
                 {"item 27 place 0 -> 100", "item 28 place 100 -> 91", "person 16 phase 0 -> 1"}),
        });
}

// A refused eel ends up at place 100, not in the player's hands. This test shows that fishing can
// still bring it back from there, so giving it to the gannet does not use it up for good.
TEST(Give, AnEelThrownBackCanBeCaughtAgain) {
    TestGame t;
    // The rod has to be carried from the start because it is used right after the gift, and the
    // gannet is put in the same room 9 so that he is the one who receives the eel.
    t.at(9).carrying({item::paling, item::hengel});
    t.state().persons[person::janVanGent].room = 9;
    giveItem(t.game, wordOfItem(item::paling));
    // Without this the gannet's rows would come first and index 2 below would point into his
    // refusal instead of the third row of the fishing.
    t.clearOutput();
    // No random value is set up here, so the catch expected below depends on the state the test
    // game starts with.
    useItem(t.game, wordOfItem(item::hengel));
    EXPECT_EQ(t.output().at(2), "U vangt een flinke paling !");
    EXPECT_EQ(t.state().items[item::paling].place, place::carried);
}

// Whole turns: a receiver who keeps quiet after dealings adds no idle remark in
// the turn of the gift, taken or not, and speaks again in the next. The
// gannet that leaves with the herring keeps his flag where he goes; the
// painter, once inspired, is at work in that very turn.
TEST(GiveTurn, ReceiversAfterTheirGiftInTheIslandsTurn) {
    struct Case {
        const char* what;
        int room;
        int person;
        int item;
        Rows lastRows;  // of the turn, before the line end and the prompt
        // giveItem sets the phase to 1, as the tables above show, and the island's turn then puts
        // it back to 0 for a person who merely skips one remark. It remains 1 for the gannet, who
        // has left the room, and for the Schilder, whose 1 means that he is painting.
        int phaseAfter;
        bool remarkNext;  // an idle remark in the next turn
    } cases[] = {
        {"tapper takes",
         60,
         person::tapper,
         item::biervat,
         {"'Zo, dat is aardig. Dank u wel.'"},
         0,
         true},
        {"tapper refuses",
         60,
         person::tapper,
         item::touw,
         {"De tapper schijnt er geen belangstelling voor te hebben."},
         0,
         true},
        {"boer takes",
         59,
         person::boer,
         item::vlot,
         {"De boer kijkt blij dat hij dat zomaar gratis krijgt en bedankt u vriendelijk."},
         0,
         true},
        {"kapitein takes back",
         75,
         person::kapitein,
         item::kaartje,
         {"De kapitein neemt uw kaartje voor de boot terug maar geeft geen geld terug."},
         0,
         true},
        {"Schrijver gets his prize", 80, person::schrijver, item::certificaat,
         rowsOf(kSchrijverGetsPrize), 0, true},
        // The gannet away from the open land, where birds would add their lines.
        {"gannet throws the eel back", 70, person::janVanGent, item::paling,
         rowsOf(kGannetRefusesPaling), 0, true},
        {"gannet leaves with the herring", 70, person::janVanGent, item::haring,
         rowsOf(kGannetEatsHaring), 1, false},
        {"Schilder starts painting", 91, person::schilder, item::ansichtkaart,
         concat(rowsOf(kSchilderStartsPainting),
                {"De Schilder is druk bezig met een schilderij van de Toren van Babel."}),
         1, true},
    };
    // Each case gets a new game, because the second command of a case relies on the phase left by
    // the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        t.at(c.room).carrying({c.item});
        t.state().persons[c.person].room = static_cast<std::int16_t>(c.room);
        t.clearOutput();
        // The command is built from the item's own word, so the parser has to find the same item
        // that was put in the player's hands.
        t.play("geef " + std::string(itemWord(c.item)) + "\n");
        const Rows out = t.output();
        // The blank row and the prompt close every turn. Adding them to the expected rows proves
        // that nothing was printed after the receiver's answer: an idle remark would stand between
        // that answer and the blank row and break the match.
        const Rows tail = concat(c.lastRows, {"", "Wat nu ?"});
        ASSERT_GE(out.size(), tail.size());
        // The comparison runs backwards from the last row, so the rows before the answer, such as
        // "U geeft het biervat aan de tapper.", do not matter. The size check above is needed
        // because std::equal takes its length from tail alone and would otherwise read past the
        // start of a shorter output.
        EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), out.rbegin()))
            << ::testing::PrintToString(out);
        EXPECT_EQ(t.state().persons[c.person].phase, c.phaseAfter);

        // The second turn is judged by its number of rows only, so the rows of the gift must be
        // gone before it starts.
        t.clearOutput();
        t.play("wacht\n");
        // The line end and the prompt, the wait, then whatever the island says.
        EXPECT_EQ(t.output().size() > 6u, c.remarkNext) << ::testing::PrintToString(t.output());
    }
}

// The tests above take their expected rows from these same constants, so they follow any edit of a
// text and cannot notice a row that has become too long. That is checked here.
TEST(GiveTexts, EveryLineFitsARow) {
    expectTexts({
        {"Dez Erova", kDezReadsManifest, 3},
        {"Schrijver", kSchrijverGetsPrize, 4},
        {"paling", kGannetRefusesPaling, 2},
        {"snoek", kGannetRefusesSnoek, 2},
        {"haring", kGannetEatsHaring, 5},
        {"Schilder", kSchilderStartsPainting, 5},
    });
}

}  // namespace
