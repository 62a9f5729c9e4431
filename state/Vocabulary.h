#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/GameState.h"

// The 106 words of the game, by word index: 1..10 directions, 11..29 verbs,
// 30..57 items (item = word - 29), 58..76 persons (person = word - 57),
// 77..106 scenery nouns (noun = word - 76). Stored as printed.
inline constexpr int kWords = 106;
// Also the last index that actionOfWord has an entry for; item, person and scenery words lie
// beyond its end.
inline constexpr int kCommandWords = 29;
inline constexpr int kFirstItemWord = 30, kLastItemWord = 57;
inline constexpr int kFirstPersonWord = 58, kLastPersonWord = 76;
inline constexpr int kFirstSceneryWord = 77, kLastSceneryWord = 106;

// In a translation the words are the catalogue's (po/LL.po, word.N; see
// input/Parser.h).
// clang-format off
inline constexpr auto vocabulary = std::to_array<std::string_view>({
    "",
    // directions 1..10
    "noord", "oost", "zuid", "west", "no", "zo", "zw", "nw", "in", "uit",
    // verbs 11..29
    "pak", "kijk", "stop", "wacht", "leg", "inventaris", "verkoop", "help", "bekijk", "lees",
    "bewaar", "laad", "koop", "gebruik", "herstart", "dood", "lang", "kort", "geef",
    // items 30..57
    "plankje", "vlot", "laddertje", "biervat", "flesje wijn", "brochure", "manifest",
    "breekijzer", "schroevedraaier", "schep", "touw", "kaasje", "plattegrond", "kaartje",
    "sleutel", "certificaat", "boek", "keycard", "krik", "veer", "crucifix", "brief", "hengel",
    "paling", "snoek", "haring", "ansichtkaart", "viltstift",
    // persons 58..76
    "Dez Erova", "strandvonder", "tapper", "boer", "Voru Rezuz", "kapitein", "Schrijver",
    "Rovure Duva", "ratten", "verkoper", "marinier", "dominee", "Zadi Radi", "Geest van Geurt",
    "Jan-van-Gent", "Schilder", "smid", "spion", "cassier",
    // scenery nouns 77..106
    "vuurtoren", "strand", "zand", "lucht", "grond", "bunker", "tenten", "restaurant", "duinen",
    "hutje", "paaltje", "auto", "kooi", "bureau", "steen", "kerk", "ganzen", "boot", "barst",
    "molen", "muurschildering", "kastje", "bankje", "vloer", "lepelaar", "supermarkt", "slufter",
    "zompersmuseum", "kaasmaker", "bos",
});
static_assert(vocabulary.size() == kWords + 1);

// A language's own abbreviations, tried before the prefix rules: blank-
// separated pairs TYPED=WORD, WORD one of the language's words (one without
// blanks), TYPED what a player types alone for it, in any case. Dutch has one:
// "no" alone would be "noord" under the prefix rules. A translation gives its
// own (po/LL.po, vocabulary.abbreviations), the words in its own spelling.
inline constexpr std::string_view abbreviations = "no=no";

// The action code of each command word 1..29: the ten directions go (1), the
// verbs 11..29 run in order from 2 to 20.
inline constexpr auto actionOfWord = std::to_array<std::int16_t>({
    0,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
});
static_assert(actionOfWord.size() == kCommandWords + 1);
// clang-format on

// Word index <-> item, person and scenery number.
constexpr bool isItemWord(int word) {
    // Both bounds are inclusive: 57 is still an item, 58 already a person. Index 0, the empty
    // entry, belongs to no group.
    return word >= kFirstItemWord && word <= kLastItemWord;
}
constexpr bool isPersonWord(int word) {
    return word >= kFirstPersonWord && word <= kLastPersonWord;
}
constexpr bool isSceneryWord(int word) {
    return word >= kFirstSceneryWord && word <= kLastSceneryWord;
}
// Does no range check, so test with isItemWord first: 57 gives item 28, but 58 would give 29,
// which is no item.
constexpr int itemOfWord(int word) {
    return word - kFirstItemWord + 1;
}
constexpr int personOfWord(int word) {
    return word - kFirstPersonWord + 1;
}
constexpr int sceneryOfWord(int word) {
    return word - kFirstSceneryWord + 1;
}
// The inverse of itemOfWord, for numbers from 1: item 1 gives 30, while 0 would land on the verb
// at 29.
constexpr int wordOfItem(int item) {
    return item + kFirstItemWord - 1;
}
constexpr int wordOfPerson(int person) {
    return person + kFirstPersonWord - 1;
}
constexpr int wordOfScenery(int noun) {
    return noun + kFirstSceneryWord - 1;
}
// Adding an item, person or scenery noun moves the ranges after it, and this stops the build until
// the bounds agree with the counts. It compares numbers only, not the order or text of the table.
static_assert(wordOfItem(kItems) == kLastItemWord && wordOfPerson(kPersons) == kLastPersonWord &&
              wordOfScenery(kScenery) == kLastSceneryWord && kLastSceneryWord == kWords);

// The words as printed.
constexpr std::string_view itemWord(int item) {
    return vocabulary[wordOfItem(item)];
}
constexpr std::string_view sceneryWord(int noun) {
    return vocabulary[wordOfScenery(noun)];
}
