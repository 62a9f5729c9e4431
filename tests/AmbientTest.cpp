#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "input/Parser.h"
#include "island/TurnHandlers.h"
#include "tests/PlayedTurns.h"
#include "tests/ScreenLines.h"
#include "tests/TestGame.h"

namespace {

using Turn = void (*)(Game&);

std::uint64_t draws(TestGame& t) {
    return t.platform.random().draws();
}

// The player with a person in his room, the person's phase set.
void meet(TestGame& t, int person, int room, int phase) {
    t.at(room);
    t.state().persons[person].room = static_cast<std::int16_t>(room);
    t.state().persons[person].phase = static_cast<std::int16_t>(phase);
}

struct Speaker {
    const char* name;
    Turn turn;
    int person;
    int room;
    int phase;
    std::vector<int> lines;  // of remark 1..n
    int hintRemark = 0;      // a remark that must carry a hint
    const char* hint = "";
};

// clang-format off
const std::vector<Speaker> kSpeakers = {
    {"tapper",       tapperTurn,     person::tapper,      60,  0, {1, 1, 1}},
    {"kapitein",     kapiteinTurn,   person::kapitein,    78,  0, {1, 1, 1, 1}},
    {"boer",         boerTurn,       person::boer,        59,  0, {1, 1, 1, 1}},
    {"Schrijver",    schrijverTurn,  person::schrijver,   80,  0, {1, 2, 3, 1}, 2, "bunker"},
    {"Rovure Duva",  rovureDuvaTurn, person::rovureDuva,  81,  0, {1, 1, 2}, 3, "kaart"},
    {"marinier",     marinierTurn,   person::marinier,    58,  0, {1, 1, 1, 1}},
    {"verkoper",     verkoperTurn,   person::verkoper,    63,  0, {1, 1, 1, 1}},
    {"Zadi Radi",    zadiRadiTurn,   person::zadiRadi,    87,  1, {1, 1, 1, 1}, 3, "archeologische"},
    {"Jan-van-Gent", janVanGentTurn, person::janVanGent,  14,  0, {1, 1, 1, 1}},
    {"Schilder",     schilderTurn,   person::schilder,    91,  0, {1, 1, 1, 1}},
    {"smid",         smidTurn,       person::smid,        103, 0, {1, 1, 1, 4}, 4, "Nothung"},
    {"cassier A",    cassierTurn,    person::cassier,     89,  0, {1, 1, 1, 1}},
    {"cassier B",    cassierTurn,    person::cassier,     89,  2, {1, 1, 1, 1}, 1, "hengel"},
    {"geest 1",      ghostTurn,      person::geest,       40,  1, {1, 1, 1, 1}},
    {"geest 2",      ghostTurn,      person::geest,       40,  2, {1, 1, 1, 2}, 3, "Sjuul"},
};
// clang-format on

TEST(Remarks, EachHasItsLinesAndIsChosenByOneDraw) {
    std::set<std::string> firstRows;
    for (const Speaker& s : kSpeakers) {
        const int n = static_cast<int>(s.lines.size());
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE(std::string(s.name) + " remark " + std::to_string(k));
            TestGame t;
            meet(t, s.person, s.room, s.phase);
            t.carrying({item::crucifix});
            t.state().items[item::certificaat].place = place::gone;
            t.randomValues({drawFor(k, n)});

            s.turn(t.game);

            const auto rows = t.output();
            ASSERT_EQ(static_cast<int>(rows.size()), s.lines[k - 1]);
            expectShortRows(rows);
            EXPECT_EQ(draws(t), 1u);
            EXPECT_TRUE(firstRows.insert(rows[0]).second) << "said before: " << rows[0];
            if (k == s.hintRemark) {
                EXPECT_TRUE(anyRowContains(rows, s.hint)) << s.hint;
            }
        }
    }
}

struct Dealer {
    const char* name;
    Turn turn;
    int person;
    int room;
    bool keepsQuiet;  // his phase is a keep-quiet flag
};

// clang-format off
const std::vector<Dealer> kDealers = {
    {"tapper",       tapperTurn,     person::tapper,     60,  true},
    {"boer",         boerTurn,       person::boer,       59,  true},
    {"kapitein",     kapiteinTurn,   person::kapitein,   75,  true},
    {"Schrijver",    schrijverTurn,  person::schrijver,  80,  true},
    {"verkoper",     verkoperTurn,   person::verkoper,   63,  true},
    {"Jan-van-Gent", janVanGentTurn, person::janVanGent, 14,  true},
    {"marinier",     marinierTurn,   person::marinier,   58,  false},
    {"smid",         smidTurn,       person::smid,       103, false},
};
// clang-format on

TEST(KeepQuiet, APersonJustDealtWithSaysNothingForOneTurnWithoutADraw) {
    for (const Dealer& d : kDealers) {
        SCOPED_TRACE(d.name);
        TestGame t;
        meet(t, d.person, d.room, 1);

        d.turn(t.game);
        if (d.keepsQuiet) {
            EXPECT_TRUE(t.output().empty());
            EXPECT_EQ(t.state().persons[d.person].phase, 0);
            EXPECT_EQ(draws(t), 0u);
        } else {
            EXPECT_FALSE(t.output().empty());
            EXPECT_EQ(t.state().persons[d.person].phase, 1);
            EXPECT_EQ(draws(t), 1u);
        }

        t.clearOutput();
        d.turn(t.game);
        EXPECT_FALSE(t.output().empty()) << "the remarks come back the next turn";
    }
}

// Everyone stays silent, draws nothing and keeps his state while the player is
// elsewhere; a flag set by a deal waits for the next meeting.
TEST(Absent, NobodySpeaksOrChangesAwayFromThePlayer) {
    struct Case {
        const char* name;
        Turn turn;
        int person;
        int phase;
    } cases[] = {
        {"tapper", tapperTurn, person::tapper, 1},
        {"kapitein", kapiteinTurn, person::kapitein, 1},
        {"boer", boerTurn, person::boer, 1},
        {"Schrijver", schrijverTurn, person::schrijver, 1},
        {"Rovure Duva", rovureDuvaTurn, person::rovureDuva, 0},
        {"marinier", marinierTurn, person::marinier, 0},
        {"verkoper", verkoperTurn, person::verkoper, 1},
        {"dominee", domineeTurn, person::dominee, 0},
        {"Zadi Radi", zadiRadiTurn, person::zadiRadi, 0},
        {"Jan-van-Gent", janVanGentTurn, person::janVanGent, 1},
        {"Schilder", schilderTurn, person::schilder, 1},
        {"smid", smidTurn, person::smid, 0},
        {"cassier", cassierTurn, person::cassier, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.at(35);
        t.state().persons[c.person].phase = static_cast<std::int16_t>(c.phase);
        const GameState before = t.state();

        c.turn(t.game);

        EXPECT_TRUE(t.output().empty());
        EXPECT_EQ(draws(t), 0u);
        EXPECT_EQ(t.state().persons[c.person].phase, before.persons[c.person].phase);
        EXPECT_EQ(t.state().persons[c.person].room, before.persons[c.person].room);
        EXPECT_EQ(t.state().items[item::certificaat].place, place::outOfPlay);
        EXPECT_EQ(t.state().items[item::crucifix].place, place::outOfPlay);
    }
}

TEST(Schilder, OncePaintingHeSaysTheSameLineEveryTurnWithoutADraw) {
    TestGame t;
    meet(t, person::schilder, 91, 1);
    std::vector<std::string> said;
    for (int turn = 0; turn < 3; ++turn) {
        t.clearOutput();
        schilderTurn(t.game);
        const auto rows = t.output();
        ASSERT_EQ(rows.size(), 1u);
        said.push_back(rows[0]);
    }
    EXPECT_EQ(said[0], said[1]);
    EXPECT_EQ(said[1], said[2]);
    EXPECT_TRUE(anyRowContains(said, "Babel"));
    EXPECT_EQ(draws(t), 0u);
    EXPECT_EQ(t.state().persons[person::schilder].phase, 1);
}

// After the fishing rod: the sale's turn is silent (3 -> 2), then only the
// remarks for the rod's buyer; a refused later attempt (3 again) passes silently.
TEST(Cassier, HisCounterSilencesOneTurnAndChoosesTheRemarks) {
    TestGame t;
    meet(t, person::cassier, 89, 3);
    const double firstRemark = drawFor(1, 4);

    cassierTurn(t.game);
    EXPECT_TRUE(t.output().empty());
    EXPECT_EQ(t.state().persons[person::cassier].phase, 2);

    t.randomValues({firstRemark});
    cassierTurn(t.game);
    EXPECT_TRUE(anyRowContains(t.output(), "hengel"));
    EXPECT_EQ(t.state().persons[person::cassier].phase, 2);

    t.state().persons[person::cassier].phase = 3;
    t.clearOutput();
    cassierTurn(t.game);
    EXPECT_TRUE(t.output().empty());
    EXPECT_EQ(t.state().persons[person::cassier].phase, 2);
    EXPECT_EQ(draws(t), 1u);

    // An ordinary customer's dealings: 1 -> 0 in silence, then the plain remarks.
    t.state().persons[person::cassier].phase = 1;
    cassierTurn(t.game);
    EXPECT_TRUE(t.output().empty());
    EXPECT_EQ(t.state().persons[person::cassier].phase, 0);
    t.randomValues({firstRemark});
    cassierTurn(t.game);
    ASSERT_EQ(t.output().size(), 1u);
    EXPECT_FALSE(anyRowContains(t.output(), "hengel"));
}

TEST(RovureDuva, HandsOverTheCertificateOnceInsteadOfARemark) {
    TestGame t;
    meet(t, person::rovureDuva, 81, 0);

    rovureDuvaTurn(t.game);
    const auto rows = t.output();
    EXPECT_EQ(rows.size(), 4u);
    expectShortRows(rows);
    EXPECT_TRUE(anyRowContains(rows, "certificaat"));
    EXPECT_EQ(t.state().items[item::certificaat].place, place::carried);
    EXPECT_EQ(draws(t), 0u);

    t.clearOutput();
    rovureDuvaTurn(t.game);
    EXPECT_FALSE(anyRowContains(t.output(), "certificaat"));
    EXPECT_EQ(draws(t), 1u);
}

// Only an out-of-play certificate is handed over: carried, dropped elsewhere
// or given away, he makes a remark and leaves it where it is.
TEST(RovureDuva, TheHandOverDependsOnTheCertificatesPlaceAlone) {
    for (int where : {0, 59, 81, 101}) {
        SCOPED_TRACE(where);
        TestGame t;
        meet(t, person::rovureDuva, 81, 0);
        t.state().items[item::certificaat].place = static_cast<std::int16_t>(where);
        t.randomValues({drawFor(1, 3)});

        rovureDuvaTurn(t.game);

        EXPECT_EQ(t.output().size(), 1u);
        EXPECT_EQ(t.state().items[item::certificaat].place, where);
        EXPECT_EQ(draws(t), 1u);
    }
}

TEST(ZadiRadi, GivesHisAssignmentFirstThenRemarksAndIsSilentInAnyOtherPhase) {
    TestGame t;
    meet(t, person::zadiRadi, 87, 0);

    zadiRadiTurn(t.game);
    const auto assignment = t.output();
    EXPECT_EQ(assignment.size(), 6u);
    expectShortRows(assignment);
    EXPECT_TRUE(anyRowContains(assignment, "archeologische ontdekking"));
    EXPECT_EQ(t.state().persons[person::zadiRadi].phase, 1);
    EXPECT_EQ(draws(t), 0u);

    t.clearOutput();
    zadiRadiTurn(t.game);
    EXPECT_EQ(t.output().size(), 1u);
    EXPECT_EQ(draws(t), 1u);

    t.state().persons[person::zadiRadi].phase = 2;
    t.clearOutput();
    zadiRadiTurn(t.game);
    EXPECT_TRUE(t.output().empty());
    EXPECT_EQ(draws(t), 1u);
    EXPECT_EQ(t.state().persons[person::zadiRadi].phase, 2);
}

struct Step {
    int rows;
    int roomAfter;
    int phaseAfter;
};

// One turn in the church.
Step churchTurn(TestGame& t, std::vector<std::string>& said) {
    t.clearOutput();
    domineeTurn(t.game);
    const auto rows = t.output();
    said.insert(said.end(), rows.begin(), rows.end());
    const PersonEntry& dominee = t.state().persons[person::dominee];
    return {static_cast<int>(rows.size()), dominee.room, dominee.phase};
}

// Sixteen turns in the church from the greeting: ten lines, the back room
// (in no room) for four silent turns, the return, and the crucifix at the end
// of the sixteenth. The cycle then runs on from phase 1 and, the crucifix no
// longer out of play, goes from 14 straight back to 1.
TEST(Dominee, SixteenTurnsInTheChurchEndWithTheCrucifixOnce) {
    TestGame t;
    t.at(86);
    std::vector<std::string> said;
    // clang-format off
    const Step expected[16] = {
        {1, 86, 1}, {1, 86, 2}, {1, 86, 3}, {1, 86, 4}, {1, 86, 5},
        {1, 86, 6}, {1, 86, 7}, {1, 86, 8}, {1, 86, 9}, {1, 0, 10},
        {0, 0, 11}, {0, 0, 12}, {0, 0, 13}, {0, 0, 14},
        {1, 86, 15}, {1, 86, 1},
    };
    // clang-format on
    for (int turn = 1; turn <= 16; ++turn) {
        SCOPED_TRACE(turn);
        const Step step = churchTurn(t, said);
        EXPECT_EQ(step.rows, expected[turn - 1].rows);
        EXPECT_EQ(step.roomAfter, expected[turn - 1].roomAfter);
        EXPECT_EQ(step.phaseAfter, expected[turn - 1].phaseAfter);
        const int crucifix = t.state().items[item::crucifix].place;
        EXPECT_EQ(crucifix, turn < 16 ? place::outOfPlay : place::carried);
    }
    ASSERT_EQ(said.size(), 12u);
    expectShortRows(said);
    EXPECT_EQ(std::set<std::string>(said.begin(), said.end()).size(), said.size());
    EXPECT_TRUE(anyRowContains({said.back()}, "crucifix"));

    // The second cycle: phases 1..14 take fourteen turns, 14 leads back to 1.
    said.clear();
    Step step{};
    for (int turn = 1; turn <= 14; ++turn) step = churchTurn(t, said);
    EXPECT_EQ(step.phaseAfter, 1);
    EXPECT_EQ(step.roomAfter, 86);
    EXPECT_EQ(said.size(), 10u);  // phases 1..9 and the return
    EXPECT_FALSE(anyRowContains(said, "crucifix"));
    EXPECT_EQ(t.state().items[item::crucifix].place, place::carried);
}

TEST(Dominee, ActsOnlyWithThePlayerInTheChurchAndIgnoresStrayPhases) {
    struct Case {
        int playerRoom;
        int phase;
        int rows;
        int phaseAfter;
    } cases[] = {
        {35, 0, 0, 0},    // De Waal, outside
        {35, 12, 0, 12},  // the back-room count waits too
        {86, 16, 0, 16},
        {86, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        TestGame t;
        t.at(c.playerRoom);
        t.state().persons[person::dominee].phase = static_cast<std::int16_t>(c.phase);
        domineeTurn(t.game);
        EXPECT_EQ(static_cast<int>(t.output().size()), c.rows);
        EXPECT_EQ(t.state().persons[person::dominee].phase, c.phaseAfter);
        EXPECT_EQ(t.state().persons[person::dominee].room, 86);
    }
}

// Whole turns through the parser: a command and the island's turn after it.

using Lines = std::vector<std::string>;

// The first visit hands over the certificate at the end of the entering move,
// right after the room's description; the next turn is an ordinary remark.
TEST(AmbientWholeTurn, VuvaroHandsOverTheCertificateRightAfterTheEnteringMovesDescription) {
    TestGame t;
    t.at(28);
    t.state().exits[28][dir::in] = 81;
    t.play("in\nwacht\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 2u);
    const Lines& entering = turns[0].lines;
    ASSERT_EQ(entering.size(), 8u);
    EXPECT_EQ(entering[1], "U bent in het huis van Rovure Duva.");
    EXPECT_EQ(entering[3], "U kunt uit.");
    EXPECT_TRUE(anyRowContains({entering[7]}, "certificaat")) << "his four lines end the turn";
    EXPECT_EQ(t.state().items[item::certificaat].place, place::carried);
    EXPECT_EQ(turns[1].lines.size(), 2u) << "the wait and one remark";
    EXPECT_FALSE(anyRowContains(turns[1].lines, "certificaat"));
}

TEST(AmbientWholeTurn, ZavoGivesHisAssignmentAtOnceOnTheFirstVisit) {
    TestGame t;
    t.at(30);
    t.state().exits[30][dir::in] = 87;
    t.play("in\nwacht\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 2u);
    ASSERT_EQ(turns[0].lines.size(), 4u + 6u) << "the move, the room, then six lines";
    EXPECT_EQ(turns[0].lines[3], "U kunt uit.");
    EXPECT_TRUE(anyRowContains(turns[0].lines, "archeologische ontdekking"));
    EXPECT_EQ(t.state().persons[person::zadiRadi].phase, 1);
    EXPECT_EQ(turns[1].lines.size(), 2u);
}

// De Waal fetches the dominee home and starts his visit over, whatever it was
// at: the greeting ends the entering move, the crucifix the sixteenth turn.
TEST(AmbientWholeTurn, TheCrucifixComesAtTheEndOfTheSixteenthTurnInTheChurch) {
    TestGame t;
    t.at(29);
    t.state().persons[person::dominee].room = 0;  // left in his back room
    t.state().persons[person::dominee].phase = 12;
    std::string keys = "zuid\nin\n";
    for (int i = 0; i < 4; ++i) keys += "wacht\n";
    keys += "uit\nin\n";  // out and in again: the count starts anew
    for (int i = 0; i < 15; ++i) keys += "wacht\n";
    t.play(keys);

    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 2u + 4u + 2u + 15u);
    const Lines& entering = turns[1].lines;
    const std::string greeting = entering.back();
    EXPECT_TRUE(anyRowContains({greeting}, "begroet")) << greeting;
    EXPECT_EQ(entering[entering.size() - 2], "U kunt uit.");
    EXPECT_EQ(turns[6].lines[1], "U bent in de Waal.");
    EXPECT_FALSE(anyRowContains(turns[6].lines, "dominee")) << "outside he says nothing";
    EXPECT_EQ(turns[7].lines.back(), greeting);

    for (std::size_t k = 8; k < turns.size(); ++k) {
        SCOPED_TRACE(k);
        const bool last = k + 1 == turns.size();
        EXPECT_EQ(anyRowContains(turns[k].lines, "crucifix"), last);
    }
    EXPECT_EQ(t.state().items[item::crucifix].place, place::carried);
    EXPECT_EQ(turns.back().lines.size(), 2u) << "the wait and the hand-over";
    EXPECT_EQ(t.state().persons[person::dominee].phase, 1);
}

// The sale's answer ends its turn; the boer's remarks come back the next turn.
TEST(AmbientWholeTurn, TradingWithTheBoerAndNoRemarkThatTurn) {
    TestGame t;
    t.at(59).carrying({item::vlot}).randomValues({0.5, 0.9});  // 4 gulden, the first sentence
    t.play("verkoop vlot\nwacht\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].lines, (Lines{"De man zegt: 'Ah, niet erg veel vraag naar een vlot.",
                                     "Weet U wat, ik zal u er 4 gulden voor geven.'"}));
    EXPECT_EQ(turns[1].lines.size(), 2u) << "the wait and a remark";
    EXPECT_EQ(t.state().persons[person::boer].phase, 0);
}

// A deal's turn prints what the command alone prints: the dealer adds no
// remark of his own, and is back to his remarks in the next turn.
TEST(AmbientWholeTurn, NoDealerAddsARemarkInTheTurnOfTheDeal) {
    struct Deal {
        const char* command;
        int room;
        int item;  // carried beforehand, 0 for none
        int person;
    };
    // clang-format off
    const Deal deals[] = {
        {"verkoop biervat",  60, item::biervat,     person::tapper},
        {"verkoop plankje",  60, item::plankje,      person::tapper},  // refused
        {"koop kaartje",     75, 0,                 person::kapitein},
        {"verkoop vlot",     59, item::vlot,        person::boer},
        {"verkoop biervat",  59, item::biervat,     person::boer},     // refused
        {"geef certificaat", 80, item::certificaat, person::schrijver},
        {"koop touw",        63, 0,                 person::verkoper},
        {"koop kaasje",      63, 0,                 person::verkoper},  // not sold there
    };
    // clang-format on
    for (const Deal& d : deals) {
        SCOPED_TRACE(d.command);
        auto scene = [&d](TestGame& t) {
            t.at(d.room).withMoney(20);
            if (d.item != 0)
                t.carrying({d.item});
        };
        TestGame commandOnly;
        scene(commandOnly);
        commandOnly.type(std::string(d.command) + "\n");
        commandOnly.run([&] {
            readCommand(commandOnly.game);
            dispatchCommand(commandOnly.game, commandOnly.game.command);
        });
        auto answer = commandOnly.output();
        answer.erase(answer.begin(), answer.begin() + 3);  // empty line, echo, empty line

        TestGame t;
        scene(t);
        t.play(std::string(d.command) + "\nwacht\n");
        const auto turns = playedTurns(t.output());
        ASSERT_EQ(turns.size(), 2u);
        EXPECT_EQ(turns[0].lines, answer);
        EXPECT_GE(turns[1].lines.size(), 2u) << "the wait and a remark";
        EXPECT_EQ(t.state().persons[d.person].phase, 0);
    }
}

// The rod's sale and every later attempt, refused, pass in silence; in
// between the cassier only has remarks for the man who bought a rod.
TEST(AmbientWholeTurn, TheCassierAfterTheFishingRod) {
    // clang-format off
    const std::set<std::string> rodBuyerRemarks = {
        "De cassier kijkt u minachtend aan en zegt alleen: 'Een hengel...'",
        "De cassier doet alsof hij u niet ziet.",
        "De cassier fluistert met andere klanten en wijst naar u.",
        "De cassier mompelt iets over vissers.",
    };
    // clang-format on
    TestGame t;
    t.at(89).withMoney(20);
    t.play("koop hengel\nwacht\nkoop kaasje\nwacht\n");
    const auto turns = playedTurns(t.output());
    ASSERT_EQ(turns.size(), 4u);
    ASSERT_EQ(turns[0].lines.size(), 4u) << "his three lines and the payment, no remark";
    EXPECT_EQ(turns[0].lines[3], "U geeft de cassier 5 gulden, en de hengel is van u.");
    EXPECT_EQ(t.state().items[item::hengel].place, place::carried);
    ASSERT_EQ(turns[1].lines.size(), 2u);
    EXPECT_EQ(rodBuyerRemarks.count(turns[1].lines[1]), 1u) << turns[1].lines[1];
    EXPECT_EQ(turns[2].lines, Lines{"De cassier weigert verder u iets te verkopen."});
    ASSERT_EQ(turns[3].lines.size(), 2u);
    EXPECT_EQ(rodBuyerRemarks.count(turns[3].lines[1]), 1u) << turns[3].lines[1];
    EXPECT_EQ(t.state().persons[person::cassier].phase, 2);
}

// The gannet leaves with the haring and keeps the flag the gift set.
TEST(AmbientWholeTurn, TheJanVanGentKeepsItsFlagWhenItLeaves) {
    TestGame t;
    t.at(14).carrying({item::haring});
    t.state().persons[person::janVanGent].room = 14;
    t.play("geef haring\n");
    EXPECT_EQ(t.state().persons[person::janVanGent].room, place::gone);
    EXPECT_EQ(t.state().persons[person::janVanGent].phase, 1);
}

}  // namespace
