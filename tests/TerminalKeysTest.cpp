/*
 * Feeds the KeyDecoder bytes as a terminal would send them and compares the keys that come out. A
 * case is a list of reads, possibly with a passing of the escape delay between them, because the
 * same bytes can mean different things depending on what follows and when. The decoder keeps
 * unfinished sequences between reads, so the steps of one case go through one decoder in order.
 * Two further tests cover when the decoder still holds bytes and how sequences added by the caller
 * rank against the built-in ones.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frontends/terminal/KeyDecoder.h"

// GoogleTest finds this by argument-dependent lookup when it reports a mismatch, so it stands
// outside the unnamed namespace below. The casts to int print numbers, since a control code
// printed as a character would be unreadable.
static void PrintTo(const Key& key, std::ostream* os) {
    if (key.isExtended()) {
        *os << "ext(" << int(key.scan) << ")";
    } else {
        *os << "chr(" << int(key.code) << ")";
    }
}

namespace {

using namespace std::string_literals;

// A step that is not bytes: the escape delay passes with nothing more arriving.
const std::string kDelay = "<delay>";

// One row of the table below: the reads to feed, the keys that must come out in that order, and
// the terminal's settings.
struct Case {
    const char* name;
    std::vector<std::string> steps;  // each is one read from the terminal, or kDelay
    std::vector<Key> expected;
    // When false, bytes above 127 are Latin-1 letters: \xe9 alone is é and gives character 130.
    bool utf8 = true;
    bool oldMouseReports = false;  // ESC [ M and three bytes
};

// Gathers the keys of all steps in one list, so a case does not say which read produced which key.
// kDelay is recognised by its text and is never fed as bytes.
std::vector<Key> decode(KeyDecoder& decoder, const std::vector<std::string>& steps) {
    std::vector<Key> out;
    for (const auto& step : steps) {
        if (step == kDelay) {
            decoder.delayPassed(out);
        } else {
            decoder.feed(step, out);
        }
    }
    return out;
}

Key chr(unsigned char c) {
    return Key::character(c);
}

const Key kEscape = chr(keys::escape);
const Key kEnter = chr(keys::enter);
const Key kBackspace = chr(keys::backspace);
// What a typed character becomes if code page 437 has no place for it, as the euro sign does.
const Key kStandIn = chr(0xfe);
const Key kPageUp = terminalKeys::pageUp;
const Key kPageDown = terminalKeys::pageDown;
const Key kWheelUp = terminalKeys::wheelUp;
const Key kWheelDown = terminalKeys::wheelDown;

// Some literals are split, as in "\x1b" "a", because a hex escape takes all hex digits that follow
// and would swallow the a. The s suffix on "a\0b"s keeps the NUL, at which a plain literal would
// end. A sequence that is unknown must vanish whole: if part of it leaked out, its letters and
// digits would appear as typed keys.
TEST(KeyDecoder, DecodesTerminalBytesIntoKeys) {
    // clang-format off
    const Case cases[] = {
        {"printable characters",      {"a~ Z"},                         {chr('a'), chr('~'), chr(' '), chr('Z')}},
        {"Enter as CR and as LF",     {"\r\n"},                         {kEnter, kEnter}},
        {"keypad Enter",              {"\x1bOM"},                       {kEnter}},
        {"keypad digits",             {"\x1bOq\x1bOy\x1bOm"},           {chr('1'), chr('9'), chr('-')}},
        {"Backspace as DEL and ^H",   {"\x7f\x08"},                     {kBackspace, kBackspace}},
        {"control keys pass through", {"\x0b\t"},                       {chr(keys::ctrlK), chr('\t')}},
        {"NUL is dropped",            {"a\0b"s},                        {chr('a'), chr('b')}},
        {"arrows, normal mode",       {"\x1b[A\x1b[B\x1b[C\x1b[D"},     {keys::up, keys::down, keys::right, keys::left}},
        {"arrows, application mode",  {"\x1bOA\x1bOB\x1bOC\x1bOD"},     {keys::up, keys::down, keys::right, keys::left}},
        {"Insert and Delete",         {"\x1b[2~\x1b[3~"},               {keys::insert, keys::del}},
        {"F1 from xterm",             {"\x1bOP"},                       {keys::f1}},
        {"F1 from rxvt",              {"\x1b[11~"},                     {keys::f1}},
        {"F1 from the Linux console", {"\x1b[[A"},                      {keys::f1}},

        {"ESC alone waits for the delay", {"\x1b"},                     {}},
        {"ESC alone after the delay", {"\x1b", kDelay},                 {kEscape}},
        {"ESC, delay, then a letter", {"\x1b", kDelay, "a"},            {kEscape, chr('a')}},
        {"ESC ESC",                   {"\x1b\x1b", kDelay},             {kEscape, kEscape}},
        {"ESC then an arrow",         {"\x1b\x1b[A"},                   {kEscape, keys::up}},
        {"Alt with a letter",         {"\x1b" "a", "b"},                {chr('b')}},
        {"Alt with a non-ASCII letter", {"\x1b\xc3\xa9", "x"},          {chr('x')}},

        {"F1 split over reads",       {"\x1b", "[", "1", "1~"},         {keys::f1}},
        {"arrow split after ESC [",   {"\x1b[", "A"},                   {keys::up}},
        {"letter split over reads",   {"\xc3", "\xa9"},                 {chr(130)}},
        {"split sequence cut by the delay", {"\x1b[1", kDelay, "x"},    {chr('x')}},

        {"unknown CSI keys vanish whole", {"a\x1b[99~b\x1b[15~\x1b[200~c"}, {chr('a'), chr('b'), chr('c')}},
        {"modified arrows vanish",    {"\x1b[1;5A\x1b[1;2D"},           {}},
        {"other function keys vanish", {"\x1bOQ\x1b[[B\x1bO2P"},        {}},
        {"escape with intermediates", {"\x1b(B" "d"},                   {chr('d')}},
        {"an ESC restarts a broken sequence", {"\x1b[1\x1b[A"},         {keys::up}},
        {"a control ends a broken sequence", {"\x1b[12\r"},            {kEnter}},
        {"an endless CSI is dropped", {"\x1b[" + std::string(200, '1') + "~a"}, {chr('a')}},

        {"UTF-8 letters in code page 437", {"\xc3\xa9\xc3\xab\xc3\x89"}, {chr(130), chr(137), chr(144)}},
        {"characters code page 437 lacks", {"\xe2\x82\xac\xe6\x97\xa5\xf0\x9f\x98\x80"}, {kStandIn, kStandIn, kStandIn}},
        {"a glyph of a control code stays above 127", {"\xe2\x98\xba"}, {kStandIn}},
        {"invalid UTF-8 is dropped",  {"\xff\x80\xc0\xaf\xed\xa0\x80z"}, {chr('z')}},
        {"truncated UTF-8 is dropped", {"\xc3" "a", "\xe2\x82", kDelay}, {chr('a')}},

        {"Latin-1 terminal",          {"\xe9\xeb"},                     {chr(130), chr(137)}, false},

        {"PgUp and PgDn",             {"\x1b[5~\x1b[6~"},               {kPageUp, kPageDown}},
        {"the wheel, SGR reports",    {"\x1b[<64;10;5M\x1b[<65;120;40M"}, {kWheelUp, kWheelDown}},
        {"the wheel with Ctrl or Shift", {"\x1b[<80;1;1M\x1b[<69;1;1M"}, {kWheelUp, kWheelDown}},
        {"clicks and releases vanish", {"\x1b[<0;3;4Ma\x1b[<0;3;4m\x1b[<66;1;1M"}, {chr('a')}},
        {"SGR report split over reads", {"\x1b[<6", "4;1", "0;5M"},      {kWheelUp}},
        {"old reports: the wheel",    {"\x1b[M`!!\x1b[Ma\xff\xff"},     {kWheelUp, kWheelDown}, true, true},
        {"old reports: a click's bytes are no keys", {"\x1b[M #\x1b" "b"}, {chr('b')}, true, true},
        {"old report split over reads", {"\x1b[", "M`", "!", "!x"},      {kWheelUp, chr('x')}, true, true},
        {"old report cut by the delay", {"\x1b[M`", kDelay, "x"},        {chr('x')}, true, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A fresh decoder for each case, so bytes left unfinished by one case cannot change the
        // next.
        KeyDecoder decoder(c.utf8);
        // SGR reports give the button as a number: 64 is wheel up, 65 wheel down, with 4 added for
        // Shift and 16 for Ctrl, so 80 is up and 69 is down. Old reports send it as one byte with
        // 32 added: 96 is ` for up and 97 is a for down. The three bytes are taken whatever they
        // are, which is why an ESC among them starts no sequence.
        decoder.expectOldMouseReports(c.oldMouseReports);
        EXPECT_EQ(decode(decoder, c.steps), c.expected) << c.name;
    }
}

// The front end waits the escape delay only while the decoder holds bytes.
TEST(KeyDecoder, HoldsBytesOnlyWhileASequenceIsUnfinished) {
    KeyDecoder decoder;
    std::vector<Key> out;
    // ESC alone may be the key or the start of a sequence, so it has to be held.
    decoder.feed("\x1b", out);
    EXPECT_TRUE(decoder.pending());
    decoder.feed("[1", out);
    EXPECT_TRUE(decoder.pending());
    // Completes ESC [ 1 1 ~, which is F1; nothing is left to wait for.
    decoder.feed("1~", out);
    EXPECT_FALSE(decoder.pending());
    // The first byte of a two-byte UTF-8 letter is held as well.
    decoder.feed("\xc3", out);
    EXPECT_TRUE(decoder.pending());
    // The letter never came, so the delay drops its first byte without producing a key; the list
    // at the end holds F1 alone.
    decoder.delayPassed(out);
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(out, std::vector<Key>{keys::f1});
}

TEST(KeyDecoder, LearnsTheTerminalsOwnSequences) {
    KeyDecoder decoder;
    // A sequence with no built-in meaning assumed here: once added, it must give the key it was
    // added with.
    decoder.addSequence("\x1b[4~", keys::del);
    decoder.addSequence("\x1b[11~", keys::insert);  // a later sequence wins over a built-in one
    std::vector<Key> out;
    // The last sequence is another way to send F1. It must still work, since replacing ESC [ 1 1 ~
    // changes that one sequence and not the key.
    decoder.feed("\x1b[4~\x1b[11~\x1bOP", out);
    EXPECT_EQ(out, (std::vector<Key>{keys::del, keys::insert, keys::f1}));
}

}  // namespace
