/*
 * Reads items through readItem and compares the printed rows with the expected writing, after
 * checking the two refusals. Most tests make a new TestGame, put the item in the player's hands
 * and collect the rows with readOut. Two tests look past the rows: one inspects the character
 * codes on the screen, the other goes through the stored writings without a game. The book's text
 * is also tied to the keypad's constant, so the two cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/Actions.h"
#include "actions/KeypadCode.h"
#include "actions/ReadTexts.h"
#include "platform/Cp437.h"
#include "state/Vocabulary.h"
#include "tests/ActionChecks.h"
#include "tests/TestGame.h"

namespace {

using Rows = std::vector<std::string>;

// The word is a vocabulary number as made by wordOfItem, wordOfPerson or wordOfScenery, not an
// item number.
Rows readOut(TestGame& t, int word) {
    return printedBy(t, readItem, word);
}

// Two refusals are told apart: a word that names no item gets the first, even when the thing is
// present, and an item out of reach gets the second. The brochure lies in room 62 while the player
// stands in 47, so it counts as not at hand.
TEST(Read, RefusesWhatIsNoItemOrNotAtHand) {
    const char* nothing = "Daar is niets aan te lezen.";
    const char* notCarried = "Dat heeft u niet.";
    // clang-format off
    runActionCases(readItem, {
        {"no object",               {1},   0,                              {nothing}, {}},
        {"the boer, present",       {59},  wordOfPerson(person::boer),     {nothing}, {}},
        {"the kastje, here",        {106}, wordOfScenery(scenery::kastje), {nothing}, {}},
        {"boek, out of play",       {1},   wordOfItem(item::boek),         {notCarried}, {}},
        {"brochure, in the museum", {47},  wordOfItem(item::brochure),     {notCarried}, {}},
    });
    // clang-format on
}

// The second reading takes place in room 1, away from the museum, so it can only succeed because
// the brochure is carried.
TEST(Read, ItemLyingHereIsReadLikeOneCarried) {
    TestGame t;
    t.at(62);  // the brochure lies in the museum
    const Rows lying = readOut(t, wordOfItem(item::brochure));
    EXPECT_EQ(lying.size(), 8u);
    t.carrying({item::brochure}).at(1);
    EXPECT_EQ(readOut(t, wordOfItem(item::brochure)), lying);
}

// The whole result is compared, so an extra row would fail as well as a different text.
TEST(Read, ToolsAndFishHaveNothingWrittenOnThem) {
    for (int i : {item::breekijzer, item::schroevedraaier, item::touw, item::sleutel, item::hengel,
                  item::paling, item::snoek}) {
        SCOPED_TRACE(itemWord(i));
        TestGame t;
        t.carrying({i});
        EXPECT_EQ(readOut(t, wordOfItem(i)), Rows{"Er staat niets op."});
    }
}

// Every writing: its first row, which ties the text to its item, its number
// of rows, which of them are empty (only the brochure's and the manifest's),
// and none 80 columns wide.
TEST(Read, EveryWritingHasItsFirstLineAndLineCountAndFitsTheScreen) {
    // Row numbers in emptyRows count from 1 while the vector of rows counts from 0. The manifest's
    // {2, 10} therefore means rows[1] and rows[9].
    struct Case {
        int item;
        std::size_t rows;
        std::vector<std::size_t> emptyRows;  // 1-based
        const char* first;
    };
    // clang-format off
    const Case cases[] = {
        {item::plankje,      1,  {},
         "Het is een plankje, maar geen leesplankje: aap, noot, mies staat er niet op."},
        {item::vlot,         1,  {},
         "'S.S. NOORDERLICHT'"},
        {item::laddertje,    1,  {},
         "'↑ Omhoog     ↓ Omlaag'"},
        {item::biervat,      1,  {},
         "'Zompersbier - Oogst 1952 - V.S.O.P. ****'"},
        {item::flesjeWijn,   1,  {},
         "'Cave des Pilleurs d'Épaves - Bordeaux - Appellation Contrôlée - 1983'"},
        {item::brochure,     8,  {7},
         "        REGELS VOOR ZOMPERS"},
        {item::manifest,     17, {2, 10},
         "*** OPROEP *** OPROEP *** OPROEP *** OPROEP *** OPROEP ***"},
        {item::schep,        1,  {},
         "'Goedgekeurd door de Nationale Bond van Doodgravers'"},
        {item::kaasje,       1,  {},
         "'Deze kaas is bereid uit de beste zeekoeienmelk'"},
        {item::plattegrond,  1,  {},
         "'WEG MET ZES-EN-EEN-KWART, DIE IS NIET GOED SNIK!'"},
        {item::kaartje,      2,  {},
         "'Veerdienst Texel-Vlieland"},
        {item::certificaat,  2,  {},
         "'Hierbij wordt aan de houder de P.C. Hoofdprijs toegekend'"},
        {item::boek,         5,  {},
         "Een boek over spionnen op Vlieland. Lang geleden zou er op dat eiland"},
        {item::keycard,      1,  {},
         "'(c) Krasnaja Elektronika - alle rechten voorbehouden'"},
        {item::krik,         1,  {},
         "'Maximale belasting 15 ton'"},
        {item::veer,         2,  {},
         "In piepkleine lettertjes staat er: 'KLM Luchtvracht - afdeling Eenden'."},
        {item::crucifix,     1,  {},
         "'Vervaardigd in Lourdes'"},
        {item::brief,        5,  {},
         "Aan de Generaal. De plaats van het paleolithische graf is nu"},
        {item::haring,       1,  {},
         "Op het vlaggetje aan de cocktailprikker staat: 'Hollandse Nieuwe is de beste!'"},
        {item::ansichtkaart, 1,  {},
         "'Groeten uit Gent'"},
        {item::viltstift,    1,  {},
         "'Bevat: xyleen, tolueen, aceton en ethylbenzeen'"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(itemWord(c.item));
        TestGame t;
        t.carrying({c.item});
        const Rows rows = readOut(t, wordOfItem(c.item));
        // Stops here on a wrong count, because rows[0] below needs at least one row.
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[0], c.first);
        std::vector<std::size_t> empty;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].empty())
                empty.push_back(r + 1);
            // Measured in screen cells, not bytes: the rows are UTF-8, where an accented letter
            // such as 'é' takes two bytes and an arrow three. The widest row allowed has 79 cells.
            EXPECT_LT(cellsOf(rows[r]), 80) << rows[r];
        }
        // Compares positions as well as number, so an empty row that moved is caught although the
        // row count stays the same.
        EXPECT_EQ(empty, c.emptyRows);
    }
}

// Covers one-row writings that are nothing but a quoted label. The plankje, the feather (veer) and
// the haring also have one or two rows, but theirs begin with a description, so they are left out.
TEST(Read, LabelsAreQuoted) {
    for (int i : {item::vlot, item::laddertje, item::biervat, item::flesjeWijn, item::schep,
                  item::kaasje, item::plattegrond, item::keycard, item::krik, item::crucifix,
                  item::ansichtkaart, item::viltstift}) {
        SCOPED_TRACE(itemWord(i));
        TestGame t;
        t.carrying({i});
        const Rows rows = readOut(t, wordOfItem(i));
        ASSERT_EQ(rows.size(), 1u);
        // With at least two characters, front and back are different ones; a lone quote would
        // otherwise pass as both.
        ASSERT_GE(rows[0].size(), 2u);
        EXPECT_EQ(rows[0].front(), '\'');
        EXPECT_EQ(rows[0].back(), '\'');
    }
}

// The ticket's quote opens on its first row and closes on its second; the
// certificate quotes only the prize on its first row, the joke follows.
TEST(Read, QuotesSpanTheRowsTheyBelongTo) {
    // For the kaartje the quote opens on row 0 and closes on row 1; for the certificaat it does
    // both on row 0.
    struct Case {
        int item;
        std::size_t opens;   // 0-based row starting with the quote
        std::size_t closes;  // 0-based row ending with it
    };
    const Case cases[] = {{item::kaartje, 0, 1}, {item::certificaat, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(itemWord(c.item));
        TestGame t;
        t.carrying({c.item});
        const Rows rows = readOut(t, wordOfItem(c.item));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[c.opens].front(), '\'');
        EXPECT_EQ(rows[c.closes].back(), '\'');
        // Exactly one opening and one closing quote over both rows together, so an apostrophe
        // elsewhere in the text would fail too.
        EXPECT_EQ(std::count(rows[0].begin(), rows[0].end(), '\'') +
                      std::count(rows[1].begin(), rows[1].end(), '\''),
                  2);
    }
}

// Looks at the codes on the screen, since the printed rows are given back as UTF-8. In code page
// 437 the up arrow is 24 and the down arrow 25.
TEST(Read, LaddertjeShowsTheArrowsOfTheScreenCharacterSet) {
    TestGame t;
    t.carrying({item::laddertje});
    readOut(t, wordOfItem(item::laddertje));
    int up = 0, down = 0;
    for (int column = 1; column <= Screen::kColumns; ++column) {
        // The check for 0 keeps the first column found; columns start at 1, so 0 can mean "not
        // found".
        if (t.screen().charAt(1, column) == 24 && up == 0)
            up = column;
        if (t.screen().charAt(1, column) == 25 && down == 0)
            down = column;
    }
    EXPECT_GT(up, 0);
    // As up is above 0, this also proves that the down arrow was found, and to the right of the
    // other.
    EXPECT_GT(down, up);
}

// The fourth row must end in a quote, four hexadecimal digits, a quote and a full stop: seven
// characters. That puts the digits at size - 6 and the opening quote at size - 7.
TEST(Read, BookGivesTheCodeThatTheKeypadTakesInDecimal) {
    TestGame t;
    t.carrying({item::boek});
    const Rows rows = readOut(t, wordOfItem(item::boek));
    ASSERT_EQ(rows.size(), 5u);
    const std::string& line = rows[3];
    ASSERT_GE(line.size(), 7u);
    EXPECT_EQ(line.substr(line.size() - 2), "'.");
    EXPECT_EQ(line[line.size() - 7], '\'');
    const std::string hex = line.substr(line.size() - 6, 4);
    // std::stoi stops quietly at the first character that is no digit, so a damaged code would
    // give a shorter number instead of an error. Lower-case letters are refused here as well.
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
    const std::string decimal = std::to_string(std::stoi(hex, nullptr, 16));
    // Four hexadecimal digits give five decimal ones only from 2710 (10000) up to FFFF (65535).
    EXPECT_EQ(decimal.size(), 5u);
    EXPECT_EQ(decimal, kKeypadCode);
}

// Converts each line to the screen's set and back; a character without a place in that set would
// not survive the round trip. Item numbers start at 1.
TEST(Read, EveryWritingIsInTheScreenCharacterSet) {
    for (int i = 1; i <= kItems; ++i) {
        for (std::string_view line : readTexts::writing(i))
            EXPECT_EQ(cp437::toUtf8(cp437::fromUtf8(line)), line);
    }
}

}  // namespace
