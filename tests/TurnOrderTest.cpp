// The island's turn as the player sees it: when several of its steps act in
// one turn, their lines come in the turn's fixed order, and what an earlier
// step changes a later one sees in the same turn. The scenes below overlap,
// so that any two steps that can both act in one turn are seen in order.
// Three pairs of neighbours never can, and swapped they would change nothing
// a player sees: the birds (open land) and the warden (his house, the
// cellar); the day's end and Voru Rezuz, whom it brings in away from the
// player's house; the rats and the minister, each in a room of his own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestGame.h"

namespace {

// The value that makes uniformInt(n) draw k.
double drawing(int k, int n) {
    return (k - 0.5) / n;
}

// Every person but Dez Erova in `room`, so that each step with something to
// say there says it; the ghost already follows the player, who wears the crucifix.
void gatherEveryone(TestGame& t, int room) {
    for (int p = person::strandvonder; p <= kPersons; ++p)
        t.state().persons[p].room = static_cast<std::int16_t>(room);
    t.state().persons[person::geest].phase = 1;
    t.carrying({item::crucifix});
}

// Whether `expected` appear in `lines` in this order (others may come between).
testing::AssertionResult inOrder(const std::vector<std::string>& lines,
                                 const std::vector<std::string>& expected) {
    auto at = lines.begin();
    for (const std::string& line : expected) {
        const auto found = std::find(at, lines.end(), line);
        if (found == lines.end()) {
            const bool earlier = std::find(lines.begin(), at, line) != at;
            testing::AssertionResult failure = testing::AssertionFailure();
            failure << "\"" << line << "\" " << (earlier ? "comes too early" : "is missing")
                    << "; the turn showed:";
            for (const auto& shown : lines) failure << "\n  | " << shown;
            return failure;
        }
        at = found + 1;
    }
    return testing::AssertionSuccess();
}

// What everyone gathered in the player's room says in the rest of the turn,
// from the Schrijver's step on, in the turn's order.
const std::vector<std::string> kFromTheSchrijverOn = {
    "De Schrijver staart dromerig naar zijn boekenkast en mompelt over prijzen.",
    "Vuvaro begroet u vriendelijk en zegt: 'Ha, ik heb nog iets voor Diza!'",
    "De marinier kijkt naar de lucht.",
    "De verkoper kijkt verlangend naar de klok. Het is nog lang geen tijd.",
    "Zavo kijkt op: 'Heb je al gehoord waar ik mee bezig ben? De militairen",
    "De geest houdt u scherp in de gaten.",
    "De Jan-van-Gent scharrelt wat rond tussen de graspollen.",
    "De Schilder staart wezenloos uit het raam.",
    "De smid kijkt u verward aan en vraagt: 'En wie bent u nu weer?'",
    "Er is hier een Spion !!!!",
    "De cassier let scherp op dat u niets uit de schappen in uw zakken stopt.",
};

std::vector<std::string> thenTheRest(std::vector<std::string> first) {
    first.insert(first.end(), kFromTheSchrijverOn.begin(), kFromTheSchrijverOn.end());
    return first;
}

constexpr int kBeachRoom = 16;  // the sixth of the beach rooms
constexpr int kBeachPosition = 6;

// Dez Erova walks first and the sea washes up second: a find that comes
// ashore where he arrives lies there until a later turn.
TEST(TurnOrder, TheSeaWashesUpOnlyAfterDezErovaHasWalked) {
    TestGame t;
    t.at(kBeachRoom);
    t.game.zazPosition = kBeachPosition;
    t.state().persons[person::dezErova].phase = 1;  // southward
    t.randomValues({drawing(1, kBeachFinds), drawing(kBeachPosition, kBeachRooms)});
    t.play("wacht\n");
    EXPECT_TRUE(inOrder(t.output(), {
                                        "U wacht een tijdje.",
                                        "Dez Erova komt aanlopen, kijkt even rond, en gaat verder "
                                        "naar het zuiden.",
                                        "Er spoelt een plankje aan.",
                                    }));
    EXPECT_EQ(t.state().items[item::plankje].place, kBeachRoom)
        << "the plankje stays where it came ashore";
}

// On the beach with everyone there: every step but the warden's, the day's
// end, the rats' and the minister's speaks, in the turn's order.
TEST(TurnOrder, EveryoneOnTheBeachSpeaksInTheTurnsOrder) {
    TestGame t;
    t.at(kBeachRoom);
    t.game.zazPosition = kBeachPosition;
    t.state().persons[person::dezErova].phase = 1;
    gatherEveryone(t, kBeachRoom);
    // The sea brings the plankje here; the first bird flies over, the others
    // do not; then every remark is the first of its person.
    std::vector<double> random = {drawing(1, kBeachFinds), drawing(kBeachPosition, kBeachRooms),
                                  0.99};
    random.resize(random.size() + 7 + 20, 0.0);
    t.randomValues(random);
    t.play("wacht\n");
    EXPECT_TRUE(inOrder(
        t.output(), thenTheRest({
                        "Dez Erova komt aanlopen, kijkt even rond, en gaat verder naar het zuiden.",
                        "Er spoelt een plankje aan.",
                        "Er vliegt een meeuw voorbij.",
                        "De tapper tapt een biertje voor zichzelf. Op de zaak!",
                        "De kapitein repareert de steiger met een plank die maar half verrot is.",
                        "De boer telt zijn geld, likt aan zijn duim en telt het nog maar eens.",
                        "Voru Rezuz bekijkt u vol wantrouwen. U krimpt een beetje in elkaar.",
                    })));
}

// In the warden's house with 50 gulden: the sea comes before the warden, so
// the find he takes is not washed up again in the same turn; he comes before
// the tapper, the kapitein and the farmer; the day's end comes after them and
// before everyone who then speaks in the player's own house.
TEST(TurnOrder, TheWardenAndTheDaysEndTakeTheirPlacesInTheTurn) {
    TestGame t;
    t.at(room::wardensHouse).withMoney(50).carrying({item::plankje});
    gatherEveryone(t, room::wardensHouse);
    for (int p = person::schrijver; p <= kPersons; ++p)
        if (p != person::dominee && p != person::ratten)
            t.state().persons[p].room = room::playersHouse;
    std::vector<double> random = {drawing(1, kBeachFinds), drawing(1, kBeachRooms)};
    random.resize(random.size() + 20, 0.0);
    t.randomValues(random);
    t.play("wacht\n");
    EXPECT_TRUE(inOrder(
        t.output(),
        thenTheRest({
            "\"Wat ontzettend aardig van u om me dat te komen brengen!\" zegt de strandvonder.",
            "De tapper tapt een biertje voor zichzelf. Op de zaak!",
            "De kapitein repareert de steiger met een plank die maar half verrot is.",
            "De boer telt zijn geld, likt aan zijn duim en telt het nog maar eens.",
            "U besluit dat u voor vandaag genoeg gedaan hebt. Het is tenslotte zondag,",
            "U bent nu in uw eigen huis.",
        })));
    EXPECT_EQ(t.state().items[item::plankje].place, place::outOfPlay)
        << "the warden took the plankje after the sea's step";
}

// The rats and the minister, each in his own room, between the verkoper and Zadi Radi.
TEST(TurnOrder, TheRatsAndTheMinisterComeBetweenTheVerkoperAndZadiRadi) {
    struct Case {
        const char* where;
        int room;
        std::string line;
    };
    const Case cases[] = {
        {"the second secret room", room::secondRoom,
         "Honderdvijftig ratten vallen u aan! Gelukkig storten ze zich op het kaasje"},
        {"the church", room::church, "De dominee begroet u vriendelijk."},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.at(c.room).carrying({item::kaasje});
        gatherEveryone(t, c.room);
        t.randomValues(std::vector<double>(30, 0.0));
        t.play("wacht\n");
        EXPECT_TRUE(
            inOrder(t.output(),
                    {
                        "De verkoper kijkt verlangend naar de klok. Het is nog lang geen tijd.",
                        c.line,
                        "Zavo kijkt op: 'Heb je al gehoord waar ik mee bezig ben? De militairen",
                    }))
            << c.where;
    }
}

}  // namespace
