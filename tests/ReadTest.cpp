#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/Actions.h"
#include "actions/KeypadCode.h"
#include "actions/ReadTexts.h"
#include "core/Vocabulary.h"
#include "platform/Cp437.h"
#include "tests/TestGame.h"

namespace {

using Rows = std::vector<std::string>;

Rows readOut(TestGame& t, int word) {
    t.clearOutput();
    readItem(t.game, word);
    return t.output();
}

int width(const std::string& row) {
    int columns = 0;
    for (unsigned char c : row) columns += (c & 0xC0) != 0x80;
    return columns;
}

TEST(Read, RefusesWhatIsNoItemOrNotAtHand) {
    struct Case {
        int word;
        int room;
        const char* reply;
    };
    // clang-format off
    const Case cases[] = {
        {0,                      1,  "Daar is niets aan te lezen."},
        {61,                     59, "Daar is niets aan te lezen."},  // the boer, present
        {98,                     106, "Daar is niets aan te lezen."}, // the kastje, here
        {wordOfItem(item::boek),     1,  "Dat heeft u niet."},            // out of play
        {wordOfItem(item::brochure), 47, "Dat heeft u niet."},            // lies in the museum
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        TestGame t;
        t.at(c.room);
        EXPECT_EQ(readOut(t, c.word), Rows{c.reply});
    }
}

TEST(Read, ItemLyingHereIsReadLikeOneCarried) {
    TestGame t;
    t.at(62);  // the brochure lies in the museum
    const Rows lying = readOut(t, wordOfItem(item::brochure));
    EXPECT_EQ(lying.size(), 8u);
    t.carrying({item::brochure}).at(1);
    EXPECT_EQ(readOut(t, wordOfItem(item::brochure)), lying);
}

TEST(Read, ToolsAndFishHaveNothingWrittenOnThem) {
    for (int i : {item::breekijzer, item::schroevedraaier, item::touw, item::sleutel, item::hengel,
                  item::paling, item::snoek}) {
        SCOPED_TRACE(itemWord(i));
        TestGame t;
        t.carrying({i});
        EXPECT_EQ(readOut(t, wordOfItem(i)), Rows{"Er staat niets op."});
    }
}

// Every writing: its number of rows, which of them are empty (only the
// brochure's and the manifest's), and none 80 columns wide.
TEST(Read, EveryWritingHasItsLineCountAndFitsTheScreen) {
    struct Case {
        int item;
        std::size_t rows;
        std::vector<std::size_t> emptyRows;  // 1-based
    };
    // clang-format off
    const Case cases[] = {
        {item::plankje,      1,  {}},
        {item::vlot,         1,  {}},
        {item::laddertje,    1,  {}},
        {item::biervat,      1,  {}},
        {item::flesjeWijn,   1,  {}},
        {item::brochure,     8,  {7}},
        {item::manifest,     17, {2, 10}},
        {item::schep,        1,  {}},
        {item::kaasje,       1,  {}},
        {item::plattegrond,  1,  {}},
        {item::kaartje,      2,  {}},
        {item::certificaat,  2,  {}},
        {item::boek,         5,  {}},
        {item::keycard,      1,  {}},
        {item::krik,         1,  {}},
        {item::veer,         2,  {}},
        {item::crucifix,     1,  {}},
        {item::brief,        5,  {}},
        {item::haring,       1,  {}},
        {item::ansichtkaart, 1,  {}},
        {item::viltstift,    1,  {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(itemWord(c.item));
        TestGame t;
        t.carrying({c.item});
        const Rows rows = readOut(t, wordOfItem(c.item));
        ASSERT_EQ(rows.size(), c.rows);
        std::vector<std::size_t> empty;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].empty())
                empty.push_back(r + 1);
            EXPECT_LT(width(rows[r]), 80) << rows[r];
        }
        EXPECT_EQ(empty, c.emptyRows);
    }
}

TEST(Read, LabelsAreQuoted) {
    for (int i : {item::vlot, item::laddertje, item::biervat, item::flesjeWijn, item::schep,
                  item::kaasje, item::plattegrond, item::keycard, item::krik, item::crucifix,
                  item::ansichtkaart, item::viltstift}) {
        SCOPED_TRACE(itemWord(i));
        TestGame t;
        t.carrying({i});
        const Rows rows = readOut(t, wordOfItem(i));
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_GE(rows[0].size(), 2u);
        EXPECT_EQ(rows[0].front(), '\'');
        EXPECT_EQ(rows[0].back(), '\'');
    }
}

// The ticket's quote opens on its first row and closes on its second; the
// certificate quotes only the prize on its first row, the joke follows.
TEST(Read, QuotesSpanTheRowsTheyBelongTo) {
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
        EXPECT_EQ(std::count(rows[0].begin(), rows[0].end(), '\'') +
                      std::count(rows[1].begin(), rows[1].end(), '\''),
                  2);
    }
}

TEST(Read, LaddertjeShowsTheArrowsOfTheScreenCharacterSet) {
    TestGame t;
    t.carrying({item::laddertje});
    readOut(t, wordOfItem(item::laddertje));
    int up = 0, down = 0;
    for (int column = 1; column <= Screen::kColumns; ++column) {
        if (t.screen().charAt(1, column) == 24 && up == 0)
            up = column;
        if (t.screen().charAt(1, column) == 25 && down == 0)
            down = column;
    }
    EXPECT_GT(up, 0);
    EXPECT_GT(down, up);
}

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
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
    const std::string decimal = std::to_string(std::stoi(hex, nullptr, 16));
    EXPECT_EQ(decimal.size(), 5u);
    EXPECT_EQ(decimal, kKeypadCode);
}

TEST(Read, EveryWritingIsInTheScreenCharacterSet) {
    for (TextLines text : readTexts::writings) {
        for (std::string_view line : text) EXPECT_EQ(cp437::toUtf8(cp437::fromUtf8(line)), line);
    }
}

}  // namespace
