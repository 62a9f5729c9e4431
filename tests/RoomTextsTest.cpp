/*
 * Holds the room texts against a table of headings and line counts, and checks that what is
 * printed fits the screen. The table is compared both ways: its rows with the blocks, then the
 * rooms it lacks with the two numbers allowed to be missing. For the screen checks allRoomLines
 * gathers the texts into one list, each with a label for the failure message. No game is run; the
 * tests read roomBlock and the separate line constants directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp437.h"
#include "state/GameState.h"
#include "world/RoomTexts.h"

namespace {

// Only the number of long-text lines is held here, so rewording a line passes while adding or
// dropping one fails. The heading must match exactly.
struct ExpectedBlock {
    int room;
    std::string_view heading;  // empty: the room prints no heading
    int longTextLines;
};

// clang-format off
// Every place of the map with its heading and the number of lines of its long
// text (not counting the lines some rooms add by their state).
constexpr ExpectedBlock kExpectedBlocks[] = {
    {  1, "U bent bij de vuurtoren.", 1},
    {  2, "U staat op het strand bij paal 30.", 1},
    {  3, "U staat bij de reddingboot.", 1},
    {  4, "U staat op het Krim-strand.", 1},
    {  5, "U staat bij Camping 'Sluftervallei'.", 1},
    {  6, "U bent in De Cocksdorp.", 1},
    {  7, "U staat op de noordoever van de slufter.", 2},
    {  8, "U staat in de Slufter.", 2},
    {  9, "U staat bij de Roggesloot.", 1},
    { 10, "U staat bij Boerderij Zeeburg.", 1},
    { 11, "U staat op de zuidoever van de slufter.", 1},
    { 12, "U staat op de dijk bij de slufter.", 1},
    { 13, "U staat in midden-eierland.", 1},
    { 14, "U bent in Polder de Eendracht.", 8},
    { 15, "U staat op de Schorren.", 1},
    { 16, "U bent op het strand bij paal 22.", 1},
    { 17, "U bent in de mui.", 1},
    { 18, "U staat in zuid-eierland.", 1},
    { 19, "U bent bij de Martha-hoeve.", 2},
    { 20, "U staat op de waddendijk.", 1},
    { 21, "U bent op het strand bij paal 20.", 2},
    { 22, "U bent in de Koog.", 2},
    { 23, "U bent op de Waal en Burger-dijk.", 1},
    { 24, "U staat midden in de polder.", 1},
    { 25, "U bent bij de molen bij krassekeet.", 1},
    { 26, "U bent op het strand bij paal 18.", 1},
    { 27, "U bent in het bos.", 1},
    { 28, "U bent bij Kilstee.", 1},
    { 29, "U bent in het buurtschap Bargen.", 1},
    { 30, "U bent in Oosterend.", 1},
    { 31, "U bent in een klein natuurreservaat.", 1},
    { 32, "U bent op het strand bij paal 16.", 1},
    { 33, "U bent in het bos.", 1},
    { 34, "U bent bij de Agnes-hoeve.", 1},
    { 35, "U bent in de Waal.", 1},
    { 36, "U bent op de Spangerweg.", 1},
    { 37, "U bent bij de Zandkes.", 1},
    { 38, "U bent op het strand bij westerslag.", 1},
    { 39, "U bent in het bos.", 1},
    { 40, "U bent in Den Burg.", 1},
    { 41, "U bent bij boerderij De Veen.", 1},
    { 42, "U bent bij Dijkmanshuizen.", 1},
    { 43, "U bent op het strand bij de Jan Aye-slag.", 1},
    { 44, "U bent in de Bollenkamer.", 1},
    { 45, "U bent bij de eende-kooi van Zuid-haffel.", 1},
    { 46, "U bent op de Hoge Berg.", 1},
    { 47, "U bent in Oudeschild.", 2},
    { 48, "U bent op het strand bij Paal negen.", 1},
    { 49, "U staat op het Loodsmansduin.", 1},
    { 50, "U bent in Den Hoorn.", 1},
    { 51, "U bent bij boerderij Sint Donatus.", 1},
    { 52, "U bent in de Prins Hendrik-polder.", 2},
    { 53, "U bent op het strand bij paal 8.", 1},
    { 54, "U bent in de Geul.", 1},
    { 55, "U bent aan de noordzijde van de Mokbaai.", 2},
    { 56, "U bent bij Het Horntje.", 3},
    { 57, "U bent op De Hors.", 1},
    { 58, "U bent aan de zuidzijde van de Mokbaai.", 1},
    { 59, "U bent in de houtopslag van boerderij Veen.", 1},
    { 60, "U bent nu in de tapperij 'De Verdronken Duitser.", 2},
    { 61, "U bent nu in het huis van de oude strandvonder.", 2},
    { 62, "U bent nu in het zompersmuseum.", 3},
    { 63, "U bent nu in Slagers ijzerhandel.", 4},
    { 64, "U bent nu in de kaasmakerij.", 2},
    { 65, "U bent in een oude duitse bunker.", 5},
    { 66, "U bent op de bodem van een put in een ondergronds doolhof.", 2},
    { 67, "U bent in een ondergronds doolhof.", 0},
    { 68, "U bent in een ondergronds doolhof.", 0},
    { 69, "U bent in een ondergronds doolhof.", 0},
    { 70, "U bent in een ondergronds doolhof.", 0},
    { 71, "U bent in een ondergronds doolhof.", 0},
    { 72, "U bent in een ondergronds doolhof.", 0},
    { 73, "U bent in een ondergronds doolhof.", 0},
    { 74, "U bent in een ondergronds doolhof.", 0},
    { 75, "U bent nu in een hutje waar u een kaartje kunt kopen naar Vlieland.", 2},
    { 76, "", 0},
    { 77, "", 0},
    { 78, "U staat op de Vliehors.", 2},
    { 79, "U bent nu in de vuurtoren.", 3},
    { 80, "U bent in het huis van de Schrijver.", 1},
    { 81, "U bent in het huis van Rovure Duva.", 1},
    { 82, "U bent in een geheime kamer.", 1},
    { 83, "U bent in de tweede kamer.", 2},
    { 84, "U bent bij de uitgang van de Piet Dourlein-kazerne.", 1},
    { 85, "U bent in een soort paleolithisch graf.", 1},
    { 86, "U bent in het kerkje van de Waal.", 1},
    { 87, "U bent in het huis van Zadi Radi.", 1},
    { 88, "U bent in het kantoortje van de generaal.", 2},
    { 89, "U bent in een kleine supermarkt.", 1},
    { 90, "U bent nu in uw eigen huis.", 3},
    { 91, "U bent nu in het huis van de Schilder.", 4},
    { 92, "U staat nu op het uiterste west-puntje van de Vliehors.", 1},
    { 93, "U staat nu aan de noordzee op de Vliehors.", 1},
    { 94, "U bent nu bij het Posthuis.", 1},
    { 95, "U bent nu in de meeuwenduinen.", 1},
    { 96, "U bent nu in de Kroonpolders.", 2},
    { 97, "U bent nu in het bomenland.", 1},
    { 98, "U bent nu in Midden-Vlieland.", 2},
    { 99, "U bent nu op het vuurduin.", 1},
    {102, "U bent nu in Oost-Vlieland.", 2},
    {103, "U bent in een smidse.", 1},
    {104, "U bent hier in het gemeentehuis van Oost-vlieland.", 1},
    {105, "U bent nu in West-Vlieland.", 2},
    {106, "U bent in een luchtsluis.", 4},
    {107, "U bent in een schuilplaats van spionnen.", 1},
    {108, "U bent in de kelder onder het huis van de strandvonder.", 0},
};
// clang-format on

// Every text a room can print, with where it comes from.
std::vector<std::pair<std::string, std::string_view>> allRoomLines() {
    // Pairs of a label and a view. The view is no copy, so the text it points to must outlive the
    // list.
    std::vector<std::pair<std::string, std::string_view>> lines;
    // Goes by room number instead of by the table above, so a room forgotten there still has its
    // lines checked.
    for (int room = 1; room <= kRooms; ++room) {
        const RoomBlock& block = roomBlock(room);
        // Empty headings go in too; they do no harm, since an empty line passes the width,
        // round-trip and control-character checks.
        lines.emplace_back("heading of room " + std::to_string(room), block.heading);
        for (std::string_view line : block.longText())
            lines.emplace_back("long text of room " + std::to_string(room), line);
    }
    // These lines stand outside the room blocks, so the loop above does not reach them. A new
    // constant of this kind must be added here by hand to be checked.
    lines.emplace_back("tavern greeting", tavernGreeting);
    lines.emplace_back("bunker pit", bunkerPitLine);
    lines.emplace_back("door ajar", doorAjarLine);
    lines.emplace_back("door locked", doorLockedLine);
    for (std::string_view line : fishingRodLines) lines.emplace_back("fishing rod", line);
    return lines;
}

}  // namespace

TEST(RoomTexts, EveryPlaceHasItsHeadingAndLineCount) {
    // One place more than there are rooms, so that a room number can be the index directly; place
    // 0 stays unused.
    std::vector<bool> listed(kRooms + 1, false);
    for (const ExpectedBlock& expected : kExpectedBlocks) {
        SCOPED_TRACE("room " + std::to_string(expected.room));
        // Marks the room for the second loop. The index is not checked, so a table row may not
        // name a room above kRooms.
        listed[expected.room] = true;
        const RoomBlock& block = roomBlock(expected.room);
        // Rooms 76 and 77 are in the table with an empty heading and no lines, so for them this
        // proves that they print nothing.
        EXPECT_EQ(block.heading, expected.heading);
        EXPECT_EQ(block.lineCount(), expected.longTextLines);
    }
    // The two markers are no places and have nothing to print.
    for (int room = 1; room <= kRooms; ++room) {
        // Rooms in the table were compared above. What is left must be 100 or 101, so a new room
        // without a table row fails at the next expectation.
        if (listed[room])
            continue;
        SCOPED_TRACE("room " + std::to_string(room));
        EXPECT_TRUE(room == 100 || room == 101);
        EXPECT_TRUE(roomBlock(room).heading.empty());
        EXPECT_EQ(roomBlock(room).lineCount(), 0);
    }
}

// Fitting means at most 79 cells, no character lost in code page 437, and nothing that moves the
// cursor.
TEST(RoomTexts, EveryLineFitsTheScreenInItsCharacterSet) {
    for (const auto& [where, line] : allRoomLines()) {
        SCOPED_TRACE(where + ": " + std::string(line));
        // One byte for each screen cell, so the size below counts columns. The UTF-8 line itself
        // can be longer in bytes than it is wide.
        const std::string cells = cp437::fromUtf8(line);
        EXPECT_LT(cells.size(), 80u);
        // A character the screen cannot show would come back as '?'.
        EXPECT_EQ(cp437::toUtf8(cells), line);
        // A tab or line feed counts as a single cell in the width check but would not print as
        // one.
        EXPECT_EQ(line.find_first_of("\t\n"), std::string_view::npos);
    }
}

// Room 2 and the six in the loop make the seven. Each has one line in the table above, so lines[0]
// is its whole long text.
TEST(RoomTexts, TheSevenBeachPathsShareOneLine) {
    const std::string_view path = roomBlock(2).lines[0];
    for (int room : {4, 16, 26, 32, 38, 43}) {
        SCOPED_TRACE("room " + std::to_string(room));
        // Compares addresses, not words: the rooms must point to the same stored text. A separate
        // copy with equal wording is not what is asked for.
        EXPECT_EQ(roomBlock(room).lines[0].data(), path.data());
    }
}
