// The page's key codes as the browser edition decodes them: code points,
// the flag of the extended keys, and the same keys as the terminal gives for
// the same characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontends/terminal/KeyDecoder.h"
#include "frontends/web/PageKeys.h"
#include "platform/Key.h"

namespace {

// The expected values are code page 437 bytes, not code points, hence the eight-bit parameter: é
// comes in as 0xe9 and is expected as 130.
constexpr Key chr(std::uint8_t c) {
    return Key::character(c);
}

// Names the kind along with the number, because the number alone is ambiguous in a failure
// message: 59 is ';' as a character and F1 as an extended key.
std::string keyName(Key key) {
    return (key.isExtended() ? "extended " + std::to_string(key.scan)
                             : "character " + std::to_string(key.code));
}

TEST(PageKeys, CodesBecomeTheKeysOfThePcKeyboard) {
    constexpr std::uint32_t ext = pagekeys::kExtendedFlag;
    struct Case {
        // Empty where a row belongs to the group named above it; the code in the failure message
        // then tells which row failed.
        const char* what;
        std::uint32_t code;
        Key key;
    };
    // clang-format off
    const Case cases[] = {
        {"a letter",                        'a',        chr('a')},
        {"Enter",                           13,         chr(keys::enter)},
        {"Escape",                          27,         chr(keys::escape)},
        {"Backspace",                       8,          chr(keys::backspace)},
        {"Ctrl-K, the map's second key",    11,         chr(keys::ctrlK)},
        {"DEL, the last ASCII code",        127,        chr(127)},
        {"F1 with the flag",                ext | 59,   keys::f1},
        {"the arrows with the flag",        ext | 72,   keys::up},
        {"",                                ext | 80,   keys::down},
        {"",                                ext | 75,   keys::left},
        {"",                                ext | 77,   keys::right},
        {"Insert and Delete with the flag", ext | 82,   keys::insert},
        {"",                                ext | 83,   keys::del},
        {"';' is F1's scan code without the flag", 59,  chr(';')},
        {"'H' is Up's scan code without the flag", 72,  chr('H')},
        {"é, code page 437's 130",          0xe9,       chr(130)},
        {"ë",                               0xeb,       chr(137)},
        {"É",                               0xc9,       chr(144)},
        {"£",                               0xa3,       chr(156)},
        {"ß",                               0xdf,       chr(225)},
        {"a box-drawing character",         0x2550,     chr(205)},
        {"€, not in code page 437: the stand-in", 0x20ac, chr(0xfe)},
        {"a character beyond the BMP",      0x1f600,    chr(0xfe)},
        {"a no-break space",                0xa0,       chr(255)},
        {"code 0 is never an extended key", 0,          chr(0xfe)},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Key key = pagekeys::decode(c.code);
        EXPECT_EQ(key, c.key) << c.what << " (code " << c.code << "): got " << keyName(key);
    }
}

// A player types the same character in the page and in a terminal: the game
// gets the same key.
TEST(PageKeys, NonAsciiCharactersGiveTheKeyTheTerminalGives) {
    // Both fields must spell the same character, or the comparison means nothing: the bytes c3 a9
    // carry the bits 00011 and 101001, which join to 0xe9.
    struct Case {
        std::uint32_t codePoint;
        const char* utf8;
    };
    // No expected key is listed: this test asks only that the two decoders agree, while the table
    // in the test above pins the actual bytes.
    const Case cases[] = {
        {0xe9, "\xc3\xa9"},       {0xfc, "\xc3\xbc"},       {0xa7, "\xc2\xa7"},
        {0xb0, "\xc2\xb0"},       {0x3b1, "\xce\xb1"},      {0x2591, "\xe2\x96\x91"},
        {0x20ac, "\xe2\x82\xac"}, {0x4e2d, "\xe4\xb8\xad"}, {0x1f600, "\xf0\x9f\x98\x80"},
    };
    for (const Case& c : cases) {
        // A new decoder for each row, so that no state from one sequence can reach the next.
        KeyDecoder terminal(true);
        std::vector<Key> fromTerminal;
        terminal.feed(c.utf8, fromTerminal);
        // A sequence of several bytes must give a single key, and fromTerminal[0] may be read only
        // once that is certain.
        ASSERT_EQ(fromTerminal.size(), 1u) << "U+" << std::hex << c.codePoint;
        EXPECT_EQ(pagekeys::decode(c.codePoint), fromTerminal[0])
            << "U+" << std::hex << c.codePoint << ": page "
            << keyName(pagekeys::decode(c.codePoint)) << ", terminal " << keyName(fromTerminal[0]);
    }
}

// A choice made in the page carries the generation of the wait it was made
// at, beside its index; keys carry none.
TEST(PageKeys, AChoiceCarriesItsIndexAndTheWaitItWasMadeAt) {
    // The wait number is scaled by the unit and the flag with the index is added below it, so one
    // number carries both: 1 * unit + (flag | 2) must come apart again as wait 1 and index 2.
    const double unit = pagekeys::kGenUnit;
    const std::uint32_t flag = pagekeys::kChoiceFlag;
    struct Case {
        const char* what;
        double code;
        // Not the same as Input::kNone, which is a real answer from a wait where nothing was
        // picked.
        std::optional<int> index;  // none: no choice
        // Not compared in the key rows, where 0 only fills the field.
        WaitGen gen;
    };
    // clang-format off
    const Case cases[] = {
        {"the first name at wait 7",    7 * unit + (flag | 0),      0,              7},
        {"the third name at wait 1",    1 * unit + (flag | 2),      2,              1},
        {"nothing chosen",              3 * unit + (flag | 0xffff), Input::kNone,   3},
        {"a million waits on",          1000000 * unit + (flag | 1), 1,             1000000},
        {"a key",                       'a',                        std::nullopt,   0},
        {"an extended key",             pagekeys::kExtendedFlag | 0x48, std::nullopt, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto chosen = pagekeys::choiceOf(c.code);
        // Stops the test on a mismatch, so that a choice found below guarantees that c.index holds
        // a value to dereference.
        ASSERT_EQ(chosen.has_value(), c.index.has_value()) << c.what;
        if (chosen) {
            EXPECT_EQ(chosen->index, *c.index) << c.what;
            EXPECT_EQ(chosen->gen, c.gen) << c.what;
        }
    }
}

}  // namespace
