#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "actions/Actions.h"
#include "actions/ExamineTexts.h"
#include "core/Vocabulary.h"
#include "platform/Cp437.h"
#include "tests/TestGame.h"

namespace {

using Rows = std::vector<std::string>;

Rows examined(TestGame& t, int word) {
    t.clearOutput();
    examine(t.game, word);
    return t.output();
}

std::string firstLine(TextLines text) {
    return std::string(text.front());
}

// Screen columns of a row: one per code point.
int width(const std::string& row) {
    int columns = 0;
    for (unsigned char c : row) columns += (c & 0xC0) != 0x80;
    return columns;
}

static_assert(std::has_unique_object_representations_v<GameState>);
bool sameState(const GameState& a, const GameState& b) {
    return std::memcmp(&a, &b, sizeof(GameState)) == 0;
}

TEST(Examine, RefusesWhatCannotBeSeenHereAndChangesNothing) {
    struct Case {
        int word;
        int room;
        const char* reply;
    };
    // clang-format off
    const Case cases[] = {
        {0,                              1,  "Daar is niets bijzonders aan te zien."},
        {wordOfScenery(scenery::bunker), 1,  "Dat is hier niet."},
        {wordOfScenery(scenery::kastje), 105, "Dat is hier niet."},
        {wordOfScenery(scenery::hutje),  1,  "Er is hier geen hutje."},
        {wordOfScenery(scenery::bos),    1,  "Er is hier geen bos."},
        {wordOfPerson(person::boer),     1,  "Die is hier niet."},
        {wordOfPerson(person::dezErova), 1,  "Die is hier niet."},   // he starts in room 2
        {wordOfItem(item::krik),         6,  "Dat heeft u niet."},   // still out of play
        {wordOfItem(item::brochure),     47, "Dat heeft u niet."},   // lies in the museum, 62
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        TestGame t;
        t.at(c.room);
        const GameState before = t.state();
        EXPECT_EQ(examined(t, c.word), Rows{c.reply});
        EXPECT_TRUE(sameState(before, t.state()));
    }
}

TEST(Examine, NounsWithoutAFixedRoomFollowTheirOwnRules) {
    const std::string notHere = "Dat is hier niet.";
    const std::string texelLighthouse = firstLine(examineTexts::scenery[scenery::vuurtoren]);
    const std::string vlielandLighthouse = firstLine(examineTexts::vuurtorenVlieland);
    const std::string beach = firstLine(examineTexts::scenery[scenery::strand]);
    const std::string sand = firstLine(examineTexts::scenery[scenery::zand]);
    const std::string dunes = firstLine(examineTexts::scenery[scenery::duinen]);
    const std::string air = firstLine(examineTexts::scenery[scenery::lucht]);
    const std::string ground = firstLine(examineTexts::scenery[scenery::grond]);
    const std::string hut = firstLine(examineTexts::scenery[scenery::hutje]);
    const std::string wood = firstLine(examineTexts::scenery[scenery::bos]);
    const std::string slufter = firstLine(examineTexts::scenery[scenery::slufter]);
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
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0], c.first);
    }
}

TEST(Examine, SlufterRefusalComesAfterAnEmptyLine) {
    for (int room : {1, 13, 16, 78}) {
        SCOPED_TRACE(room);
        TestGame t;
        t.at(room);
        EXPECT_EQ(examined(t, wordOfScenery(scenery::slufter)), (Rows{"", "Dat is hier niet."}));
    }
}

TEST(Examine, BootIsWhereItsCrossingLeftIt) {
    TestGame t;
    t.at(78);
    EXPECT_EQ(examined(t, wordOfScenery(scenery::boot)), Rows{"Dat is hier niet."});
    t.state().scenery[scenery::boot] = 78;
    EXPECT_EQ(examined(t, wordOfScenery(scenery::boot)).size(), 3u);
    t.at(75);
    EXPECT_EQ(examined(t, wordOfScenery(scenery::boot)), Rows{"Dat is hier niet."});
}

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
        const std::string description = firstLine(examineTexts::scenery[c.noun]);
        EXPECT_EQ(examined(t, wordOfScenery(c.noun)), (Rows{description, c.discovery}));
        EXPECT_EQ(t.state().items[c.item].place, c.room);

        // Neither where it lies nor once it is taken away is it found again.
        EXPECT_EQ(examined(t, wordOfScenery(c.noun)), Rows{description});
        EXPECT_EQ(t.state().items[c.item].place, c.room);
        t.carrying({c.item});
        EXPECT_EQ(examined(t, wordOfScenery(c.noun)), Rows{description});
        EXPECT_EQ(t.state().items[c.item].place, place::carried);
    }
}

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
    EXPECT_EQ(t.state().persons[person::janVanGent].room, 14);

    // The count is made in full again, without a second gannet.
    t.state().persons[person::janVanGent].room = place::gone;
    start = t.frontend.now();
    rows = examined(t, wordOfScenery(scenery::ganzen));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], numbers);
    EXPECT_DOUBLE_EQ(t.frontend.now() - start, 10.0);
    EXPECT_EQ(t.state().persons[person::janVanGent].room, place::gone);
}

TEST(Examine, AKeyCutsTheGeeseCountShortAndStaysToBeRead) {
    TestGame t;
    t.at(14);
    t.type("x");
    const double start = t.frontend.now();
    const Rows rows = examined(t, wordOfScenery(scenery::ganzen));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], " 1 .  2 .  3 .  4 .  5 .  6 .  7 .  8 .  9 .  10 .");
    EXPECT_DOUBLE_EQ(t.frontend.now(), start);
    const std::optional<Key> key = t.game.io.pollKey();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->code, 'x');
}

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
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[0], examineTexts::scenery[scenery::muurschildering][0]);
        if (c.rows > 3) {
            EXPECT_EQ(rows[3], examineTexts::ghostAtWallPainting[0]);
        }
        EXPECT_EQ(rows.back() == noPen, c.rows == 8);
        EXPECT_EQ(t.state().persons[person::geest].phase, c.phaseAfter);
    }
}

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
    EXPECT_EQ(examined(t, wordOfScenery(scenery::vloer)), hatch);
    EXPECT_EQ(t.state().exits[61][dir::in], 108);
}

TEST(Examine, BunkerAndSchilderReportTheirState) {
    TestGame t;
    t.at(44);
    EXPECT_EQ(examined(t, wordOfScenery(scenery::bunker)).back(),
              "Een stevige, verroeste deur sluit de bunker af.");
    t.state().exits[44][dir::in] = 65;
    EXPECT_EQ(examined(t, wordOfScenery(scenery::bunker)).back(),
              "Een vandaal heeft de deur opengebroken.");

    t.at(91);
    const std::string painter = firstLine(examineTexts::persons[person::schilder]);
    EXPECT_EQ(examined(t, wordOfPerson(person::schilder)),
              (Rows{painter, "Hij lijdt blijkbaar aan gebrek aan inspiratie."}));
    t.state().persons[person::schilder].phase = 1;
    EXPECT_EQ(examined(t, wordOfPerson(person::schilder)), Rows{painter});
}

TEST(Examine, SpionGivesNothingAway) {
    TestGame t;
    t.at(107);
    EXPECT_TRUE(examined(t, wordOfPerson(person::spion)).empty());
    EXPECT_EQ(t.screen().cursorRow(), 1);
    EXPECT_EQ(t.screen().cursorColumn(), 1);
}

TEST(Examine, ItemsAreExaminedAlikeCarriedOrLyingHere) {
    const Rows written = {"Er staat iets op geschreven ! Misschien kunt u het wel lezen."};
    for (int i : {item::brochure, item::manifest, item::kaartje, item::certificaat, item::boek,
                  item::brief}) {
        SCOPED_TRACE(itemWord(i));
        TestGame t;
        t.at(62);
        t.state().items[i].place = 62;
        EXPECT_EQ(examined(t, wordOfItem(i)), written);
        t.carrying({i}).at(1);
        EXPECT_EQ(examined(t, wordOfItem(i)), written);
    }
}

// Every description, in a situation that shows it: its number of rows (the
// fixed lines that come with it included), none empty, none 80 columns wide.
TEST(Examine, EveryDescriptionHasItsLineCountAndFitsTheScreen) {
    struct Case {
        int word;
        int room;
        std::size_t rows;
    };
    // clang-format off
    const Case cases[] = {
        {wordOfScenery(scenery::vuurtoren),       1,   2},
        {wordOfScenery(scenery::vuurtoren),       99,  2},
        {wordOfScenery(scenery::strand),          1,   1},
        {wordOfScenery(scenery::zand),            1,   1},
        {wordOfScenery(scenery::lucht),           1,   1},
        {wordOfScenery(scenery::grond),           1,   1},
        {wordOfScenery(scenery::bunker),          44,  2},  // and the door
        {wordOfScenery(scenery::tenten),          49,  2},
        {wordOfScenery(scenery::restaurant),      48,  1},
        {wordOfScenery(scenery::duinen),          1,   1},
        {wordOfScenery(scenery::hutje),           3,   2},
        {wordOfScenery(scenery::paaltje),         6,   1},
        {wordOfScenery(scenery::auto_),           6,   2},  // and the krik
        {wordOfScenery(scenery::kooi),            45,  2},  // and the veer
        {wordOfScenery(scenery::bureau),          88,  1},
        {wordOfScenery(scenery::steen),           46,  1},
        {wordOfScenery(scenery::kerk),            35,  3},
        {wordOfScenery(scenery::ganzen),          14,  5},  // 2, the count, 1, the gannet
        {wordOfScenery(scenery::boot),            75,  3},
        {wordOfScenery(scenery::barst),           1,   3},
        {wordOfScenery(scenery::molen),           25,  3},
        {wordOfScenery(scenery::muurschildering), 104, 3},
        {wordOfScenery(scenery::kastje),          106, 8},
        {wordOfScenery(scenery::bankje),          42,  3},
        {wordOfScenery(scenery::vloer),           61,  1},
        {wordOfScenery(scenery::lepelaar),        17,  2},
        {wordOfScenery(scenery::supermarkt),      22,  1},
        {wordOfScenery(scenery::slufter),         7,   3},
        {wordOfScenery(scenery::zompersmuseum),   47,  4},
        {wordOfScenery(scenery::kaasmaker),       64,  2},
        {wordOfScenery(scenery::bos),             27,  2},

        {wordOfPerson(person::dezErova),     1, 5},
        {wordOfPerson(person::strandvonder), 1, 3},
        {wordOfPerson(person::tapper),       1, 1},
        {wordOfPerson(person::boer),         1, 3},
        {wordOfPerson(person::voruRezuz),    1, 4},
        {wordOfPerson(person::kapitein),     1, 3},
        {wordOfPerson(person::schrijver),    1, 2},
        {wordOfPerson(person::rovureDuva),   1, 2},
        {wordOfPerson(person::ratten),       1, 2},
        {wordOfPerson(person::verkoper),     1, 3},
        {wordOfPerson(person::marinier),     1, 2},
        {wordOfPerson(person::dominee),      1, 1},
        {wordOfPerson(person::zadiRadi),     1, 3},
        {wordOfPerson(person::geest),        1, 3},
        {wordOfPerson(person::janVanGent),   1, 2},
        {wordOfPerson(person::schilder),     1, 2},  // and his want of inspiration
        {wordOfPerson(person::smid),         1, 3},
        {wordOfPerson(person::spion),        1, 0},
        {wordOfPerson(person::cassier),      1, 1},

        {wordOfItem(item::plankje),         1, 1},
        {wordOfItem(item::vlot),            1, 1},
        {wordOfItem(item::laddertje),       1, 1},
        {wordOfItem(item::biervat),         1, 1},
        {wordOfItem(item::flesjeWijn),      1, 1},
        {wordOfItem(item::brochure),        1, 1},
        {wordOfItem(item::manifest),        1, 1},
        {wordOfItem(item::breekijzer),      1, 1},
        {wordOfItem(item::schroevedraaier), 1, 1},
        {wordOfItem(item::schep),           1, 1},
        {wordOfItem(item::touw),            1, 1},
        {wordOfItem(item::kaasje),          1, 1},
        {wordOfItem(item::plattegrond),     1, 4},
        {wordOfItem(item::kaartje),         1, 1},
        {wordOfItem(item::sleutel),         1, 2},
        {wordOfItem(item::certificaat),     1, 1},
        {wordOfItem(item::boek),            1, 1},
        {wordOfItem(item::keycard),         1, 2},
        {wordOfItem(item::krik),            1, 1},
        {wordOfItem(item::veer),            1, 1},
        {wordOfItem(item::crucifix),        1, 3},
        {wordOfItem(item::brief),           1, 1},
        {wordOfItem(item::hengel),          1, 3},
        {wordOfItem(item::paling),          1, 1},
        {wordOfItem(item::snoek),           1, 1},
        {wordOfItem(item::haring),          1, 2},
        {wordOfItem(item::ansichtkaart),    1, 4},
        {wordOfItem(item::viltstift),       1, 1},
    };
    // clang-format on
    ASSERT_EQ(std::size(cases), 31u + 19u + 28u);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(vocabulary[c.word]) + " in " + std::to_string(c.room));
        TestGame t;
        t.at(c.room);
        if (c.word >= kFirstPersonWord && c.word <= kLastPersonWord) {
            t.state().persons[c.word - 57].room = static_cast<std::int16_t>(c.room);
        } else if (c.word <= kLastItemWord) {
            t.carrying({itemOfWord(c.word)});
        }
        const Rows rows = examined(t, c.word);
        EXPECT_EQ(rows.size(), c.rows);
        for (const std::string& row : rows) {
            EXPECT_FALSE(row.empty());
            EXPECT_LT(width(row), 80) << row;
        }
    }
}

TEST(Examine, EveryTextIsInTheScreenCharacterSet) {
    const auto check = [](TextLines text) {
        for (std::string_view line : text) EXPECT_EQ(cp437::toUtf8(cp437::fromUtf8(line)), line);
    };
    check(examineTexts::vuurtorenVlieland);
    check(examineTexts::geeseAfterCount);
    check(examineTexts::ghostAtWallPainting);
    for (TextLines text : examineTexts::scenery) check(text);
    for (TextLines text : examineTexts::persons) check(text);
    for (TextLines text : examineTexts::items) check(text);
}

}  // namespace
