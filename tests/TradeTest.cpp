/*
 * Checks buying and selling: the replies, the prices, and which items, counters and money change.
 * The refusal and shop tables go through trade and runActionCases, calling buyItem or sellItem
 * directly, while other tests drive a TestGame through several trades or whole typed turns. Goods
 * move between place 100, where the shops' stock sits, and place 0, carried by the player. Most
 * traders also have a phase counter that a trade attempt raises and their own turn lowers; in
 * whole turns it keeps them from making an idle remark right after a trade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/Actions.h"
#include "actions/TradeTexts.h"
#include "state/Vocabulary.h"
#include "tests/ActionChecks.h"
#include "tests/TestGame.h"

namespace {

using Rows = std::vector<std::string>;

// A purchase or a sale in `room`, carrying `carried` and `money` gulden, after
// `scene` has set up more (or nullptr).
ActionCase trade(const char* what, int room, std::vector<int> carried, int money,
                 void (*scene)(GameState&), int objectWord, Rows expected, Changes changes) {
    // The vectors arrive by value and are moved on into the case. Empty changes say that the
    // attempt must leave the state as it was, which is how the tables show that a trader was not
    // yet marked.
    return {what,
            {room, std::move(carried), money, {}, scene},
            objectWord,
            std::move(expected),
            std::move(changes)};
}

// Stock is sold out of place 100, so a spade lying in room 1 counts as sold out.
void spadeDroppedOnTheBeach(GameState& s) {
    s.items[item::schep].place = 1;
}
// The cheese lies in room 64, the kaasmaker's own room, and still counts as sold out: lying in the
// shop is not the same as being in stock.
void cheeseInTheShopRoom(GameState& s) {
    s.items[item::kaasje].place = 64;
}
void ticketGone(GameState& s) {
    s.items[item::kaartje].place = place::gone;
}
// The same for the rod in room 89, the cassier's room.
void rodLyingInTheShop(GameState& s) {
    s.items[item::hengel].place = 89;
}
// The sale sets the counter to 3 and his own turn lowers it to 2, so 2 is what a later attempt
// meets.
void rodSoldBefore(GameState& s) {
    s.persons[person::cassier].phase = 2;
}

// Where two refusals apply, the expected reply shows which is tested first. The order is: not an
// item, already carried, not sold by this trader, too little money, out of stock. With 10 gulden
// and the spade gone, the reply is about money; with 11, its price, it is about stock. Marking the
// trader comes after the carried test but before the others. The cassier's refusal to sell
// anything more comes before his test of what he sells, so it answers a request for rope as well.
TEST(Buy, RefusalsInTheirOrder) {
    const char* poor = "U heeft niet genoeg geld.";
    runActionCases(
        buyItem,
        {
            trade("no object", 63, {}, 50, nullptr, 0, {"Dat kunt U niet kopen!"}, {}),
            trade("a person", 89, {}, 50, nullptr, wordOfPerson(person::cassier),
                  {"Dat kunt U niet kopen!"}, {}),
            trade("a scenery noun", 64, {}, 50, nullptr, wordOfScenery(scenery::kaasmaker),
                  {"Dat kunt U niet kopen!"}, {}),
            trade("carried, outside a shop", 1, {item::touw}, 50, nullptr, wordOfItem(item::touw),
                  {"Dat heeft u al."}, {}),
            trade("carried, before the verkoper is marked", 63, {item::touw}, 50, nullptr,
                  wordOfItem(item::touw), {"Dat heeft u al."}, {}),
            trade("carried, before the cassier counts", 89, {item::hengel}, 50, nullptr,
                  wordOfItem(item::hengel), {"Dat heeft u al."}, {}),

            trade("verkoper: not his", 63, {}, 50, nullptr, wordOfItem(item::kaasje),
                  {"De man zegt: 'Dat verkopen we niet.'"}, {"person 10 phase 0 -> 1"}),
            trade("verkoper: too dear", 63, {}, 10, nullptr, wordOfItem(item::schep), {poor},
                  {"person 10 phase 0 -> 1"}),
            trade("verkoper: money before stock", 63, {}, 10, spadeDroppedOnTheBeach,
                  wordOfItem(item::schep), {poor}, {"person 10 phase 0 -> 1"}),
            trade("verkoper: sold out", 63, {}, 11, spadeDroppedOnTheBeach, wordOfItem(item::schep),
                  {"De man zegt: 'Sorry, uitverkocht.'"}, {"person 10 phase 0 -> 1"}),

            trade("kaasmaker: not cheese", 64, {}, 50, nullptr, wordOfItem(item::touw),
                  {"De kaasmaker zegt: 'Dat verkopen we niet, alleen maar kaas.'"}, {}),
            trade("kaasmaker: too dear", 64, {}, 3, nullptr, wordOfItem(item::kaasje), {poor}, {}),
            trade("kaasmaker: money before stock", 64, {}, 4, cheeseInTheShopRoom,
                  wordOfItem(item::kaasje), {poor}, {}),
            trade("kaasmaker: sold out", 64, {}, 5, cheeseInTheShopRoom, wordOfItem(item::kaasje),
                  {"De man zegt: 'Sorry, uitverkocht. De koe is een beetje moe.'"}, {}),

            trade("kapitein: not his", 75, {}, 50, nullptr, wordOfItem(item::hengel),
                  {"De kapitein zegt: 'Dat verkopen we niet.'"}, {"person 6 phase 0 -> 1"}),
            trade("kapitein: too dear", 75, {}, 4, nullptr, wordOfItem(item::kaartje), {poor},
                  {"person 6 phase 0 -> 1"}),
            trade("kapitein: money before stock", 75, {}, 0, ticketGone, wordOfItem(item::kaartje),
                  {poor}, {"person 6 phase 0 -> 1"}),
            trade("kapitein: fully booked", 75, {}, 5, ticketGone, wordOfItem(item::kaartje),
                  {"De kapitein haalt zijn schouders op en zegt;'Sorry, volgeboekt.'"},
                  {"person 6 phase 0 -> 1"}),

            trade("cassier: not his", 89, {}, 50, nullptr, wordOfItem(item::breekijzer),
                  {"De cassier zegt: 'Dat verkopen we niet.'"}, {"person 19 phase 0 -> 1"}),
            trade("cassier: too dear", 89, {}, 4, nullptr, wordOfItem(item::hengel), {poor},
                  {"person 19 phase 0 -> 1"}),
            trade("cassier: money before stock", 89, {}, 4, rodLyingInTheShop,
                  wordOfItem(item::hengel), {poor}, {"person 19 phase 0 -> 1"}),
            trade("cassier: sold out", 89, {}, 5, rodLyingInTheShop, wordOfItem(item::hengel),
                  {"De cassier zegt: 'Sorry, uitverkocht.'"}, {"person 19 phase 0 -> 1"}),
            trade("cassier: no more after the rod", 89, {}, 50, rodSoldBefore,
                  wordOfItem(item::hengel), {"De cassier weigert verder u iets te verkopen."},
                  {"person 19 phase 2 -> 3"}),
            trade("cassier: no more, whatever is asked", 89, {}, 50, rodSoldBefore,
                  wordOfItem(item::touw), {"De cassier weigert verder u iets te verkopen."},
                  {"person 19 phase 2 -> 3"}),

            trade("no shop here", 62, {}, 50, nullptr, wordOfItem(item::touw),
                  {"Er is niemand hier die dat wil verkopen."}, {}),
        });
}

// The changes give the whole effect of a sale: the item goes from 100 to 0, the price is taken off
// and the trader is marked. The kaasmaker has no counter change, and the cassier's counter goes
// straight to 3 instead of 1. The spade is the one row with money to spare: 20 - 11 leaves 9.
TEST(Buy, EachShopSellsWithItsWordsAndExactMoneyLeavesNothing) {
    runActionCases(
        buyItem,
        {
            trade("breekijzer", 63, {}, 7, nullptr, wordOfItem(item::breekijzer),
                  {"'Ah, een prima breekijzertje, meneertje.'",
                   "U geeft de man 7 gulden, en de man geeft het gereedschap."},
                  {"item 8 place 100 -> 0", "person 10 phase 0 -> 1", "money 7 -> 0"}),
            trade("schroevedraaier", 63, {}, 3, nullptr, wordOfItem(item::schroevedraaier),
                  {"'Met deze zal u nog veel dingen verdraaien, rekent u daar maar op.'",
                   "U geeft de man 3 gulden, en de man geeft het gereedschap."},
                  {"item 9 place 100 -> 0", "person 10 phase 0 -> 1", "money 3 -> 0"}),
            trade("schep", 63, {}, 20, nullptr, wordOfItem(item::schep),
                  {"'Gaat u een kuiltje graven, meneer Vorivude ?'",
                   "U geeft de man 11 gulden, en de man geeft het gereedschap."},
                  {"item 10 place 100 -> 0", "person 10 phase 0 -> 1", "money 20 -> 9"}),
            trade("touw", 63, {}, 5, nullptr, wordOfItem(item::touw),
                  {"'Echt polypropylenyloide-vezel, absoluut onverslijtbaar en onuitspreekbaar.'",
                   "U geeft de man 5 gulden, en de man geeft het gereedschap."},
                  {"item 11 place 100 -> 0", "person 10 phase 0 -> 1", "money 5 -> 0"}),
            trade("kaasje", 64, {}, 5, nullptr, wordOfItem(item::kaasje),
                  {"'Een kilo ? Een pond ? Juist, een onsje kaas dus.'",
                   "U geeft de man 5 gulden, en de man geeft een klomp kaas."},
                  {"item 12 place 100 -> 0", "money 5 -> 0"}),
            trade("kaartje", 75, {}, 5, nullptr, wordOfItem(item::kaartje),
                  {"'Een kaartje? Noa, het is dat je smoel me wel aanstaat.'",
                   "U geeft de kapitein 5 gulden, en de man geeft een klein kaartje."},
                  {"item 14 place 100 -> 0", "person 6 phase 0 -> 1", "money 5 -> 0"}),
            trade("hengel", 89, {}, 5, nullptr, wordOfItem(item::hengel),
                  concat(rowsOf(kCassierSellsRod),
                         {"U geeft de cassier 5 gulden, en de hengel is van u."}),
                  {"item 23 place 100 -> 0", "person 19 phase 0 -> 3", "money 5 -> 0"}),
        });
}

// The cassier's counter with his own turn in between, which lowers 1 and 3 by one.
TEST(Buy, CassierSellsTheRodOnceAndThenNothingMore) {
    TestGame t;
    t.at(89).withMoney(20);
    // A reference into the game's state, so it shows what each purchase did and lets the test play
    // the cassier's turn by assignment.
    std::int16_t& counter = t.state().persons[person::cassier].phase;

    // He does not sell rope, but the refused attempt still marks him.
    buyItem(t.game, wordOfItem(item::touw));
    EXPECT_EQ(counter, 1);
    counter = 0;  // his turn

    buyItem(t.game, wordOfItem(item::hengel));
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(t.state().money, 15);
    counter = 2;  // his turn

    // With the rod neither carried nor sold out, and 15 gulden against a price of 5, just the
    // counter can cause the refusal.
    t.state().items[item::hengel].place = place::outOfPlay;  // even with a rod back in stock
    // Drops the replies of the first two attempts, so the output holds the last one alone.
    t.clearOutput();
    buyItem(t.game, wordOfItem(item::hengel));
    EXPECT_EQ(t.output(), Rows{"De cassier weigert verder u iets te verkopen."});
    // The refusal lifts the counter from 2 back to 3, so his next turn brings it to 2 again and he
    // never returns to selling.
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(t.state().money, 15);
}

// The order is: not an item, not carried, then the buyer in this room. The boer or the tapper is
// marked before he looks at the goods, so an unwanted item raises his counter too, while one that
// is not carried does not. In a room without a buyer a carried item gets a reply and changes
// nothing.
TEST(Sell, RefusalsInTheirOrder) {
    runActionCases(
        sellItem,
        {
            trade("no object", 59, {}, 0, nullptr, 0, {"Dat kunt U niet verkopen!"}, {}),
            trade("a person", 60, {}, 0, nullptr, wordOfPerson(person::tapper),
                  {"Dat kunt U niet verkopen!"}, {}),
            trade("not carried, before the boer is marked", 59, {}, 0, nullptr,
                  wordOfItem(item::vlot), {"Dat heeft u niet."}, {}),
            trade("not carried, before the tapper is marked", 60, {}, 0, nullptr,
                  wordOfItem(item::biervat), {"Dat heeft u niet."}, {}),
            trade("the boer wants no rope", 59, {item::touw}, 0, nullptr, wordOfItem(item::touw),
                  {"De boer zegt nors: 'Geen belangstelling!'"}, {"person 4 phase 0 -> 1"}),
            trade("the boer wants no beer", 59, {item::biervat}, 0, nullptr,
                  wordOfItem(item::biervat), {"De boer zegt nors: 'Geen belangstelling!'"},
                  {"person 4 phase 0 -> 1"}),
            trade("the tapper wants no plank", 60, {item::plankje}, 0, nullptr,
                  wordOfItem(item::plankje), {"De tapper zegt: 'Wat mot ik daar nou mee?'"},
                  {"person 3 phase 0 -> 1"}),
            trade("nobody buys here", 64, {item::vlot}, 0, nullptr, wordOfItem(item::vlot),
                  {"Niemand hier wil dat kopen."}, {}),
        });
}

// The boer pays 3 + 3 × r1 and the tapper 8 + 4 × r1, rounded to a whole number with halves going
// to the even one. So the tapper's 8.5 becomes 8 and 9.5 becomes 10, while 10.5 becomes 10 and
// 11.5 becomes 12. Rounding halves up would fail on the first and third of these, and cutting off
// the fraction on the other two.
TEST(Sell, PriceRoundsHalvesToEvenAndTheSecondDrawPicksTheSentence) {
    struct Case {
        int room;
        int item;
        // r1 sets the price. r2 picks the closing sentence: above 0.5 one wording, at 0.5 or below
        // the other, which is why 0.5 and 0.50001 both occur.
        double r1, r2;
        int money;  // before
        Rows expected;
        int price;
    } cases[] = {
        {59,
         item::plankje,
         0.0,
         0.9,
         0,
         {"De man zegt: 'Ah, niet erg veel vraag naar een plankje.",
          "Weet U wat, ik zal u er 3 gulden voor geven.'"},
         3},
        {59,
         item::vlot,
         0.5,
         0.5,
         12,  // 4.5 -> 4; 0.5 is not above 0.5
         {"De man zegt: 'Ah, niet erg veel vraag naar een vlot.",
          "Nou, vooruit dan. 4 gulden. Ik ben net gek.'"},
         4},
        {59,
         item::laddertje,
         0.99,
         0.50001,
         0,
         {"De man zegt: 'Ah, niet erg veel vraag naar een laddertje.",
          "Weet U wat, ik zal u er 6 gulden voor geven.'"},
         6},
        {60,
         item::biervat,
         0.125,
         0.75,
         0,  // 8.5 -> 8
         {"De tapper zegt 'Ah-oh, een echt vaatje zompersbier.",
          "Wel een beetje muf. Meer dan 8 gulden geef ik er niet voor.'"},
         8},
        {60,
         item::biervat,
         0.375,
         0.25,
         0,  // 9.5 -> 10
         {"De tapper zegt 'Ah-oh, een echt vaatje zompersbier.",
          "En een van goed jaar ook. Hier, 10 gulden krijg je van me.'"},
         10},
        {60,
         item::flesjeWijn,
         0.625,
         0.5,
         30,  // 10.5 -> 10
         {"De tapper zegt 'Zo-zo, dat flesje ziet er goed uit.",
          "En een van goed jaar ook. Hier, 10 gulden krijg je van me.'"},
         10},
        {60,
         item::flesjeWijn,
         0.875,
         0.6,
         0,  // 11.5 -> 12
         {"De tapper zegt 'Zo-zo, dat flesje ziet er goed uit.",
          "Maar ik zal er wel niks van verkopen. Meer dan 12 gulden geef ik er niet voor.'"},
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.back());
        TestGame t;
        // The two values are queued before the sale, so its first draw gets r1 and its second r2.
        t.at(c.room).carrying({c.item}).withMoney(c.money).randomValues({c.r1, c.r2});
        // Copied after the scene is set, so the differences below come from the sale alone.
        const GameState before = t.state();
        sellItem(t.game, wordOfItem(c.item));
        EXPECT_EQ(t.output(), c.expected);
        // The rows use just rooms 59 and 60, so the room decides whose counter must change.
        const int trader = c.room == 59 ? person::boer : person::tapper;
        // The list is compared as a whole, so an unexpected extra change fails too. The sold item
        // returns to 100, the place the shops sell from.
        EXPECT_EQ(stateChanges(before, t.state()),
                  (Changes{"item " + std::to_string(c.item) + " place 0 -> 100",
                           "person " + std::to_string(trader) + " phase 0 -> 1",
                           "money " + std::to_string(c.money) + " -> " +
                               std::to_string(c.money + c.price)}));
        // Exactly two draws per sale; a third would shift the random values that later events
        // receive.
        EXPECT_EQ(t.platform.random().draws(), 2u);
    }
}

// With the generator's own numbers: whatever the price, it is in range and the
// amount said is the amount paid.
TEST(Sell, TheMoneyAddedIsThePricePrinted) {
    struct Find {
        int room;
        int item;
        // The ends of the price formulas: 3 to 3 + 3 for the boer, 8 to 8 + 4 for the tapper.
        int lowest, highest;
    } finds[] = {{59, item::plankje, 3, 6}, {60, item::biervat, 8, 12}};
    for (const Find& f : finds) {
        TestGame t;
        t.at(f.room);
        for (int sale = 0; sale < 40; ++sale) {
            // The previous sale moved the item to place 100, so it has to be handed back before it
            // can be sold again.
            t.carrying({f.item});
            // Without clearing, the row read below would still be the one from the first sale.
            t.clearOutput();
            const int before = t.state().money;
            sellItem(t.game, wordOfItem(f.item));
            // The reply has two rows, and the price stands in the second.
            const std::string said = t.output().at(1);
            const auto digits = said.find_first_of("0123456789");
            // Stops the test here, because substr would throw on npos.
            ASSERT_NE(digits, std::string::npos) << said;
            // stoi reads up to the first character that is not a digit, so "12 gulden" gives 12.
            const int price = std::stoi(said.substr(digits));
            EXPECT_EQ(t.state().money - before, price) << said;
            EXPECT_GE(price, f.lowest);
            EXPECT_LE(price, f.highest);
        }
        // Two draws for each of the 40 sales.
        EXPECT_EQ(t.platform.random().draws(), 80u);
    }
}

// Whole turns with the cassier's own turn after each command: an ordinary
// attempt silences him for that turn only; the rod's sale and every later
// attempt leave him silent in their turn and disdainful afterwards.
TEST(TradeTurn, TheCassiersCounterWithHisOwnTurn) {
    // One game runs through all the steps, so their order matters: each starts with the counter,
    // money and rod left by the one before. The rod is laid down before it is asked for again,
    // since a carried one would get "Dat heeft u al." instead of the cassier's refusal.
    TestGame t;
    t.at(89).withMoney(20);
    struct Step {
        const char* command;
        Rows reply;        // then nothing more in that turn
        bool remark;       // or one idle remark after the reply
        int counterAfter;  // at the end of the turn
    } steps[] = {
        {"koop touw", {"De cassier zegt: 'Dat verkopen we niet.'"}, false, 0},
        {"wacht", {"U wacht een tijdje."}, true, 0},
        {"koop hengel",
         concat(rowsOf(kCassierSellsRod), {"U geeft de cassier 5 gulden, en de hengel is van u."}),
         false, 2},
        {"wacht", {"U wacht een tijdje."}, true, 2},
        {"leg hengel", {"U heeft het neergelegd. U bent nu een hengel armer."}, true, 2},
        {"koop hengel", {"De cassier weigert verder u iets te verkopen."}, false, 2},
        {"koop kaasje", {"De cassier weigert verder u iets te verkopen."}, false, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        t.clearOutput();
        // The newline is Enter. play keeps taking turns until the keys run out, which happens at
        // the next prompt, so that prompt is part of the output.
        t.play(std::string(step.command) + "\n");
        // A turn starts with a blank row, the prompt with the typed command behind it and another
        // blank row; the reply follows.
        Rows expected = concat({"", std::string("Wat nu ? ") + step.command, ""}, step.reply);
        const Rows out = t.output();
        // After the reply come a blank row and the next prompt, with one row more if there is a
        // remark: a one-row reply gives 3 + 1 + 2 = 6 rows, or 7. The test has to stop on a wrong
        // size, because the lines below read that many rows.
        ASSERT_EQ(out.size(), expected.size() + (step.remark ? 3 : 2));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin()));
        if (step.remark) {
            // rfind from position 0 can match just at the start, so this asks whether the row
            // begins with his name. The rest of the remark is left open.
            EXPECT_EQ(out[expected.size()].rfind("De cassier ", 0), 0u);
        }
        // Read after his own turn: rope goes 0, 1, 0; the rod 0, 3, 2; a later attempt 2, 3, 2.
        // While waiting, 2 stays 2, and he speaks again.
        EXPECT_EQ(t.state().persons[person::cassier].phase, step.counterAfter);
    }
    // One rod at 5 gulden; the refused attempts after it cost nothing.
    EXPECT_EQ(t.state().money, 15);
}

// Whole turns: whoever has just traded with the player makes no idle remark in
// that turn, refused or not, and his remarks come back in the next.
TEST(TradeTurn, ATraderIsSilentInTheTurnOfTheTrade) {
    struct Case {
        int room;
        // The person whose counter is checked after the turn.
        int person;
        std::vector<int> carried;
        int money;
        const char* command;
    } cases[] = {
        {59, person::boer, {item::vlot}, 0, "verkoop vlot"},
        {59, person::boer, {item::touw}, 0, "verkoop touw"},
        {60, person::tapper, {item::flesjeWijn}, 0, "verkoop flesje"},
        {60, person::tapper, {item::vlot}, 0, "verkoop vlot"},
        // Money stays under 50 so the day does not end in these turns.
        {63, person::verkoper, {}, 40, "koop touw"},
        {63, person::verkoper, {}, 0, "koop touw"},
        {75, person::kapitein, {}, 40, "koop kaartje"},
        {75, person::kapitein, {}, 40, "koop kaasje"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + std::string(" in ") + std::to_string(c.room));
        TestGame t;
        t.at(c.room).withMoney(c.money);
        // carrying takes an initializer list, which a vector does not convert to, so the items are
        // handed over one at a time.
        for (int i : c.carried) t.carrying({i});
        t.clearOutput();
        t.play(std::string(c.command) + "\n");
        const Rows traded = t.output();
        EXPECT_EQ(traded.back(), "Wat nu ?");
        // The last two rows are the blank one and the new prompt. A remark would stand between the
        // reply and that blank row.
        EXPECT_EQ(traded[traded.size() - 2], "") << "the reply is the last thing said";
        // The trade raised the counter to 1 and his turn in the same round lowered it, so the next
        // turn starts at 0 and he may speak.
        EXPECT_EQ(t.state().persons[c.person].phase, 0) << "cleared by his turn";

        t.clearOutput();
        t.play("wacht\n");
        const Rows waited = t.output();
        // The rows are blank, prompt, blank, the wait, the remark, blank, prompt. The size has to
        // hold before rows 3 and 4 are read.
        ASSERT_EQ(waited.size(), 7u) << "the wait and one remark";
        EXPECT_EQ(waited[3], "U wacht een tijdje.");
        EXPECT_NE(waited[4], "");
    }
}

TEST(TradeTexts, CassiersReactionFitsItsRows) {
    expectLines(kCassierSellsRod, 3, "the cassier's reaction");
}

}  // namespace

namespace {

// A first draw of 0.0 gives the tapper's lowest price, 8, and 32760 + 8 is 32768, one more than a
// std::int16_t can hold. The sum has to stop at 32767, so the player gets 7 of the 8 gulden.
// Converted without that limit it would become -32768.
TEST(Trade, MoneyStopsAtItsLargestValueInsteadOfTurningNegative) {
    TestGame t;
    t.at(60).carrying({item::biervat}).withMoney(32760).randomValues({0.0, 0.9});
    sellItem(t.game, wordOfItem(item::biervat));
    EXPECT_EQ(t.state().money, 32767);
}

}  // namespace
