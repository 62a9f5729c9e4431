/*
 * These tests compare the exact rows printed when a room is described, either by describeRoom
 * itself or by way of look and goDirection. The visited flag of the room and the longDescriptions
 * mode decide between the long and the short text. A description is not just output: it marks the
 * room as visited, and in some rooms it takes money, moves the player or moves another person. The
 * output is therefore cleared just before the call under test, and repeated calls on one game
 * build on the state left by the earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "actions/Actions.h"
#include "state/Vocabulary.h"
#include "tests/TestGame.h"
#include "world/RoomTexts.h"

using Rows = std::vector<std::string>;

namespace {

// Room texts are string views, which do not convert to std::string by themselves, while the
// expected rows are strings.
std::string str(std::string_view text) {
    return std::string(text);
}

}  // namespace

TEST(Describe, LongTextOnFirstVisitAfterKijkAndInLongMode) {
    TestGame t;
    t.at(2);
    // The order is the name of the room, its long text, then the exits. The short form leaves out
    // only the middle part.
    const Rows full = {
        "U staat op het strand bij paal 30.",
        "Een pad naar het oosten loopt dwars door de duinen.",
        "U kunt oost, zuid en no.",
    };
    const Rows brief = {"U staat op het strand bij paal 30.", "U kunt oost, zuid en no."};

    t.clearOutput();
    describeRoom(t.game);
    EXPECT_EQ(t.output(), full) << "first visit";
    // The first description sets the flag, and that alone makes the next one short.
    EXPECT_EQ(t.state().visited[2], 1);

    t.clearOutput();
    describeRoom(t.game);
    EXPECT_EQ(t.output(), brief) << "second visit, short mode";

    t.clearOutput();
    // The flag is already set here, yet "kijk" gives the long text again.
    look(t.game);
    EXPECT_EQ(t.output(), full) << "kijk";

    // The mode is -1 when on and 0 when off. While it is on, the visited flag no longer matters,
    // which is why the room is described twice.
    t.state().longDescriptions = -1;
    for (int time = 1; time <= 2; ++time) {
        t.clearOutput();
        describeRoom(t.game);
        EXPECT_EQ(t.output(), full) << "long mode, description " << time;
    }

    // Room 2 has been visited by now, so leaving long mode brings back the short text at once.
    t.state().longDescriptions = 0;
    t.clearOutput();
    describeRoom(t.game);
    EXPECT_EQ(t.output(), brief) << "short mode again";
}

TEST(Describe, LangAndKortSwitchTheModeWithoutADescription) {
    TestGame t;
    t.clearOutput();
    // Only the confirmation may appear: the new mode shows at the next description, not through
    // one made here.
    setLongMode(t.game);
    EXPECT_EQ(t.state().longDescriptions, -1);
    EXPECT_EQ(t.output(), (Rows{
                              "Vanaf nu krijgt u op elke locatie een lange beschrijving.",
                              "Dit geldt tot u het commando 'kort' geeft.",
                          }));

    t.clearOutput();
    setShortMode(t.game);
    EXPECT_EQ(t.state().longDescriptions, 0);
    EXPECT_EQ(t.output(),
              (Rows{
                  "Van nu af aan krijgt u op elke locatie een korte beschrijving.",
                  "Wilt u toch een lange beschrijving, 'kijk' dan.",
                  "Bij een eerste bezoek krijgt u in elk geval toch de lange beschrijving.",
                  "(Wilt u op elke locatie een lange beschrijving ? Geef dan het commando 'lang'.)",
              }));
}

TEST(Describe, ItemsAreListedInItemOrderWhateverTheOrderOfDropping) {
    struct Case {
        std::vector<int> droppedInThisOrder;
        std::string itemsLine;
    };
    // The items follow their item numbers: dropping keycard, touw, plankje gives plankje, touw,
    // keycard. Commas separate them, with "en" before the last, and a single item has neither.
    const Case cases[] = {
        {{item::plankje}, "Er is hier een plankje."},
        {{item::keycard, item::plankje}, "Er is hier een plankje en een keycard."},
        {{item::keycard, item::touw, item::plankje},
         "Er is hier een plankje, een touw en een keycard."},
        {{item::viltstift, item::flesjeWijn, item::vlot, item::plankje},
         "Er is hier een plankje, een vlot, een flesje wijn en een viltstift."},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.at(24);
        // Marking the room as visited keeps its long text out of the expected rows.
        t.state().visited[24] = 1;
        for (int i : c.droppedInThisOrder) {
            // Each item is really picked up and dropped in turn, so a list kept in order of
            // dropping would show the wrong order here.
            t.carrying({i});
            dropItem(t.game, wordOfItem(i));
        }
        t.clearOutput();
        describeRoom(t.game);
        EXPECT_EQ(t.output(), (Rows{"U staat midden in de polder.",
                                    "U kunt noord, oost, zuid en west.", c.itemsLine}));
    }
}

TEST(Describe, OnlyItemsLyingHereAreListed) {
    TestGame t;
    // Four items that must not be listed, each for its own reason: carried, lying in room 23,
    // gone, and out of play. With nothing left to list, the whole "Er is hier" sentence is absent.
    t.at(24).carrying({item::touw});
    t.state().visited[24] = 1;
    t.state().items[item::vlot].place = 23;
    t.state().items[item::boek].place = place::gone;
    t.state().items[item::hengel].place = place::outOfPlay;
    t.clearOutput();
    describeRoom(t.game);
    EXPECT_EQ(t.output(),
              (Rows{"U staat midden in de polder.", "U kunt noord, oost, zuid en west."}));
}

// Each word, "een " and each separator are print items of their own, so a long
// list breaks between them and never inside a word.
TEST(Describe, ALongItemsSentenceBreaksBetweenItems) {
    TestGame t;
    t.at(24);
    t.state().visited[24] = 1;
    // Puts all items in one room, the longest list that can occur.
    for (int i = 1; i <= kItems; ++i) t.state().items[i].place = 24;
    t.clearOutput();
    describeRoom(t.game);
    // The row ending in "een", with "touw" opening the next, shows a break between the article and
    // its noun, which are separate print items.
    const Rows expected = {
        "U staat midden in de polder.",
        "U kunt noord, oost, zuid en west.",
        "Er is hier een plankje, een vlot, een laddertje, een biervat, een flesje wijn,",
        "een brochure, een manifest, een breekijzer, een schroevedraaier, een schep, een",
        "touw, een kaasje, een plattegrond, een kaartje, een sleutel, een certificaat,",
        "een boek, een keycard, een krik, een veer, een crucifix, een brief, een hengel,",
        "een paling, een snoek, een haring, een ansichtkaart en een viltstift.",
    };
    EXPECT_EQ(t.output(), expected);
}

TEST(Describe, TheBoatCrossings) {
    // Room 75 is the landing on Texel and 78 the one on Vlieland. endsIn is where the player
    // stands after the whole trip, so it equals from when he is thrown off, and also when he is
    // sent straight back for want of a map.
    struct Case {
        const char* name;
        int from;
        std::vector<int> carried;
        Rows expected;
        int endsIn;
    };
    // The ticket is needed in both directions, the map only for staying on Vlieland: the last but
    // one row sails to Texel with just a ticket.
    const Case cases[] = {
        {"to Vlieland with ticket and map",
         75,
         {item::kaartje, item::plattegrond},
         {"U gaat naar binnen.", "U stapt aan boord van het bootje.",
          "Na enige tijd wordt u afgezet op Vlieland.", "U staat op de Vliehors.",
          "U kunt noord, oost en in."},
         78},
        {"to Vlieland without the map",
         75,
         {item::kaartje},
         {"U gaat naar binnen.", "U stapt aan boord van het bootje.",
          "Na enige tijd wordt u afgezet op Vlieland.", "U staat op de Vliehors.",
          "Omdat u geen plattegrond van Vlieland heeft gaat u direct naar Texel terug.",
          "U kunt in en uit."},
         75},
        {"to Vlieland without a ticket",
         75,
         {item::plattegrond},
         {"U gaat naar binnen.", "De kapitein roept :'He, jij hebt geen kaartje ! Donder op !'",
          "U wordt ruw terug aan wal geworpen.", "U kunt in en uit."},
         75},
        {"to Texel with a ticket",
         78,
         {item::kaartje},
         {"U gaat naar binnen.", "U stapt aan boord van het bootje.",
          "Na enige tijd wordt u afgezet op Texel.", "U kunt in en uit."},
         75},
        {"to Texel without a ticket",
         78,
         {item::plattegrond},
         {"U gaat naar binnen.", "De kapitein roept :'He, jij hebt geen kaartje ! Donder op !'",
          "U wordt ruw terug aan wal geworpen.", "U kunt noord, oost en in."},
         78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.at(c.from);
        for (int i : c.carried) t.carrying({i});
        t.clearOutput();
        goDirection(t.game, dir::in);
        EXPECT_EQ(t.output(), c.expected);
        EXPECT_EQ(t.state().playerRoom, c.endsIn);
        // The captain and the boat must end up with the player; otherwise the way back would be
        // missing from the landing where he now stands.
        EXPECT_EQ(t.state().persons[person::kapitein].room, c.endsIn);
        EXPECT_EQ(t.state().scenery[scenery::boot], c.endsIn);
        // In the rows without a ticket the same check runs the other way: the kaartje must not
        // turn up in the player's hands.
        const bool hadTicket =
            std::find(c.carried.begin(), c.carried.end(), item::kaartje) != c.carried.end();
        EXPECT_EQ(t.state().items[item::kaartje].place == place::carried, hadTicket)
            << "the ticket is never used up";
        // The landing is marked as visited even though its long text was not shown. Rooms 76 and
        // 77, checked next, must stay unmarked after the trip.
        EXPECT_EQ(t.state().visited[c.endsIn], 1);
        EXPECT_EQ(t.state().visited[76], 0);
        EXPECT_EQ(t.state().visited[77], 0);
    }
}

TEST(Describe, ArrivalOnVlielandSkipsItsLongTextUntilKijk) {
    TestGame t;
    t.at(75).carrying({item::kaartje, item::plattegrond});
    // This crossing has already marked room 78 as visited, so only "kijk" can still bring out its
    // long text.
    goDirection(t.game, dir::in);
    t.clearOutput();
    look(t.game);
    EXPECT_EQ(t.output(), (Rows{
                              "U staat op de Vliehors.",
                              str(roomBlock(78).lines[0]),
                              str(roomBlock(78).lines[1]),
                              "U kunt noord, oost en in.",
                          }));
}

TEST(Describe, TheLighthouseChargesAGuilderAtEveryDescription) {
    TestGame t;
    // Two guilders pay for exactly two descriptions: entering brings the money from 2 to 1,
    // describing again from 1 to 0, and the third finds nothing left.
    t.at(1).withMoney(2);
    t.clearOutput();
    goDirection(t.game, dir::in);
    EXPECT_EQ(t.output(), (Rows{
                              "U gaat naar binnen.",
                              "U bent nu in de vuurtoren.",
                              "U betaalt een gulden entree.",
                              str(roomBlock(79).lines[0]),
                              str(roomBlock(79).lines[1]),
                              str(roomBlock(79).lines[2]),
                              "U kunt uit.",
                          }));
    EXPECT_EQ(t.state().money, 1);

    t.clearOutput();
    // The short description costs as much as the long one.
    describeRoom(t.game);
    EXPECT_EQ(t.output(),
              (Rows{"U bent nu in de vuurtoren.", "U betaalt een gulden entree.", "U kunt uit."}));
    EXPECT_EQ(t.state().money, 0);

    // Now broke: "kijk" inside throws the player out.
    t.clearOutput();
    look(t.game);
    // Outside, only the exits of room 1 are printed, without its name or long text.
    EXPECT_EQ(t.output(),
              (Rows{
                  "U bent nu in de vuurtoren.",
                  "U heeft helaas niet voldoende geld voor de entree tot de toren (een gulden).",
                  "U wordt zonder pardon de deur uitgezet.",
                  "U kunt zuid, zw en in.",
              }));
    EXPECT_EQ(t.state().playerRoom, 1);
    EXPECT_EQ(t.state().money, 0);
    EXPECT_EQ(t.state().visited[79], 0) << "the room left behind keeps the flag kijk cleared";
}

TEST(Describe, TheLighthouseWithoutMoney) {
    TestGame t;
    // No money is given here, so the player is refused on the first attempt.
    t.at(1);
    t.clearOutput();
    goDirection(t.game, dir::in);
    EXPECT_EQ(t.output(),
              (Rows{
                  "U gaat naar binnen.",
                  "U bent nu in de vuurtoren.",
                  "U heeft helaas niet voldoende geld voor de entree tot de toren (een gulden).",
                  "U wordt zonder pardon de deur uitgezet.",
                  "U kunt zuid, zw en in.",
              }));
    EXPECT_EQ(t.state().playerRoom, 1);
    EXPECT_EQ(t.state().visited[1], 1) << "room 1 is marked, its long text not shown";
    // A refused entry does not count as a visit, so the long text is still due once the player can
    // pay.
    EXPECT_EQ(t.state().visited[79], 0);
}

TEST(Describe, DeWaalFetchesTheDomineeHomeAtEveryDescription) {
    // Runs with and without the long text, since fetching him must not depend on the visited flag.
    for (bool longTextDue : {true, false}) {
        SCOPED_TRACE(longTextDue ? "first visit" : "short visit");
        TestGame t;
        t.at(35);
        t.state().visited[35] = longTextDue ? 0 : 1;
        // None of these values is 86, so finding him there afterwards proves that the description
        // moved him.
        t.state().persons[person::dominee] = {0, 0, 7};
        t.clearOutput();
        describeRoom(t.game);
        EXPECT_EQ(t.state().persons[person::dominee].room, 86);
        EXPECT_EQ(t.state().persons[person::dominee].phase, 0);
        // The third row on a first visit is the long text; the name and the exits make up the
        // other two.
        EXPECT_EQ(t.output().size(), longTextDue ? 3u : 2u);
    }
}

TEST(Describe, RoomsWithALineOfTheirOwn) {
    // setUp is a plain function pointer, so its lambdas cannot capture anything and must do their
    // work through the state they receive.
    struct Case {
        const char* name;
        int room;
        void (*setUp)(GameState&);
        Rows firstVisit;
        Rows secondVisit;
    };
    // The tavern greeting and the bunker pit line come with each description. The line about the
    // second door and the two about the fishing rod belong to the long text and are missing on the
    // second visit.
    const Case cases[] = {
        {"tavern greets always",
         60,
         [](GameState&) {},
         {"U bent nu in de tapperij 'De Verdronken Duitser.", str(roomBlock(60).lines[0]),
          str(roomBlock(60).lines[1]), str(tavernGreeting), "U kunt uit."},
         {"U bent nu in de tapperij 'De Verdronken Duitser.", str(tavernGreeting), "U kunt uit."}},
        {"bunker pit always",
         65,
         [](GameState&) {},
         {"U bent in een oude duitse bunker.", str(roomBlock(65).lines[0]),
          str(roomBlock(65).lines[1]), str(roomBlock(65).lines[2]), str(roomBlock(65).lines[3]),
          str(roomBlock(65).lines[4]), str(bunkerPitLine), "U kunt uit."},
         {"U bent in een oude duitse bunker.", str(bunkerPitLine), "U kunt uit."}},
        {"bunker pit with the rope down",
         65,
         [](GameState& s) { s.exits[65][dir::in] = 66; },
         {"U bent in een oude duitse bunker.", str(roomBlock(65).lines[0]),
          str(roomBlock(65).lines[1]), str(roomBlock(65).lines[2]), str(roomBlock(65).lines[3]),
          str(roomBlock(65).lines[4]), str(bunkerPitLine), "U kunt in en uit."},
         {"U bent in een oude duitse bunker.", str(bunkerPitLine), "U kunt in en uit."}},
        {"secret room, door locked",
         82,
         [](GameState&) {},
         {"U bent in een geheime kamer.", str(roomBlock(82).lines[0]),
          "De deur naar een tweede kamer zit echter stevig op slot.", "U kunt uit."},
         {"U bent in een geheime kamer.", "U kunt uit."}},
        {"secret room, door open",
         82,
         [](GameState& s) { s.exits[82][dir::in] = 83; },
         {"U bent in een geheime kamer.", str(roomBlock(82).lines[0]),
          "De deur naar de tweede kamer staat op een kier.", "U kunt in en uit."},
         {"U bent in een geheime kamer.", "U kunt in en uit."}},
        {"supermarket with the rod on the shelf",
         89,
         [](GameState&) {},
         {"U bent in een kleine supermarkt.", str(roomBlock(89).lines[0]), str(fishingRodLines[0]),
          str(fishingRodLines[1]), "U kunt uit."},
         {"U bent in een kleine supermarkt.", "U kunt uit."}},
        {"supermarket after the rod was bought",
         89,
         [](GameState& s) { s.items[item::hengel].place = place::carried; },
         {"U bent in een kleine supermarkt.", str(roomBlock(89).lines[0]), "U kunt uit."},
         {"U bent in een kleine supermarkt.", "U kunt uit."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.at(c.room);
        // The state has to be changed before the first description, since the exits and the extra
        // lines are read from it.
        c.setUp(t.state());
        t.clearOutput();
        describeRoom(t.game);
        EXPECT_EQ(t.output(), c.firstVisit);
        // Nothing but the output is reset, so the second description runs on the visited flag set
        // by the first.
        t.clearOutput();
        describeRoom(t.game);
        EXPECT_EQ(t.output(), c.secondVisit);
    }
}

TEST(Describe, ExitsSentenceShapes) {
    // Exits are named in a fixed order: noord, oost, zuid, west, then the diagonals, then in and
    // uit. Commas separate them, with "en" before the last; room 59, with one exit, needs neither.
    struct Case {
        int room;
        std::string exitsLine;
    };
    const Case cases[] = {
        {59, "U kunt uit."},
        {84, "U kunt in en uit."},
        {78, "U kunt noord, oost en in."},
        {3, "U kunt noord, zuid, west, zo en in."},
        {66, "U kunt noord, oost, zuid, west en uit."},
        {72, "U kunt west, zo, zw en nw."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        TestGame t;
        t.at(c.room);
        t.state().visited[c.room] = 1;
        t.clearOutput();
        describeRoom(t.game);
        // The exits are the last row only while no item lies in the room, because the items
        // sentence comes after them.
        EXPECT_EQ(t.output().back(), c.exitsLine);
    }
}
