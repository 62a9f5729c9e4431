/*
 * Handles buying and selling, turning a command's object word into changes to an item's place and
 * the player's money. Both handlers first reject words that are no item, then check whether the
 * item is carried, and only then branch on the player's room. A purchase passes through
 * refusesSale and, if nothing stands in its way, completeSale, with a Shop supplying the texts. A
 * sale takes the item out of play, draws a price, speaks it through sayPrice and books it with
 * earn. Both directions lean on outOfPlay: a shop sells only what is there, and a sold item goes
 * there.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "actions/Actions.h"
#include "actions/TradeTexts.h"
#include "platform/Language.h"
#include "platform/Rounding.h"
#include "state/Vocabulary.h"
#include "world/Nouns.h"

namespace {

// What a shop says when it cannot sell, and the sentence around the price it is paid.
struct Shop {
    // Printed when the item is outside the shop's range, before money or stock is looked at.
    std::string_view notSold;
    // Printed when the item is in range and affordable but its place is no longer outOfPlay, so it
    // is already somewhere in the game.
    std::string_view soldOut;
    Counted paid;  // a template: {1} is the price
};

// clang-format off
constexpr Shop kIjzerhandel = {
    named("dealerNotForSale", "De man zegt: 'Dat verkopen we niet.'"),
    named("dealerSoldOut", "De man zegt: 'Sorry, uitverkocht.'"),
    counted("trade.paidIjzerhandel", "U geeft de man {1} gulden, en de man geeft het gereedschap.",
            "U geeft de man {1} gulden, en de man geeft het gereedschap."),
};
// Here the range is a single item, the kaasje; anything else gets the first text.
constexpr Shop kKaasmakerij = {
    named("kaasmakerOnlyCheese", "De kaasmaker zegt: 'Dat verkopen we niet, alleen maar kaas.'"),
    named("kaasmakerSoldOut", "De man zegt: 'Sorry, uitverkocht. De koe is een beetje moe.'"),
    counted("trade.paidKaasmakerij", "U geeft de man {1} gulden, en de man geeft een klomp kaas.",
            "U geeft de man {1} gulden, en de man geeft een klomp kaas."),
};
// Used in room::ticketHut, where only the kaartje is for sale.
constexpr Shop kBootHutje = {
    named("kapiteinNotForSale", "De kapitein zegt: 'Dat verkopen we niet.'"),
    named("kapiteinFullyBooked", "De kapitein haalt zijn schouders op en zegt;'Sorry, volgeboekt.'"),
    counted("trade.paidBootHutje", "U geeft de kapitein {1} gulden, en de man geeft een klein kaartje.",
            "U geeft de kapitein {1} gulden, en de man geeft een klein kaartje."),
};
constexpr Shop kSupermarkt = {
    named("cassierNotForSale", "De cassier zegt: 'Dat verkopen we niet.'"),
    named("cassierSoldOut", "De cassier zegt: 'Sorry, uitverkocht.'"),
    counted("trade.paidSupermarkt", "U geeft de cassier {1} gulden, en de hengel is van u.",
            "U geeft de cassier {1} gulden, en de hengel is van u."),
};

// The ironmonger's tools, each with his word for it.
struct ToolRemark {
    // An item number as itemOfWord returns it, not a word number.
    int tool;
    std::string_view remark;
};
// Doubles as the ironmonger's stock list: buyItem treats a tool as sold here exactly when it has a
// row, so adding a row also puts that item on sale.
constexpr auto kToolRemarks = std::to_array<ToolRemark>({
    {item::breekijzer,      named("crowbarPraise", "'Ah, een prima breekijzertje, meneertje.'")},
    {item::schroevedraaier, named("screwdriverPraise", "'Met deze zal u nog veel dingen verdraaien, rekent u daar maar op.'")},
    {item::schep,           named("spadePraise", "'Gaat u een kuiltje graven, meneer Vorivude ?'")},
    {item::touw,            named("fishingLinePraise", "'Echt polypropylenyloide-vezel, absoluut onverslijtbaar en onuitspreekbaar.'")},
});
// clang-format on

// The checks of every shop, in order: its range, the money, then the stock (so a
// player short of money never learns that an item is sold out). Prints the refusal.
bool refusesSale(Game& game, int wanted, bool sellsIt, const Shop& shop) {
    const GameState& st = game.state;
    // This must come first: the ironmonger's branch relies on a false sellsIt ending the purchase
    // before its lookup result is dereferenced.
    if (!sellsIt) {
        game.screen.printLine(shop.notSold);
        return true;
    }
    // Having exactly the price is enough: with a price of 5, money 5 passes and money 4 is
    // refused.
    if (st.money < st.items[wanted].price) {
        game.screen.printLine(named("notEnoughMoney", "U heeft niet genoeg geld."));
        return true;
    }
    // An item still outOfPlay is the one in stock. Once it has been bought it counts as sold out,
    // even if the player has since dropped it in some room.
    if (st.items[wanted].place != place::outOfPlay) {
        game.screen.printLine(shop.soldOut);
        return true;
    }
    return false;
}

// Call this only after refusesSale has returned false; it checks neither money nor stock itself.
void completeSale(Game& game, int bought, const Shop& shop) {
    GameState& st = game.state;
    const std::int16_t price = st.items[bought].price;
    st.items[bought].place = place::carried;
    // The subtraction is done in int and narrowed back. Since refusesSale has established that
    // money covers the price, the result does not drop below zero: 12 gulden less a price of 5
    // leaves 7.
    st.money = static_cast<std::int16_t>(st.money - price);
    game.screen.printTemplate(shop.paid, price);
    game.screen.newLine();
}

// A price for a find: base + spread * r, rounded to nearest with halves to even.
int drawPrice(Game& game, int base, int spread) {
    // With base 8 and spread 4, a draw of 0.625 gives 10.5 and becomes 10, while 0.875 gives 11.5
    // and becomes 12: a half goes to the even neighbour, not always upward.
    return static_cast<int>(rounding::nearestEven(base + spread * game.randomReal()));
}

// Money is a 16-bit number: it stops at its largest value instead of turning negative.
void earn(Game& game, int price) {
    // The sum is formed in int, so it can pass 32767 before being capped: 32760 plus 14 is 32774
    // and is stored as 32767. Capping after the cast would come too late.
    game.state.money = static_cast<std::int16_t>(std::min(32767, game.state.money + price));
}

// `said` is a template: {1} is the price.
void sayPrice(Game& game, const Counted& said, int price) {
    game.screen.printTemplate(said, price);
    game.screen.newLine();
}

}  // namespace

// "koop": the shop is the room the player stands in. The ironmonger and the
// kapitein are marked as having dealt with the player before any check; the
// cassier counts the attempts and stops selling once the rod is sold.
void buyItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    GameState& st = game.state;
    // itemOfWord is called only for words that pass this test, and its result then indexes the
    // items.
    if (!isItemWord(objectWord)) {
        s.printLine(named("cannotBuy", "Dat kunt U niet kopen!"));
        return;
    }
    const int wanted = itemOfWord(objectWord);
    // Tested before the room, so the answer is the same everywhere and no shopkeeper's phase
    // changes.
    if (st.items[wanted].place == place::carried) {
        s.printLine(keyed("trade.alreadyCarried", "Dat heeft u al."));
        return;
    }
    switch (st.playerRoom) {
        case room::ijzerhandel: {
            st.persons[person::verkoper].phase = 1;
            // Finds the row for the wanted tool. The end iterator means he does not stock it,
            // which is what the sellsIt argument below expresses.
            const auto tool =
                std::find_if(kToolRemarks.begin(), kToolRemarks.end(),
                             [wanted](const ToolRemark& t) { return t.tool == wanted; });
            if (refusesSale(game, wanted, tool != kToolRemarks.end(), kIjzerhandel))
                return;
            // Reached only when refusesSale returned false, so tool points at a real row here.
            s.printLine(tool->remark);
            completeSale(game, wanted, kIjzerhandel);
            return;
        }
        case room::kaasmakerij:
            if (refusesSale(game, wanted, wanted == item::kaasje, kKaasmakerij))
                return;
            s.printLine(named("cheeseOunce", "'Een kilo ? Een pond ? Juist, een onsje kaas dus.'"));
            completeSale(game, wanted, kKaasmakerij);
            return;
        case room::ticketHut:
            st.persons[person::kapitein].phase = 1;
            if (refusesSale(game, wanted, wanted == item::kaartje, kBootHutje))
                return;
            s.printLine(
                named("ticketSold", "'Een kaartje? Noa, het is dat je smoel me wel aanstaat.'"));
            completeSale(game, wanted, kBootHutje);
            return;
        case room::supermarkt: {
            std::int16_t& attempts = st.persons[person::cassier].phase;
            ++attempts;
            if (attempts == 3) {
                s.printLine(
                    named("cassierStopsSelling", "De cassier weigert verder u iets te verkopen."));
                return;
            }
            if (refusesSale(game, wanted, wanted == item::hengel, kSupermarkt))
                return;
            s.printLines(kCassierSellsRod);
            attempts = 3;
            completeSale(game, wanted, kSupermarkt);
            return;
        }
        // Rooms without a seller end here, leaving money, items and persons untouched.
        default:
            s.printLine(named("nobodySells", "Er is niemand hier die dat wil verkopen."));
            return;
    }
}

// "verkoop": the boer buys wooden finds, the tapper beer and wine. Each sale
// draws two numbers, the price first and then the sentence it is said in;
// the money added is the price printed.
void sellItem(Game& game, int objectWord) {
    Screen& s = game.screen;
    GameState& st = game.state;
    if (!isItemWord(objectWord)) {
        s.printLine(named("cannotSell", "Dat kunt U niet verkopen!"));
        return;
    }
    const int sold = itemOfWord(objectWord);
    if (st.items[sold].place != place::carried) {
        s.printLine(keyed("trade.notCarried", "Dat heeft u niet."));
        return;
    }
    switch (st.playerRoom) {
        case room::houtopslag: {
            // Set before the wood check, so even an offer he turns down marks the boer as having
            // dealt with the player.
            st.persons[person::boer].phase = 1;
            // A range test on item numbers: everything numbered from plankje up to and including
            // laddertje counts as wood. Renumbering items, or inserting one between them, changes
            // what the boer buys.
            if (sold < item::plankje || sold > item::laddertje) {
                s.printLine(named("boerUninterested", "De boer zegt nors: 'Geen belangstelling!'"));
                return;
            }
            st.items[sold].place = place::outOfPlay;
            // Drawn once and kept, because the same value is both spoken and booked. Swapping this
            // draw with the one below would give different prices and sentences for the same seed.
            const int price = drawPrice(game, 3, 3);
            s.printTemplate(
                keyed("trade.littleCall", "De man zegt: 'Ah, niet erg veel vraag naar {1}."),
                itemNoun(sold, NounPlace::unwanted));
            s.newLine();
            // A draw of exactly 0.5 falls to the other sentence. The choice affects only the
            // wording, not the price.
            if (game.randomReal() > 0.5) {
                sayPrice(
                    game,
                    counted("trade.boerOffers", "Weet U wat, ik zal u er {1} gulden voor geven.'",
                            "Weet U wat, ik zal u er {1} gulden voor geven.'"),
                    price);
            } else {
                sayPrice(
                    game,
                    counted("trade.boerGivesIn", "Nou, vooruit dan. {1} gulden. Ik ben net gek.'",
                            "Nou, vooruit dan. {1} gulden. Ik ben net gek.'"),
                    price);
            }
            earn(game, price);
            return;
        }
        case room::tapperij: {
            st.persons[person::tapper].phase = 1;
            // A refusal returns before any random draw, so it does not shift the sequence later
            // events draw from.
            if (sold != item::biervat && sold != item::flesjeWijn) {
                s.printLine(
                    named("tapperUninterested", "De tapper zegt: 'Wat mot ik daar nou mee?'"));
                return;
            }
            st.items[sold].place = place::outOfPlay;
            const int price = drawPrice(game, 8, 4);
            // Past the check above only two items remain, so false means the flesjeWijn.
            const bool beer = sold == item::biervat;
            s.printLine(
                beer ? named("tapperBeerKeg", "De tapper zegt 'Ah-oh, een echt vaatje zompersbier.")
                     : named("tapperWineBottle",
                             "De tapper zegt 'Zo-zo, dat flesje ziet er goed uit."));
            if (game.randomReal() > 0.5) {
                sayPrice(
                    game,
                    beer ? counted("trade.tapperBeerMusty",
                                   "Wel een beetje muf. Meer dan {1} gulden geef ik er niet voor.'",
                                   "Wel een beetje muf. Meer dan {1} gulden geef ik er niet voor.'")
                         : counted(
                               "trade.tapperWineUnsold",
                               "Maar ik zal er wel niks van verkopen. Meer dan {1} gulden geef ik "
                               "er niet voor.'",
                               "Maar ik zal er wel niks van verkopen. Meer dan {1} gulden geef ik "
                               "er niet voor.'"),
                    price);
            } else {
                // This sentence serves both drinks; only the other branch needs separate wording
                // for beer and wine.
                sayPrice(game,
                         counted("trade.tapperGoodYear",
                                 "En een van goed jaar ook. Hier, {1} gulden krijg je van me.'",
                                 "En een van goed jaar ook. Hier, {1} gulden krijg je van me.'"),
                         price);
            }
            earn(game, price);
            return;
        }
        // Without a buyer in the room the item stays carried and nothing is drawn.
        default:
            s.printLine(named("nobodyBuys", "Niemand hier wil dat kopen."));
            return;
    }
}
