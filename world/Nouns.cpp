/*
 * Gives the noun phrase for an item at a given place in the game's messages, split into article
 * and word. Each place has its own constant table; phrasesAt picks the table, and itemNoun
 * searches it for the item and turns to kHere when the item has no row there. The article is not
 * stored but cut from the front of the Dutch phrase by the length of the item's word. That cut is
 * right only because the static_asserts compare the tables with itemWord, kItems and
 * item::beachFinds during compilation, so a row that does not fit stops the build.
 */
#include "world/Nouns.h"

#include <array>
#include <span>
#include <string_view>

#include "state/Vocabulary.h"

namespace {

// An item's phrase at one place; its Dutch is the article and the word the
// game prints there.
struct ItemPhrase {
    // The number the searches compare with, from 1 to kItems in the tables that must be complete.
    int item;
    // itemNoun hands this on whole as the last part of the Noun, and cuts the article out of its
    // dutch member.
    Text phrase;
};

// The items each place can show: every item in the lists and where it is
// taken or dropped; the beach finds where the sea and Dez Erova have them
// and where the tapper and the boer take them as gifts; the boer's wooden
// finds where he wants none.
// clang-format off
constexpr auto kInventory = std::to_array<ItemPhrase>({
    {item::plankje, keyed("noun.plankje.inventory", "een plankje")},
    {item::vlot, keyed("noun.vlot.inventory", "een vlot")},
    {item::laddertje, keyed("noun.laddertje.inventory", "een laddertje")},
    {item::biervat, keyed("noun.biervat.inventory", "een biervat")},
    {item::flesjeWijn, keyed("noun.flesjeWijn.inventory", "een flesje wijn")},
    {item::brochure, keyed("noun.brochure.inventory", "een brochure")},
    {item::manifest, keyed("noun.manifest.inventory", "een manifest")},
    {item::breekijzer, keyed("noun.breekijzer.inventory", "een breekijzer")},
    {item::schroevedraaier, keyed("noun.schroevedraaier.inventory", "een schroevedraaier")},
    {item::schep, keyed("noun.schep.inventory", "een schep")},
    {item::touw, keyed("noun.touw.inventory", "een touw")},
    {item::kaasje, keyed("noun.kaasje.inventory", "een kaasje")},
    {item::plattegrond, keyed("noun.plattegrond.inventory", "een plattegrond")},
    {item::kaartje, keyed("noun.kaartje.inventory", "een kaartje")},
    {item::sleutel, keyed("noun.sleutel.inventory", "een sleutel")},
    {item::certificaat, keyed("noun.certificaat.inventory", "een certificaat")},
    {item::boek, keyed("noun.boek.inventory", "een boek")},
    {item::keycard, keyed("noun.keycard.inventory", "een keycard")},
    {item::krik, keyed("noun.krik.inventory", "een krik")},
    {item::veer, keyed("noun.veer.inventory", "een veer")},
    {item::crucifix, keyed("noun.crucifix.inventory", "een crucifix")},
    {item::brief, keyed("noun.brief.inventory", "een brief")},
    {item::hengel, keyed("noun.hengel.inventory", "een hengel")},
    {item::paling, keyed("noun.paling.inventory", "een paling")},
    {item::snoek, keyed("noun.snoek.inventory", "een snoek")},
    {item::haring, keyed("noun.haring.inventory", "een haring")},
    {item::ansichtkaart, keyed("noun.ansichtkaart.inventory", "een ansichtkaart")},
    {item::viltstift, keyed("noun.viltstift.inventory", "een viltstift")},
});
// This table is also the fallback for the shorter ones, so it has to keep a row for every item
// even if some item could never be seen lying in a room.
constexpr auto kHere = std::to_array<ItemPhrase>({
    {item::plankje, keyed("noun.plankje.here", "een plankje")},
    {item::vlot, keyed("noun.vlot.here", "een vlot")},
    {item::laddertje, keyed("noun.laddertje.here", "een laddertje")},
    {item::biervat, keyed("noun.biervat.here", "een biervat")},
    {item::flesjeWijn, keyed("noun.flesjeWijn.here", "een flesje wijn")},
    {item::brochure, keyed("noun.brochure.here", "een brochure")},
    {item::manifest, keyed("noun.manifest.here", "een manifest")},
    {item::breekijzer, keyed("noun.breekijzer.here", "een breekijzer")},
    {item::schroevedraaier, keyed("noun.schroevedraaier.here", "een schroevedraaier")},
    {item::schep, keyed("noun.schep.here", "een schep")},
    {item::touw, keyed("noun.touw.here", "een touw")},
    {item::kaasje, keyed("noun.kaasje.here", "een kaasje")},
    {item::plattegrond, keyed("noun.plattegrond.here", "een plattegrond")},
    {item::kaartje, keyed("noun.kaartje.here", "een kaartje")},
    {item::sleutel, keyed("noun.sleutel.here", "een sleutel")},
    {item::certificaat, keyed("noun.certificaat.here", "een certificaat")},
    {item::boek, keyed("noun.boek.here", "een boek")},
    {item::keycard, keyed("noun.keycard.here", "een keycard")},
    {item::krik, keyed("noun.krik.here", "een krik")},
    {item::veer, keyed("noun.veer.here", "een veer")},
    {item::crucifix, keyed("noun.crucifix.here", "een crucifix")},
    {item::brief, keyed("noun.brief.here", "een brief")},
    {item::hengel, keyed("noun.hengel.here", "een hengel")},
    {item::paling, keyed("noun.paling.here", "een paling")},
    {item::snoek, keyed("noun.snoek.here", "een snoek")},
    {item::haring, keyed("noun.haring.here", "een haring")},
    {item::ansichtkaart, keyed("noun.ansichtkaart.here", "een ansichtkaart")},
    {item::viltstift, keyed("noun.viltstift.here", "een viltstift")},
});
// The Dutch matches kHere row for row, but the keys differ, so the two places can be told apart by
// key even where the Dutch is the same.
constexpr auto kTaken = std::to_array<ItemPhrase>({
    {item::plankje, keyed("noun.plankje.taken", "een plankje")},
    {item::vlot, keyed("noun.vlot.taken", "een vlot")},
    {item::laddertje, keyed("noun.laddertje.taken", "een laddertje")},
    {item::biervat, keyed("noun.biervat.taken", "een biervat")},
    {item::flesjeWijn, keyed("noun.flesjeWijn.taken", "een flesje wijn")},
    {item::brochure, keyed("noun.brochure.taken", "een brochure")},
    {item::manifest, keyed("noun.manifest.taken", "een manifest")},
    {item::breekijzer, keyed("noun.breekijzer.taken", "een breekijzer")},
    {item::schroevedraaier, keyed("noun.schroevedraaier.taken", "een schroevedraaier")},
    {item::schep, keyed("noun.schep.taken", "een schep")},
    {item::touw, keyed("noun.touw.taken", "een touw")},
    {item::kaasje, keyed("noun.kaasje.taken", "een kaasje")},
    {item::plattegrond, keyed("noun.plattegrond.taken", "een plattegrond")},
    {item::kaartje, keyed("noun.kaartje.taken", "een kaartje")},
    {item::sleutel, keyed("noun.sleutel.taken", "een sleutel")},
    {item::certificaat, keyed("noun.certificaat.taken", "een certificaat")},
    {item::boek, keyed("noun.boek.taken", "een boek")},
    {item::keycard, keyed("noun.keycard.taken", "een keycard")},
    {item::krik, keyed("noun.krik.taken", "een krik")},
    {item::veer, keyed("noun.veer.taken", "een veer")},
    {item::crucifix, keyed("noun.crucifix.taken", "een crucifix")},
    {item::brief, keyed("noun.brief.taken", "een brief")},
    {item::hengel, keyed("noun.hengel.taken", "een hengel")},
    {item::paling, keyed("noun.paling.taken", "een paling")},
    {item::snoek, keyed("noun.snoek.taken", "een snoek")},
    {item::haring, keyed("noun.haring.taken", "een haring")},
    {item::ansichtkaart, keyed("noun.ansichtkaart.taken", "een ansichtkaart")},
    {item::viltstift, keyed("noun.viltstift.taken", "een viltstift")},
});
// A new item needs a row here and in the three tables above. Once kItems grows, everyItemOnce
// fails for each of these tables that is still a row short.
constexpr auto kDropped = std::to_array<ItemPhrase>({
    {item::plankje, keyed("noun.plankje.dropped", "een plankje")},
    {item::vlot, keyed("noun.vlot.dropped", "een vlot")},
    {item::laddertje, keyed("noun.laddertje.dropped", "een laddertje")},
    {item::biervat, keyed("noun.biervat.dropped", "een biervat")},
    {item::flesjeWijn, keyed("noun.flesjeWijn.dropped", "een flesje wijn")},
    {item::brochure, keyed("noun.brochure.dropped", "een brochure")},
    {item::manifest, keyed("noun.manifest.dropped", "een manifest")},
    {item::breekijzer, keyed("noun.breekijzer.dropped", "een breekijzer")},
    {item::schroevedraaier, keyed("noun.schroevedraaier.dropped", "een schroevedraaier")},
    {item::schep, keyed("noun.schep.dropped", "een schep")},
    {item::touw, keyed("noun.touw.dropped", "een touw")},
    {item::kaasje, keyed("noun.kaasje.dropped", "een kaasje")},
    {item::plattegrond, keyed("noun.plattegrond.dropped", "een plattegrond")},
    {item::kaartje, keyed("noun.kaartje.dropped", "een kaartje")},
    {item::sleutel, keyed("noun.sleutel.dropped", "een sleutel")},
    {item::certificaat, keyed("noun.certificaat.dropped", "een certificaat")},
    {item::boek, keyed("noun.boek.dropped", "een boek")},
    {item::keycard, keyed("noun.keycard.dropped", "een keycard")},
    {item::krik, keyed("noun.krik.dropped", "een krik")},
    {item::veer, keyed("noun.veer.dropped", "een veer")},
    {item::crucifix, keyed("noun.crucifix.dropped", "een crucifix")},
    {item::brief, keyed("noun.brief.dropped", "een brief")},
    {item::hengel, keyed("noun.hengel.dropped", "een hengel")},
    {item::paling, keyed("noun.paling.dropped", "een paling")},
    {item::snoek, keyed("noun.snoek.dropped", "een snoek")},
    {item::haring, keyed("noun.haring.dropped", "een haring")},
    {item::ansichtkaart, keyed("noun.ansichtkaart.dropped", "een ansichtkaart")},
    {item::viltstift, keyed("noun.viltstift.dropped", "een viltstift")},
});
// Rows must stand in the order of item::beachFinds, because theBeachFinds compares them position
// by position. Swapping two rows stops the build, although itemNoun itself would find them in any
// order.
constexpr auto kWashedUp = std::to_array<ItemPhrase>({
    {item::plankje, keyed("noun.plankje.washedUp", "een plankje")},
    {item::vlot, keyed("noun.vlot.washedUp", "een vlot")},
    {item::laddertje, keyed("noun.laddertje.washedUp", "een laddertje")},
    {item::biervat, keyed("noun.biervat.washedUp", "een biervat")},
    {item::flesjeWijn, keyed("noun.flesjeWijn.washedUp", "een flesje wijn")},
});
// These rows have "het" where kWashedUp has "een". The article comes from the row and not from the
// item, so the same plankje is "een plankje" when washed up and "het plankje" when picked up.
constexpr auto kPickedUp = std::to_array<ItemPhrase>({
    {item::plankje, keyed("noun.plankje.pickedUp", "het plankje")},
    {item::vlot, keyed("noun.vlot.pickedUp", "het vlot")},
    {item::laddertje, keyed("noun.laddertje.pickedUp", "het laddertje")},
    {item::biervat, keyed("noun.biervat.pickedUp", "het biervat")},
    {item::flesjeWijn, keyed("noun.flesjeWijn.pickedUp", "het flesje wijn")},
});
// Only the beach finds have rows, in the same order as in the two tables above; another item asked
// for at this place gets its kHere phrase, with "een" in place of "het".
constexpr auto kGiven = std::to_array<ItemPhrase>({
    {item::plankje, keyed("noun.plankje.given", "het plankje")},
    {item::vlot, keyed("noun.vlot.given", "het vlot")},
    {item::laddertje, keyed("noun.laddertje.given", "het laddertje")},
    {item::biervat, keyed("noun.biervat.given", "het biervat")},
    {item::flesjeWijn, keyed("noun.flesjeWijn.given", "het flesje wijn")},
});
// Only dutchAsPrinted looks at this table, so no check fixes which items it holds or their order.
// An item without a row gets its kHere phrase.
constexpr auto kUnwanted = std::to_array<ItemPhrase>({
    {item::plankje, keyed("noun.plankje.unwanted", "een plankje")},
    {item::vlot, keyed("noun.vlot.unwanted", "een vlot")},
    {item::laddertje, keyed("noun.laddertje.unwanted", "een laddertje")},
});
// clang-format on

constexpr std::span<const ItemPhrase> phrasesAt(NounPlace place) {
    // The tables differ in length, so they are returned as spans. The arrays last as long as the
    // program, which keeps a returned span valid for any caller.
    switch (place) {
        case NounPlace::inventory:
            return kInventory;
        case NounPlace::here:
            return kHere;
        case NounPlace::taken:
            return kTaken;
        case NounPlace::dropped:
            return kDropped;
        case NounPlace::washedUp:
            return kWashedUp;
        case NounPlace::pickedUp:
            return kPickedUp;
        case NounPlace::given:
            return kGiven;
        case NounPlace::unwanted:
            return kUnwanted;
    }
    // Reached only by a value that matches no case above; the complete table is then used, so the
    // search still finds items 1 to kItems.
    return kHere;
}

// Every phrase's Dutch is an article, one word, and the item's word, as the
// game prints them.
constexpr bool dutchAsPrinted(std::span<const ItemPhrase> phrases) {
    for (const ItemPhrase& p : phrases) {
        // itemWord is evaluated by the compiler here, so changing an item's word without changing
        // its phrases to match stops the build.
        const std::string_view word = itemWord(p.item);
        const std::string_view dutch = p.phrase.dutch;
        // This must come before the subtraction below: a phrase that ends with the word is at
        // least as long as it, so the length cannot wrap below zero.
        if (!dutch.ends_with(word))
            return false;
        const std::string_view article = dutch.substr(0, dutch.size() - word.size());
        // The first space must also be the last character, which allows one word and its space.
        // "een flesje wijn" leaves "een ", size 4 with its space at 3, and passes; if the item's
        // word were just "wijn", "een flesje " would have its first space at 3 but its last
        // character at 10, and fail. The size test is needed for an empty article: there size() -
        // 1 wraps round to npos, which is also what find returns, so the comparison alone would
        // let it through.
        if (article.size() < 2 || article.find(' ') != article.size() - 1)
            return false;
    }
    return true;
}
// The lists, and where things are taken or dropped, have a phrase for every
// item once; the sea's places one for each beach find, in their order.
constexpr bool everyItemOnce(std::span<const ItemPhrase> phrases) {
    // Together with the count below, this leaves no room for a row whose number lies outside 1 to
    // kItems.
    if (phrases.size() != kItems)
        return false;
    for (int item = 1; item <= kItems; ++item) {
        int found = 0;
        for (const ItemPhrase& p : phrases) found += p.item == item ? 1 : 0;
        // Zero means the item is missing and two or more that it is repeated; itemNoun would only
        // ever use the first of repeated rows.
        if (found != 1)
            return false;
    }
    return true;
}
// Compares in order, so it catches a missing, extra, repeated or misplaced row in one pass.
constexpr bool theBeachFinds(std::span<const ItemPhrase> phrases) {
    // Equal sizes also keep the index into item::beachFinds below within its bounds.
    if (phrases.size() != item::beachFinds.size())
        return false;
    for (std::size_t i = 0; i < phrases.size(); ++i)
        if (phrases[i].item != item::beachFinds[i])
            return false;
    return true;
}
// The check on kHere is the one itemNoun's fallback depends on; the other three make sure that
// these places use their own phrase and never fall back.
static_assert(everyItemOnce(kInventory) && everyItemOnce(kHere) && everyItemOnce(kTaken) &&
              everyItemOnce(kDropped));
static_assert(theBeachFinds(kWashedUp) && theBeachFinds(kPickedUp) && theBeachFinds(kGiven));

// All eight tables are checked, since itemNoun cuts the article in the same way whichever table
// the row came from.
static_assert(dutchAsPrinted(kInventory) && dutchAsPrinted(kHere) && dutchAsPrinted(kTaken) &&
              dutchAsPrinted(kDropped) && dutchAsPrinted(kWashedUp) && dutchAsPrinted(kPickedUp) &&
              dutchAsPrinted(kGiven) && dutchAsPrinted(kUnwanted));

}  // namespace

// The article keeps its trailing space, so article and word put together give the Dutch phrase
// again. For item::flesjeWijn at NounPlace::given, "het flesje wijn" has 15 characters and the
// word 11, which leaves the 4 of "het ".
Noun itemNoun(int item, NounPlace place) {
    const std::string_view word = itemWord(item);
    // The place asked for goes first so that its own phrase wins. For item::schep at
    // NounPlace::washedUp the first pass finds nothing and the second returns "een schep" from
    // kHere. When the place is already NounPlace::here, the first pass finds the item and the
    // second does not run.
    for (const auto& places : {place, NounPlace::here})
        for (const ItemPhrase& p : phrasesAt(places))
            if (p.item == item)
                return {p.phrase.dutch.substr(0, p.phrase.dutch.size() - word.size()), word,
                        p.phrase};
    // What keeps items 1 to kItems from getting here is the everyItemOnce check on kHere. The noun
    // made here has an empty article and the bare word as its text.
    return {{}, word, Text{{}, word}};  // never: every item can lie here
}
