// ESCDELAY: how long an Escape waits for the rest of a key's sequence.
#include <gtest/gtest.h>

#include <initializer_list>

#include "frontends/terminal/KeyDecoder.h"

namespace {

// The variable's text, in milliseconds, becomes two waits in seconds, and a decoder fed byte by
// byte shows when a held Escape still stands alone. Unset, empty, negative or partly numeric text
// gives the defaults. A larger value lifts the sequence wait along with it, so 2500 makes both
// 2.5, and 60 seconds is the ceiling.
TEST(EscapeDelay, TakenFromTheEnvironmentInMilliseconds) {
    struct Case {
        const char* escdelay;
        double loneEscape;
        double sequence;
    };
    for (const Case& c : std::initializer_list<Case>{
             {nullptr, 0.025, 1.0},
             {"", 0.025, 1.0},
             {"100", 0.1, 1.0},
             {"0", 0.0, 1.0},
             {"2500", 2.5, 2.5},
             {"999999", 60.0, 60.0},
             {"-5", 0.025, 1.0},
             {"25ms", 0.025, 1.0},
         }) {
        const EscapeDelays delays = escapeDelays(c.escdelay);
        EXPECT_DOUBLE_EQ(delays.loneEscape, c.loneEscape) << (c.escdelay ? c.escdelay : "unset");
        EXPECT_DOUBLE_EQ(delays.sequence, c.sequence) << (c.escdelay ? c.escdelay : "unset");
    }
}

TEST(EscapeDelay, OnlyALoneEscapeCanBeTheEscapeKey) {
    KeyDecoder decoder;
    std::vector<Key> out;
    decoder.feed("\x1b", out);
    EXPECT_TRUE(decoder.holdsLoneEscape());
    // Bytes are still held, but they can no longer be the Escape key by itself.
    decoder.feed("O", out);  // F1 split over a slow link: ESC O ... P
    EXPECT_TRUE(decoder.pending());
    EXPECT_FALSE(decoder.holdsLoneEscape());
    decoder.feed("P", out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], keys::f1);
}

}  // namespace
