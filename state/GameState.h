#pragma once

#include <array>
#include <cstdint>

// The whole changeable state of one game. Every number is 16-bit signed and
// every table counts from 1; entry 0 is never used.
//
// Place values, shared by an item's place and a person's room:
//   0        carried by the player (a person: away, in no room)
//   1..108   in that room
//   100      out of play, able to come back
//   101      gone for good
namespace place {
inline constexpr std::int16_t carried = 0;
inline constexpr std::int16_t outOfPlay = 100;
inline constexpr std::int16_t gone = 101;
}  // namespace place

inline constexpr int kItems = 28;
inline constexpr int kPersons = 19;
inline constexpr int kScenery = 30;
inline constexpr int kRooms = 108;
inline constexpr int kDirections = 10;
inline constexpr int kBeachRooms = 14;
inline constexpr int kBeachFinds = 5;

struct ItemEntry {
    std::int16_t place = 0;
    std::int16_t price = 0;
};

struct PersonEntry {
    std::int16_t room = 0;
    std::int16_t count = 0;
    std::int16_t phase = 0;
};

struct GameState {
    std::array<ItemEntry, kItems + 1> items{};
    std::array<PersonEntry, kPersons + 1> persons{};
    std::array<std::int16_t, kScenery + 1> scenery{};
    std::array<std::array<std::int16_t, kDirections + 1>, kRooms + 1> exits{};
    std::array<std::int16_t, kBeachRooms + 1> beachRooms{};
    std::array<std::int16_t, kRooms + 1> visited{};
    std::int16_t playerRoom = 1;
    std::int16_t spareWord = 10;
    std::int16_t money = 0;
    std::int16_t longDescriptions = 0;  // 0 short after the first visit, -1 long always
};

// The rooms that the game's rules name, by number; every other room is only a
// number in the data tables.
namespace room {
inline constexpr int byTheLighthouse = 1, reddingboot = 3, deCocksdorp = 6, slufterNorthBank = 7,
                     slufter = 8, roggesloot = 9, slufterSouthBank = 11, slufterDijk = 12,
                     polderDeEendracht = 14, deKoog = 22, woodsNorth = 27, kilstee = 28,
                     bargen = 29, oosterend = 30, woodsMiddle = 33, deWaal = 35, zandkes = 37,
                     woodsSouth = 39, denBurg = 40, bollenkamer = 44, eendekooi = 45, hogeBerg = 46,
                     sintDonatus = 51, mokbaaiSouth = 58, houtopslag = 59, tapperij = 60,
                     wardensHouse = 61, museum = 62, ijzerhandel = 63, kaasmakerij = 64,
                     bunker = 65, maze = 66, ticketHut = 75, boatToVlieland = 76, boatToTexel = 77,
                     vliehors = 78, lighthouse = 79, schrijversHouse = 80, rovureDuvasHouse = 81,
                     secretRoom = 82, secondRoom = 83, barracksExit = 84, grave = 85, church = 86,
                     zadiRadisHouse = 87, generalsOffice = 88, supermarkt = 89, playersHouse = 90,
                     schildersHouse = 91, westPoint = 92, vliehorsNorthSea = 93, posthuis = 94,
                     meeuwenduinen = 95, vuurduin = 99, smidse = 103, townHall = 104,
                     westVlieland = 105, airlock = 106, hideOut = 107, cellar = 108;
}  // namespace room

// Directions, numbered as their words.
namespace dir {
inline constexpr int noord = 1, oost = 2, zuid = 3, west = 4, no = 5, zo = 6, zw = 7, nw = 8,
                     in = 9, uit = 10;
}

// Items by number; state/Vocabulary.h converts to and from their words.
namespace item {
inline constexpr int plankje = 1, vlot = 2, laddertje = 3, biervat = 4, flesjeWijn = 5,
                     brochure = 6, manifest = 7, breekijzer = 8, schroevedraaier = 9, schep = 10,
                     touw = 11, kaasje = 12, plattegrond = 13, kaartje = 14, sleutel = 15,
                     certificaat = 16, boek = 17, keycard = 18, krik = 19, veer = 20, crucifix = 21,
                     brief = 22, hengel = 23, paling = 24, snoek = 25, haring = 26,
                     ansichtkaart = 27, viltstift = 28;

// The beach finds, the items that the sea washes up.
inline constexpr auto beachFinds =
    std::to_array<int>({plankje, vlot, laddertje, biervat, flesjeWijn});
static_assert(beachFinds.size() == kBeachFinds);
}  // namespace item

// Persons by number; state/Vocabulary.h converts to and from their words.
namespace person {
inline constexpr int dezErova = 1, strandvonder = 2, tapper = 3, boer = 4, voruRezuz = 5,
                     kapitein = 6, schrijver = 7, rovureDuva = 8, ratten = 9, verkoper = 10,
                     marinier = 11, dominee = 12, zadiRadi = 13, geest = 14, janVanGent = 15,
                     schilder = 16, smid = 17, spion = 18, cassier = 19;
}

// Scenery nouns by number; state/Vocabulary.h converts to and from their words.
namespace scenery {
inline constexpr int vuurtoren = 1, strand = 2, zand = 3, lucht = 4, grond = 5, bunker = 6,
                     tenten = 7, restaurant = 8, duinen = 9, hutje = 10, paaltje = 11, auto_ = 12,
                     kooi = 13, bureau = 14, steen = 15, kerk = 16, ganzen = 17, boot = 18,
                     barst = 19, molen = 20, muurschildering = 21, kastje = 22, bankje = 23,
                     vloer = 24, lepelaar = 25, supermarkt = 26, slufter = 27, zompersmuseum = 28,
                     kaasmaker = 29, bos = 30;
}

// Fills every table and the four scalars with the initial world.
void loadInitialWorld(GameState& state);
